/*
 * Draws a simulation report as one self-contained SVG image, with player level and income as two
 * curves over the hours played. The Chart constructor scans the samples once to fix the scales,
 * and the drawing methods then place everything through X, LevelY and IncomeY, so curves, grid and
 * axis ticks agree. Draw writes straight to the stream, back to front. Level has a linear scale on
 * the left, income a logarithmic one on the right, which is why samples without income need care
 * throughout.
 */
#include "app/tools/SimPlot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <vector>

namespace Tallgrass::App {
namespace {

// The plot area inside the canvas is 840 wide and 424 high, and the margins hold titles and tick
// labels. SVG's y grows downwards, so Bottom is the larger number and heights are subtracted from
// it.
constexpr double Width = 1000;
constexpr double Height = 600;
constexpr double Left = 80;
constexpr double Right = 920;
constexpr double Top = 96;
constexpr double Bottom = 520;

constexpr const char* LevelColour = "#2a6fdb";
constexpr const char* IncomeColour = "#e8730c";

// Works character by character on the input, so the ampersands it writes are not escaped again.
std::string Escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string Num(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The smallest step of the list that cuts `span` into at most `most` parts.
double NiceStep(double span, std::initializer_list<double> steps, double most) {
    // The steps must be in ascending order for the first fit to be the smallest. A span of 37 in
    // at most 10 parts passes over 1 and 2 (18.5 parts) and takes 5 (7.4 parts).
    for (double step : steps)
        if (span / step <= most) return step;
    // Past the end of the list the step is just a whole number that fits: 6000 in 10 parts gives
    // 600.
    return std::ceil(span / most);
}

// 1, 10, 100, 1k ... 1T: how the heads-up counter abbreviates, at whole decades.
std::string DecadeText(int decade) {
    static const char* suffixes[] = {"", "k", "M", "B", "T", "q", "Q"};
    // Decade -2 gives "0.", one zero and "1": 0.01.
    if (decade < 0) return "0." + std::string(static_cast<std::size_t>(-decade - 1), '0') + "1";
    // Decade 4 is group 1 with one zero left, "10k". The cap keeps the index inside the suffix
    // table, so decade 22 prints as "10000Q".
    const int group = std::min(decade / 3, 6);
    std::string digits = "1" + std::string(static_cast<std::size_t>(decade - group * 3), '0');
    return digits + suffixes[group];
}

class Chart {
public:
    Chart(std::ostream& o, const SimReport& r) : out(o), report(r) {
        // Played time is in seconds. The floor of one minute keeps X from dividing by zero on an
        // empty run.
        hours = std::max(report.played / 3600, 1.0 / 60);
        int maxLevel = 1;
        float lowest = 0, highest = 0;
        for (const SimSample& sample : report.samples) {
            maxLevel = std::max(maxLevel, sample.level);
            // Zero has no logarithm, so such samples count for the level above but not for the
            // income range.
            if (sample.incomePerSecond <= 0) continue;
            // A `lowest` of 0 means that no income has been seen yet.
            lowest = lowest > 0 ? std::min(lowest, sample.incomePerSecond) : sample.incomePerSecond;
            highest = std::max(highest, sample.incomePerSecond);
        }
        levelStep = NiceStep(maxLevel, {1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500}, 10);
        // Rounded up to a whole step so that the top tick falls on the edge of the plot: level 37
        // with step 5 gives 40.
        levelTop = std::ceil(maxLevel / levelStep) * levelStep;
        // The range widens to whole decades: incomes from 3 to 4500 give 0 to 4, an axis from 1 to
        // 10k.
        lowDecade = lowest > 0 ? static_cast<int>(std::floor(std::log10(lowest))) : 0;
        highDecade = highest > 0 ? static_cast<int>(std::ceil(std::log10(highest))) : 1;
        // A steady income of exactly 100 would give 2 for both ends, and IncomeY would divide by
        // zero.
        if (highDecade <= lowDecade) highDecade = lowDecade + 1;
    }

    void Draw(const std::string& title) {
        out << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << Width << R"(" height=")" << Height
            << R"(" viewBox="0 0 )" << Width << ' ' << Height
            << R"(" font-family="DejaVu Sans, Verdana, sans-serif" font-size="12">)" << '\n';
        out << R"(<rect width="100%" height="100%" fill="#ffffff"/>)" << '\n';
        out << R"(<text x=")" << Width / 2 << R"(" y="30" text-anchor="middle" font-size="18" font-weight="bold">)"
            << Escaped(title) << "</text>\n";
        // SVG paints later elements over earlier ones, so the session bands must come first and
        // the curves after the grid.
        Sessions();
        Grid();
        Areas();
        Series();
        Axes();
        Legend();
        out << "</svg>\n";
    }

private:
    double X(double played) const { return Left + (Right - Left) * played / 3600 / hours; }
    double LevelY(double level) const { return Bottom - (Bottom - Top) * level / levelTop; }
    // Needs an income above zero. With decades 0 to 4, an income of 1000 lies three quarters up,
    // at 520 - 424 * 3 / 4 = 202.
    double IncomeY(double income) const {
        const double decades = std::log10(income) - lowDecade;
        return Bottom - (Bottom - Top) * decades / (highDecade - lowDecade);
    }

    void Line(double x1, double y1, double x2, double y2, const char* style) {
        out << "<line x1=\"" << Num(x1) << "\" y1=\"" << Num(y1) << "\" x2=\"" << Num(x2) << "\" y2=\"" << Num(y2)
            << "\" " << style << "/>\n";
    }
    // The text is escaped here, but `attributes` goes out as it is and must already be valid
    // markup.
    void Text(double x, double y, const std::string& text, const char* attributes = "") {
        out << "<text x=\"" << Num(x) << "\" y=\"" << Num(y) << "\" " << attributes << '>' << Escaped(text)
            << "</text>\n";
    }

    // Alternating bands, one per session, and above them the first session of each day
    // named.
    void Sessions() {
        struct DayStart {
            double x;
            int day;
        };
        std::vector<DayStart> days;
        for (std::size_t i = 0; i < report.sessions.size(); ++i) {
            const SimSession& session = report.sessions[i];
            const double x1 = X(session.played), x2 = X(session.played + session.length);
            // A very short session still gets half a unit of width, so that its band does not
            // vanish.
            out << "<rect x=\"" << Num(x1) << "\" y=\"" << Top << "\" width=\"" << Num(std::max(x2 - x1, 0.5))
                << "\" height=\"" << Bottom - Top << "\" fill=\"" << (i % 2 ? "#e3ecf8" : "#f3f7fc") << "\"/>\n";
            const int day = SimDay(session.start);
            // Compares with the last day only, which relies on the sessions being in order of
            // time.
            if (days.empty() || days.back().day != day) days.push_back({x1, day});
        }
        double lastLabel = -1e9;
        for (const DayStart& start : days) {
            Line(start.x, Top - 4, start.x, Bottom, R"(stroke="#b8c6da" stroke-width="1")");
            // A day's line is always drawn, but its label is dropped when it would start less than
            // 34 units after the last one printed. The far negative start lets the first label
            // through.
            if (start.x - lastLabel < 34) continue;
            lastLabel = start.x;
            Text(start.x + 2, Top - 6, "day " + std::to_string(start.day), R"(font-size="10" fill="#5a6b85")");
        }
    }

    void Grid() {
        for (int decade = lowDecade; decade <= highDecade; ++decade)
            Line(Left, IncomeY(std::pow(10.0, decade)), Right, IncomeY(std::pow(10.0, decade)),
                 R"(stroke="#e2e2e2" stroke-width="1")");
    }

    // A dashed mark where each area opens, its name hanging from the top.
    void Areas() {
        double lastLabel = -1e9;
        for (const Milestone& milestone : report.milestones) {
            // Searching backwards from position 0 is a prefix test. The prefix has seven
            // characters, hence substr(7) below: "unlock Pond" is labelled "Pond".
            if (milestone.event.rfind("unlock ", 0) != 0) continue;
            const double x = X(milestone.played);
            Line(x, Top, x, Bottom, R"(stroke="#4d4d4d" stroke-width="1.2" stroke-dasharray="5,4")");
            // Labels stay 14 units apart even when their lines do not. For lines at 300 and 305
            // the first label is at 296 and the second moves from 301 to 310.
            const double labelX = std::max({x - 4, lastLabel + 14, Left + 14});
            lastLabel = labelX;
            out << "<text transform=\"translate(" << Num(labelX) << ',' << Num(Top + 22)
                << ") rotate(-90)\" text-anchor=\"end\" fill=\"#333333\">" << Escaped(milestone.event.substr(7))
                << "</text>\n";
        }
    }

    void Series() {
        std::string level, income;
        // Lies far enough left of the plot for the first sample to pass the spacing test.
        double lastX = -1;
        for (std::size_t i = 0; i < report.samples.size(); ++i) {
            const SimSample& sample = report.samples[i];
            const double x = X(sample.played);
            // Half a pixel apart is as fine as a screen shows; the last point always.
            if (x - lastX < 0.5 && i + 1 < report.samples.size()) continue;
            lastX = x;
            level += Num(x) + ',' + Num(LevelY(sample.level)) + ' ';
            // Samples without income add no point, so the curve joins its neighbours straight
            // across the gap.
            if (sample.incomePerSecond > 0) income += Num(x) + ',' + Num(IncomeY(sample.incomePerSecond)) + ' ';
        }
        out << "<polyline fill=\"none\" stroke=\"" << IncomeColour << "\" stroke-width=\"2\" points=\"" << income
            << "\"/>\n";
        out << "<polyline fill=\"none\" stroke=\"" << LevelColour << "\" stroke-width=\"2\" points=\"" << level
            << "\"/>\n";
    }

    void Axes() {
        const char* axis = R"(stroke="#222222" stroke-width="1")";
        Line(Left, Bottom, Right, Bottom, axis);
        Line(Left, Top, Left, Bottom, axis);
        Line(Right, Top, Right, Bottom, axis);
        const double hourStep = NiceStep(hours, {0.1, 0.25, 0.5, 1, 2, 3, 4, 6, 12, 24, 48, 96}, 12);
        // The small slack keeps the last tick when repeated adding of a step such as 0.1 drifts
        // just past the end.
        for (double h = 0; h <= hours + 1e-9; h += hourStep) {
            Line(X(h * 3600), Bottom, X(h * 3600), Bottom + 5, axis);
            char text[16];
            std::snprintf(text, sizeof text, "%g", h);
            Text(X(h * 3600), Bottom + 19, text, R"(text-anchor="middle")");
        }
        Text((Left + Right) / 2, Bottom + 42, "hours played", R"(text-anchor="middle" font-size="13")");
        for (double level = 0; level <= levelTop + 1e-9; level += levelStep) {
            Line(Left - 5, LevelY(level), Left, LevelY(level), axis);
            Text(Left - 8, LevelY(level) + 4, std::to_string(static_cast<int>(level)),
                 R"(text-anchor="end" fill="#2a6fdb")");
        }
        for (int decade = lowDecade; decade <= highDecade; ++decade) {
            const double y = IncomeY(std::pow(10.0, decade));
            Line(Right, y, Right + 5, y, axis);
            Text(Right + 8, y + 4, DecadeText(decade), R"(fill="#c45f06")");
        }
        out << "<text transform=\"translate(" << Left - 50 << ',' << (Top + Bottom) / 2
            << ") rotate(-90)\" text-anchor=\"middle\" font-size=\"13\" fill=\"" << LevelColour
            << "\">player level</text>\n";
        out << "<text transform=\"translate(" << Right + 62 << ',' << (Top + Bottom) / 2
            << ") rotate(90)\" text-anchor=\"middle\" font-size=\"13\" fill=\"" << IncomeColour
            << "\">hearts per second (log scale)</text>\n";
    }

    void Legend() {
        double x = Left;
        const double y = 60;
        auto entry = [&](const std::string& style, const std::string& text) {
            out << "<line x1=\"" << Num(x) << "\" y1=\"" << y - 4 << "\" x2=\"" << Num(x + 24) << "\" y2=\"" << y - 4
                << "\" " << style << "/>\n";
            Text(x + 30, y, text);
            // Estimates the text at 7 units a character, as SVG output has no measured widths
            // here: "player level" takes 40 + 84 = 124, so the next entry starts at 204.
            x += 40 + 7.0 * static_cast<double>(text.size());
        };
        entry(std::string("stroke=\"") + LevelColour + "\" stroke-width=\"2\"", "player level");
        entry(std::string("stroke=\"") + IncomeColour + "\" stroke-width=\"2\"", "hearts per second");
        entry(R"(stroke="#4d4d4d" stroke-width="1.2" stroke-dasharray="5,4")", "an area opens");
        // Without sessions no bands were drawn, so they get no key.
        if (report.sessions.empty()) return;
        out << "<rect x=\"" << Num(x) << "\" y=\"" << y - 10 << R"(" width="24" height="12" fill="#e3ecf8"/>)" << '\n';
        Text(x + 30, y, "a session");
    }

    std::ostream& out;
    const SimReport& report;
    double hours = 1;
    double levelStep = 1;
    double levelTop = 1;
    int lowDecade = 0;
    int highDecade = 1;
};

}  // namespace

// The chart holds references to the stream and the report, and lives only for this one statement.
void WriteSimPlot(std::ostream& out, const SimReport& report, const std::string& title) {
    Chart(out, report).Draw(title);
}

}  // namespace Tallgrass::App
