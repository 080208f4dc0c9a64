// Any text read as a data table either parses or is refused with its place: nothing
// else may escape the reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/DataError.h"
#include "core/CSVReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Tallgrass::TextResource resource{"Fuzz", "Fuzz.csv", std::string(reinterpret_cast<const char*>(data), size)};
    try {
        const auto table = Tallgrass::Helpers::CSVReader::Parse(resource);
        for (const auto& [name, column] : table.columns)
            for (std::size_t row = 0; row < column.values.size(); ++row) {
                try {
                    (void)table.Float(name, row);
                } catch (const Tallgrass::DataError&) {
                }
            }
    } catch (const Tallgrass::DataError&) {
    }
    return 0;
}
