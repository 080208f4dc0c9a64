/*
 * Loads the generator records on first demand and answers lookups by row position or by name from
 * two containers that share the same records. Both lookups go through EnsureLoaded, so callers
 * need no separate start-up step. The raw pointers handed out do not own anything: the containers
 * keep the records alive until the registered reset clears them.
 */
#include "economy/GeneratorBuilder.h"

#include "core/Log.h"
#include "core/StaticState.h"
#include "economy/GeneratorTable.h"

namespace Tallgrass::Models {

std::map<std::string, std::shared_ptr<GeneratorCtorParams>> GeneratorBuilder::name2GeneratorParams;
std::vector<std::shared_ptr<GeneratorCtorParams>> GeneratorBuilder::generatorCtorParamsArray;
bool GeneratorBuilder::loaded = false;

void GeneratorBuilder::EnsureLoaded() {
    if (loaded) return;
    // The function-local static registers the reset once per process, even though each reset
    // clears loaded and sends a later call through here again.
    static const bool resets = (StaticState::RegisterReset([] {
                                    name2GeneratorParams.clear();
                                    generatorCtorParamsArray.clear();
                                    loaded = false;
                                }),
                                true);
    (void)resets;

    DataErrors errors;
    std::optional<GeneratorTable> table = GeneratorTable::Read(errors);
    // Throws before either container is touched, so a failed load leaves loaded false and the next
    // call reads the table again.
    errors.ThrowIfAny();
    std::map<std::string, std::shared_ptr<GeneratorCtorParams>> byName;
    // The map must be filled before the records are moved out of the table below.
    for (const auto& params : table->records) byName[params->Name] = params;
    name2GeneratorParams = std::move(byName);
    generatorCtorParamsArray = std::move(table->records);
    loaded = true;
}

int GeneratorBuilder::RowCount() {
    EnsureLoaded();
    return static_cast<int>(generatorCtorParamsArray.size());
}

const GeneratorCtorParams* GeneratorBuilder::RecordAt(int index) {
    EnsureLoaded();
    if (index < 0 || index >= static_cast<int>(generatorCtorParamsArray.size())) {
        Log::Error("There is no generator at this index : " + std::to_string(index) + "  Max index is " +
                   std::to_string(generatorCtorParamsArray.size()));
        return nullptr;
    }
    return generatorCtorParamsArray[static_cast<std::size_t>(index)].get();
}

const GeneratorCtorParams* GeneratorBuilder::RecordNamed(const std::string& generatorName) {
    EnsureLoaded();
    auto it = name2GeneratorParams.find(generatorName);
    if (it == name2GeneratorParams.end()) {
        Log::Error("There is no generator with this name : " + generatorName);
        return nullptr;
    }
    return it->second.get();
}

}  // namespace Tallgrass::Models
