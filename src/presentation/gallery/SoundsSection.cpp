#include <string>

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
using Services::Audio::SoundType;

namespace {

// The gallery's audio, built once; the gallery stands in for the settings and
// switches sound effects on.
void EnsureAudio(Scene& scene) {
    SceneObject* audio = scene.Find("Audio");
    if (!audio) audio = &BuildAudio(scene);
    if (auto* controller = audio->GetComponent<AudioController>()) controller->IsSoundOn = true;
}

}  // namespace

GallerySection SoundsSection() {
    return {"Sounds", "Sounds", [](SceneObject& body, GalleryContext& context) {
                EnsureAudio(context.scene);
                // A 3 x 3 grid: every sound of the game, labelled with its name.
                constexpr int Columns = 3;
                constexpr float Width = 150, Height = 66, Gap = 10;
                int index = 0;
                for (SoundType type : Services::Audio::AllSoundTypes) {
                    if (type == SoundType::None) continue;
                    const std::string name(Services::Audio::SoundTypeName(type));
                    Button& button = CreateButton(body, name, name, Style::Water, 19);
                    const int row = index / Columns, column = index % Columns;
                    Place(button.Object(), {0, 1}, {Width, Height},
                          {static_cast<float>(column) * (Width + Gap), -static_cast<float>(row) * (Height + Gap)},
                          {0, 1});
                    button.onClick.AddListener([type] { Services::Audio::PlayIfAvailable(type); });
                    ++index;
                }
            }};
}

}  // namespace Tallgrass::Presentation::Gallery
