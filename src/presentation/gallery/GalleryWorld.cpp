/*
 * Fills the scene with the farm seen above the cards: a camera looking straight down from a rig, a
 * path, three pens with two animals each, and a billboard drawn as a canvas in world space.
 * Everything but the camera hangs under one Farm object. Object names matter here, since the
 * animated cow is looked up by its path after the loop has created it.
 */
#include <cmath>
#include <string>

#include "platform/app/Application.h"
#include "platform/render/ShapeRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/gallery/Gallery.h"
#include "presentation/gallery/GalleryStyle.h"
#include "presentation/gallery/GalleryTicker.h"

namespace Tallgrass::Presentation::Gallery {

using namespace Engine;

void BuildGalleryWorld(GalleryContext& context) {
    Scene& scene = context.scene;
    // The farm camera: looking down, screen up along world +x, screen right along -z.
    SceneObject& rig = scene.CreateObject("CameraRig");
    // The camera sits under a rig because the gesture section passes the camera's parent to the
    // camera input, and gives up when there is no parent.
    SceneObject& cameraObject = rig.CreateChild("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.GetTransform().localPosition = {0, 100, 0};
    cameraObject.GetTransform().localRotation = Quaternion::Euler(90, 90, 0);
    cameraObject.AddComponent<Camera>().orthographicSize = 60;

    SceneObject& farm = scene.CreateObject("Farm");
    // A path across the meadow, then three pens with their animals.
    SceneObject& path = farm.CreateChild("Path");
    // The path covers x from 29 to 33 and the pens start at 28.5, so they overlap; order -1 draws
    // the path below anything at 0 or more.
    path.GetTransform().localPosition = {31, 0, 0};
    auto& pathShape = path.AddComponent<ShapeRenderer>();
    pathShape.size = {4, 80};
    pathShape.color = Color::Rgb(214, 190, 140);
    pathShape.cornerRadius = 2;
    pathShape.sortingOrder = -1;

    const char* pens[] = {"Dog", "Cow", "Chicken"};
    for (int i = 0; i < 3; ++i) {
        SceneObject& pen = farm.CreateChild(std::string("Pen") + pens[i]);
        // The pens stand at z 22, 0 and -22. With a depth of 19, that leaves 3 units between them,
        // and as screen right is -z, the dogs are on the left.
        pen.GetTransform().localPosition = {34.5f, 0, 22.0f - 22.0f * static_cast<float>(i)};
        auto& ground = pen.AddComponent<ShapeRenderer>();
        ground.size = {12, 19};
        ground.color = i == 1 ? Color::Rgb(233, 211, 150) : Color::Rgb(168, 214, 112);
        ground.borderWidth = 0.7f;
        ground.borderColor = Style::DarkWood;
        ground.cornerRadius = 2.5f;
        for (int k = 0; k < 2; ++k) {
            SceneObject& animal = pen.CreateChild(std::string(pens[i]) + std::to_string(k + 1));
            // Relative to the pen's centre, the first animal is at x -4.5, z 4 and the second at x
            // -2.5, z -3.
            animal.GetTransform().localPosition = {-4.5f + 2.0f * static_cast<float>(k), 0, 4.0f - 7.0f * static_cast<float>(k)};
            auto& sprite = animal.AddComponent<SpriteRenderer>();
            sprite.sprite = context.app.Sprites().GetSprite(std::string("Images/UI/Generators/1x/") + pens[i]);
            sprite.size = 5.5f;
            // A pivot at the bottom centre makes the position mark the animal's feet.
            sprite.pivot = {0.5f, 0};
        }
    }
    // The middle pen's animals bob a little, so the world visibly updates.
    SceneObject* bobbing = farm.Find("PenCow/Cow1");
    // The path above must match the names built in the loop, "Pen" plus "Cow" and "Cow" plus 1.
    // The time is kept inside the closure, which is why it is mutable.
    bobbing->AddComponent<GalleryTicker>([bobbing, t = 0.0f](float dt) mutable {
        t += dt;
        // The -4.5 repeats the first animal's starting x, so the cow swings between -5.1 and -3.9,
        // about once every 2.1 seconds.
        bobbing->GetTransform().localPosition.x = -4.5f + 0.6f * std::sin(t * 3);
    });

    // A billboard: UI standing in the world above the locked pen.
    SceneObject& billboard = CreateCanvas(scene, "EnvironmentBillboard", 0, &farm);
    Canvas& canvas = *billboard.GetComponent<Canvas>();
    canvas.renderMode = RenderMode::WorldSpace;
    // At this scale the 400 by 110 board measures 20 by 5.5 world units, a little wider than the
    // pen of 19 below it.
    canvas.worldUnitsPerPixel = 0.05f;
    billboard.GetTransform().localPosition = {44.5f, 2, -22};
    RectOf(billboard).sizeDelta = {400, 110};
    SceneObject& board = CreateUIObject(billboard, "imgBackground");
    Stretch(board);
    Image& boardImage = AddPanel(board, Style::Cream, 22);
    boardImage.borderWidth = 5;
    boardImage.borderColor = Style::DarkWood;
    Text& name = CreateText(board, "txtEnvironmentName", "Barnyard", 38, Style::Ink);
    // The name ends 234 units from the left and the button starts at 236, so the two just fit side
    // by side.
    Place(name.Object(), {0, 0.5f}, {220, 80}, {14, 0}, {0, 0.5f});
    Button& unlock = CreateButton(board, "btnUnlock", "Unlock", Style::Leaf, 32);
    Place(unlock.Object(), {1, 0.5f}, {150, 76}, {-14, 0}, {1, 0.5f});
}

}  // namespace Tallgrass::Presentation::Gallery
