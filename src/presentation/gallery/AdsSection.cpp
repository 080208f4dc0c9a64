/*
 * Builds the card that tries out rewarded video, banners and music. The large button goes through
 * RewardedAdsButton, whose completion event raises a counter on the card, while three small
 * buttons call an AdsServiceDemo component directly and a fourth switches the music channel. The
 * ads objects are put in the scene first if it has none. State that the listeners change lives in
 * shared pointers, since the clicks come long after the build function has returned.
 */
#include <memory>
#include <string>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/ads/AdsRig.h"
#include "presentation/ads/AdsServiceDemo.h"
#include "presentation/ads/RewardedAdsButton.h"
#include "presentation/audio/AudioOutput.h"
#include "presentation/gallery/Gallery.h"
#include "presentation/gallery/GalleryStyle.h"

namespace Tallgrass::Presentation::Gallery {

using namespace Engine;
using Services::Ads::BuildAds;
using Services::Ads::AdsServiceDemo;
using Services::Ads::RewardedAdsButton;

namespace {

// A cell of the card's grid: `columns` across, two rows; the cell's left column and
// row, and how many columns it spans.
RectTransform& Cell(SceneObject& object, int columns, int column, int row, int span = 1) {
    // Anchors give a cell its exact share of the grid, and the negative size then takes 8 units
    // off both dimensions, so neighbouring cells stand 8 apart.
    constexpr float Gap = 8;
    RectTransform& rt = RectOf(object);
    const auto across = static_cast<float>(columns);
    // Anchors count from the bottom, so row 0 is the upper half. With 4 columns, column 2 and span
    // 2 run from 0.5 to 1.0 across.
    rt.anchorMin = {static_cast<float>(column) / across, row == 0 ? 0.5f : 0.0f};
    rt.anchorMax = {static_cast<float>(column + span) / across, row == 0 ? 1.0f : 0.5f};
    rt.sizeDelta = {-Gap, -Gap};
    rt.anchoredPosition = {};
    return rt;
}

// Fills one of four equal cells in the lower row; the upper row is split between the rewarded
// button and its counter.
Button& SmallButton(SceneObject& body, const std::string& name, const std::string& label, const Color& color,
                    int column) {
    Button& button = CreateButton(body, name, label, color, 24);
    Cell(button.Object(), 4, column, 1);
    return button;
}

}  // namespace

GallerySection AdsSection() {
    return {"Ads", "Ads & music", [](SceneObject& body, GalleryContext& context) {
                // The lookup by name keeps a scene that already has its ads objects from getting a
                // second set.
                if (!context.scene.Find("Ads")) BuildAds(context.scene);

                Button& watch = CreateButton(body, "btnRewarded", "Watch a video", Style::Pumpkin, 30);
                Cell(watch.Object(), 4, 0, 0, 2);
                auto& rewarded = watch.Object().AddComponent<RewardedAdsButton>();
                rewarded.button = &watch;
                rewarded.placementId = "rewardedVideo";

                Text& rewards = CreateText(body, "RewardCount", "Rewards: 0", 26, Style::Ink);
                Cell(rewards.Object(), 4, 2, 0, 2);
                // The listener owns a share of the count, so it survives this call. The increment
                // comes before the read, so the first completed ad shows 1.
                auto count = std::make_shared<int>(0);
                rewarded.onAdCompleted.AddListener(
                    [&rewards, count] { rewards.text = "Rewards: " + std::to_string(++*count); });

                auto& tester = body.AddComponent<AdsServiceDemo>();
                tester.rewardedAdButton = &rewarded;
                SmallButton(body, "btnBanner", "Banner", Style::Straw, 0)
                    .onClick.AddListener([&tester] { tester.ShowBanner(); });
                SmallButton(body, "btnHideBanner", "Hide", Style::Straw, 1)
                    .onClick.AddListener([&tester] { tester.HideBanner(); });
                SmallButton(body, "btnVideo", "Video", Style::Straw, 2)
                    .onClick.AddListener([&tester] { tester.ShowVideo(); });

                // The music channel belongs to the settings; here it is a plain switch.
                Button& music = SmallButton(body, "btnMusic", "Music", Style::Leaf, 3);
                // A scene may have no Audio object or no AudioOutput on it; output is then null
                // and a press on the button changes nothing.
                SceneObject* audio = context.scene.Find("Audio");
                auto* output = audio ? audio->GetComponent<Presentation::Audio::AudioOutput>() : nullptr;
                auto playing = std::make_shared<bool>(false);
                music.onClick.AddListener([output, playing] {
                    if (!output) return;
                    auto& channel = output->MusicChannel();
                    // The flag flips at the end of each handled press: the first starts the clip,
                    // the second stops it.
                    if (!*playing)
                        channel.Play(Presentation::Audio::AudioOutput::MusicClip, true);
                    else
                        channel.Stop();
                    *playing = !*playing;
                });
            }};
}

}  // namespace Tallgrass::Presentation::Gallery
