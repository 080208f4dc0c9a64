#include <string>

#include "core/ResourceLoader.h"
#include "core/Servarium.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"
#include "presentation/audio/AudioController.h"
#include "presentation/audio/AudioRig.h"
#include "presentation/gallery/Gallery.h"
#include "presentation/gallery/GalleryStyle.h"
#include "services/audio/IAudio.h"

namespace Tallgrass::Presentation::Gallery {

using namespace Engine;
using Audio::AudioController;
using Audio::BuildAudio;
using Services::Audio::SoundType;

namespace {

// The gallery's audio, built once; the gallery stands in for the settings and
// switches sound effects on. A gallery built without the game's resources (a widget
// test) has no sound table, and its sound buttons stay silent.
void EnsureAudio(Scene& scene) {
    SceneObject* audio = scene.Find("Audio");
    if (!audio && Servarium::GetServicesCount<ResourceLoader>() == 0) return;
    if (!audio) audio = &BuildAudio(scene);
    if (auto* controller = audio->GetComponent<AudioController>()) controller->IsSoundOn = true;
}

}  // namespace

GallerySection SoundsSection() {
    return {"Sounds", "Sounds", [](SceneObject& body, GalleryContext& context) {
                EnsureAudio(context.scene);
                // A 3 x 3 grid that fills the card: every sound of the game, named.
                constexpr int Columns = 3, Rows = 3;
                constexpr float Gap = 8;
                int index = 0;
                for (SoundType type : Services::Audio::AllSoundTypes) {
                    if (type == SoundType::None) continue;
                    const std::string name(Services::Audio::SoundTypeName(type));
                    Button& button = CreateButton(body, name, name, Style::Water, 24);
                    const float column = static_cast<float>(index % Columns), row = static_cast<float>(index / Columns);
                    RectTransform& rt = RectOf(button.Object());
                    rt.anchorMin = {column / Columns, 1 - (row + 1) / Rows};
                    rt.anchorMax = {(column + 1) / Columns, 1 - row / Rows};
                    rt.sizeDelta = {-Gap, -Gap};
                    rt.anchoredPosition = {};
                    button.onClick.AddListener([type] { Services::Audio::PlayIfAvailable(type); });
                    ++index;
                }
            }};
}

}  // namespace Tallgrass::Presentation::Gallery
