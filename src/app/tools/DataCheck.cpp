/*
 * Checks the resource folder by running the real loaders over it and gathering their faults in one
 * DataErrors, which the command then prints to standard error and turns into the exit status.
 */
#include "app/tools/DataCheck.h"

#include <iostream>
#include <optional>

#include "core/ResourceLoader.h"
#include "core/Servarium.h"
#include "game/ShippedData.h"
#include "platform/render/SpriteLibrary.h"

namespace Tallgrass::App {

void CheckData(const Options& options, DataErrors& errors) {
    // Without a root there is nothing to load, so the check ends with what Collect recorded.
    const auto root = errors.Collect([&] { return ResourceLoader::FindRoot(options.resources); });
    if (!root) return;
    ResourceLoader loader(*root);
    Servarium::Register<ResourceLoader>(&loader);
    // Takes the loader out of Servarium on each way out, exceptions included. It is declared after
    // the loader and so destroyed before it, which leaves no pointer to a dead local.
    struct Unregister {
        ResourceLoader* registered;
        ~Unregister() { Servarium::Unregister<ResourceLoader>(registered); }
    } unregister{&loader};
    Models::CollectShippedDataErrors(errors);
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
