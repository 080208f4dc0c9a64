/*
 * Maps each clip name to a recipe that makes the clip: a function returning a Score of pieces, and
 * the peak level to scale to. Begin finds the recipe and hands back a ClipSynthesis for the caller
 * to step; Synthesize steps one to its end. Names and Has draw on the same table, so a recipe
 * added there is at once known to the sound table's clip check.
 */
#include "services/audio/synth/ClipLibrary.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "services/audio/synth/AnimalCalls.h"
#include "services/audio/synth/MusicTheme.h"
#include "services/audio/synth/UiSounds.h"

namespace Tallgrass::Services::Audio {
namespace {

struct Recipe {
    std::string name;
    std::function<Score(int)> score;
    float peak;  // loudness of the clip's highest sample, of full scale
};

// A short effect is made in one piece.
template <std::vector<float> (*Render)(int)>
Score OnePiece(int sampleRate) {
    // The length is 0 because the piece replaces the whole signal instead of adding to a prepared
    // buffer, which is also why it must be the only piece.
    return {0, {[sampleRate](std::vector<float>& signal) { signal = Render(sampleRate); }}};
}

// Effects peak below full scale so that several overlapping ones rarely clip in the
// mix; the music sits well under them.
const std::vector<Recipe>& Recipes() {
    static const std::vector<Recipe> recipes = {
        {"ButtonClick", OnePiece<UiSounds::ButtonClick>, 0.5f},
        {"TapPop", OnePiece<UiSounds::TapPop>, 0.55f},
        {"ConfettiBurst", OnePiece<UiSounds::ConfettiBurst>, 0.5f},
        {"CatMeow", OnePiece<AnimalCalls::CatMeow>, 0.6f},
        {"DogBark", OnePiece<AnimalCalls::DogBark>, 0.6f},
        {"ChickenCluck", OnePiece<AnimalCalls::ChickenCluck>, 0.55f},
        {"HorseNeigh", OnePiece<AnimalCalls::HorseNeigh>, 0.55f},
        {"CowMoo", OnePiece<AnimalCalls::CowMoo>, 0.65f},
        {"PigOink", OnePiece<AnimalCalls::PigOink>, 0.6f},
        {"MainTheme", MusicTheme::MainThemeScore, 0.4f},
    };
    return recipes;
}

}  // namespace

const std::vector<std::string>& ClipLibrary::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const Recipe& recipe : Recipes()) list.push_back(recipe.name);
        return list;
    }();
    return names;
}

bool ClipLibrary::Has(std::string_view name) {
    const auto& names = Names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::optional<PcmClip> ClipLibrary::Synthesize(std::string_view name) {
    // A one-piece effect takes two steps that return true, one to render and one to scale; the
    // third returns false and ends the loop.
    auto synthesis = Begin(name);
    if (!synthesis) return std::nullopt;
    while (synthesis->Step()) continue;
    return synthesis->TakeClip();
}

std::optional<ClipSynthesis> ClipLibrary::Begin(std::string_view name) {
    // The score is built for the matching recipe alone; an effect's samples are rendered later, in
    // Step.
    for (const Recipe& recipe : Recipes())
        if (recipe.name == name) return ClipSynthesis(recipe.score(SampleRate), SampleRate, recipe.peak);
    return std::nullopt;
}

}  // namespace Tallgrass::Services::Audio
