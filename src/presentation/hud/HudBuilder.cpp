/*
 * Builds the HUD's scene objects in code and hands the finished ones to the controllers that run
 * them. BuildHud makes the canvases and bars, with Counter, BuildLevel and BuildSplash each adding
 * a part under a parent they are given. Controllers are wired by plain pointer fields, so whatever
 * a controller's Start reads has to be assigned here while building. After that the controllers
 * fill in the texts, bars and visibility, and the caller hangs its own panels and buttons on the
 * objects in HudParts.
 */
#include "presentation/hud/HudBuilder.h"

#include "platform/app/Application.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "presentation/animations/OpenerAnimationListener.h"
#include "presentation/hud/GeneratorPlantNotifierController.h"
#include "presentation/hud/GeneratorUpgradeNotifierController.h"
#include "presentation/hud/HudLayout.h"
#include "presentation/hud/LevelUIController.h"
#include "presentation/hud/LoadingManager.h"
#include "presentation/hud/PlantNotifierIndicatorController.h"
#include "presentation/hud/UIController.h"
#include "presentation/widgets/LocalizedText.h"
#include "presentation/widgets/Style.h"
#include "presentation/widgets/Widgets.h"

namespace Tallgrass::Presentation::Hud {

using namespace Engine;
namespace Style = Widgets::Style;

namespace {

// The HUD's canvases, bottom to top.
constexpr int HudOrder = 10;
// Between the HUD and the panels, so the dim layer covers the bars but not the panel that is open.
constexpr int DimOrder = 20;
constexpr int PanelOrder = 30;
// Also above the keyboard ring's canvas, which KeyboardFocus.cpp puts at 90, so the splash hides
// the ring too.
constexpr int SplashOrder = 100;

// A pill-shaped counter: its emoji and its number.
Text& Counter(SceneObject& bar, const std::string& name, const std::string& textName, SpritePtr icon, Vector2 anchor,
              float x) {
    SceneObject& pill = CreateUIObject(bar, name);
    // The anchor's x doubles as the pivot's x, so the sign of x has to point inwards. The hearts
    // with {0, 1} and 24 start 24 units from the left edge; the gems with {1, 1} and -24 end 24
    // units before the right one.
    Place(pill, anchor, {330, 104}, {x, -30}, {anchor.x, 1});
    Image& back = AddPanel(pill, Style::DarkWood.WithAlpha(0.9f), 52);
    back.borderWidth = 6;
    back.borderColor = Style::Cream;
    Image& image = CreateImage(pill, "Icon", std::move(icon));
    Place(image.Object(), {0, 0.5f}, {84, 84}, {14, 0}, {0, 0.5f});
    // Empty until UIController writes the number, first in its Start and then on each change of
    // the currency.
    Text& text = Widgets::OutlinedText(pill, textName, "", 52);
    text.style.horizontal = HorizontalAlign::Left;
    // The icon ends at 14 + 84 = 98, so the inset of 108 leaves 10 units between it and the
    // number.
    Stretch(text.Object(), {108, 20, 4, 4});
    return text;
}

// The level info and the level-up button are siblings under one object, because LevelUIController
// shows one in place of the other while its own object stays active.
void BuildLevel(SceneObject& bar, const SpriteLibrary& sprites) {
    SceneObject& level = CreateUIObject(bar, "Level");
    Place(level, {0.5f, 1}, {340, 150}, {0, -22}, {0.5f, 1});
    auto& controller = level.AddComponent<LevelUIController>();

    SceneObject& info = CreateUIObject(level, "levelInfo");
    Stretch(info);
    Image& star = CreateImage(info, "Star", sprites.GetSprite("Images/UI/Common/Level"));
    Place(star.Object(), {0, 1}, {70, 70}, {10, -6}, {0, 1});
    Text& levelText = Widgets::OutlinedText(info, "currLevelText", "", 50);
    Place(levelText.Object(), {0, 1}, {250, 70}, {84, -6}, {0, 1});
    SceneObject& track = CreateUIObject(info, "LevelBar");
    Place(track, {0.5f, 0}, {320, 44}, {0, 16}, {0.5f, 0});
    Image& trackImage = AddPanel(track, Style::DarkWood.WithAlpha(0.9f), 22);
    trackImage.borderWidth = 5;
    trackImage.borderColor = Style::Cream;
    SceneObject& fill = CreateUIObject(track, "levelProgressBar");
    // An inset of 7 inside a border of 5 leaves 2 units of the track visible round the fill. The
    // fill's corner radius follows from it: 22 - 7 = 15 keeps both curves parallel.
    Stretch(fill, {7, 7, 7, 7});
    Image& fillImage = AddPanel(fill, Style::Straw, 15);
    fillImage.fillMethod = FillMethod::Horizontal;
    // Starts empty; LevelUIController sets the amount every frame, from 0 to 1.
    fillImage.fillAmount = 0;

    Button& levelUp = Widgets::GameButton(level, "levelUpButton", "Level Up", Style::Pumpkin, {320, 124}, 50);
    Place(levelUp.Object(), {0.5f, 0.5f}, {320, 124});
    Widgets::Localize(levelUp.Object(), "levelUp");
    // The lambda holds the controller by reference. The button is a child of the object carrying
    // the controller, so the two belong to the same branch of the scene.
    levelUp.onClick.AddListener([&controller] { controller.LevelUp(); });

    controller.levelUpButton = &levelUp.Object();
    controller.levelInfo = &info;
    // The path relies on the names GameButton gives its children, so renaming them there means
    // changing it here.
    controller.levelUpButtonText = levelUp.Object().Find("Face/Label")->GetComponent<Text>();
    controller.currLevelText = &levelText;
    controller.levelProgressBar = &fillImage;
}

// Returns the object below the canvas, not the canvas itself. LoadingManager fades and destroys
// that object, which leaves the empty "Splash" canvas in the scene.
SceneObject& BuildSplash(Scene& scene, const SpriteLibrary& sprites) {
    SceneObject& canvas = CreateCanvas(scene, "Splash", SplashOrder);
    SceneObject& opener = CreateUIObject(canvas, "openerGo");
    Stretch(opener);
    // One group over the whole splash lets it fade as a unit; LoadingManager sets its alpha to 1
    // before the fade starts.
    opener.AddComponent<CanvasGroup>();
    // LoadingManager waits for this component's OpenerAnimationFinished event, so a splash without
    // it would keep the game from becoming ready.
    opener.AddComponent<Animations::OpenerAnimationListener>();
    Image& sky = AddPanel(opener, Style::Sky);
    (void)sky;
    SceneObject& meadow = CreateUIObject(opener, "Meadow");
    Place(meadow, {0.5f, 0}, {1080, 760}, {0, 0}, {0.5f, 0});
    AddPanel(meadow, Style::Grass, 0);
    SceneObject& hill = CreateUIObject(opener, "Hill");
    // The pivot is in the middle, so the hill reaches from 420 - 350 = 70 to 770 above the bottom
    // edge, and 210 units past the meadow on either side. The radius of 350 is half its height,
    // which makes the ends fully round.
    Place(hill, {0.5f, 0}, {1500, 700}, {0, 420}, {0.5f, 0.5f});
    AddPanel(hill, Style::Leaf, 350);
    Text& title = Widgets::OutlinedText(opener, "Title", "Tallgrass", 150);
    title.style.outlineWidth = 12;
    Place(title.Object(), {0.5f, 0.5f}, {1000, 220}, {0, 380});
    struct Art {
        const char* sprite;
        float x, y, size;
    };
    // Each entry is a sprite, its offset from the middle of the splash and the side of its square;
    // the house is 300 by 300, 250 to the left and 60 below the middle.
    static constexpr Art art[] = {{"Images/Farm/Scenery/House", -250, -60, 300}, {"Images/Farm/Animals/Cow", 150, -230, 240},
                                  {"Images/Farm/Animals/Chicken", -40, -330, 150}, {"Images/Farm/Animals/Sheep", 330, -360, 190},
                                  {"Images/Farm/Scenery/Sunflower", -390, -380, 150}, {"Images/Farm/Scenery/Tree", 320, 60, 260},
                                  {"Images/UI/Common/Sun", -330, 700, 200}, {"Images/UI/Common/Cloud", 280, 640, 220}};
    for (const Art& piece : art) {
        Image& image = CreateImage(opener, "Art", sprites.GetSprite(piece.sprite));
        Place(image.Object(), {0.5f, 0.5f}, {piece.size, piece.size}, {piece.x, piece.y});
        // Decoration only, so it takes no pointer hits.
        image.raycastTarget = false;
    }
    return opener;
}

}  // namespace

// The arrows and the produce container are made by the caller and only wired here. HudParts holds
// references to scene objects, so it is usable only as long as those objects live.
HudParts BuildHud(Application& app, const std::vector<SceneObject*>& plantArrows, SceneObject& produceInfoContainer,
                  bool showSplash) {
    Scene& scene = app.GetScene();
    const SpriteLibrary& sprites = app.Sprites();
    SceneObject& canvas = CreateCanvas(scene, "HUD", HudOrder);
    auto& ui = canvas.AddComponent<UIController>();
    ui.produceInfoContainer = &produceInfoContainer;

    SceneObject& top = CreateUIObject(canvas, "TopBar");
    Place(top, {0.5f, 1}, {1080, 210}, {0, 0}, {0.5f, 1});
    ui.currHeartText = &Counter(top, "Hearts", "currHeartText", sprites.GetSprite("Images/UI/Common/Heart"), {0, 1}, 24);
    ui.secCurrencyText = &Counter(top, "Gems", "secCurrencyText", sprites.GetSprite("Images/UI/Common/Gem"), {1, 1}, -24);
    BuildLevel(top, sprites);

    SceneObject& bottom = CreateUIObject(canvas, "BottomBar");
    Place(bottom, {0.5f, 0}, {1080, 200}, {0, 0}, {0.5f, 0});
    Button& upgrades = Widgets::RoundIconButton(bottom, "btnUpgradePanel", sprites.GetSprite("Images/UI/Common/Star"),
                                                Style::Leaf, Layout::BottomButtonSize);
    Layout::PlaceInBottomBar(upgrades.Object(), Layout::BottomSlot::Upgrades);
    // The notifier sits on the bar and merely points at the badge, so switching the badge's object
    // off leaves the notifier's own object active.
    auto& upgradeNotifier = bottom.AddComponent<GeneratorUpgradeNotifierController>();
    upgradeNotifier.imgNofity = &Widgets::Badge(upgrades.Object(), "imgNofity");

    auto& plantNotifier = canvas.AddComponent<GeneratorPlantNotifierController>();
    // The notifier keeps a pointer to each indicator, while an indicator destroys its object once
    // its animal is planted; the indicator's Removed event is there to let such pointers go.
    for (SceneObject* arrow : plantArrows)
        plantNotifier.arrowIndicators.push_back(&arrow->AddComponent<PlantNotifierIndicatorController>());

    SceneObject& dimCanvas = CreateCanvas(scene, "Dim", DimOrder);
    SceneObject& dim = CreateUIObject(dimCanvas, "dimPanel");
    Stretch(dim);
    AddPanel(dim, Color::Rgb(20, 24, 16).WithAlpha(0.55f));
    dim.AddComponent<CanvasGroup>();
    // Stays off until UIController::AttachDimPanel fades it in; DetachDimPanel switches it off
    // again.
    dim.SetActive(false);
    ui.dimPanel = &dim;

    SceneObject& panels = CreateCanvas(scene, "Panels", PanelOrder);

    // The loader has an object of its own because it destroys the splash when done, and it must
    // outlive that to wait for the game.
    SceneObject& loading = scene.CreateObject("Loading");
    auto& loader = loading.AddComponent<LoadingManager>();
    loader.showOpener = showSplash;
    loader.openerGo = &BuildSplash(scene, sprites);
    // The splash is built even when it isn't wanted and hidden at once. With showOpener false,
    // LoadingManager destroys it in its Start.
    if (!showSplash) loader.openerGo->SetActive(false);
    return HudParts{ui, panels, bottom, top, canvas};
}

}  // namespace Tallgrass::Presentation::Hud
