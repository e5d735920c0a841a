#include "scenes/NewUIScene.h"

#include <string>

#include "core/GameSubscriptionStatus.h"
#include "core/ModuleManager.h"
#include "core/UIDataManager.h"
#include "engine/Camera.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menu/SceneHandler.h"
#include "menu/UIMainPopUpPanel.h"
#include "menu/UIMainUIManager.h"
#include "scenes/UiKit.h"

namespace {

using namespace UiKit;

constexpr Vector2 center{0.5f, 0.5f};
const Color clear{1, 1, 1, 0};

// What each level button selects, in level-kind order: the module setter
// with its case code (1 small, 2 capital) and the router operation.
struct LevelWiring {
    void (ModuleManager::*setter)(int);
    int caseCode;
    void (SceneHandler::*open)(int);
};
const LevelWiring levelWiring[8] = {
    {&ModuleManager::ReadingModuleSetter, 2, &SceneHandler::LoadReadingPanel},
    {&ModuleManager::BonusModuleMatchMakingSetter, 2, &SceneHandler::LoadBonusMatchMakingPanel},
    {&ModuleManager::ReadingModuleSetter, 1, &SceneHandler::LoadReadingPanel},
    {&ModuleManager::BonusModuleMatchMakingSetter, 1, &SceneHandler::LoadBonusMatchMakingPanel},
    {&ModuleManager::WritintingModuleSetter, 2, &SceneHandler::LoadWritingpanel},
    {&ModuleManager::BonusModuleMemorySetter, 2, &SceneHandler::LoadBonusMemoryPanel},
    {&ModuleManager::WritintingModuleSetter, 1, &SceneHandler::LoadWritingpanel},
    {&ModuleManager::BonusModuleMemorySetter, 1, &SceneHandler::LoadBonusMemoryPanel},
};

struct Controllers {
    UIMainUIManager* menu;
    ModuleManager* modules;
    SceneHandler* router;
};

UIMainPopUpPanel* BuildPopUp(World& world, GameObject* map, const std::string& name,
                             Image* blocker) {
    GameObject* holder = FullScreen(world, map, name);
    auto* popup = holder->AddComponent<UIMainPopUpPanel>();
    popup->screenInput = blocker;
    popup->darkImage = AddImage(FullScreen(world, holder, "darkImage"), Color(0, 0, 0, 0.55f));
    popup->darkImage->SetEnabled(false);

    GameObject* panel = Element(world, holder, "popUpImage", center, {0, 0}, {1000, 640});
    popup->popUpImage = AddImage(panel, Color::Hex(0xfff4d6));
    panel->transform.localScale = {0, 0, 0};
    GameObject* title = Element(world, panel, "titleArea", {0.5f, 1}, {0, -110}, {900, 140});
    popup->popUpTitle = AddLabel(world, title, "popUpTitle", "", 72, Color::Hex(0xd9480f));
    GameObject* text = Element(world, panel, "textArea", center, {0, 20}, {900, 200});
    popup->popUpText = AddLabel(world, text, "popUpText", "", 56, Color::Hex(0x364fc7));

    GameObject* home = Element(world, panel, "homeButton", {0.5f, 0}, {0, 120}, {220, 180});
    AddImage(home, Color::Hex(0x37b24d));
    popup->homeButton = AddButton(home, [popup] { popup->HidePopUP(); });
    AddLabel(world, home, "homeLabel", "OK", 72, Color(1, 1, 1));

    GameObject* next = Element(world, holder, "nextButton", {1, 0}, {-200, 160}, {260, 200});
    AddImage(next, Color::Hex(0xf08c00));
    popup->nextButton = AddButton(next, [] {});
    next->SetActive(false);
    return popup;
}

// One level map: the train of eight level buttons in a horizontal scroll
// view, a back button and the map's pop-up.
GameObject* BuildLevelMap(World& world, GameObject* canvas, const std::string& prefix,
                          const Controllers& c, Image* blocker) {
    GameObject* map = FullScreen(world, canvas, prefix + "levelSelectPanel");

    GameObject* scroll = FullScreen(world, map, prefix + "scrollRectScript");
    AddImage(scroll, clear);
    auto* scrollRect = scroll->AddComponent<ScrollRect>();
    scrollRect->vertical = false;
    GameObject* content =
        Element(world, scroll, prefix + "scrollContent", {0, 0.5f}, {1600, 0}, {3200, 600});
    scrollRect->content = &RectTransform::Of(*content);
    GameObject* train =
        Element(world, content, prefix + "levelPanelTransform", {0, 0.5f}, {1600, 0}, {3200, 600});
    for (int k = 0; k < 8; ++k) {
        GameObject* wagon = Element(world, train, "LevelButton" + std::to_string(k), {0, 0.5f},
                                    {320.0f * k + 360, 0}, {280, 280});
        AddImage(wagon, Color::Hex(k % 2 ? 0x4dabf7 : 0xff922b));
        const LevelWiring w = levelWiring[k];
        AddButton(wagon, [c, w, k] {
            (c.modules->*w.setter)(w.caseCode);
            (c.router->*w.open)(k);
        });
        AddLabel(world, wagon, "number", std::to_string(k + 1), 120, Color(1, 1, 1));
    }

    GameObject* back = Element(world, map, "mapBackButton", {0, 1}, {150, -130}, {200, 200});
    AddImage(back, Color::Hex(0xe03131));
    AddButton(back, [menu = c.menu] { menu->OnBackButtonClicked(); });

    GameObject* trainBlocker = FullScreen(world, map, prefix + "trainAnimationInterfereImage");
    AddImage(trainBlocker, clear);
    trainBlocker->SetActive(false);

    UIMainPopUpPanel* popup = BuildPopUp(world, map, prefix + "popupImage", blocker);
    if (prefix == "beginner") {
        c.menu->beginnerlevelSelectPanel = map;
        c.menu->beginnertrainAnimationInterfereImage = trainBlocker->GetComponent<Image>();
        c.menu->beginnerpopupImage = popup;
    } else {
        c.menu->advancedlevelSelectPanel = map;
        c.menu->advancedtrainAnimationInterfereImage = trainBlocker->GetComponent<Image>();
        c.menu->advancedpopupImage = popup;
    }
    map->SetActive(false);
    return map;
}

} // namespace

