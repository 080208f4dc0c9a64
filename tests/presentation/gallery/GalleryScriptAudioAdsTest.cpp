// The gallery's sound and ad cards, driven by scripts as a tester would.
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "common/DiskAudioRecording.h"
#include "common/RunTallgrass.h"

namespace Tallgrass::Testing {
namespace {

using Json = nlohmann::json;

class GalleryScriptTest : public ::testing::Test {
protected:
    // Runs the program as a process of its own, with the script text as its input and a fixed
    // clock. Tests see only its exit status, output and errors, and the files it leaves in the
    // temporary data directory.
    RunResult Script(const std::string& text, const std::string& environment = "") {
        return RunTallgrass("script --scene gallery --data-dir '" + data.Str() + "' --clock 2026-12-23T10:00:00 -",
                            text, environment);
    }
    // The UI element at `path` in the output of a `ui` line.
    static Json Element(const std::string& uiLine, const std::string& path) {
        // A path that is not listed gives a null JSON value. Its members read as null too, so a
        // comparison with a text or a flag fails without throwing.
        const Json ui = Json::parse(uiLine);
        for (const Json& element : ui["elements"])
            if (element["path"] == path) return element;
        return nullptr;
    }
    // The file holds one JSON object on each line, and only those of kind "ad" are kept, in the
    // order they were written. If the file cannot be opened the list is empty.
    std::vector<Json> AdEvents() const {
        std::vector<Json> events;
        std::ifstream in(data.Path() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);)
            if (Json event = Json::parse(line); event["kind"] == "ad") events.push_back(event);
        return events;
    }
    TempDir data;
};

constexpr const char* Rewarded = "GalleryCanvas/Sections/Content/Ads/Body/btnRewarded";
constexpr const char* Rewards = "GalleryCanvas/Sections/Content/Ads/Body/RewardCount";
// The sound and ad cards lie below the first six: a slow drag over a card scrolls
// them into view, and the list comes to rest.
const std::string ToTheCards = "frames 2\ndrag 400 850 400 350 30\nframes 30\n";

TEST_F(GalleryScriptTest, PressingASoundButtonIsHeardOnTheRecordedOutput) {
    const auto file = data.Path() / "out.raw";
    // SDL's disk driver writes the sound to the named file instead of a device. The drain at the
    // end comes before the program exits, so the sound has been written when the file is read.
    const RunResult run = Script(ToTheCards + "click GalleryCanvas/Sections/Content/Sounds/Body/Cow\nframes 2\naudio drain\n",
                                 "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + file.string() + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_GT(DiskAudioRecording::PeakOf(file), 3000);
}

TEST_F(GalleryScriptTest, WithoutAPressTheRecordingStaysSilent) {
    const auto file = data.Path() / "out.raw";
    const RunResult run = Script(ToTheCards + "audio drain 0.3\n",
                                 "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + file.string() + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    // The limit of 50 is far below the 3000 asked for after a press, so slight noise cannot be
    // taken for a call, nor a call for silence.
    EXPECT_LT(DiskAudioRecording::PeakOf(file), 50);
}

TEST_F(GalleryScriptTest, AFinishedRewardedVideoPaysOnceAndIsReported) {
    // The 12 frames of 0.1 s give the ad 1.2 s to become ready before the click. Of the commands,
    // only ui and state print a line, which makes four: the buttons before the click, the state
    // during the video, the state after it, and the buttons at the end.
    const RunResult run = Script(ToTheCards + "frames 12 0.1\nui\nclick " + std::string(Rewarded) +
                                 "\nframes 2\nstate\nad finish\nframes 2\nstate\nui\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = run.Lines();
    ASSERT_EQ(lines.size(), 4u) << run.out;
    EXPECT_EQ(Element(lines[0], Rewarded)["interactable"], true);
    EXPECT_EQ(Json::parse(lines[1])["adVideo"], "rewardedVideo");
    EXPECT_EQ(Json::parse(lines[2])["adVideo"], nullptr);
    EXPECT_EQ(Element(lines[3], Rewards)["text"], "Rewards: 1");
    EXPECT_NE(run.err.find("Ad is completed. Give the reward"), std::string::npos) << run.err;
    const auto events = AdEvents();
    // An exact count rules out a second reward event and guards the two reads below.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["action"], "Show");
    EXPECT_EQ(events[1]["action"], "RewardReceived");
    EXPECT_EQ(events[1]["adType"], "RewardedVideo");
    EXPECT_EQ(events[1]["adPlacement"], "rewardedVideo");
}

TEST_F(GalleryScriptTest, ASkippedOrFailedVideoPaysNothing) {
    // Each outcome runs in a new process, though both use the same data directory.
    for (const char* outcome : {"skip", "fail"}) {
        SCOPED_TRACE(outcome);
        const RunResult run = Script(ToTheCards + "frames 12 0.1\nclick " + std::string(Rewarded) + "\nframes 2\nad " + outcome +
                                     "\nframes 2\nui\n");
        ASSERT_EQ(run.status, 0) << run.err;
        // The script has a single ui command, so its line is the first. If the output is empty,
        // at() throws instead of reading past the end.
        EXPECT_EQ(Element(run.Lines().at(0), Rewards)["text"], "Rewards: 0");
        // Not ready again yet: the button waits for its placement.
        EXPECT_EQ(Element(run.Lines().at(0), Rewarded)["interactable"], false);
    }
}

TEST_F(GalleryScriptTest, AnOutcomeNeedsAKnownWordAndTheGameSceneTakesIt) {
    // Without --scene gallery the same command goes to the game scene. The check is that it exits
    // normally and does not answer that ads are unknown there.
    const RunResult game = RunTallgrass("script --data-dir '" + data.Str() + "' -", "ad finish\n");
    EXPECT_EQ(game.status, 0);
    EXPECT_EQ(game.err.find("this scene shows no ads"), std::string::npos) << game.err;
    const RunResult bad = Script("ad later\n");
    // An unknown word ends the run with status 2 and the usage text, so a mistyped script cannot
    // pass as a success.
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("usage: ad finish|skip|fail"), std::string::npos) << bad.err;
}

}  // namespace
}  // namespace Tallgrass::Testing
