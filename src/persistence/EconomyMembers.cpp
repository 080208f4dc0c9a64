// The economy's saved classes: generators, environments and the level manager.
#include "persistence/EconomyMembers.h"

#include "economy/Environment.h"
#include "economy/Generator.h"
#include "economy/LevelManager.h"
#include "persistence/SaveSchemaModules.h"

namespace Tallgrass::Services::Serializer {

using Models::Environment;
using Models::Generator;
using Models::GeneratorBase;
using Models::LevelManager;

void AddEconomySaveTypes(SaveSchema& schema) {
    schema.AddType<GeneratorBase, Generator>(
        "Tallgrass.Models.Generator",
        [](ReadContext& context) {
            auto generator = std::make_unique<Generator>(GeneratorBase::RestoreTag{});
            context.OnDeserialized([g = generator.get()] { g->OnDeserialized(); });
            return generator;
        },
        [](Generator& g, MemberReader& members) {
            members.Field("requiredLevel", g.requiredLevel)
                .Field("IsPlanted", g.IsPlanted)
                .Field("name", g.name)
                .Field("baseIncome", g.baseIncome)
                .Field("costMultiplier", g.costMultiplier)
                .Field("incomePPMult", g.incomePerProductionMultiplier)
                .Field("incomePProd", g.incomePerProduction)
                .Field("level", g.level)
                .Field("maxLevel", g.maxLevel)
                .Field("upgradeCost", g.upgradeCost)
                .Field("baseCost", g.baseCost)
                .Field("reqTimeForProd", g.requiredTimeForProduction)
                .Field("reqTimeForProdMult", g.requiredTimeForProductionMultiplier)
                .Field("upgradeMultiplier", g.upgradeMultiplier);
        },
        [](const Generator& g, MemberWriter& members) {
            members.Put("requiredLevel", g.requiredLevel)
                .Put("IsPlanted", g.IsPlanted)
                .Put("name", g.name)
                .Put("baseIncome", g.baseIncome)
                .Put("costMultiplier", g.costMultiplier)
                .Put("incomePPMult", g.incomePerProductionMultiplier)
                .Put("incomePProd", g.incomePerProduction)
                .Put("level", g.level)
                .Put("maxLevel", g.maxLevel)
                .Put("upgradeCost", g.upgradeCost)
                .Put("baseCost", g.baseCost)
                .Put("reqTimeForProd", g.requiredTimeForProduction)
                .Put("reqTimeForProdMult", g.requiredTimeForProductionMultiplier)
                .Put("upgradeMultiplier", g.upgradeMultiplier);
        });
}

Json WriteEnvironment(const Environment& environment, const SaveSchema& schema) {
    Json json = Json::object();
    MemberWriter members(schema, json);
    members.Put("name", environment.name)
        .Put("cost", environment.cost)
        .Put("requiredLevels", environment.requiredLevels)
        .PutTypedArray<GeneratorBase>("generatorBases", environment.generatorBases)
        .Put("isUnlocked", environment.isUnlocked);
    return json;
}

std::unique_ptr<Environment> ReadEnvironment(const Json& value, ReadContext& context, const std::string& path) {
    auto environment = std::make_unique<Environment>(Environment::RestoreTag{});
    MemberReader members(context, path);
    members.Field("name", environment->name)
        .Field("cost", environment->cost)
        .Field("requiredLevels", environment->requiredLevels)
        .Custom("generatorBases",
                [e = environment.get()](const Json& generators, ReadContext& ctx, const std::string& at) {
                    e->generatorBases = ctx.ReadTypedArray<GeneratorBase>(generators, at);
                })
        .Field("isUnlocked", environment->isUnlocked);
    members.ReadFrom(value);
    return environment;
}

Json WriteLevelManager(const LevelManager& levelManager, const SaveSchema& schema) {
    Json json = Json::object();
    MemberWriter members(schema, json);
    members.Put("level", levelManager.level)
        .Put("levelProgress", levelManager.levelProgress)
        .Put("LevelProgressUpdateTime", levelManager.LevelProgressUpdateTime)
        .Put("LevelMultiplier", levelManager.LevelMultiplier);
    return json;
}

std::unique_ptr<LevelManager> ReadLevelManager(const Json& value, ReadContext& context, const std::string& path) {
    auto levelManager = std::make_unique<LevelManager>(LevelManager::RestoreTag{});
    context.OnDeserialized([l = levelManager.get()] { l->OnDeserialized(); });
    MemberReader members(context, path);
    members.Field("level", levelManager->level)
        .Field("levelProgress", levelManager->levelProgress)
        .Field("LevelProgressUpdateTime", levelManager->LevelProgressUpdateTime)
        .Field("LevelMultiplier", levelManager->LevelMultiplier);
    members.ReadFrom(value);
    return levelManager;
}

}  // namespace Tallgrass::Services::Serializer
