#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DataErrors.h"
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
// errors. A typed getter either throws a DataError naming file, line, column and
// value, or, given the faults so far, adds its fault there and gives the fallback, so
// the builder goes on to the next value.
class CSVTable {
public:
    std::string fileName;
    std::map<std::string, CSVColumn> columns;
    std::size_t rowCount = 0;  // rows read into the columns
    // The rows as written: those left out for their shape count too (empty lines do
    // not), so a table linked to this one by row count is not blamed for them.
    std::size_t writtenRows = 0;

    // The column named `name`; DataError when the header has none.
    const CSVColumn& Column(const std::string& name) const;
    // Whether the header names them all; each one it lacks is added to `errors`.
    bool HasColumns(std::initializer_list<const char*> names, DataErrors& errors) const;
    const std::string& Text(const std::string& column, std::size_t row) const;
    float Float(const std::string& column, std::size_t row) const;
    std::int32_t Int32(const std::string& column, std::size_t row) const;
    std::uint16_t UInt16(const std::string& column, std::size_t row) const;
    float Float(const std::string& column, std::size_t row, DataErrors& errors, float fallback = 0) const;
    std::int32_t Int32(const std::string& column, std::size_t row, DataErrors& errors, std::int32_t fallback = 0) const;
    std::uint16_t UInt16(const std::string& column, std::size_t row, DataErrors& errors,
                         std::uint16_t fallback = 0) const;

    // A DataError at the place of one value.
    DataError ErrorAt(const std::string& column, std::size_t row, const std::string& problem) const;
};

// Reads the game's comma-separated tables: a header line naming the columns, then one
// line per row. Trailing commas and carriage returns are ignored, so files saved on
// any system read the same. The format has no quoting. Rows must match the header
// exactly: a short or long row, an empty line or a repeated header name is reported.
// Every such fault is reported, not only the first: a short row or empty line is left
// out, a long row keeps the values its header names, a repeated column is left out.
class CSVReader {
public:
    // The text resource `path` (a name without extension) from the registered loader.
    // Throws DataError (a DataErrorList when the table has several faults).
    static CSVTable Read(std::string_view path);
    static CSVTable Parse(const TextResource& resource);
    // The same, adding every fault to `errors`; nothing when the resource is missing.
    static std::optional<CSVTable> Read(std::string_view path, DataErrors& errors);
    static CSVTable Parse(const TextResource& resource, DataErrors& errors);
};

}  // namespace Tallgrass::Helpers
