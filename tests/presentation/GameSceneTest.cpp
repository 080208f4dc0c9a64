// The game's scene is laid out from the shipped tables, so it has the shipped data
// checked before it reads them: a broken start stops with every fault of every file,
// as the game's own loading would report them, not with the first reader's fault.
#include "presentation/GameScene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/GameHost.h"
#include "common/RunTallgrass.h"
#include "common/TallgrassTest.h"
#include "core/DataErrors.h"
#include "persistence/DurableFile.h"
#include "platform/app/Application.h"
#include "presentation/SceneCatalog.h"

namespace {

using namespace Tallgrass;

// Works on a private copy of the shipped resources, so a test can damage files without touching
// the source tree.
class GameSceneTest : public Testing::TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        // The fixture's clock and random source leave the registry before a host is built; the
        // host is handed the clock through its constructor.
        Servarium::Unregister<IClock>(&clock);
        Servarium::Unregister<IRandom>(&random);
        std::filesystem::copy(std::filesystem::path(TALLGRASS_SOURCE_DIR) / "resources", folder.Path() / "resources",
                              std::filesystem::copy_options::recursive);
        options.dataDir = folder.Path() / "data";
        options.resources = folder.Path() / "resources";
    }
    // Replaces the first occurrence of a text in a copied file. An unreadable file counts as empty
    // and fails the same check as a missing text. That check ends only this helper, not the
    // calling test.
    void Break(const std::string& file, const std::string& from, const std::string& to) {
        const auto path = folder.Path() / "resources" / file;
        std::string text = Persistence::ReadWholeFile(path).value_or("");
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << file << " has no " << from;
        text.replace(at, from.size(), to);
        // Binary mode keeps the line ends as they were read, and the temporary stream closes with
        // the statement, so the change is on disk before anything loads it.
        std::ofstream(path, std::ios::binary) << text;
    }
    Testing::TempDir folder;
    App::Options options;
};

TEST_F(GameSceneTest, ABrokenTableAndLanguageStopTheSceneWithBothFaults) {
    // The letter O takes the place of the zero in 50. The leading newline ties the match to the
    // start of the row.
    Break("GeneratorData.csv", "\nCat,50,", "\nCat,5O,");
    // A bracket before the first quote makes the whole file invalid JSON.
    Break("L10n/English.json", "\"", "[\"");
    App::GameHost host(options, clock);
    Models::GameLifecycle& lifecycle = host.Launch(Models::SaveUse::None);
    auto app = Engine::Application::CreateHeadless({540, 960}, Engine::SpriteLibrary(host.Resources().Root()));
    try {
        Presentation::OpenScene(*app, "game", {.lifecycle = &lifecycle});
        ADD_FAILURE() << "the scene opened";
    } catch (const DataErrorList& faults) {
        ASSERT_GE(faults.Errors().size(), 2u) << faults.what();
        // The text of the list is that of its first fault alone, so the language fault has to be
        // looked for among the entries.
        EXPECT_EQ(std::string(faults.what()), "GeneratorData.csv:3:2: \"5O\" is not a number (column \"BaseCost\")");
        bool language = false;
        for (const DataError& fault : faults.Errors()) language |= fault.Resource() == "L10n/English.json";
        EXPECT_TRUE(language) << faults.what();
    }
}

}  // namespace
