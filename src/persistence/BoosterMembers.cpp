// The boosters' saved classes: the three main boosters and the running multiplier.
#include "boosters/BoosterFactory.h"
#include "boosters/FoodBoost.h"
#include "boosters/MultiplierBoost.h"
#include "boosters/PettingBooster.h"
#include "boosters/SideBoosterFactory.h"
#include "boosters/VaccineBoost.h"
#include "persistence/SaveSchema.h"
#include "persistence/SaveSchemaModules.h"

namespace Tallgrass::Services::Serializer {
namespace {

using namespace Models::Boosters;
using Services::Audio::SoundType;

// From 1 to the top level a fresh booster of its type has.
template <typename Kind>
void CheckBoosterLevel(Kind& booster, std::uint16_t& level, const std::string& path) {
    const auto fresh = BoosterFactory::StartingValues(booster.type);
    Between<Kind>(std::uint16_t{1}, fresh ? fresh->MaxLevel : std::uint16_t{0})(booster, level, path);
}

// A running side booster is one the factory makes as a multiplier, with the factor the
// factory gives its type, and in use: one that is not would never end, and its factor
// would stay in the game's multiplier.
std::shared_ptr<MultiplierBoost> FreshOfType(const std::string& type) {
    if (!SideBoosterFactory::IsKnownType(type)) return nullptr;
    return std::dynamic_pointer_cast<MultiplierBoost>(SideBoosterFactory::CreateSideBooster(type));
}

void CheckRunningType(MultiplierBoost&, std::string& type, const std::string& path) {
    if (!FreshOfType(type)) ThrowUnplayable(path, "the type of a timed multiplier", DocumentText(type));
}

void CheckFactor(MultiplierBoost& booster, const std::string& path) {
    const std::int32_t factor = FreshOfType(booster.type)->Multiplier();
    if (booster.multiplier != factor) ThrowUnplayable(path, std::to_string(factor), DocumentText(booster.multiplier));
}

// The members every main booster saves; `Kind` is the concrete class.
template <typename Kind>
SaveMembers<Kind> MainBoosterMembers() {
    return SaveMembers<Kind>()
        .Enum("state", &Kind::state, BoosterState::Ready, BoosterState::Using)
        .Field("level", &Kind::level, CheckBoosterLevel<Kind>)
        .Field("maxLevel", &Kind::maxLevel)
        .Field("baseCost", &Kind::baseCost)
        .Field("costMultiplier", &Kind::costMultiplier)
        .Field("upgradeCost", &Kind::upgradeCost)
        .Field("usingTime", &Kind::usingTime)
        .Field("coolDown", &Kind::coolDown)
        .Enum("type", &Kind::type, MainBoosterType::Food, MainBoosterType::Vaccine)
        .Field("currentCoolDown", &Kind::currentCoolDown)
        .Enum("soundType", &Kind::soundType, SoundType::None, SoundType::Pig)
        .Field("isPassive", &Kind::isPassive);
}

SaveMembers<VaccineBoost> VaccineBoostMembers() {
    return MainBoosterMembers<VaccineBoost>()
        .Field("whileAwayIncomePerSec", &VaccineBoost::whileAwayIncomePerSec)
        .Field("baseWhileAwayIncome", &VaccineBoost::baseWhileAwayIncome);
}

SaveMembers<MultiplierBoost> MultiplierBoostMembers() {
    return SaveMembers<MultiplierBoost>()
        .Enum("state", &MultiplierBoost::state, BoosterState::Ready, BoosterState::Ended)
        .Field("type", &MultiplierBoost::type, CheckRunningType)
        .Field("currentUsingTime", &MultiplierBoost::currentUsingTime)
        .Field("DefaultUsingTime", &MultiplierBoost::DefaultUsingTime)
        // Its end divides the game's multiplier by it.
        .Custom(
            "multiplier",
            [](MultiplierBoost& b, const Json& value, ReadContext&, const std::string& path) {
                Decode(value, b.multiplier, path);
                if (b.multiplier < 1) ThrowWrongKind(value, "a factor of at least 1", path);
            },
            [](const MultiplierBoost& b, const SaveSchema&) { return Encode(b.multiplier); },
            [](MultiplierBoost& b, const SaveSchema&, const std::string& path) { CheckFactor(b, path); })
        .Whole([](MultiplierBoost& b, const std::string& path) {
            if (b.state != BoosterState::Using)
                ThrowUnplayable(path + ".state", DocumentText(BoosterState::Using) + " (in use)", DocumentText(b.state));
        });
}

}  // namespace

void AddBoosterSaveTypes(SaveSchema& schema) {
    // Restored boosters take off the time away and rejoin the update list once the whole
    // document is read.
    schema.AddType<MainBooster, FoodBoost>("Tallgrass.Models.Boosters.FoodBoost", FinishedOnDeserialized<FoodBoost>(),
                                           MainBoosterMembers<FoodBoost>());
    schema.AddType<MainBooster, PettingBooster>("Tallgrass.Models.Boosters.PettingBooster",
                                                FinishedOnDeserialized<PettingBooster>(),
                                                MainBoosterMembers<PettingBooster>());
    schema.AddType<MainBooster, VaccineBoost>("Tallgrass.Models.Boosters.VaccineBoost",
                                              FinishedOnDeserialized<VaccineBoost>(), VaccineBoostMembers());
    schema.AddType<SideBoosterBase, MultiplierBoost>("Tallgrass.Models.Boosters.MultiplierBoost",
                                                     FinishedOnDeserialized<MultiplierBoost>(),
                                                     MultiplierBoostMembers());
}

}  // namespace Tallgrass::Services::Serializer
