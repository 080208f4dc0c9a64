#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "common/FarmSceneTest.h"
#include "common/RunTallgrass.h"
#include "persistence/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "presentation/panels/settings/SettingsUIController.h"
#include "services/links/RecordingLinkOpener.h"

namespace Tallgrass::Testing {

// The farm with its settings, links opened into a record as a script's are. With
// UseLinks() the game ships other links, in a copy of the resources.
class SettingsFixture : public FarmSceneTest {
protected:
    static constexpr const char* Card = "Panels/SettingsPanel/settingsPanelGO/";
    static constexpr const char* Prompt = "Panels/RateUsPanel/rateUsPanel/";
    static constexpr const char* TestLinks = R"({"storePagePrefix": "https://store.example/app/", "appId": "tallgrass",
        "community": "https://chat.example/tallgrass", "credits": [{"name": "SDL2", "address": "https://www.libsdl.org/"}]})";

    void SetUp() override {
        FarmSceneTest::SetUp();
        Servarium::Register<Services::Links::ILinkOpener>(&links);
    }
    void TearDown() override {
        Servarium::Unregister<Services::Links::ILinkOpener>(&links);
        FarmSceneTest::TearDown();
    }

    // Before the first Launch.
    void UseLinks(const std::string& text) {
        const auto root = copy.Path() / "resources";
        std::filesystem::copy(options.resources.value(), root, std::filesystem::copy_options::recursive);
        std::ofstream(root / "Links.json", std::ios::binary) << text;
        host.reset();
        options.resources = root;
        host = std::make_unique<App::GameHost>(options, clock);
    }
    // The app closes, saving, and starts again.
    void Relaunch() {
        lifecycle->Quit();
        Launch();
    }
    // Opening pops the card up over half a second.
    void OpenSettings() {
        Click("HUD/BottomBar/btnSettings");
        Seconds(0.6f);
    }
    Presentation::Panels::SettingsUIController& Settings() {
        return Component<Presentation::Panels::SettingsUIController>("Panels/SettingsPanel");
    }
    bool Shown(const std::string& path) {
        Engine::SceneObject* object = Find(path);
        return object && object->ActiveInHierarchy();
    }
    std::string Stored(const std::string& key) { return Persistence::Preferences().GetString(key, "(missing)"); }

    Services::Links::RecordingLinkOpener links;
    TempDir copy;
};

}  // namespace Tallgrass::Testing
