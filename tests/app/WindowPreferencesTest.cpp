/*
 * Checks that a window's size, place and fullscreen state survive from one launch to the next
 * through the preference store. A placement is written with RememberPlacement, saved to a file and
 * read back by RememberedPlacement, which also takes a default and a flag for a size asked for on
 * the command line.
 */
#include "app/WindowPreferences.h"

#include <gtest/gtest.h>

#include "common/RunTallgrass.h"
#include "persistence/PreferenceStore.h"

namespace {

using Tallgrass::App::RememberedPlacement;
using Tallgrass::App::RememberPlacement;
using Tallgrass::Engine::Vector2;
using Tallgrass::Engine::WindowPlacement;
using Tallgrass::Persistence::PreferenceStore;

class WindowPreferencesTest : public ::testing::Test {
protected:
    // Each call opens a new store on the same file, so a later store knows only what an earlier
    // one saved.
    PreferenceStore Store() { return PreferenceStore(folder.Path() / PreferenceStore::FileName); }
    static WindowPlacement Default() {
        WindowPlacement placement;
        placement.size = {540, 960};
        return placement;
    }
    Tallgrass::Testing::TempDir folder;
};

TEST_F(WindowPreferencesTest, TheWindowReopensAsItWasLeftInTheNextLaunch) {
    {
        // The block ends this store's life before the next one opens, as a quit and a new launch
        // would.
        PreferenceStore store = Store();
        WindowPlacement left;
        left.size = {700, 1100};
        left.position = Vector2{120, 40};
        left.fullscreen = true;
        RememberPlacement(store, left);
        ASSERT_TRUE(store.Save());
    }
    const PreferenceStore store = Store();
    const WindowPlacement again = RememberedPlacement(store, Default(), false);
    EXPECT_EQ(again.size, (Vector2{700, 1100}));
    ASSERT_TRUE(again.position);
    EXPECT_EQ(*again.position, (Vector2{120, 40}));
    EXPECT_TRUE(again.fullscreen);
    // --size on the command line wins over the remembered size and its place.
    const WindowPlacement asked = RememberedPlacement(store, Default(), true);
    // The default passed in stands for the asked size here. Fullscreen is still taken from the
    // store.
    EXPECT_EQ(asked.size, (Vector2{540, 960}));
    EXPECT_FALSE(asked.position);
    EXPECT_TRUE(asked.fullscreen);
}

TEST_F(WindowPreferencesTest, NothingOrNonsenseRememberedGivesTheDefaultWindow) {
    PreferenceStore store = Store();
    WindowPlacement none = RememberedPlacement(store, Default(), false);
    EXPECT_EQ(none.size, (Vector2{540, 960}));
    EXPECT_FALSE(none.position);
    EXPECT_FALSE(none.fullscreen);
    // Zero, negative, huge and tiny sizes must each give the whole default. Both keys are set on
    // every pass, so nothing carries over from the pair before.
    for (const auto& [w, h] : {std::pair{0, 960}, {540, -5}, {100000, 960}, {8, 8}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        store.SetInt(Tallgrass::App::WindowWidthKey, w);
        store.SetInt(Tallgrass::App::WindowHeightKey, h);
        EXPECT_EQ(RememberedPlacement(store, Default(), false).size, (Vector2{540, 960}));
    }
}

}  // namespace
