// The gallery's sound buttons, heard through SDL's disk audio driver.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "common/DiskAudioRecording.h"
#include "common/RunTallgrass.h"
#include "common/TallgrassTest.h"
#include "core/ResourceLoader.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioMixer.h"
#include "platform/ui/Button.h"
#include "presentation/gallery/Gallery.h"
#include "services/audio/SoundType.h"

namespace Tallgrass::Testing {
namespace {

class SoundsSectionTest : public TallgrassTest {
protected:
    TempDir dir;
};

TEST_F(SoundsSectionTest, EverySoundHasAButtonNamedAfterItAndPressingOneIsHeard) {
    // The recording is set up before the application is created, so that the application's sound
    // goes to the file.
    DiskAudioRecording recording(dir.Path() / "out.raw");
    ResourceLoader resources(ResourceLoader::FindRoot(std::nullopt));
    Servarium::Register<ResourceLoader>(&resources);
    {
        // The inner scope ends the application before its resources are unregistered and before
        // the peak is read for the last time.
        auto app = Engine::Application::CreateHeadless({540, 960});
        Presentation::Gallery::BuildGallery(*app);
        app->Frame(1 / 60.0f);
        for (auto type : Services::Audio::AllSoundTypes) {
            // None names no sound, so no button is expected for it.
            if (type == Services::Audio::SoundType::None) continue;
            const std::string name(Services::Audio::SoundTypeName(type));
            EXPECT_NE(app->GetScene().Find("GalleryCanvas/Sections/Content/Sounds/Body/" + name), nullptr) << name;
        }
        // Sound is written in real time and not by scene frames, so the test has to sleep for the
        // silence to be recorded.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_LT(recording.Peak(), 50) << "sound before any press";

        auto* cow = app->GetScene().Find("GalleryCanvas/Sections/Content/Sounds/Body/Cow")->GetComponent<Engine::Button>();
        cow->onClick.Invoke();
        app->Frame(1 / 60.0f);
        const auto* mixer = Servarium::Request<Engine::AudioMixer>();
        // Waits for the call to finish, but for at most 100 * 20 ms = 2 s, so a sound that never
        // ends cannot hang the test.
        for (int i = 0; i < 100 && mixer->AnyPlaying(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        app->GetScene().Clear();
    }
    // The loader is a local object, so its pointer must leave the registry before the function
    // returns.
    Servarium::Unregister<ResourceLoader>(&resources);
    EXPECT_GT(recording.Peak(), 3000);
}

}  // namespace
}  // namespace Tallgrass::Testing
