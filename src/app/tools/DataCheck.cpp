#include "app/tools/DataCheck.h"

#include <iostream>

#include "core/DataError.h"
#include "core/ResourceLoader.h"
#include "core/Servarium.h"
#include "economy/EnvironmentBuilder.h"
#include "economy/GeneratorBuilder.h"

namespace Tallgrass::App {

void CheckData(const Options& options) {
    ResourceLoader loader(ResourceLoader::FindRoot(options.resources));
    Servarium::Register<ResourceLoader>(&loader);
    try {
        Models::GeneratorBuilder::EnsureLoaded();
        Models::EnvironmentBuilder::ReadEnvironmentRecords();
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
