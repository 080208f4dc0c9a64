/*
 * Builds the whole farm as scene objects from a FarmPlan and returns the parts that others wire
 * up. BuildFarm sets up the camera and its bounds, then the GameController with its templates,
 * then one field per area through BuildField, which calls BuildPen for each animal and adds a
 * shade and a billboard. The GameController has to exist before the animal templates, which
 * capture it, and the effect templates before the copies preloaded from them. What is built here
 * is only the starting state: arrows are hidden, pooled effects inactive and billboards switched
 * off.
 */
#include "presentation/farm/FarmBuilder.h"

#include <string>

#include "platform/app/Application.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/NavigationAgent.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Tappable.h"
#include "platform/scene/Template.h"
#include "presentation/farm/AnimalLook.h"
#include "presentation/farm/Billboard.h"
#include "presentation/farm/ConfettiBurst.h"
#include "presentation/farm/EnvironmentController.h"
#include "presentation/farm/FarmLayout.h"
#include "presentation/farm/GameController.h"
#include "presentation/farm/GeneratorController.h"
#include "presentation/farm/LockedShade.h"
#include "presentation/farm/PenLook.h"
#include "presentation/farm/ProduceInfoController.h"
#include "presentation/farm/RandomMovement.h"
#include "presentation/farm/Scenery.h"
#include "presentation/touch/CameraInput.h"
#include "presentation/widgets/Style.h"

