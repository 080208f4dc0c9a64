#pragma once

#include "common/TallgrassTest.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "presentation/ads/AdsService.h"
#include "services/ads/LocalAdProvider.h"

namespace Tallgrass::Testing {

// A scene with our ad provider registered and an ad service, the provider advancing
// with the frames as the video overlay drives it in the game.
class AdsTest : public TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        Servarium::Register<Services::Ads::IAdProvider>(&provider);
    }
    void TearDown() override {
        scene.Clear();
        TallgrassTest::TearDown();
    }
    Services::Ads::AdsService& AddService(const std::string& name = "Ads") {
        return scene.CreateObject(name).AddComponent<Services::Ads::AdsService>();
    }
    void Frames(float seconds, float dt = 0.1f) {
        for (int i = 0; i < static_cast<int>(seconds / dt + 0.5f); ++i) {
            provider.Update(dt);
            scene.Frame(dt);
        }
    }

    Services::Ads::LocalAdProvider provider;
    Engine::Scene scene;
};

}  // namespace Tallgrass::Testing
