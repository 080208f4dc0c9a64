#pragma once

#include <vector>

namespace Tallgrass::Services::Audio::AnimalCalls {

// Each animal's call as a mono float signal, shaped by its pitch contour and its
// vowel glide. Levels are relative; the clip library normalises them.
std::vector<float> CatMeow(int sampleRate);
std::vector<float> DogBark(int sampleRate);
std::vector<float> ChickenCluck(int sampleRate);
std::vector<float> HorseNeigh(int sampleRate);
std::vector<float> CowMoo(int sampleRate);
std::vector<float> PigOink(int sampleRate);

}  // namespace Tallgrass::Services::Audio::AnimalCalls
