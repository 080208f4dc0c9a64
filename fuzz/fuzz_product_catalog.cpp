// Any text read as the product catalog either gives products or is refused with a
// message naming the product: nothing else may escape the reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/DataError.h"
#include "shop/NonStoreProductDeserializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        (void)Tallgrass::Models::Shop::NonStoreProductDeserializer::Parse(text, "Fuzz.json");
    } catch (const Tallgrass::DataError&) {
    }
    return 0;
}
