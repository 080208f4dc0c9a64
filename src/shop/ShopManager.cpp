/*
 * Builds the shop's products from the catalog and keeps them for its own lifetime. A new game runs
 * Init at once, a restored one when the Deserialized event arrives. The products vector owns the
 * objects; the catalog, the id map and the update list hold plain pointers to them.
 */
#include "shop/ShopManager.h"

#include <algorithm>

#include "game/GameBase.h"
#include "game/GameControllerBase.h"
#include "core/Log.h"
#include "core/Servarium.h"
#include "persistence/Serializer.h"
#include "shop/ExpirableShopProduct.h"
#include "shop/NonStoreProductDeserializer.h"

namespace Tallgrass::Models::Shop {

ShopManager::ShopManager() { Init(); }

// The flag's value is not read; its presence selects this overload.
ShopManager::ShopManager(bool /*restoring*/) {
    deserializedConnection = Services::Serializer::Serializer::Deserialized.Subscribe([this] { OnDeserialized(); });
}

ShopManager::~ShopManager() {
    // A game that outlives its shop must not keep updating the products.
    for (GameBase* game : Servarium::RequestAll<GameBase>())
        for (const auto& product : products) game->RemoveUpdatable(product.get());
    while (Servarium::HasRegistered<ShopManager>(this)) Servarium::Unregister<ShopManager>(this);
}

void ShopManager::OnDeserialized() {
    // Disconnected first, so that a later load event cannot run Init again and build the products
    // twice.
    deserializedConnection.Disconnect();
    Init();
}

void ShopManager::Init() {
    // First: the products look the shop up while they are built.
    Servarium::Register<ShopManager>(this);
    productBuilder.SetFactory(&payoutFactory);
    // Must come before the catalog is read, because products add themselves to this list in their
    // constructors.
    updatableProducts.clear();
    ReadNonStoreProductCatalog();
    appPausedConnection = GameControllerBase::AppPaused.Subscribe([this](bool paused) {
        if (paused) return;
        for (const auto& product : products)
            if (auto* expirable = dynamic_cast<ExpirableShopProduct*>(product.get())) expirable->OnAppResumed();
    });
}

void ShopManager::ReadNonStoreProductCatalog() {
    const auto records = NonStoreProductDeserializer::Deserialize(NonStoreProductCatalogPath);
    catalog.assign(records.size(), nullptr);
    nonStoreProductDict.clear();
    for (std::size_t i = 0; i < records.size(); ++i) {
        products.push_back(productBuilder.BuildProduct(records[i]));
        ShopProduct* product = products.back().get();
        // If an id repeats, the map keeps the later product, while the catalog still lists both.
        nonStoreProductDict[records[i].Id()] = product;
        catalog[i] = product;
    }
}

ShopProduct* ShopManager::GetNonStoreProduct(const std::string& id) const {
    if (auto it = nonStoreProductDict.find(id); it != nonStoreProductDict.end()) return it->second;
    Log::Error("Shop::GetNonStoreProduct(): Couldn't find product " + id);
    return nullptr;
}

void ShopManager::RemoveUpdatableProduct(IUpdatable* product) {
    auto it = std::find(updatableProducts.begin(), updatableProducts.end(), product);
    // A product that is not in the list is ignored.
    if (it != updatableProducts.end()) updatableProducts.erase(it);
}

}  // namespace Tallgrass::Models::Shop
