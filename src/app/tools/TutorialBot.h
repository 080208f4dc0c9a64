#pragma once

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace Tallgrass::App {

// The tutorial's steps as a player went through them.
struct TutorialRun {
    struct Step {
        std::string name;    // the saved step, "PlantState" ... "CompletedState"
        double reachedAt;    // seconds of play when it was first seen
    };
    std::vector<Step> steps;
    bool completed = false;
    double played = 0;  // seconds
};

// Plays the game of `options.dataDir` as a new player would, through the script
// language: it looks at the screen (`ui`), taps what the hints point at and what a
// curious player would press (`click`, `tap`), and reads the reached step from the
// `state` line, until the tutorial completes or `maxSeconds` of play have passed.
TutorialRun PlayTutorial(const Options& options, double maxSeconds);

// `tallgrass sim --policy tutorial`: plays a new game (in a folder of its own unless
// --data-dir names one) and prints each step with the seconds it took; status 0 when
// the tutorial completed, 1 when it did not, 2 for a bad option.
int RunTutorialBot(const Options& options);

}  // namespace Tallgrass::App
