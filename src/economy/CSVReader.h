#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/ResourceLoader.h"

namespace Tallgrass::Helpers {

// One column of a table: its values in row order, where it stood in the header, and
// the line each value came from, so a bad value can be reported at its place.
struct CSVColumn {
    int index = 0;  // 1-based position in the header
    std::vector<std::string> values;
    std::vector<int> lines;  // 1-based line of each value
};

// A read table: the columns by header name, plus what the builders need to report
// errors. The typed getters throw DataError naming file, line, column and value.
class CSVTable {
public:
    std::string fileName;
    std::map<std::string, CSVColumn> columns;
    std::size_t rowCount = 0;

    // The column named `name`; DataError when the header has none.
    const CSVColumn& Column(const std::string& name) const;
    const std::string& Text(const std::string& column, std::size_t row) const;
    float Float(const std::string& column, std::size_t row) const;
    std::int32_t Int32(const std::string& column, std::size_t row) const;
    std::uint16_t UInt16(const std::string& column, std::size_t row) const;

    // A DataError at the place of one value.
    DataError ErrorAt(const std::string& column, std::size_t row, const std::string& problem) const;
};

// Reads the game's comma-separated tables: a header line naming the columns, then one
// line per row. Trailing commas and carriage returns are ignored, so files saved on
// any system read the same. The format has no quoting. Rows must match the header
// exactly: a short or long row, an empty line or a repeated header name is reported.
class CSVReader {
public:
    // The text resource `path` (a name without extension) from the registered loader.
    static CSVTable Read(std::string_view path);
    static CSVTable Parse(const TextResource& resource);
};

}  // namespace Tallgrass::Helpers
