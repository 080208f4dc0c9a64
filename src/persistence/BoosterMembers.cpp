// The boosters' saved classes and the game's booster and shop members.
#include <memory>
#include <set>

#include "boosters/FoodBoost.h"
#include "boosters/MultiplierBoost.h"
#include "boosters/PettingBooster.h"
#include "boosters/VaccineBoost.h"
#include "game/Game.h"
#include "persistence/SaveSchema.h"
#include "persistence/SaveSchemaModules.h"
#include "shop/ShopManager.h"

namespace Tallgrass::Services::Serializer {
namespace {

using namespace Models::Boosters;
using Models::Game;
using Services::Audio::SoundType;

void ReadMainBoosterMembers(MainBooster& b, MemberReader& members) {
    members.EnumField("state", b.state, BoosterState::Ready, BoosterState::Using)
        .Field("level", b.level)
        .Field("maxLevel", b.maxLevel)
        .Field("baseCost", b.baseCost)
        .Field("costMultiplier", b.costMultiplier)
        .Field("upgradeCost", b.upgradeCost)
        .Field("usingTime", b.usingTime)
        .Field("coolDown", b.coolDown)
        .EnumField("type", b.type, MainBoosterType::Food, MainBoosterType::Vaccine)
        .Field("currentCoolDown", b.currentCoolDown)
        .EnumField("soundType", b.soundType, SoundType::None, SoundType::Pig)
        .Field("isPassive", b.isPassive);
}

void WriteMainBoosterMembers(const MainBooster& b, MemberWriter& members) {
    members.Put("state", b.state)
        .Put("level", b.level)
        .Put("maxLevel", b.maxLevel)
        .Put("baseCost", b.baseCost)
        .Put("costMultiplier", b.costMultiplier)
        .Put("upgradeCost", b.upgradeCost)
        .Put("usingTime", b.usingTime)
        .Put("coolDown", b.coolDown)
        .Put("type", b.type)
        .Put("currentCoolDown", b.currentCoolDown)
        .Put("soundType", b.soundType)
        .Put("isPassive", b.isPassive);
}

// The restoring construction of a main booster: defaults, and the time away and the
// update list once the whole document is read.
template <typename Kind>
std::unique_ptr<Kind> RestoreMainBooster(ReadContext& context) {
    auto booster = std::make_unique<Kind>();
    context.OnDeserialized([b = booster.get()] { b->OnDeserialized(); });
    return booster;
}

template <typename Kind>
void AddMainBoosterType(SaveSchema& schema, const char* fullName) {
    schema.AddType<MainBooster, Kind>(fullName, RestoreMainBooster<Kind>, ReadMainBoosterMembers,
                                      WriteMainBoosterMembers);
}

// The game relies on exactly one booster per type at its type's index.
void CheckMainBoosters(const std::vector<std::unique_ptr<MainBooster>>& boosters, const std::string& path) {
    if (boosters.size() != std::size(AllMainBoosterTypes))
        throw SaveFormatError(path + ": " + std::to_string(boosters.size()) + " main boosters instead of 3");
    for (std::size_t i = 0; i < boosters.size(); ++i)
        if (boosters[i]->Type() != AllMainBoosterTypes[i])
            throw SaveFormatError(path + "[" + std::to_string(i) + "]: the booster of index " + std::to_string(i) +
                                  " is " + std::string(MainBoosterTypeName(boosters[i]->Type())));
}

void CheckSideBoosters(const std::vector<std::unique_ptr<SideBoosterBase>>& boosters, const std::string& path) {
    std::set<std::string> types;
    for (std::size_t i = 0; i < boosters.size(); ++i)
        if (!types.insert(boosters[i]->Type()).second)
            throw SaveFormatError(path + "[" + std::to_string(i) + "]: a second running side booster of type \"" +
                                  boosters[i]->Type() + "\"");
}

}  // namespace

void AddBoosterSaveTypes(SaveSchema& schema) {
    AddMainBoosterType<FoodBoost>(schema, "Tallgrass.Models.Boosters.FoodBoost");
    AddMainBoosterType<PettingBooster>(schema, "Tallgrass.Models.Boosters.PettingBooster");
    schema.AddType<MainBooster, VaccineBoost>(
        "Tallgrass.Models.Boosters.VaccineBoost", RestoreMainBooster<VaccineBoost>,
        [](VaccineBoost& b, MemberReader& members) {
            ReadMainBoosterMembers(b, members);
            members.Field("whileAwayIncomePerSec", b.whileAwayIncomePerSec)
                .Field("baseWhileAwayIncome", b.baseWhileAwayIncome);
        },
        [](const VaccineBoost& b, MemberWriter& members) {
            WriteMainBoosterMembers(b, members);
            members.Put("whileAwayIncomePerSec", b.whileAwayIncomePerSec)
                .Put("baseWhileAwayIncome", b.baseWhileAwayIncome);
        });

    schema.AddType<SideBoosterBase, MultiplierBoost>(
        "Tallgrass.Models.Boosters.MultiplierBoost",
        [](ReadContext& context) {
            auto booster = std::make_unique<MultiplierBoost>();
            context.OnDeserialized([b = booster.get()] { b->OnDeserialized(); });
            return booster;
        },
        [](MultiplierBoost& b, MemberReader& members) {
            members.EnumField("state", b.state, BoosterState::Ready, BoosterState::Ended)
                .Field("type", b.type)
                .Field("currentUsingTime", b.currentUsingTime)
                .Field("DefaultUsingTime", b.DefaultUsingTime)
                // Its end divides the game's multiplier by it.
                .Custom("multiplier", [&b](const Json& value, ReadContext&, const std::string& at) {
                    Decode(value, b.multiplier, at);
                    if (b.multiplier < 1) ThrowWrongKind(value, "a factor of at least 1", at);
                });
        },
        [](const MultiplierBoost& b, MemberWriter& members) {
            members.Put("state", b.state)
                .Put("type", b.type)
                .Put("currentUsingTime", b.currentUsingTime)
                .Put("DefaultUsingTime", b.DefaultUsingTime)
                .Put("multiplier", b.multiplier);
        });

    schema.AddGameMembers(
        [](Game& game, MemberReader& members) {
            // The shop saves nothing; its products are built from the catalog once the
            // whole document is read, whether or not the document names it.
            game.shop = std::make_unique<Models::Shop::ShopManager>(true);
            members
                .Custom("MainBoosters",
                        [&game](const Json& value, ReadContext& context, const std::string& path) {
                            auto boosters = context.ReadTypedArray<MainBooster>(value, path);
                            CheckMainBoosters(boosters, path);
                            game.MainBoosters = std::move(boosters);
                        })
                .Custom("SideBoosters", [&game](const Json& value, ReadContext& context, const std::string& path) {
                    auto boosters = context.ReadTypedArray<SideBoosterBase>(value, path);
                    CheckSideBoosters(boosters, path);
                    game.SideBoosters.clear();
                    for (auto& booster : boosters) game.SideBoosters.push_back(std::move(booster));
                });
        },
        [](const Game& game, MemberWriter& members) {
            members.PutTypedArray<MainBooster>("MainBoosters", game.MainBoosters)
                .PutTypedArray<SideBoosterBase>("SideBoosters", game.SideBoosters);
        });
}

}  // namespace Tallgrass::Services::Serializer
