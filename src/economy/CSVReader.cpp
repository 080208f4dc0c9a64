/*
 * Parses comma-separated tables strictly and converts their cells on request. Parse takes the
 * first line as column names and spreads each later row over the columns, remembering the line
 * every value came from. The typed getters fetch a cell by column name and zero-based row, check
 * its form, and throw a DataError that ErrorAt builds with file, line and column. Commas always
 * separate, as there is no quoting. A table is either read whole or refused at its first malformed
 * line.
 */
#include "economy/CSVReader.h"

#include <cctype>
#include <charconv>
#include <limits>

namespace Tallgrass::Helpers {
namespace {

// Every piece between separators, empty ones included.
std::vector<std::string> Split(const std::string& text, char separator) {
    // "a,,b" gives "a", "" and "b". An empty text gives one empty piece, so the result is never
    // empty.
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

// "a,b,,\r" becomes "a,b", which accepts Windows line ends and padded rows. It also means that
// empty values at the end of a row count as missing, and that a line of commas alone counts as
// empty.
std::string WithoutTrailingCommas(std::string line) {
    while (!line.empty() && (line.back() == ',' || line.back() == '\r')) line.pop_back();
    return line;
}

// The result points into the caller's text and must not outlive it.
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
    // Counts digits on both sides of the point together, so ".5" and "5." pass while "." fails.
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
        if (exponentDigits == 0) return false;
    }
    // Anything left over, such as the "x" in "1.5x", makes the text no number.
    return i == text.size();
}

bool IsPlainInteger(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // Refuses an empty text and a lone sign; ParseInteger relies on this when it calls front().
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

template <typename Int>
bool ParseInteger(std::string_view text, Int& result) {
    text = Trimmed(text);
    if (!IsPlainInteger(text)) return false;
    // from_chars accepts a minus but not a plus.
    if (text.front() == '+') text.remove_prefix(1);
    // Parsed wide so that the range can be checked before narrowing: as a uint16_t, 65536 is
    // refused instead of turning into 0, and so is -1.
    long long wide = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), wide);
    if (error != std::errc{} || end != text.data() + text.size()) return false;
    if (wide < static_cast<long long>(std::numeric_limits<Int>::min()) ||
        wide > static_cast<long long>(std::numeric_limits<Int>::max()))
        return false;
    // Written only on success; after a failure the caller's variable is unchanged.
    result = static_cast<Int>(wide);
    return true;
}

}  // namespace

CSVTable CSVReader::Read(std::string_view path) { return Parse(ResourceLoader::Registered().LoadText(path)); }

CSVTable CSVReader::Parse(const TextResource& resource) {
    CSVTable table;
    table.fileName = resource.fileName;
    const std::vector<std::string> lines = Split(resource.text, '\n');
    // lines[0] exists even for an empty text, whose header is then a single column with an empty
    // name.
    const std::vector<std::string> header = Split(WithoutTrailingCommas(lines[0]), ',');
    std::vector<std::string> names;
    for (std::size_t j = 0; j < header.size(); ++j) {
        const std::string& name = header[j];
        if (table.columns.count(name))
            throw DataError(table.fileName, 1, static_cast<int>(j + 1), name, "is a repeated column name");
        // Columns count from 1, as in the error reports, while the loop counts from 0.
        table.columns[name].index = static_cast<int>(j + 1);
        names.push_back(name);
    }
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i + 1);
        const std::string line = WithoutTrailingCommas(lines[i]);
        if (line.empty()) {
            // Split yields an empty last piece when the text ends in a line feed, so that case
            // gets its own message.
            const bool last = i + 1 == lines.size();
            throw DataError(table.fileName, lineNumber, 1, "",
                            last ? "is an empty last line (the table must not end with a line feed)"
                                 : "is an empty line (the table must have none)");
        }
        const std::vector<std::string> values = Split(line, ',');
        if (values.size() < names.size()) {
            // The row's size is the index of the first column without a value: two values under
            // four names point at names[2], reported as column 3.
            const std::string& missing = names[values.size()];
            throw DataError(table.fileName, lineNumber, static_cast<int>(values.size() + 1), "",
                            "is missing: the row has " + std::to_string(values.size()) + " of " +
                                std::to_string(names.size()) + " values (column \"" + missing + "\")");
        }
        if (values.size() > names.size()) {
            throw DataError(table.fileName, lineNumber, static_cast<int>(names.size() + 1), values[names.size()],
                            "has no column: the header names " + std::to_string(names.size()) + " columns");
        }
        // Both sizes are equal here, so each column gains one value per row and a row index means
        // the same row in all of them.
        for (std::size_t j = 0; j < values.size(); ++j) {
            CSVColumn& column = table.columns[names[j]];
            column.values.push_back(values[j]);
            // Stored beside the value under the same index, so ErrorAt can name the line long
            // after parsing.
            column.lines.push_back(lineNumber);
        }
        ++table.rowCount;
    }
    return table;
}

const CSVColumn& CSVTable::Column(const std::string& name) const {
    auto it = columns.find(name);
    // A column is missed only when asked for, so the error points at the header line.
    if (it == columns.end()) throw DataError(fileName, 1, 1, name, "is a column the header lacks");
    return it->second;
}

const std::string& CSVTable::Text(const std::string& column, std::size_t row) const {
    // at() throws std::out_of_range for a row past the end. The reference lives as long as the
    // table is left unchanged.
    return Column(column).values.at(row);
}

// Builds the error without throwing it; the getters throw the result.
DataError CSVTable::ErrorAt(const std::string& columnName, std::size_t row, const std::string& problem) const {
    const CSVColumn& column = Column(columnName);
    return DataError(fileName, column.lines.at(row), column.index, column.values.at(row),
                     problem + " (column \"" + columnName + "\")");
}

float CSVTable::Float(const std::string& columnName, std::size_t row) const {
    const std::string_view text = Trimmed(Text(columnName, row));
    // Checked before from_chars, which would accept "inf" and "nan".
    if (!IsInvariantFloat(text)) throw ErrorAt(columnName, row, "is not a number");
    std::string_view digits = text;
    if (digits.front() == '+') digits.remove_prefix(1);
    float value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // A well-formed number may still not fit a float, such as 1e40.
    if (error == std::errc::result_out_of_range) throw ErrorAt(columnName, row, "is out of range");
    if (error != std::errc{} || end != digits.data() + digits.size()) throw ErrorAt(columnName, row, "is not a number");
    return value;
}

std::int32_t CSVTable::Int32(const std::string& columnName, std::size_t row) const {
    std::int32_t value = 0;
    // Values beyond 32 bits fail here as well, since ParseInteger checks the range of the target
    // type.
    if (!ParseInteger(Text(columnName, row), value)) throw ErrorAt(columnName, row, "is not a whole number");
    return value;
}

std::uint16_t CSVTable::UInt16(const std::string& columnName, std::size_t row) const {
    std::uint16_t value = 0;
    if (!ParseInteger(Text(columnName, row), value))
        throw ErrorAt(columnName, row, "is not a whole number from 0 to 65535");
    return value;
}

}  // namespace Tallgrass::Helpers
