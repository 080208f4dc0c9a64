#include "app/script/UiListing.h"

#include <cmath>

#include "platform/app/Application.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/IPickable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasOrder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tallgrass::App {
namespace {

using Engine::SceneObject;

nlohmann::ordered_json RectJson(const Engine::Rect& r) {
    auto round1 = [](float v) { return std::round(static_cast<double>(v) * 10) / 10; };
    return nlohmann::ordered_json::array({round1(r.x), round1(r.y), round1(r.width), round1(r.height)});
}

void ListUI(Engine::Application& app, const SceneObject& object, nlohmann::ordered_json& out) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    if (const auto* canvas = object.GetComponent<Engine::Canvas>(); canvas && !canvas->Enabled()) return;
    if (object.GetComponent<Engine::RectTransform>()) {
        if (auto rect = app.WindowRectOf(object)) {
            nlohmann::ordered_json element;
            element["path"] = object.Path();
            element["rect"] = RectJson(*rect);
            if (const auto* text = object.GetComponent<Engine::Text>(); text && text->Enabled()) element["text"] = text->text;
            if (const auto* button = object.GetComponent<Engine::Button>()) element["interactable"] = button->IsInteractable();
            out.push_back(std::move(element));
        }
    }
    for (const auto& child : object.Children()) ListUI(app, *child, out);
}

void ListPickables(Engine::Application& app, const SceneObject& object, nlohmann::ordered_json& out) {
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    bool pickable = false;
    for (const auto& c : object.Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<const Engine::IPickable*>(c.get())) pickable = true;
    if (pickable)
        if (auto rect = app.WindowRectOf(object)) {
            nlohmann::ordered_json element;
            element["path"] = object.Path();
            element["rect"] = RectJson(*rect);
            if (const auto* text = object.GetComponent<Engine::TextRenderer>(); text && text->Enabled())
                element["text"] = text->text;
            out.push_back(std::move(element));
        }
    for (const auto& child : object.Children()) ListPickables(app, *child, out);
}

}  // namespace

nlohmann::ordered_json UiListing(Engine::Application& app) {
    nlohmann::ordered_json elements = nlohmann::ordered_json::array();
    for (const Engine::Canvas* canvas : Engine::CanvasesInDrawOrder(app.GetScene())) ListUI(app, canvas->Object(), elements);
    for (const auto& root : app.GetScene().Roots()) ListPickables(app, *root, elements);
    nlohmann::ordered_json listing;
    listing["elements"] = std::move(elements);
    return listing;
}

}  // namespace Tallgrass::App
