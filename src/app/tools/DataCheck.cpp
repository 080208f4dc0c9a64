#include "app/tools/DataCheck.h"

#include <iostream>

#include "core/DataError.h"
#include "core/ResourceLoader.h"
#include "core/Servarium.h"
#include "economy/EnvironmentBuilder.h"
#include "economy/GeneratorBuilder.h"
#include "services/audio/AudioEntityCollection.h"
#include "shop/NonStoreProductDeserializer.h"
#include "services/localization/LanguageFile.h"
#include "shop/ShopManager.h"

namespace Tallgrass::App {

void VerifyShippedData() {
    Models::GeneratorBuilder::EnsureLoaded();
    Models::EnvironmentBuilder::ReadEnvironmentRecords();
    Services::Audio::AudioEntityCollection::Read();
    Models::Shop::NonStoreProductDeserializer::Deserialize(Models::Shop::ShopManager::NonStoreProductCatalogPath);
    Services::Localization::CheckLanguageFiles(ResourceLoader::Registered());
}

void CheckData(const Options& options) {
    ResourceLoader loader(ResourceLoader::FindRoot(options.resources));
    Servarium::Register<ResourceLoader>(&loader);
    try {
        VerifyShippedData();
    } catch (...) {
        Servarium::Unregister<ResourceLoader>(&loader);
        throw;
    }
    Servarium::Unregister<ResourceLoader>(&loader);
}

int RunCheckDataCommand(const Options& options) {
    try {
        CheckData(options);
    } catch (const DataError& error) {
        std::cerr << "tallgrass: " << error.what() << '\n';
        return 1;
    }
    std::cout << "Data OK\n";
    return 0;
}

}  // namespace Tallgrass::App
