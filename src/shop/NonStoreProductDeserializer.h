#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/DataErrors.h"
#include "shop/NonStoreProductData.h"

namespace Tallgrass::Models::Shop {

// Reads the product catalog. Everything a product needs is checked here, so a broken
// catalog stops start-up with the file, line and column of the product at fault
// instead of charging the player for a payout that then does nothing.
class NonStoreProductDeserializer {
public:
    // The catalog resource of that name, through the registered resource loader.
    // Throws DataError (a DataErrorList when several products are at fault).
    static std::vector<NonStoreProductData> Deserialize(const std::string& nonStoreProductCatalogPath);
    // The same for a catalog text; `fileName` names it in errors.
    static std::vector<NonStoreProductData> Parse(std::string_view text, const std::string& fileName);
    // The same, adding every fault to `errors`: the products without one.
    static std::vector<NonStoreProductData> Deserialize(const std::string& nonStoreProductCatalogPath,
                                                        DataErrors& errors);
    static std::vector<NonStoreProductData> Parse(std::string_view text, const std::string& fileName,
                                                  DataErrors& errors);
};

}  // namespace Tallgrass::Models::Shop
