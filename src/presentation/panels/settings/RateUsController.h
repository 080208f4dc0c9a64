#pragma once

#include <string>

#include "presentation/panels/common/PanelBase.h"

namespace Tallgrass::Persistence {
class PreferenceStore;
}

namespace Tallgrass::Presentation::Hud {
class UIController;
}

namespace Tallgrass::Presentation::Panels {

// The prompt that asks the player to rate the game after some minutes of play: 300 s
// (900 s in the first play of a game), never over another panel. The answer is kept
// under "rateUsState": rate now (0) opens the store page, later (1) asks again after
// 900 s of this run, never (2) ends it; after 0 or 2 no later start asks again.
// Without a store page the prompt has nothing to offer and stays away.
class RateUsController final : public PanelBase {
public:
    static constexpr const char* RateUsPrefKey = "rateUsState";
    static constexpr float initialRateUsInterval = 300.0f;
    static constexpr float intervalMultiplier = 3.0f;
    static constexpr float LaterInterval = initialRateUsInterval * intervalMultiplier;
    static constexpr int RateNow = 0;
    static constexpr int Later = 1;
    static constexpr int Never = 2;

    Engine::SceneObject* rateUsPanel = nullptr;
    std::string storePageAddress;

    void OpenPanel() override;
    // Without an answer the prompt comes back after the "later" wait.
    void ClosePanel() override;
    void ResponseRateUs(int response);

    float Timer() const { return timer; }

    void OnAnimationComplete(Engine::Transform& senderTransform, Models::Animations::AnimationType type) override;

protected:
    void Start() override;
    void Update(float deltaTime) override;

private:
    void Remove();

    Hud::UIController* uiController = nullptr;
    Persistence::PreferenceStore* preferences = nullptr;
    float rateUsInterval = initialRateUsInterval;
    float timer = initialRateUsInterval;
    bool removed = false;
};

}  // namespace Tallgrass::Presentation::Panels
