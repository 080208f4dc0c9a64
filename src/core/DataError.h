#pragma once

#include <stdexcept>
#include <string>

#include "core/Quote.h"

namespace Tallgrass {

// Shipped data that the game cannot use: a table, catalog or language file that is
// missing or malformed. It names the place so the designer can go straight to it, and
// start-up stops on it instead of running on zeros.
class DataError : public std::runtime_error {
public:
    // `GeneratorData.csv:12:3: "abc" is not a number (column "BaseCost")`.
    // Lines and columns count from 1; the message quotes at most 80 characters of the
    // value, Value() has all of it.
    DataError(std::string resourceName, int lineNumber, int columnNumber, std::string offendingValue,
              const std::string& problem)
        : std::runtime_error(Format(resourceName, lineNumber, columnNumber, offendingValue, problem)),
          resource(std::move(resourceName)),
          line(lineNumber),
          column(columnNumber),
          value(std::move(offendingValue)) {}

    // A fault of the whole resource, with no position: `GeneratorData.csv: no column "Name"`.
    DataError(std::string resourceName, const std::string& problem)
        : std::runtime_error(resourceName + ": " + problem), resource(std::move(resourceName)) {}

    const std::string& Resource() const { return resource; }
    int Line() const { return line; }      // 0 when the fault has no position
    int Column() const { return column; }  // 0 when the fault has no position
    const std::string& Value() const { return value; }

private:
    static std::string Format(const std::string& resource, int line, int column, const std::string& value,
                              const std::string& problem) {
        return resource + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " + Quoted(value) + " " + problem;
    }

    std::string resource;
    int line = 0;
    int column = 0;
    std::string value;
};

}  // namespace Tallgrass
