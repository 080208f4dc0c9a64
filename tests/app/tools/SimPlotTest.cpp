#include "app/tools/SimPlot.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Tallgrass::App::SimReport;

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

SimReport Curve() {
    SimReport report;
    report.played = 2 * 3600;
    // An income of 0 before the first animal has no place on a log scale.
    report.samples = {{0, 1, 0}, {600, 3, 12}, {3600, 40, 5e4f}, {7200, 90, 3e6f}};
    report.milestones = {{300, "unlock Barnyard", 300}, {4000, "unlock Pond & Lake", 4000}, {500, "level 2", 500}};
    return report;
}

std::string Draw(const SimReport& report, const std::string& title) {
    std::ostringstream svg;
    Tallgrass::App::WriteSimPlot(svg, report, title);
    return svg.str();
}

TEST(SimPlot, DrawsBothCurvesAMarkPerAreaAndEscapesTheNames) {
    const std::string svg = Draw(Curve(), "Greedy <test>");
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\"", 0), 0u);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    EXPECT_EQ(Count(svg, "<polyline"), 2u);
    EXPECT_NE(svg.find(">Greedy &lt;test&gt;</text>"), std::string::npos);
    EXPECT_NE(svg.find(">Barnyard</text>"), std::string::npos);
    EXPECT_NE(svg.find(">Pond &amp; Lake</text>"), std::string::npos);
    // Two dashed area marks and the legend's sample of one; no session bands.
    EXPECT_EQ(Count(svg, "stroke-dasharray"), 3u);
    EXPECT_EQ(svg.find("a session"), std::string::npos);
    // The income axis spans whole decades from 10 to 10M.
    EXPECT_NE(svg.find(">10</text>"), std::string::npos);
    EXPECT_NE(svg.find(">10M</text>"), std::string::npos);
    for (const char* bad : {"nan", "inf"}) EXPECT_EQ(svg.find(bad), std::string::npos) << bad;
}

TEST(SimPlot, ShowsEachSessionAsABandAndNamesTheDays) {
    SimReport report = Curve();
    for (int day = 0; day < 2; ++day)
        for (int k = 0; k < 3; ++k)
            report.sessions.push_back({day * 86400.0 + k * 4 * 3600.0, (day * 3 + k) * 1200.0, 1200, 0.0});
    const std::string svg = Draw(report, "Casual");
    // The background, six bands and the legend's band.
    EXPECT_EQ(Count(svg, "<rect"), 8u);
    EXPECT_NE(svg.find(">day 1</text>"), std::string::npos);
    EXPECT_NE(svg.find(">day 2</text>"), std::string::npos);
    EXPECT_NE(svg.find(">a session</text>"), std::string::npos);
}

}  // namespace
