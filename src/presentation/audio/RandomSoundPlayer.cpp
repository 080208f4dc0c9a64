/*
 * Collects a sound type for each planted generator that has one and plays a random entry whenever
 * the timer runs out. Planting events fill the list, Update counts down and draws from it, and
 * both play through PlaySound, which drops the sound when there is no audio service or sound is
 * off. A dropped sound still restarts the timer.
 */
#include "presentation/audio/RandomSoundPlayer.h"

#include <algorithm>
#include <cmath>

#include "game/Game.h"
#include "core/Random.h"
#include "core/Servarium.h"
#include "economy/GeneratorBase.h"
#include "presentation/audio/AudioController.h"
#include "services/audio/IAudio.h"
#include "services/audio/ISoundSwitch.h"

namespace Tallgrass::Presentation::Audio {

void RandomSoundPlayer::Awake() {
    Servarium::Register<RandomSoundPlayer>(this);
    registered = true;
}

void RandomSoundPlayer::Start() {
    soundsToPlay.clear();
    timer = MinTimeToPlay;
    audioController = Servarium::RequestIfRegistered<IAudio>();
    plantedConnection = Models::Game::GeneratorPlanted.Subscribe(
        [this](Models::GeneratorBase& generator, bool restored) { OnGeneratorPlanted(generator.Name(), restored); });
}

void RandomSoundPlayer::OnDestroy() {
    plantedConnection.Disconnect();
    if (registered) Servarium::Unregister<RandomSoundPlayer>(this);
    registered = false;
}

// A generator whose name has no sound type is ignored. A restored one joins the list quietly, so
// bringing back many at once doesn't set off all their calls together.
void RandomSoundPlayer::OnGeneratorPlanted(const std::string& generatorName, bool restored) {
    const auto type = Services::Audio::SoundTypeFromName(generatorName);
    if (!type) return;
    soundsToPlay.push_back(*type);
    if (!restored) PlaySound(*type);
}

void RandomSoundPlayer::Update(float deltaTime) {
    // The timer stands still while the list is empty, so the first random call comes about ten
    // seconds after the first entry.
    if (soundsToPlay.empty()) return;
    timer -= deltaTime;
    if (timer > 0) return;
    const int count = static_cast<int>(soundsToPlay.size());
    const float r = RandomRange(0.0f, static_cast<float>(count));
    // With three entries, a draw of 2.7 floors to index 2; a draw of exactly 3.0 would floor to 3
    // and is clamped back to 2.
    const int index = std::clamp(static_cast<int>(std::floor(r)), 0, count - 1);
    PlaySound(soundsToPlay[static_cast<std::size_t>(index)]);
    timer = RandomRange(MinTimeToPlay, MaxTimeToPlay);
}

bool RandomSoundPlayer::SoundIsOn() const {
    // The settings' switch when the settings are there; before that the controller's
    // copy of it, which starts off.
    if (auto* soundSwitch = Servarium::RequestIfRegistered<Services::Audio::ISoundSwitch>())
        return soundSwitch->IsSoundOn();
    const auto* controller = dynamic_cast<const AudioController*>(audioController);
    return controller && controller->IsSoundOn;
}

void RandomSoundPlayer::PlaySound(Services::Audio::SoundType type) {
    if (audioController && SoundIsOn()) audioController->Play(type);
}

}  // namespace Tallgrass::Presentation::Audio
