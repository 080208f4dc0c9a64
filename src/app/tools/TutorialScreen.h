#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace Tallgrass::App {

struct TutorialElement {
    std::string path;
    Engine::Rect rect;
    bool isButton = false;
    bool interactable = false;
};

// What a player sees of the screen, read from a `ui` line: the elements whose middle
// lies in the window and that are not marked unseen, in the order they are drawn; a
// button another element covers cannot be pressed. Paths are found by their end, as
// `click` finds them ("btnPlant" is ".../plantUIContainer/btnPlant").
class TutorialScreen {
public:
    TutorialScreen(const nlohmann::json& ui, Engine::Vector2 window);

    const TutorialElement* Find(const std::string& tail) const;
    // A button that can be pressed, ending in `tail` (and starting with `under`).
    const TutorialElement* Button(const std::string& tail, const std::string& under = "") const;
    // The button drawn on top at `point` that can be pressed, if any.
    const TutorialElement* ButtonAt(Engine::Vector2 point) const;
    // The button a hand pointing down shows: the first under its fingertip.
    const TutorialElement* ButtonUnder(const TutorialElement& hand) const;
    // The pens ("Farm/<Area>/<Animal>") that show a `child` ("Arrow", "Animal1").
    std::vector<std::string> PensWith(const std::string& child) const;

    // Where a hand's finger touches: the middle of its top edge, or of its bottom edge
    // for a hand pointing down, a little inside.
    static Engine::Vector2 Fingertip(const TutorialElement& hand, bool pointsUp);

private:
    std::vector<TutorialElement> elements;
};

}  // namespace Tallgrass::App
