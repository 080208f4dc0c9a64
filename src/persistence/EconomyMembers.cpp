// The economy's saved classes: generators, environments and the level manager.
#include <limits>
#include <optional>

#include "economy/Environment.h"
#include "economy/Generator.h"
#include "economy/GeneratorBuilder.h"
#include "economy/LevelManager.h"
#include "persistence/SaveSchema.h"
#include "persistence/SaveSchemaModules.h"

namespace Tallgrass::Services::Serializer {
namespace {

using Models::Environment;
using Models::Generator;
using Models::GeneratorBase;
using Models::LevelManager;

// The top level of the animal's row in the generator table; the area check has made
// sure the row exists.
void CheckGeneratorLevel(Generator& generator, std::uint16_t& level, const std::string& path) {
    // The limit comes from the generator table, not from the maxLevel in the document, so a save
    // that raises both numbers is still held to the table. The row is found by generator.name,
    // which must therefore be restored before this check runs.
    const std::uint16_t top =
        Models::GeneratorBuilder::BuildGenerator(generator.name, [](const Models::GeneratorBaseCtorParams& params) {
            return std::optional<std::uint16_t>(params.MaxLevel);
        }).value_or(0);
    // Between builds the check, which is then called at once. A row with a MaxLevel of 50 accepts
    // levels 1 to 50; the fallback of 0 would leave a range that no level fits.
    Between<Generator>(std::uint16_t{1}, top)(generator, level, path);
}

// The texts are the document's keys and may differ from the member names, as "incomePPMult" does:
// a member can be renamed freely, but a changed text no longer matches existing saves.
SaveMembers<Generator> GeneratorMembers() {
    return SaveMembers<Generator>()
        .Field("requiredLevel", &Generator::requiredLevel)
        .Field("IsPlanted", &Generator::IsPlanted)
        .Field("name", &Generator::name)
        .Field("baseIncome", &Generator::baseIncome)
        .Field("costMultiplier", &Generator::costMultiplier)
        .Field("incomePPMult", &Generator::incomePerProductionMultiplier)
        .Field("incomePProd", &Generator::incomePerProduction)
        .Field("level", &Generator::level, CheckGeneratorLevel)
        .Field("maxLevel", &Generator::maxLevel)
        .Field("upgradeCost", &Generator::upgradeCost)
        .Field("baseCost", &Generator::baseCost)
        // Both divide: at 0 the income per second would become infinite.
        .Field("reqTimeForProd", &Generator::requiredTimeForProduction, Above<Generator>(0.0f))
        .Field("reqTimeForProdMult", &Generator::requiredTimeForProductionMultiplier, Above<Generator>(0.0f))
        .Field("upgradeMultiplier", &Generator::upgradeMultiplier);
}

// The animals are a typed list because they are held as GeneratorBase. CheckAreasAsInTables later
// compares the area names and their animals with the tables.
SaveMembers<Environment> EnvironmentMembers() {
    return SaveMembers<Environment>()
        .Field("name", &Environment::name)
        .Field("cost", &Environment::cost)
        .Field("requiredLevels", &Environment::requiredLevels)
        .TypedList("generatorBases", &Environment::generatorBases)
        .Field("isUnlocked", &Environment::isUnlocked);
}

// The last two members have no check here because ExplainMultipliers replaces them with what the
// running boosters give: both are 1 when neither Food nor Petting runs. The highest level accepted
// is 2147483646, so one more level-up still fits an int32.
SaveMembers<LevelManager> LevelManagerMembers() {
    return SaveMembers<LevelManager>()
        // A level-up adds one.
        .Field("level", &LevelManager::level,
               Between<LevelManager>(std::int32_t{1}, std::numeric_limits<std::int32_t>::max() - 1))
        .Field("levelProgress", &LevelManager::levelProgress)
        .Field("LevelProgressUpdateTime", &LevelManager::LevelProgressUpdateTime)
        .Field("LevelMultiplier", &LevelManager::LevelMultiplier);
}

}  // namespace

// Only the generator is registered with a type name, which saves contain and which must therefore
// stay as it is.
void AddEconomySaveTypes(SaveSchema& schema) {
    // A restored generator also draws its random production timer.
    schema.AddType<GeneratorBase, Generator>("Tallgrass.Models.Generator",
                                             FinishedOnDeserialized<Generator>(GeneratorBase::RestoreTag{}),
                                             GeneratorMembers());
    schema.AddClass<Environment>(
        [](ReadContext&) { return std::make_unique<Environment>(Environment::RestoreTag{}); }, EnvironmentMembers());
    schema.AddClass<LevelManager>(FinishedOnDeserialized<LevelManager>(LevelManager::RestoreTag{}),
                                  LevelManagerMembers());
}

}  // namespace Tallgrass::Services::Serializer
