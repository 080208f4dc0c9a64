#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "common/GameTest.h"
#include "common/TestResources.h"
#include "shop/ShopManager.h"

namespace Tallgrass::Testing {

// A fresh game, and a way to give the shop a catalog of the test's own.
class ShopTest : public GameTest {
protected:
    void TearDown() override {
        shop.reset();
        catalog.reset();
        GameTest::TearDown();
    }

    // Replaces the game's shop in the registry by one built from `text`.
    Models::Shop::ShopManager& ShopWith(const std::string& text) {
        Servarium::Unregister<Models::Shop::ShopManager>(&game->Shop());
        Servarium::Unregister<ResourceLoader>(&resources);
        catalog = std::make_unique<TestResources>(std::map<std::string, std::string>{{"NonStoreProductCatalog.json", text}});
        catalog->Register();
        shop = std::make_unique<Models::Shop::ShopManager>();
        return *shop;
    }

    // "dd.MM.yyyy HH:mm:ss", as the catalog writes an expiry.
    static std::string CatalogDate(LocalDateTime time) {
        char text[32];
        std::snprintf(text, sizeof text, "%02d.%02d.%04d %02d:%02d:%02d", time.Day(), time.Month(), time.Year(),
                      time.Hour(), time.Minute(), time.Second());
        return text;
    }

    std::unique_ptr<TestResources> catalog;
    std::unique_ptr<Models::Shop::ShopManager> shop;
};

}  // namespace Tallgrass::Testing
