#include "game/ShippedData.h"

#include "core/ResourceLoader.h"
#include "economy/DataTableCheck.h"
#include "services/audio/AudioEntityCollection.h"
#include "services/links/Links.h"
#include "services/localization/LanguageFile.h"
#include "shop/NonStoreProductDeserializer.h"
#include "shop/ShopManager.h"

namespace Tallgrass::Models {

void CollectShippedDataErrors(DataErrors& errors) {
    CheckDataTables(errors);
    Services::Audio::AudioEntityCollection::Read(errors);
    Shop::NonStoreProductDeserializer::Deserialize(Shop::ShopManager::NonStoreProductCatalogPath, errors);
    Services::Localization::CheckLanguageFiles(ResourceLoader::Registered(), errors);
    Services::Links::Links::Read(errors);
}

void VerifyShippedData() {
    // Once per start while the loader keeps its readings: the scene asks before it reads
    // the tables, the game's loading asks again.
    ResourceLoader::Registered().Reading<bool>("shipped data, checked", [] {
        DataErrors errors;
        CollectShippedDataErrors(errors);
        errors.ThrowIfAny();
        return true;
    });
}

}  // namespace Tallgrass::Models
