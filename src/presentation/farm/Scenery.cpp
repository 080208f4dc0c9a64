/*
 * Builds the farm's decoration from fixed tables and formulas, so the same input gives the same
 * layout. AddScenery chooses a builder by area name and gives it the spare cell's centre; the
 * builders combine one optional Patch of ground with a Scatter of sprites. AddMeadow uses the same
 * Patch and Sprite helpers along the whole farm. Objects are placed in local coordinates under a
 * new child of the caller's object, and their renderers are marked static, so they are not meant
 * to move afterwards.
 */
#include "presentation/farm/Scenery.h"

#include <cmath>

#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "presentation/farm/FarmLayout.h"
#include "presentation/widgets/Style.h"

namespace Tallgrass::Presentation::Farm {

using namespace Engine;
namespace Style = Widgets::Style;

namespace {

// Patches use GroundOrder + 1, which is -2, and shadows -1, so a shadow falls on a patch and not
// beneath it.
constexpr int GroundOrder = -3;
constexpr int ShadowOrder = -1;

// One sprite of a table: x and z are offsets from the cell's centre. The sprite name serves as
// both image name and object name.
struct Item {
    const char* sprite;
    float x, z, size;
};

// Creates two siblings, the sprite and its shadow, at the same point. Names may repeat under one
// parent, as the three "Hay" items do, so they cannot serve as unique keys.
void Sprite(SceneObject& parent, const SpriteLibrary& sprites, const std::string& name, Vector3 at, float size) {
    SceneObject& object = parent.CreateChild(name);
    object.GetTransform().localPosition = at;
    auto& sprite = object.AddComponent<SpriteRenderer>();
    sprite.sprite = sprites.GetSprite("Images/Farm/Scenery/" + name);
    sprite.size = size;
    // The anchor is centred across the image but near one end of its height, so the item stands on
    // `at` instead of being centred over it.
    sprite.pivot = {0.5f, 0.1f};
    sprite.isStatic = true;
    SceneObject& shadowObject = parent.CreateChild(name + "Shadow");
    shadowObject.GetTransform().localPosition = at;
    auto& shadow = shadowObject.AddComponent<ShapeRenderer>();
    shadow.shape = ShapeRenderer::Shape::Ellipse;
    // The shadow scales with the item: a House of size 15 gets an ellipse of 3.3 by 11.25.
    shadow.size = {size * 0.22f, size * 0.75f};
    shadow.color = Color::Rgb(30, 50, 20).WithAlpha(0.22f);
    shadow.sortingOrder = ShadowOrder;
    shadow.isStatic = true;
}

// The default border is clear and has no width, so a patch is borderless unless the caller gives
// both.
void Patch(SceneObject& parent, const std::string& name, Vector3 at, Vector2 size, const Color& color,
           ShapeRenderer::Shape shape, float radius = 3, const Color& border = Color::Clear(), float borderWidth = 0) {
    SceneObject& object = parent.CreateChild(name);
    object.GetTransform().localPosition = at;
    auto& patch = object.AddComponent<ShapeRenderer>();
    patch.shape = shape;
    patch.size = size;
    patch.color = color;
    patch.cornerRadius = radius;
    patch.borderColor = border;
    patch.borderWidth = borderWidth;
    patch.sortingOrder = GroundOrder + 1;
    patch.isStatic = true;
}

// `count` must not exceed the table's length; the callers pass std::size of the table.
void Scatter(SceneObject& parent, const SpriteLibrary& sprites, Vector3 centre, const Item* items, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        Sprite(parent, sprites, items[i].sprite, centre + Vector3{items[i].x, 0, items[i].z}, items[i].size);
}

void HomeScenery(SceneObject& field, Vector3 cell, const SpriteLibrary& sprites) {
    // The bed is shifted by -4 and covers x from -9 to 1, which puts the flowers on it and leaves
    // the anchors of the House and the Tree beside it.
    Patch(field, "Garden", cell + Vector3{-4, 0, 0}, {10, 22}, Color::Rgb(150, 104, 62), ShapeRenderer::Shape::RoundedRect, 3);
    static constexpr Item items[] = {{"House", 2, 2, 15},    {"Tulip", -6, 8, 3.2f},  {"Sunflower", -7, 2, 4},
                                     {"Tulip", -5, -4, 3.2f}, {"Blossom", -8, -8, 3}, {"Tree", 6, -10, 9}};
    Scatter(field, sprites, cell, items, std::size(items));
}

void BarnyardScenery(SceneObject& field, Vector3 cell, const SpriteLibrary& sprites) {
    // Covers -10 to 10 in x and -12 to 12 in z, so the items below all stand on it.
    Patch(field, "Yard", cell, {20, 24}, Color::Rgb(214, 178, 110), ShapeRenderer::Shape::RoundedRect, 4);
    static constexpr Item items[] = {{"Barn", 1, 4, 15}, {"Hay", -6, -6, 5}, {"Hay", -7, -10, 4.5f},
                                     {"Hay", -3, -9, 4}, {"Pumpkin", -8, 8, 3.5f}, {"Log", 7, -8, 4}};
    Scatter(field, sprites, cell, items, std::size(items));
}

void PondScenery(SceneObject& field, Vector3 cell, const SpriteLibrary& sprites) {
    // With half axes of 10 and 12.5 the Lotus items lie on the water and the Herb items outside
    // it: (-9, 10) gives 0.81 + 0.64 = 1.45, above 1.
    Patch(field, "Water", cell, {20, 25}, Style::Water, ShapeRenderer::Shape::Ellipse, 0, Color::Rgb(70, 130, 180), 0.8f);
    static constexpr Item items[] = {{"Lotus", -2, 4, 3.5f}, {"Lotus", 3, -5, 3},  {"Herb", -9, 10, 4.5f},
                                     {"Herb", 8, -11, 4},    {"Herb", -9, -10, 4}, {"Lotus", -5, -2, 2.6f}};
    Scatter(field, sprites, cell, items, std::size(items));
}

// Lays no patch, so the trees stand directly on the field's own ground.
void ForestScenery(SceneObject& field, Vector3 cell, const SpriteLibrary& sprites) {
    static constexpr Item items[] = {{"Pine", 4, 6, 12},       {"Tree", 2, -6, 12},  {"Pine", -5, 10, 10},
                                     {"Mushroom", -7, -2, 3.5f}, {"Mushroom", -8, -8, 3}, {"Leaves", -3, 2, 3}};
    Scatter(field, sprites, cell, items, std::size(items));
}

void SavannaScenery(SceneObject& field, Vector3 cell, const SpriteLibrary& sprites) {
    Patch(field, "DryGrass", cell, {18, 24}, Color::Rgb(224, 190, 120), ShapeRenderer::Shape::Ellipse, 0);
    static constexpr Item items[] = {{"Palm", 4, 6, 12}, {"Rock", -5, -6, 5}, {"Cactus", -6, 8, 6},
                                     {"Hay", 2, -9, 4},  {"Rock", 6, -10, 3.5f}, {"Hay", -8, 1, 3.5f}};
    Scatter(field, sprites, cell, items, std::size(items));
}

}  // namespace

// The colours are in the order ground, pen, border. Names must match exactly, case included;
// another name gets the default look at the end.
AreaLook LookOf(const std::string& area) {
    if (area == "Home") return {Color::Rgb(132, 204, 86), Color::Rgb(168, 222, 116), Color::Rgb(139, 94, 52)};
    if (area == "Barnyard") return {Color::Rgb(176, 200, 90), Color::Rgb(232, 210, 148), Color::Rgb(150, 98, 50)};
    if (area == "Pond") return {Color::Rgb(112, 196, 150), Color::Rgb(166, 222, 196), Color::Rgb(110, 96, 70)};
    if (area == "Forest") return {Color::Rgb(88, 160, 76), Color::Rgb(130, 186, 104), Color::Rgb(110, 76, 44)};
    if (area == "Savanna") return {Color::Rgb(206, 186, 104), Color::Rgb(234, 212, 146), Color::Rgb(160, 110, 60)};
    return {Style::Grass, Color::Rgb(168, 222, 116), Style::DarkWood};
}

// An unknown area still gets its "Scenery" child, but an empty one. The pen count decides which
// cell is spare, so it must be the count the field was laid out with.
void AddScenery(SceneObject& field, const std::string& area, std::size_t penCount, const SpriteLibrary& sprites) {
    SceneObject& scenery = field.CreateChild("Scenery");
    const Vector3 cell = Layout::CellOffset(Layout::SceneryCell(penCount));
    if (area == "Home") HomeScenery(scenery, cell, sprites);
    else if (area == "Barnyard") BarnyardScenery(scenery, cell, sprites);
    else if (area == "Pond") PondScenery(scenery, cell, sprites);
    else if (area == "Forest") ForestScenery(scenery, cell, sprites);
    else if (area == "Savanna") SavannaScenery(scenery, cell, sprites);
}

void AddMeadow(SceneObject& farm, std::size_t areas, const SpriteLibrary& sprites) {
    SceneObject& meadow = farm.CreateChild("Meadow");
    const float length = Layout::FieldHeight * static_cast<float>(areas);
    // A dirt lane along each side of the fields, and trees and flowers beyond it.
    for (const float side : {1.0f, -1.0f}) {
        // Centred on the farm's length and 40 longer, so a lane runs 20 past each end: a length of
        // 100 gives -20 to 120.
        Patch(meadow, side > 0 ? "LaneLeft" : "LaneRight", {length / 2, 0, side * Layout::LaneOffset},
              {length + 40, 5}, Color::Rgb(214, 190, 140), ShapeRenderer::Shape::RoundedRect, 2.5f);
    }
    static constexpr const char* Trees[] = {"Tree", "Pine", "Bush", "Sunflower", "Tree", "Blossom", "Pine", "Tulip"};
    int index = 0;
    // Each step places two items and advances the index by two, so one side takes the even entries
    // (Tree, Bush, Tree, Pine) and the other the odd ones (Pine, Sunflower, Blossom, Tulip). The
    // pattern repeats after four steps, or 52 units. Adding or removing a single entry would mix
    // the two sides.
    for (float x = -30; x < length + 40; x += 13) {
        for (const float side : {1.0f, -1.0f}) {
            // A sine in place of a random number: the row sways by up to 6 either way, differently
            // on the two sides, yet identically on each build.
            const float wobble = std::sin(x * 0.37f + side) * 6;
            const char* kind = Trees[(index++) % std::size(Trees)];
            // Converted to std::string because == on two char pointers would compare addresses.
            const bool tall = std::string(kind) == "Tree" || std::string(kind) == "Pine";
            // Tall trees stand 6 further out: they keep 16 to 28 from the field's edge, the low
            // plants 10 to 22.
            Sprite(meadow, sprites, kind, {x, 0, side * (Layout::FieldWidth / 2 + 16 + wobble + (tall ? 6 : 0))},
                   tall ? 10 : 4);
        }
    }
}

}  // namespace Tallgrass::Presentation::Farm
