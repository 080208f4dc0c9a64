#pragma once

#include <cstdint>

namespace Tallgrass::Models::Shop {

// Whether the shop view must hear about a product over time.
enum class ProductUpdateFrequency : std::int32_t {
    None = 0,    // never changes; not registered for updates
    Notify = 1,  // tells its card once each time updating is switched on
    Update = 2,  // tells its card every frame while updating is on
};

}  // namespace Tallgrass::Models::Shop