namespace Tallgrass::Presentation::Farm {

using namespace Engine;
namespace Style = Widgets::Style;

namespace {

// Drawing order on the ground, bottom first; standing things sort by depth among themselves.
constexpr int FieldOrder = -3;
constexpr int PenOrder = -2;
constexpr int ShadowOrder = -1;
constexpr int ArrowOrder = 2;
constexpr int TextOrder = 3;
// Higher than the texts (3) and the confetti (4), so the cover of a locked field lies over both.
constexpr int ShadeOrder = 6;

// An animal is about a fifth of its pen's width.
constexpr float AnimalSize = Layout::PenWidth / 5;
constexpr float AnimalSpeed = 3.5f;
constexpr int PreloadedConfetti = 3;
constexpr int PreloadedProduceTexts = 24;
constexpr float ArrowRestHeight = 11;

const std::string AnimalSprites = "Images/Farm/Animals/";

// Returns a recipe that runs for each animal made from it. The picture is looked up once here and
// shared by the copies. The root is captured by reference, so it must outlive the template;
// BuildFarm stores the template in that same root.
Template AnimalTemplate(const std::string& animal, const SpriteLibrary& sprites, GameController& root) {
    SpritePtr picture = sprites.GetSprite(AnimalSprites + animal);
    // An animal without a farm picture falls back to its icon from the generator UI.
    if (!picture) picture = sprites.GetSprite("Images/UI/Generators/1x/" + animal);
    return Template{"Animal", [picture, &root](SceneObject& object) {
                        // Raycasts skip this layer, so an animal standing in a pen does not get in
                        // the way of the pen's own collider.
                        object.layer = Layers::IgnoreRaycast;
                        SceneObject& body = object.CreateChild("Body");
                        auto& sprite = body.AddComponent<SpriteRenderer>();
                        sprite.sprite = picture;
                        sprite.size = AnimalSize;
                        // The pivot lies just above the lower edge, so the animal stands on its
                        // position and isn't centred on it.
                        sprite.pivot = {0.5f, 0.06f};
                        SceneObject& shadowObject = object.CreateChild("Shadow");
                        auto& shadow = shadowObject.AddComponent<ShapeRenderer>();
                        shadow.shape = ShapeRenderer::Shape::Ellipse;
                        // Sizes on the ground are {along x, along z}, and x runs up the screen.
                        // With an AnimalSize of 5.3 the shadow is about 1.6 high and 4.5 wide.
                        shadow.size = {AnimalSize * 0.3f, AnimalSize * 0.85f};
                        shadow.color = Color::Rgb(30, 50, 20).WithAlpha(0.25f);
                        shadow.sortingOrder = ShadowOrder;
                        object.AddComponent<Animator>();
                        object.AddComponent<NavigationAgent>().speed = AnimalSpeed;
                        object.AddComponent<RandomMovement>(root.WanderRandom());
                        // AnimalLook gets the body's transform alone, so moving the picture leaves
                        // the shadow, its sibling, on the ground.
                        object.AddComponent<AnimalLook>().body = &body.GetTransform();
                        object.AddComponent<Tappable>();
                    }};
}

Template ConfettiTemplate() {
    return Template{"Confetti", [](SceneObject& object) {
                        object.layer = Layers::IgnoreRaycast;
                        // One above the produce texts, so paper falls in front of them.
                        object.AddComponent<ConfettiBurst>().sortingOrder = TextOrder + 1;
                        object.AddComponent<Tappable>();
                    }};
}

Template ProduceTextTemplate() {
    return Template{"ProduceText", [](SceneObject& object) {
                        object.layer = Layers::IgnoreRaycast;
                        auto& text = object.AddComponent<TextRenderer>();
                        text.style.fontSize = 3.4f;
                        text.style.color = Style::Cream;
                        text.style.outlineWidth = 4;
                        text.style.outlineColor = Style::DarkWood;
                        text.sortingOrder = TextOrder;
                        object.AddComponent<ProduceInfoController>();
                        object.AddComponent<Tappable>();
                    }};
}

// Adds a flat shape as a child and returns its renderer, so that callers can set corners and
// borders while they build. The size is {along x, along z}.
ShapeRenderer& Ground(SceneObject& parent, const std::string& name, Vector2 size, const Color& color, int order) {
    SceneObject& object = parent.CreateChild(name);
    auto& ground = object.AddComponent<ShapeRenderer>();
    ground.size = size;
    ground.color = color;
    ground.sortingOrder = order;
    ground.isStatic = true;
    return ground;
}

// Builds one pen at a cell's offset within its field. It returns the pen's arrow and not the pen,
// because the arrow is what BuildFarm has to pass on. The pen object carries the animal's name,
// which the automation paths rely on.
SceneObject& BuildPen(SceneObject& field, const std::string& animal, Vector3 at, const AreaLook& look,
                      const SpriteLibrary& sprites) {
    SceneObject& pen = field.CreateChild(animal);
    pen.GetTransform().localPosition = at;
    // The centre at half the box's height of 1 sets the box on the ground. It is as large as the
    // pen, about 22.7 x 26.5.
    pen.AddComponent<BoxCollider>(Vector3{0, 0.5f, 0}, Vector3{Layout::PenHeight, 1, Layout::PenWidth});

    ShapeRenderer& ground = Ground(pen, "Ground", Layout::PenSize, look.pen, PenOrder);
    ground.cornerRadius = 3;
    ground.borderWidth = 0.9f;
    ground.borderColor = look.border;
    // Where the animals walk: inside the fence, with room for their size.
    ShapeRenderer& walk = Ground(pen, "Walk", {Layout::PenHeight - 7, Layout::PenWidth - 7}, Color::Clear(), PenOrder);
    // Never drawn: the shape only marks an area and goes to the GeneratorController below. Taking
    // 7 off each side length leaves a margin of 3.5 all round, so a pen of 22.7 x 26.5 has about
    // 15.7 x 19.5 to walk in.
    walk.SetEnabled(false);

    SceneObject& ghost = pen.CreateChild("Ghost");
    ghost.GetTransform().localPosition = {-4, 0, 0};
    auto& outline = ghost.AddComponent<SpriteRenderer>();
    outline.sprite = sprites.GetSprite(AnimalSprites + animal);
    outline.size = AnimalSize * 1.5f;
    outline.pivot = {0.5f, 0.1f};
    // A pale picture of the pen's animal at 28% opacity and one and a half times its size. PenLook
    // holds it together with the pen's view.
    outline.color = Color{1, 1, 1, 0.28f};
    outline.isStatic = true;

    SceneObject& plate = pen.CreateChild("Plate");
    // Negative x is down the screen, so the plate sits on the pen's lower edge. Its board is 2.6
    // high and centred 0.2 inside the edge, so it reaches 1.1 into the gap of 3 below the pen.
    plate.GetTransform().localPosition = {-Layout::PenHeight / 2 + 0.2f, 0, 0};
    ShapeRenderer& board = Ground(plate, "Board", {2.6f, 9}, Style::Wood, PenOrder + 1);
    board.cornerRadius = 1;
    board.borderWidth = 0.3f;
    board.borderColor = Style::DarkWood;
    SceneObject& label = plate.CreateChild("Label");
    auto& name = label.AddComponent<TextRenderer>();
    name.text = animal;
    name.style.fontSize = 1.7f;
    name.style.color = Style::Cream;
    name.style.outlineWidth = 2;
    name.style.outlineColor = Style::DarkWood;
    name.sortingOrder = PenOrder + 1;
    name.isStatic = true;

    SceneObject& producePos = pen.CreateChild("ProducePos");
    producePos.GetTransform().localPosition = {2, 4, 0};

    SceneObject& arrow = pen.CreateChild("Arrow");
    arrow.layer = Layers::IgnoreRaycast;
    arrow.GetTransform().localPosition = {-3, ArrowRestHeight, 0};
    auto& arrowSprite = arrow.AddComponent<SpriteRenderer>();
    arrowSprite.sprite = sprites.GetSprite("Images/Farm/Scenery/Arrow");
    arrowSprite.size = 5;
    arrowSprite.sortingOrder = ArrowOrder;
    arrow.AddComponent<Tappable>();
    // Hidden at first; whoever receives FarmParts::arrows can switch it on.
    arrow.SetActive(false);

    auto& view = pen.AddComponent<GeneratorController>();
    // The pen itself is the parent for its animals, so their positions are relative to the pen's
    // centre.
    view.agentsParent = &pen;
    view.producePosTransform = &producePos.GetTransform();
    view.navigationObjectMeshRenderer = &walk;
    auto& penLook = pen.AddComponent<PenLook>();
    penLook.pen = &view;
    penLook.ghost = &ghost;
    return arrow;
}

// Builds one area at the place its index gives, and appends its arrows to the list shared by all
// fields. BuildFarm calls it in plan order, which gives FarmParts::arrows the order it promises.
void BuildField(SceneObject& farm, const FarmPlan::Area& area, std::size_t index, const SpriteLibrary& sprites,
                std::vector<SceneObject*>& arrows) {
    SceneObject& field = farm.CreateChild(area.name);
    field.GetTransform().localPosition = Layout::FieldCentre(index);
    auto& view = field.AddComponent<EnvironmentController>();
    const AreaLook look = LookOf(area.name);
    ShapeRenderer& ground = Ground(field, "Ground", Layout::FieldSize, look.ground, FieldOrder);
    ground.cornerRadius = 5;
    ground.borderWidth = 1.2f;
    ground.borderColor = look.border;
    AddScenery(field, area.name, area.animals.size(), sprites);
    // The position in the list picks the cell, from the bottom left upwards. Pens must be created
    // in this order, because EnvironmentController's children are expected in the environment's
    // generator order.
    for (std::size_t i = 0; i < area.animals.size(); ++i)
        arrows.push_back(&BuildPen(field, area.animals[i], Layout::CellOffset(i), look, sprites));

    SceneObject& shadeObject = field.CreateChild("Shade");
    ShapeRenderer& shade = Ground(shadeObject, "Cover", Layout::FieldSize, Color::Rgb(24, 34, 40).WithAlpha(0.42f), ShadeOrder);
    shade.cornerRadius = 5;
    // The first field starts uncovered and the ones above it covered. LockedShade sits on the
    // field and not on the shade, so it stays active while the shade is switched off.
    shadeObject.SetActive(index > 0);
    auto& shadeLook = field.AddComponent<LockedShade>();
    shadeLook.field = &view;
    shadeLook.shade = &shadeObject;

    // Each field gets a sign, the first one included; Setup removes it where the area is already
    // open.
    BuildBillboard(field, sprites);
}

}  // namespace

FarmParts BuildFarm(Application& app, const FarmPlan& plan) {
    Scene& scene = app.GetScene();
    const SpriteLibrary& sprites = app.Sprites();
    scene.background = Style::Grass;

    SceneObject& rig = scene.CreateObject("CameraRig");
    // The rig carries the position over the ground, while the camera hangs 100 units above it with
    // a fixed rotation. The camera input is given the rig's transform to move, so height and angle
    // stay as they are set here.
    rig.GetTransform().localPosition = {Layout::StartViewX, 0, 0};
    SceneObject& cameraObject = rig.CreateChild("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.GetTransform().localPosition = {0, 100, 0};
    // The first 90 degrees point the camera straight down, the second turn it so that world +x is
    // up the screen.
    cameraObject.GetTransform().localRotation = Quaternion::Euler(90, 90, 0);
    Camera& camera = cameraObject.AddComponent<Camera>();
    // This is half the height of the view: from 46.2 it shows x from -12.5 to 104.9. The second
    // field starts at 80 and its sign stands at 86.1, so both are in sight at the start.
    camera.orthographicSize = Layout::StartOrthographicSize;

    SceneObject& bounds = scene.CreateObject("CameraBounds");
    bounds.layer = Layers::CameraBound;
    bounds.GetTransform().localPosition = Layout::MeadowCentre(plan.areas.size());
    // The collider is the limit for the camera and grows with the number of areas; AddCameraInput
    // receives it at the end.
    auto& box = bounds.AddComponent<BoxCollider>(Vector3{}, Layout::MeadowSize(plan.areas.size()));

    SceneObject& farm = scene.CreateObject("Farm");
    auto& root = farm.AddComponent<GameController>();
    // Both containers are the farm, as each field holds its pens and its billboard together.
    root.envsContainer = &farm;
    root.envsUIContainer = &farm;
    root.plantVfxTemplate = ConfettiTemplate();
    root.produceInfoTemplate = ProduceTextTemplate();
    // Keys hold the area and the animal, so an animal that occurs in two areas gets an entry for
    // each.
    for (const auto& area : plan.areas)
        for (const auto& animal : area.animals)
            root.animalTemplates.Add(GameController::AnimalTemplatePath + area.name + "/" + animal,
                                     AnimalTemplate(animal, sprites, root));

    AddMeadow(farm, plan.areas.size(), sprites);
    std::vector<SceneObject*> arrows;
    for (std::size_t i = 0; i < plan.areas.size(); ++i) BuildField(farm, plan.areas[i], i, sprites, arrows);

    SceneObject& confetti = farm.CreateChild("PlantVfx");
    // These copies are made inactive under their container, which is then handed to the root, so
    // the first effects need no new objects. The produce texts below work the same way.
    for (int i = 0; i < PreloadedConfetti; ++i) InstantiateInactive(root.plantVfxTemplate, scene, &confetti);
    root.preloadedPlantVfxContainer = &confetti;
    SceneObject& texts = farm.CreateChild("ProduceInfo");
    for (int i = 0; i < PreloadedProduceTexts; ++i) InstantiateInactive(root.produceInfoTemplate, scene, &texts);
    root.produceInfoContainer = &texts;

    // Comes last, as it needs the camera, the rig and the bounds box finished.
    Touch::AddCameraInput(app, camera, rig.GetTransform(), box);
    // Apart from the arrow list, which is moved out, these are references to objects in the scene,
    // so they hold only as long as the scene keeps them.
    return FarmParts{root, camera, std::move(arrows), texts};
}

}  // namespace Tallgrass::Presentation::Farm
