// The economy's saved classes: generators, environments and the level manager.
#include "economy/Environment.h"
#include "economy/Generator.h"
#include "economy/LevelManager.h"
#include "persistence/SaveSchema.h"
#include "persistence/SaveSchemaModules.h"

namespace Tallgrass::Services::Serializer {
namespace {

using Models::Environment;
using Models::Generator;
using Models::GeneratorBase;
using Models::LevelManager;

SaveMembers<Generator> GeneratorMembers() {
    return SaveMembers<Generator>()
        .Field("requiredLevel", &Generator::requiredLevel)
        .Field("IsPlanted", &Generator::IsPlanted)
        .Field("name", &Generator::name)
        .Field("baseIncome", &Generator::baseIncome)
        .Field("costMultiplier", &Generator::costMultiplier)
        .Field("incomePPMult", &Generator::incomePerProductionMultiplier)
        .Field("incomePProd", &Generator::incomePerProduction)
        .Field("level", &Generator::level)
        .Field("maxLevel", &Generator::maxLevel)
        .Field("upgradeCost", &Generator::upgradeCost)
        .Field("baseCost", &Generator::baseCost)
        .Field("reqTimeForProd", &Generator::requiredTimeForProduction)
        .Field("reqTimeForProdMult", &Generator::requiredTimeForProductionMultiplier)
        .Field("upgradeMultiplier", &Generator::upgradeMultiplier);
}

SaveMembers<Environment> EnvironmentMembers() {
    return SaveMembers<Environment>()
        .Field("name", &Environment::name)
        .Field("cost", &Environment::cost)
        .Field("requiredLevels", &Environment::requiredLevels)
        .TypedList("generatorBases", &Environment::generatorBases)
        .Field("isUnlocked", &Environment::isUnlocked);
}

SaveMembers<LevelManager> LevelManagerMembers() {
    return SaveMembers<LevelManager>()
        .Field("level", &LevelManager::level)
        .Field("levelProgress", &LevelManager::levelProgress)
        .Field("LevelProgressUpdateTime", &LevelManager::LevelProgressUpdateTime)
        .Field("LevelMultiplier", &LevelManager::LevelMultiplier);
}

}  // namespace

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
