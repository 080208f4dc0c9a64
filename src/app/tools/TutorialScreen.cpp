/*
 * Turns the JSON of one look at the screen into the elements a player could see, and finds
 * buttons, pens and fingertips among them. The constructor does the filtering once; the lookups
 * then read the kept elements in the order of the JSON. The element pointers they return point
 * into this object, so they must not outlive it.
 */
#include "app/tools/TutorialScreen.h"

namespace Tallgrass::App {
namespace {

// Matches whole path segments: "btnClose" fits "Panels/btnClose" but not "Panels/xbtnClose".
bool EndsWith(const std::string& path, const std::string& tail) {
    if (path == tail) return true;
    return path.size() > tail.size() && path.compare(path.size() - tail.size(), tail.size(), tail) == 0 &&
           path[path.size() - tail.size() - 1] == '/';
}

// Pens stand in a field of the farm: "Farm/Home/Dog".
bool IsPen(const std::string& path) {
    // The 5 skips "Farm/". Exactly one more slash may follow, so "Farm/Home/Dog" passes and
    // "Farm/Home/Dog/Arrow" does not.
    if (path.rfind("Farm/", 0) != 0) return false;
    const auto slash = path.find('/', 5);
    return slash != std::string::npos && path.find('/', slash + 1) == std::string::npos;
}

}  // namespace

TutorialScreen::TutorialScreen(const nlohmann::json& ui, Engine::Vector2 window) {
    for (const auto& item : ui.at("elements")) {
        const auto& r = item.at("rect");
        TutorialElement element{item.at("path").get<std::string>(),
                                {r.at(0).get<float>(), r.at(1).get<float>(), r.at(2).get<float>(), r.at(3).get<float>()}};
        // Having the key makes it a button, even when its value is false.
        element.isButton = item.contains("interactable");
        // A button under another element takes no tap: what a player sees of it is
        // not what a finger there would press.
        element.interactable = element.isButton && item["interactable"].get<bool>() && !item.contains("coveredBy");
        // An element without the key counts as visible.
        if (item.contains("visible") && !item["visible"].get<bool>()) continue;
        const Engine::Vector2 middle = element.rect.Center();
        // A spinning arrow is a line at times; it is still there.
        const bool drawn = element.rect.width > 0 || element.rect.height > 0;
        // The centre decides, so an element partly off the window stays while its middle is
        // inside.
        if (drawn && middle.x >= 0 && middle.y >= 0 && middle.x < window.x && middle.y < window.y)
            elements.push_back(std::move(element));
    }
}

const TutorialElement* TutorialScreen::Find(const std::string& tail) const {
    for (const auto& element : elements)
        if (EndsWith(element.path, tail)) return &element;
    return nullptr;
}

const TutorialElement* TutorialScreen::Button(const std::string& tail, const std::string& under) const {
    for (const auto& element : elements)
        if (element.interactable && element.path.rfind(under, 0) == 0 && EndsWith(element.path, tail)) return &element;
    return nullptr;
}

// The last match wins: a later element is taken to lie on top of an earlier one.
const TutorialElement* TutorialScreen::ButtonAt(Engine::Vector2 point) const {
    const TutorialElement* top = nullptr;
    for (const auto& element : elements)
        if (element.interactable && element.rect.Contains(point)) top = &element;
    return top;
}

// Probes downwards from the fingertip in steps of 2. A hand 40 high is tried at 0, 2 and so on to
// 40 below the tip, and the first button met is returned.
const TutorialElement* TutorialScreen::ButtonUnder(const TutorialElement& hand) const {
    const Engine::Vector2 tip = Fingertip(hand, false);
    for (float below = 0; below <= hand.rect.height; below += 2)
        if (const auto* button = ButtonAt({tip.x, tip.y + below})) return button;
    return nullptr;
}

std::vector<std::string> TutorialScreen::PensWith(const std::string& child) const {
    std::vector<std::string> pens;
    const std::string end = "/" + child;
    for (const auto& element : elements) {
        if (element.path.size() <= end.size() || element.path.compare(element.path.size() - end.size(), end.size(), end) != 0)
            continue;
        // Cutting "/Animal1" off "Farm/Home/Dog/Animal1" leaves the pen. A child nested deeper
        // leaves a longer path, which IsPen rejects.
        const std::string pen = element.path.substr(0, element.path.size() - end.size());
        if (IsPen(pen)) pens.push_back(pen);
    }
    return pens;
}

// The tip lies a tenth of the height inside the edge, 4 for a hand 40 high. Y grows downwards, so
// a hand pointing up has its tip near the smaller y.
Engine::Vector2 TutorialScreen::Fingertip(const TutorialElement& hand, bool pointsUp) {
    const float inside = hand.rect.height * 0.1f;
    return {hand.rect.x + hand.rect.width / 2, pointsUp ? hand.rect.y + inside : hand.rect.YMax() - inside};
}

}  // namespace Tallgrass::App
