#include <memory>
#include <string>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/ads/AdsRig.h"
#include "presentation/ads/AdsServiceTest.h"
#include "presentation/ads/RewardedAdsButton.h"
#include "presentation/audio/AudioOutput.h"
#include "presentation/gallery/Gallery.h"
#include "presentation/gallery/GalleryStyle.h"

namespace Tallgrass::Presentation::Gallery {

using namespace Engine;
using Services::Ads::AdsServiceTest;
using Services::Ads::RewardedAdsButton;

namespace {

Button& SmallButton(SceneObject& body, const std::string& name, const std::string& label, const Color& color,
                    Vector2 position) {
    Button& button = CreateButton(body, name, label, color, 24);
    Place(button.Object(), {0, 1}, {110, 62}, position, {0, 1});
    return button;
}

}  // namespace

GallerySection AdsSection() {
    return {"Ads", "Ads & music", [](SceneObject& body, GalleryContext& context) {
                if (!context.scene.Find("Ads")) BuildAds(context.scene);

                Button& watch = CreateButton(body, "btnRewarded", "Watch a video", Style::Pumpkin, 30);
                Place(watch.Object(), {0, 1}, {300, 80}, {0, 0}, {0, 1});
                auto& rewarded = watch.Object().AddComponent<RewardedAdsButton>();
                rewarded.button = &watch;
                rewarded.placementId = "rewardedVideo";

                Text& rewards = CreateText(body, "RewardCount", "Rewards: 0", 28, Style::Ink);
                Place(rewards.Object(), {0, 1}, {160, 80}, {306, 0}, {0, 1});
                auto count = std::make_shared<int>(0);
                rewarded.onAdCompleted.AddListener(
                    [&rewards, count] { rewards.text = "Rewards: " + std::to_string(++*count); });

                auto& tester = body.AddComponent<AdsServiceTest>();
                tester.rewardedAdButton = &rewarded;
                SmallButton(body, "btnBanner", "Banner", Style::Straw, {0, -92})
                    .onClick.AddListener([&tester] { tester.ShowBanner(); });
                SmallButton(body, "btnHideBanner", "Hide", Style::Straw, {118, -92})
                    .onClick.AddListener([&tester] { tester.HideBanner(); });
                SmallButton(body, "btnVideo", "Video", Style::Straw, {236, -92})
                    .onClick.AddListener([&tester] { tester.ShowVideo(); });

                // The music channel belongs to the settings; here it is a plain switch.
                Button& music = SmallButton(body, "btnMusic", "Music", Style::Leaf, {354, -92});
                SceneObject* audio = context.scene.Find("Audio");
                auto* output = audio ? audio->GetComponent<Services::Audio::AudioOutput>() : nullptr;
                auto playing = std::make_shared<bool>(false);
                music.onClick.AddListener([output, playing] {
                    if (!output) return;
                    auto& channel = output->MusicChannel();
                    if (!*playing)
                        channel.Play(Services::Audio::AudioOutput::MusicClip, true);
                    else
                        channel.Stop();
                    *playing = !*playing;
                });
            }};
}

}  // namespace Tallgrass::Presentation::Gallery
