/*
 * Turns comma-separated text into columns of strings and converts a value to a number only when a
 * getter asks for it. Read loads the text and hands it to Parse, which splits it into lines and
 * values and collects faults instead of stopping at the first. The numeric getters collect faults
 * in the same way, one value at a time. The throwing forms run the collecting ones with a fresh
 * fault list and throw if anything was added to it.
 */
#include "core/CSVReader.h"

#include "core/KeptReading.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <optional>

#include "core/Quote.h"

namespace Tallgrass::Helpers {
namespace {

// Every piece between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator) {
    // Holds at least one piece at the end, even for empty text, which is why Parse can take the
    // first line without a check. "a,,b" gives "a", an empty piece and "b".
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        // What follows the last separator is a piece too, so text ending in a line feed gives an
        // empty last line, which Parse reports.
        if (end == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// Strips commas and carriage returns in any mix, so "1,2,," becomes "1,2". Empty values at the end
// of a row go as well: Parse then counts the row as short, and a row of nothing but commas as an
// empty line.
std::string WithoutTrailingCommas(std::string line) {
    while (!line.empty() && (line.back() == ',' || line.back() == '\r')) line.pop_back();
    return line;
}

// The casts matter for bytes above 127: isspace is undefined for a negative char. The result is a
// view into the caller's text and lives no longer than that text.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// Optional sign, digits with at most one point, optional exponent: nothing that
// depends on the machine's locale, and no "inf" or "nan".
bool IsInvariantFloat(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // Counts digits on both sides of the point together, so "5." and ".5" pass while "." and a
    // lone sign fail.
    std::size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponentDigits = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++exponentDigits;
        // An exponent mark needs digits of its own: "1e5" passes, "1e" and "1e+" do not.
        if (exponentDigits == 0) return false;
    }
    // Anything left over, such as a second point or a unit, makes the text no number.
    return i == text.size();
}

bool IsPlainInteger(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // Empty text and a lone sign end here, since neither has a digit.
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

// Keeps a number that is too large apart from text that is no number, so Int32 can word its fault
// accordingly.
enum class IntegerRead { Read, NotInteger, OutOfRange };

// Reads into a long long first and then checks the target's range, so one function serves both
// integer types: 70000 is read as a 32-bit value but is OutOfRange for an unsigned 16-bit one, and
// -1 is refused there instead of wrapping round. The result is written only when Read is returned.
template <typename Int>
IntegerRead ParseInteger(std::string_view text, Int& result) {
    text = Trimmed(text);
    if (!IsPlainInteger(text)) return IntegerRead::NotInteger;
    // from_chars takes a minus sign but no plus sign.
    if (text.front() == '+') text.remove_prefix(1);
    long long wide = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), wide);
    // Reached by digits too many even for a long long; smaller excesses are caught by the range
    // check below.
    if (error == std::errc::result_out_of_range) return IntegerRead::OutOfRange;
    if (error != std::errc{} || end != text.data() + text.size()) return IntegerRead::NotInteger;
    if (wide < static_cast<long long>(std::numeric_limits<Int>::min()) ||
        wide > static_cast<long long>(std::numeric_limits<Int>::max()))
        return IntegerRead::OutOfRange;
    result = static_cast<Int>(wide);
    return IntegerRead::Read;
}

// Why the text is no float of the tables, or nothing with `result` set.
std::optional<std::string> ParseFloat(std::string_view text, float& result) {
    text = Trimmed(text);
    // Checked before converting, because from_chars would itself accept "inf" and "nan".
    if (!IsInvariantFloat(text)) return "is not a number";
    if (text.front() == '+') text.remove_prefix(1);
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (error == std::errc::result_out_of_range) return "is out of range";
    if (error != std::errc{} || end != text.data() + text.size()) return "is not a number";
    return std::nullopt;
}

// The throwing form of a collecting getter.
template <typename Get>
auto OrThrow(Get&& get) {
    DataErrors errors;
    // The getter runs to its end even after a fault, so the exception can carry every fault it
    // found; the value is then dropped.
    auto value = get(errors);
    errors.ThrowIfAny();
    return value;
}

}  // namespace

CSVTable CSVReader::Read(std::string_view path) { return Parse(ResourceLoader::Registered().LoadText(path)); }

CSVTable CSVReader::Parse(const TextResource& resource) {
    return OrThrow([&](DataErrors& errors) { return Parse(resource, errors); });
}

std::optional<CSVTable> CSVReader::Read(std::string_view path, DataErrors& errors) {
    // The data check and the game parse a table once between them.
    const ResourceLoader& loader = ResourceLoader::Registered();
    return KeptReading<std::optional<CSVTable>>(loader, path, errors, [&](DataErrors& faults) -> std::optional<CSVTable> {
        const auto resource = faults.Collect([&] { return loader.LoadText(path); });
        // Only a failed load gives no table. A text with faults still gives one holding the rows
        // that could be read, so a caller must look at the errors as well as the result.
        if (!resource) return std::nullopt;
        return Parse(*resource, faults);
    });
}