void BuildNewUIScene(World& world) {
    GameObject* cam = world.CreateObject("Main Camera");
    cam->transform.localPosition = {0, 0, -10};
    cam->AddComponent<Camera>();
    world.CreateObject("EventSystem")->AddComponent<EventSystem>();
    world.CreateObject("UIDataManager")->AddComponent<UIDataManager>();

    GameObject* controller = world.CreateObject("UIMainUIManager");
    Controllers c{controller->AddComponent<UIMainUIManager>(),
                  controller->AddComponent<ModuleManager>(),
                  controller->AddComponent<SceneHandler>()};
    c.menu->UIGameStatus = &GameSubscriptionStatus::Shared();

    GameObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    AddImage(FullScreen(world, canvas, "backGround"), Color::Hex(0x9ad8f5), nullptr, false);

    GameObject* modes = FullScreen(world, canvas, "modulesSelectPanel");
    c.menu->modulesSelectPanel = modes;
    GameObject* beginner = Element(world, modes, "BeginnerButton", center, {-330, 0}, {520, 520});
    AddImage(beginner, Color::Hex(0x51cf66));
    AddButton(beginner, [menu = c.menu] { menu->OnBeginnerClick(); });
    GameObject* advanced = Element(world, modes, "AdvancedButton", center, {330, 0}, {520, 520});
    AddImage(advanced, Color::Hex(0xcc5de8));
    AddButton(advanced, [menu = c.menu] { menu->OnAdvancedClick(); });

    // The router's blocker and the pop-ups' blocker are one image on top of
    // everything: the pop-up lowers it once it has opened.
    GameObject* screen = FullScreen(world, canvas, "screen");
    Image* blocker = AddImage(screen, clear);
    blocker->raycastTarget = false;
    c.router->screen = blocker;

    BuildLevelMap(world, canvas, "beginner", c, blocker);
    BuildLevelMap(world, canvas, "advanced", c, blocker);
    // Keep the blocker last, drawn and hit over both maps.
    screen->SetParent(nullptr);
    screen->SetParent(canvas);
}
