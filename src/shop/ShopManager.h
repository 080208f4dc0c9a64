#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Event.h"
#include "core/IService.h"
#include "shop/PayoutFactory.h"
#include "shop/ProductBuilder.h"
#include "shop/ShopProduct.h"

namespace Tallgrass::Models::Shop {

// The shop's model root: the products of the catalog, in catalog order and by id. It
// keeps no state of its own; the products are rebuilt from the catalog at every start.
class ShopManager : public IService {
public:
    static constexpr const char* NonStoreProductCatalogPath = "NonStoreProductCatalog";

    // A new game's shop: builds the products at once.
    ShopManager();
    // Restoring construction: builds the products once the whole save has been read.
    explicit ShopManager(bool restoring);
    ~ShopManager() override;
    ShopManager(const ShopManager&) = delete;
    ShopManager& operator=(const ShopManager&) = delete;

    void OnDeserialized();

    const std::vector<ShopProduct*>& NonStoreProductCatalog() const { return catalog; }
    const std::vector<IUpdatable*>& UpdatableProducts() const { return updatableProducts; }
    // Logs and returns nothing for an unknown id.
    ShopProduct* GetNonStoreProduct(const std::string& id) const;

    // Called by the products themselves while they are built.
    void AddUpdatableProduct(IUpdatable* product) { updatableProducts.push_back(product); }
    void RemoveUpdatableProduct(IUpdatable* product);

private:
    void Init();
    void ReadNonStoreProductCatalog();

    std::vector<IUpdatable*> updatableProducts;
    std::map<std::string, ShopProduct*> nonStoreProductDict;
    std::vector<ShopProduct*> catalog;
    std::vector<std::unique_ptr<ShopProduct>> products;
    ProductBuilder productBuilder;
    PayoutFactory payoutFactory;
    ScopedConnection deserializedConnection;
    // The time-limited offers look at the clock again when the app returns.
    ScopedConnection appPausedConnection;
};

}  // namespace Tallgrass::Models::Shop
