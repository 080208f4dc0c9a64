// The boosters' saved classes: the three main boosters and the running multiplier.
#include "boosters/FoodBoost.h"
#include "boosters/MultiplierBoost.h"
#include "boosters/PettingBooster.h"
#include "boosters/VaccineBoost.h"
#include "persistence/SaveSchema.h"
#include "persistence/SaveSchemaModules.h"

namespace Tallgrass::Services::Serializer {
namespace {

using namespace Models::Boosters;
using Services::Audio::SoundType;

// The members every main booster saves; `Kind` is the concrete class.
template <typename Kind>
SaveMembers<Kind> MainBoosterMembers() {
    return SaveMembers<Kind>()
        .Enum("state", &Kind::state, BoosterState::Ready, BoosterState::Using)
        .Field("level", &Kind::level)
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
        .Field("type", &MultiplierBoost::type)
        .Field("currentUsingTime", &MultiplierBoost::currentUsingTime)
        .Field("DefaultUsingTime", &MultiplierBoost::DefaultUsingTime)
        // Its end divides the game's multiplier by it.
        .Custom(
            "multiplier",
            [](MultiplierBoost& b, const Json& value, ReadContext&, const std::string& path) {
                Decode(value, b.multiplier, path);
                if (b.multiplier < 1) ThrowWrongKind(value, "a factor of at least 1", path);
            },
            [](const MultiplierBoost& b, const SaveSchema&) { return Encode(b.multiplier); });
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