CSVTable CSVReader::Parse(const TextResource& resource, DataErrors& errors) {
    CSVTable table;
    table.fileName = resource.fileName;
    // Spreadsheet programs write a UTF-8 byte-order mark first; it is no part of the
    // first column's name.
    std::string_view text = resource.text;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // Empty lines stay in the list, so the index plus one is the line number in the file.
    const std::vector<std::string> lines = Split(text, '\n');
    const std::vector<std::string> header = Split(WithoutTrailingCommas(lines[0]), ',');
    // The column each place of a row fills; none for a repeated name, whose values are
    // dropped so the first column of that name reads as if the repeat were not there.
    std::vector<CSVColumn*> targets;
    for (std::size_t j = 0; j < header.size(); ++j) {
        const std::string& name = header[j];
        if (table.columns.count(name)) {
            errors.Add(DataError(table.fileName, 1, static_cast<int>(j + 1), name, "is a repeated column name"));
            targets.push_back(nullptr);
            continue;
        }
        // Elements of a std::map stay where they are when others are inserted, so the pointers
        // kept in targets remain valid as columns are added.
        CSVColumn& column = table.columns[name];
        column.index = static_cast<int>(j + 1);
        targets.push_back(&column);
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i + 1);
        const std::string line = WithoutTrailingCommas(lines[i]);
        if (line.empty()) {
            const bool last = i + 1 == lines.size();
            errors.Add(DataError(table.fileName, lineNumber, 1, "",
                                 last ? "is an empty last line (the table must not end with a line feed)"
                                      : "is an empty line (the table must have none)"));
            continue;
        }
        ++table.writtenRows;
        const std::vector<std::string> values = Split(line, ',');
        // With four columns, a row of three values is reported at place 4 under the fourth
        // column's name, and none of its values is stored.
        if (values.size() < header.size()) {
            // Which value is missing cannot be told, so the row is not read at all.
            const std::string& missing = header[values.size()];
            errors.Add(DataError(table.fileName, lineNumber, static_cast<int>(values.size() + 1), "",
                                 "is missing: the row has " + std::to_string(values.size()) + " of " +
                                     std::to_string(header.size()) + " values (column " + Quoted(missing) + ")"));
            continue;
        }
        // Only the first surplus value is reported, and the row is still read below.
        if (values.size() > header.size()) {
            errors.Add(DataError(table.fileName, lineNumber, static_cast<int>(header.size() + 1), values[header.size()],
                                 "has no column: the header names " + std::to_string(header.size()) + " columns"));
        }
        for (std::size_t j = 0; j < header.size(); ++j) {
            if (!targets[j]) continue;
            targets[j]->values.push_back(values[j]);
            targets[j]->lines.push_back(lineNumber);
        }
        ++table.rowCount;
    }
    return table;
}

// The reference points into this table and must not outlive it. A lacking name is reported at the
// first place of the header line, as it has no place of its own.
const CSVColumn& CSVTable::Column(const std::string& name) const {
    auto it = columns.find(name);
    if (it == columns.end()) throw DataError(fileName, 1, 1, name, "is a column the header lacks");
    return it->second;
}

bool CSVTable::HasColumns(std::initializer_list<const char*> names, DataErrors& errors) const {
    bool all = true;
    // The &= still makes the call once the result is false, so every lacking name is reported, not
    // just the first.
    for (const char* name : names) all &= errors.Collect([&] { Column(name); });
    return all;
}

const std::string& CSVTable::Text(const std::string& column, std::size_t row) const {
    // Rows count from 0 without the header; one at or past rowCount throws std::out_of_range,
    // which is not a DataError.
    return Column(column).values.at(row);
}

// Takes the row index the getters use and looks up the line and column number stored while
// parsing, so the same column and row must exist.
DataError CSVTable::ErrorAt(const std::string& columnName, std::size_t row, const std::string& problem) const {
    const CSVColumn& column = Column(columnName);
    return DataError(fileName, column.lines.at(row), column.index, column.values.at(row),
                     problem + " (column " + Quoted(columnName) + ")");
}

// Collects only a bad value. An unknown column or row still throws from Text, so a builder has to
// make sure of its columns first, for instance with HasColumns.
float CSVTable::Float(const std::string& columnName, std::size_t row, DataErrors& errors, float fallback) const {
    float value = 0;
    if (auto problem = ParseFloat(Text(columnName, row), value)) {
        errors.Add(ErrorAt(columnName, row, *problem));
        return fallback;
    }
    return value;
}

std::int32_t CSVTable::Int32(const std::string& columnName, std::size_t row, DataErrors& errors,
                             std::int32_t fallback) const {
    std::int32_t value = 0;
    const IntegerRead read = ParseInteger(Text(columnName, row), value);
    if (read == IntegerRead::Read) return value;
    errors.Add(ErrorAt(columnName, row,
                       read == IntegerRead::OutOfRange ? "is a whole number outside the 32-bit range"
                                                       : "is not a whole number"));
    return fallback;
}

std::uint16_t CSVTable::UInt16(const std::string& columnName, std::size_t row, DataErrors& errors,
                               std::uint16_t fallback) const {
    std::uint16_t value = 0;
    if (ParseInteger(Text(columnName, row), value) == IntegerRead::Read) return value;
    // One message covers both failures, so "abc", -1 and 70000 are all reported alike.
    errors.Add(ErrorAt(columnName, row, "is not a whole number from 0 to 65535"));
    return fallback;
}

float CSVTable::Float(const std::string& column, std::size_t row) const {
    // The call with three arguments picks the collecting overload. Its fallback of 0 never reaches
    // the caller, because a fault makes OrThrow throw.
    return OrThrow([&](DataErrors& errors) { return Float(column, row, errors); });
}

std::int32_t CSVTable::Int32(const std::string& column, std::size_t row) const {
    return OrThrow([&](DataErrors& errors) { return Int32(column, row, errors); });
}

std::uint16_t CSVTable::UInt16(const std::string& column, std::size_t row) const {
    return OrThrow([&](DataErrors& errors) { return UInt16(column, row, errors); });
}

}  // namespace Tallgrass::Helpers
