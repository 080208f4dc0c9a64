// A payout whose data the catalog check accepts pays something a game can hold:
// used in a fresh game, on top of a multiplier or a time jump already running, it
// leaves the gems at zero or more, the hearts a number and a running multiplier's
// time one the timer shows. Input: the payout's "Type" on the first line, its "Data"
// on the rest.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "FuzzSupport.h"
#include "boosters/SideBoosterManager.h"
#include "boosters/TimedSideBoost.h"
#include "game/Game.h"
#include "shop/PayoutBase.h"
#include "shop/PayoutDataCheck.h"
#include "shop/PayoutFactory.h"

namespace {

using namespace Tallgrass;
using namespace Tallgrass::Models;

void CheckParts(const Shop::PayoutData& payout) {
    if (payout.Type == "Gem" || payout.Type == "OneTimeGem") {
        const auto gems = Shop::ParseGemAmount(payout.Data);
        TALLGRASS_FUZZ_CHECK(gems && *gems >= 0, "an accepted gem payout pays zero or more gems");
    } else if (payout.Type == "Multiplier" || payout.Type == "OneTimeMultiplier") {
        const auto parts = Shop::ParseMultiplierData(payout.Data);
        TALLGRASS_FUZZ_CHECK(parts && parts->seconds >= 0 && parts->seconds <= Shop::MaxPayoutSeconds,
                             "an accepted multiplier lasts from no time to a year");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = Fuzz::Text(data, size);
    const std::size_t feed = std::min(text.find('\n'), text.size());
    const Shop::PayoutData payout{text.substr(0, feed), text.substr(std::min(feed + 1, text.size()))};
    if (Shop::PayoutDataProblem(payout)) return 0;
    CheckParts(payout);

    Fuzz::Registry registry;
    registry.WithShippedResources();
    auto game = Game::CreateNew();
    game->OnGameLoaded();
    game->SetMainCurrencyPerSecond(1e6f);
    Shop::PayoutFactory factory;
    // Twice: a second purchase adds to what the first started.
    for (int use = 0; use < 2; ++use) {
        auto made = factory.CreatePayout(&payout);
        if (!made) return 0;  // a kind the factory does not know is only logged
        made->Use(true);
        game->Update(1.0f / 60.0f);
        game->EndOfFrameUpdate();
    }
    TALLGRASS_FUZZ_CHECK(game->SecCurrency() >= 0, "the gems are zero or more");
    TALLGRASS_FUZZ_CHECK(std::isfinite(game->MainCurrency()), "the hearts are a number");
    for (const auto& booster : game->SideBoosters) {
        if (const auto* timed = dynamic_cast<const Boosters::TimedSideBoost*>(booster.get())) {
            TALLGRASS_FUZZ_CHECK(timed->CurrentUsingTime() <= static_cast<float>(std::numeric_limits<int>::max()),
                                 "a multiplier's time is one its timer can show");
            (void)timed->GetRemainingTime();
        }
    }
    return 0;
}
