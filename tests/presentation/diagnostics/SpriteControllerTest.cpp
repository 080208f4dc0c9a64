/*
 * Checks how a sprite is found from a name and a type suffix such as "_art". The fixture reads a
 * small manifest into a SpriteLibrary and passes it to SpriteController::Load, after which the
 * static GetSprite answers the lookups. The name joined with the type is wanted first, then
 * "default" joined with the same type, and null comes back when neither is there.
 */
#include "presentation/diagnostics/SpriteController.h"

#include <gtest/gtest.h>

#include "common/TallgrassTest.h"
#include "platform/render/SpriteLibrary.h"

namespace Tallgrass::Models {
namespace {

class SpriteControllerTest : public Testing::TallgrassTest {
protected:
    void SetUp() override {
        TallgrassTest::SetUp();
        // The gaps matter as much as the entries: Van has no "_ads" sprite, Tractor has none at
        // all, and Ship_art lies in a folder that is not loaded.
        sprites.LoadManifest(R"({
            "Images/UI/SideBoosters/default": {"emoji": "🎁"},
            "Images/UI/SideBoosters/default_art": {"emoji": "🖼"},
            "Images/UI/SideBoosters/default_ads": {"emoji": "📺"},
            "Images/UI/SideBoosters/Van": {"emoji": "🚐"},
            "Images/UI/SideBoosters/Van_art": {"emoji": "🚐"},
            "Images/UI/Settings/1x/Sound-True": {"emoji": "🔊"},
            "Images/UI/Other/Ship_art": {"emoji": "🚢"}
        })",
                              "test manifest");
        SpriteController::Load(sprites);
    }
    Engine::SpriteLibrary sprites;
};

TEST_F(SpriteControllerTest, ATypeWithoutItsOwnSpriteFallsBackToTheDefaultOfThatKind) {
    struct Case {
        const char* name;
        const char* type;
        const char* expected;
    } const cases[] = {
        {"Van", "_art", "Van_art"},          {"Van", "", "Van"},
        {"Ship", "_art", "default_art"},     {"Van", "_ads", "default_ads"},
        {"Tractor", "", "default"},          {"Sound-True", "", "Sound-True"},
    };
    for (const Case& c : cases) {
        // The name is made a std::string first because two character pointers cannot be added.
        SCOPED_TRACE(std::string(c.name) + c.type);
        const Engine::SpritePtr sprite = SpriteController::GetSprite(c.name, c.type);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->name, c.expected);
    }
}

TEST_F(SpriteControllerTest, SpritesOutsideTheTwoIconFoldersAreNotLoaded) {
    // The path tells the two candidates apart: a Ship_art does exist in the library, but the
    // default is returned. The second lookup finds no "default_nothing" either, so it ends in
    // null.
    EXPECT_EQ(SpriteController::GetSprite("Ship", "_art")->path, "Images/UI/SideBoosters/default_art");
    EXPECT_EQ(SpriteController::GetSprite("Missing", "_nothing"), nullptr);
}

}  // namespace
}  // namespace Tallgrass::Models
