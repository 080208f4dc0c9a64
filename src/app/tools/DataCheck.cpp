#include "app/tools/DataCheck.h"

#include <iostream>
#include <optional>

#include "core/ResourceLoader.h"
#include "core/Servarium.h"
#include "economy/DataTableCheck.h"
#include "platform/render/SpriteLibrary.h"
#include "services/audio/AudioEntityCollection.h"
#include "services/localization/LanguageFile.h"
#include "shop/NonStoreProductDeserializer.h"
#include "shop/ShopManager.h"

namespace Tallgrass::App {

void CollectShippedDataErrors(DataErrors& errors) {
    Models::CheckDataTables(errors);
    Services::Audio::AudioEntityCollection::Read(errors);
    Models::Shop::NonStoreProductDeserializer::Deserialize(Models::Shop::ShopManager::NonStoreProductCatalogPath, errors);
    Services::Localization::CheckLanguageFiles(ResourceLoader::Registered(), errors);
}

void VerifyShippedData() {
    DataErrors errors;
    CollectShippedDataErrors(errors);
    errors.ThrowIfAny();
}

void CheckData(const Options& options, DataErrors& errors) {
    const auto root = errors.Collect([&] { return ResourceLoader::FindRoot(options.resources); });
    if (!root) return;
    ResourceLoader loader(*root);
    Servarium::Register<ResourceLoader>(&loader);
    struct Unregister {
        ResourceLoader* registered;
        ~Unregister() { Servarium::Unregister<ResourceLoader>(registered); }
    } unregister{&loader};
    CollectShippedDataErrors(errors);
    // The engine reads the sprite manifest when it starts, not the model.
    Engine::SpriteLibrary sprites(loader.Root(), errors);
}

void PrintDataErrors(std::ostream& out, const DataErrors& errors) {
    for (const DataError& error : errors.All()) out << "tallgrass: " << error.what() << '\n';
}

int RunCheckDataCommand(const Options& options) {
    DataErrors errors;
    CheckData(options, errors);
    if (errors.Empty()) {
        std::cout << "Data OK\n";
        return 0;
    }
    PrintDataErrors(std::cerr, errors);
    std::cerr << errors.Count() << (errors.Count() == 1 ? " error" : " errors") << '\n';
    return 1;
}

}  // namespace Tallgrass::App
