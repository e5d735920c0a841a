#include "scenes/LevelMapLayout.h"

#include <functional>
#include <vector>

#include "core/ModuleManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menu/BeltHandler.h"
#include "menu/BeltManager.h"
#include "menu/BeltRow.h"
#include "menu/LevelButtonLook.h"
#include "menu/SceneHandler.h"
#include "menu/TrainAnimationScript.h"
#include "menu/UIMainPopUpPanel.h"
#include "presentation/ButtonAnimation.h"
#include "scenes/SceneKit.h"
#include "scenes/UiKit.h"

namespace {

using namespace UiKit;

// The train. Box k stands at firstBox + k * boxSpacing along the strip, so
// that moving the strip by -320 brings the next box to where the previous one
// was. The strip reaches far enough right that it covers the screen at every
// stopping position (0 to -1920), so the scroll view never pulls it back.
constexpr float boxSpacing = 320;
constexpr float firstBox = 600;
constexpr float stripLength = 3840;
constexpr float stripHeight = 380;
// The rails, as a fraction of the screen's height from the bottom.
constexpr float railHeight = 0.42f;
constexpr Vector2 wagonSize{310, 219};
// The menu's back buttons are smaller than the games', nearer the corner.
constexpr Vector2 menuBackPlace{130, -130};
constexpr float menuBackSize = 190;

enum class Game { Reading, Matching, Writing, Memory };

// What each level button selects, in level-kind order: the module setter
// with its case code (1 small, 2 capital) and the router operation.
struct LevelWiring {
    void (ModuleManager::*setter)(int);
    int caseCode;
    void (SceneHandler::*open)(int);
    Game game;
};
const LevelWiring levelWiring[8] = {
    {&ModuleManager::ReadingModuleSetter, 2, &SceneHandler::LoadReadingPanel, Game::Reading},
    {&ModuleManager::BonusModuleMatchMakingSetter, 2, &SceneHandler::LoadBonusMatchMakingPanel,
     Game::Matching},
    {&ModuleManager::ReadingModuleSetter, 1, &SceneHandler::LoadReadingPanel, Game::Reading},
    {&ModuleManager::BonusModuleMatchMakingSetter, 1, &SceneHandler::LoadBonusMatchMakingPanel,
     Game::Matching},
    {&ModuleManager::WritintingModuleSetter, 2, &SceneHandler::LoadWritingpanel, Game::Writing},
    {&ModuleManager::BonusModuleMemorySetter, 2, &SceneHandler::LoadBonusMemoryPanel, Game::Memory},
    {&ModuleManager::WritintingModuleSetter, 1, &SceneHandler::LoadWritingpanel, Game::Writing},
    {&ModuleManager::BonusModuleMemorySetter, 1, &SceneHandler::LoadBonusMemoryPanel, Game::Memory},
};

// The wagon colour of each game.
Color WagonColor(Game game) {
    switch (game) {
    case Game::Reading:
        return Color::Hex(0xff9eb5);
    case Game::Matching:
        return Color::Hex(0xffd166);
    case Game::Writing:
        return Color::Hex(0x8fd3f4);
    case Game::Memory:
        return Color::Hex(0xc9b3f2);
    }
    return Color(1, 1, 1);
}

// A card standing in a wagon, face up with a letter or face down.
void AddCard(World& world, GameObject* button, const std::string& name, float x,
             const std::string& letter, std::vector<Graphic*>& pictures) {
    const char* art = letter.empty() ? "art/cards/card_back.svg" : "art/cards/card_face.svg";
    Image* card = AddPicture(world, button, name, art, bottom, {x, 215}, {112, 150});
    pictures.push_back(card);
    if (!letter.empty())
        pictures.push_back(AddText(world, card->gameObject, "letter", letter, center, {0, 4},
                                   {112, 150}, 92, ink));
}

// What a wagon carries: a picture of its game with the letter case it
// teaches, so that a child who cannot read yet knows it at a glance.
// Returns its pictures, which fade while the level is locked.
std::vector<Graphic*> AddCargo(World& world, GameObject* button, Game game,
                               const std::string& letter) {
    std::vector<Graphic*> pictures;
    switch (game) {
    case Game::Reading: // letters falling among pictures
        pictures.push_back(
            AddText(world, button, "letter", letter, bottom, {-18, 200}, {200, 220}, 190, ink));
        pictures.push_back(AddPicture(world, button, "apple", "art/objects/apple.svg", bottom,
                                      {98, 292}, {78, 78}));
        pictures.push_back(AddPicture(world, button, "star", "art/objects/star.svg", bottom,
                                      {100, 196}, {62, 62}));
        break;
    case Game::Matching: { // two cards of the same letter tied by a string
        GameObject* string = Element(world, button, "string", bottom, {0, 232}, {60, 10});
        pictures.push_back(AddImage(string, Color::Hex(0xef476f), nullptr, false));
        AddCard(world, button, "cardLeft", -64, letter, pictures);
        AddCard(world, button, "cardRight", 64, letter, pictures);
        break;
    }
    case Game::Writing: // a finger tracing the letter
        pictures.push_back(AddText(world, button, "letter", letter, bottom, {-22, 200}, {200, 220},
                                   190, Color::Hex(0x3a86ff)));
        pictures.push_back(
            AddPicture(world, button, "hand", "art/hand.svg", bottom, {82, 168}, {96, 112}));
        break;
    case Game::Memory: // a card turned down beside a card turned up
        AddCard(world, button, "cardDown", -64, "", pictures);
        AddCard(world, button, "cardUp", 64, letter, pictures);
        break;
    }
    return pictures;
}

struct Train {
    ScrollRect* scroll = nullptr;
    RectTransform* strip = nullptr;
    std::vector<ButtonAnimation*> markers;
};

// Level button k: a wagon with its cargo, the marker that flashes over it,
// and on the advanced map its lock and its star.
ButtonAnimation* AddLevelButton(World& world, GameObject* strip, int k, SceneHandler* router,
                                bool advanced, const DataField& tuning) {
    const LevelWiring w = levelWiring[k];
    GameObject* button = Element(world, strip, "LevelButton" + std::to_string(k), bottomLeft,
                                 {firstBox + boxSpacing * k, 0}, {wagonSize.x, stripHeight});
    RectTransform::Of(*button).pivot = {0.5f, 0};
    AddImage(button, clear);
    Image* wagon = AddPicture(world, button, "wagon", "art/train/wagon.svg", bottom,
                              {0, wagonSize.y / 2}, wagonSize);
    wagon->color = WagonColor(w.game);
    Button* press = AddButton(button, [w, k, router] {
        (ModuleManager::instance->*w.setter)(w.caseCode);
        (router->*w.open)(k);
    });
    press->targetGraphic = wagon;

    std::vector<Graphic*> cargo = AddCargo(world, button, w.game, w.caseCode == 2 ? "A" : "a");
    if (advanced) {
        auto* look = button->AddComponent<LevelButtonLook>();
        look->level = k;
        look->wagon = wagon;
        look->cargo = cargo;
        look->lockBadge =
            AddPicture(world, button, "lock", "art/train/lock.svg", bottom, {0, 132}, {120, 136})
                ->gameObject;
        look->doneBadge =
            AddPicture(world, button, "done", "art/train/star.svg", bottom, {0, 372}, {92, 92})
                ->gameObject;
    }

    // A hand reaching down to the box to play.
    Image* hand =
        AddPicture(world, button, "boxMarker", "art/hand.svg", bottom, {0, 390}, {130, 152});
    hand->transform().localEulerAngles = {0, 0, 180};
    auto* flash = hand->gameObject->AddComponent<ButtonAnimation>();
    Pulse(tuning, "boxMarker", flash);
    hand->gameObject->SetActive(false);
    return flash;
}

Train BuildTrain(World& world, GameObject* map, const std::string& prefix, SceneHandler* router,
                 bool advanced, const DataField& tuning) {
    GameObject* track = Element(world, map, "track", {0.5f, railHeight}, {0, -14}, {0, 28});
    RectTransform& trackRect = RectTransform::Of(*track);
    trackRect.anchorMin = {0, railHeight};
    trackRect.anchorMax = {1, railHeight};
    AddImage(track, Color::Hex(0x9c6b4e), nullptr, false);
    GameObject* rail = Element(world, track, "rail", {0.5f, 1}, {0, -5}, {0, 10});
    RectTransform::Of(*rail).anchorMin = {0, 1};
    RectTransform::Of(*rail).anchorMax = {1, 1};
    AddImage(rail, Color::Hex(0x5c677d), nullptr, false);

    GameObject* view = FullScreen(world, map, prefix + "scrollRectScript");
    AddImage(view, clear);
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->vertical = false;

    GameObject* strip = Element(world, view, prefix + "levelPanelTransform", {0, railHeight},
                                {0, 0}, {stripLength, stripHeight});
    RectTransform& stripRect = RectTransform::Of(*strip);
    stripRect.pivot = {0, 0};
    scroll->content = &stripRect;

    // The engine leads, puffing; a flat car with the trophy closes the train.
    Image* engine = AddPicture(world, strip, "engine", "art/train/engine.svg", bottomLeft,
                               {firstBox - 358, 0}, {400, 291});
    RectTransform::Of(*engine->gameObject).pivot = {0.5f, 0}; // it stretches upward
    Pulse(tuning, "engine", engine->gameObject->AddComponent<TrainAnimationScript>());
    for (int i = 0; i < 2; ++i) {
        Image* puff = AddPicture(world, strip, "smoke" + std::to_string(i), "art/cloud.svg",
                                 bottomLeft, {firstBox - 488 - 40.0f * i, 320 + 62.0f * i},
                                 {120 + 40.0f * i, 67 + 22.0f * i});
        puff->color = {1, 1, 1, 0.9f};
        Pulse(tuning, "smoke", puff->gameObject->AddComponent<TrainAnimationScript>());
    }

    Train train{scroll, &stripRect, {}};
    for (int k = 0; k < 8; ++k)
        train.markers.push_back(AddLevelButton(world, strip, k, router, advanced, tuning));

    const float tail = firstBox + boxSpacing * 8;
    Image* flatCar = AddPicture(world, strip, "trophyCar", "art/train/wagon.svg", bottomLeft,
                                {tail, wagonSize.y / 2}, wagonSize);
    flatCar->color = Color::Hex(0xffe8a3);
    AddPicture(world, strip, "trophy", "art/belts/trophy.svg", bottomLeft, {tail, 250}, {190, 222});
    return train;
}

// A locked wagon with its lock, and an arrow from it to an open wagon with
// its star: "play that one first".
GameObject* BuildLockedPicture(World& world, GameObject* panel) {
    constexpr Vector2 wagon{240, 170};
    GameObject* row = Element(world, panel, "lockedPicture", center, {0, 30}, {900, 220});
    Image* open =
        AddPicture(world, row, "openWagon", "art/train/wagon.svg", center, {-300, -20}, wagon);
    open->color = WagonColor(Game::Reading);
    AddPicture(world, row, "openStar", "art/train/star.svg", center, {-300, 85}, {80, 80});
    AddPicture(world, row, "toOpen", "art/ui/left.svg", center, {0, 0}, {150, 150});
    Image* locked =
        AddPicture(world, row, "lockedWagon", "art/train/wagon.svg", center, {300, -20}, wagon);
    locked->color = Color(0.7f, 0.7f, 0.72f, 0.8f);
    AddPicture(world, row, "lock", "art/train/lock.svg", center, {300, 10}, {96, 109});
    return row;
}

UIMainPopUpPanel* BuildPopUp(World& world, GameObject* map, const std::string& prefix,
                             Image* screen, const std::vector<ButtonAnimation*>& markers,
                             const DataField& tuning) {
    GameObject* holder = FullScreen(world, map, prefix + "popupImage");
    auto* popup = holder->AddComponent<UIMainPopUpPanel>();
    popup->screenInput = screen;
    popup->trainBoxFlashAnimation = markers;
    popup->popUpTime = tuning["popUpTime"].Number(0, 10, popup->popUpTime);
    popup->darkImage =
        AddImage(FullScreen(world, holder, "darkImage"), Color(0.05f, 0.05f, 0.2f, 0.4f));
    popup->darkImage->SetEnabled(false);

    popup->popUpImage = AddPanel(world, holder, "popUpImage", {1160, 660}, Color::Hex(0xfff8e7));
    GameObject* panel = popup->popUpImage->gameObject;
    panel->transform.localScale = {0, 0, 0};
    // The words are there for a grown-up; the picture and the voice say it
    // to the child.
    popup->popUpTitle = AddText(world, panel, "popUpTitle", "", {0.5f, 1}, {0, -70}, {1080, 100},
                                64, Color::Hex(0xef476f));
    popup->popUpTitle->bold = true;
    popup->popUpText =
        AddText(world, panel, "popUpText", "", {0.5f, 1}, {0, -150}, {1040, 60}, 40, ink);
    popup->lockedPicture = BuildLockedPicture(world, panel);
    popup->trophyPicture = AddPicture(world, panel, "trophyPicture", "art/belts/trophy.svg", center,
                                      {0, 30}, {200, 233})
                               ->gameObject;

    const TouchPlace homePlace = FingerSized({0.5f, 0}, {0, 125}, {190, 190}, TouchSize::popUpCm);
    Image* home = AddPicture(world, panel, "homeButton", "art/ui/home.svg", {0.5f, 0},
                             homePlace.position, homePlace.size);
    home->raycastTarget = true;
    popup->homeButton = AddButton(home->gameObject, [popup] { popup->HidePopUP(); });
    auto* wiggle = home->gameObject->AddComponent<ButtonAnimation>();
    Pulse(tuning, "homeButton", wiggle);
    wiggle->SetEnabled(false);

    Image* next = AddPicture(world, holder, "nextButton", "art/ui/next.svg", bottomRight,
                             {-180, 180}, {230, 230});
    next->raycastTarget = true;
    popup->nextButton = AddButton(next->gameObject, [popup] { popup->NextButtonClick(); });
    Pulse(tuning, "nextButton", next->gameObject->AddComponent<ButtonAnimation>());
    next->gameObject->SetActive(false);
    return popup;
}

// The belts the player can look through: the belt in its colour, with its
// medal and trophy as the belt list says.
GameObject* BuildBeltDisplay(World& world, GameObject* canvas, const std::string& prefix) {
    GameObject* display = FullScreen(world, canvas, prefix + "beltDisplayPanel");
    auto* belts = display->AddComponent<BeltManager>();
    belts->beltList = BeltHandler::Load("data/beltDisplay.json");
    Image* panel = AddPanel(world, display, "beltPanel", {1080, 700}, Color::Hex(0xd6ecfb));
    GameObject* p = panel->gameObject;
    // The belt in the middle, its medal on the left and its trophy on the right.
    belts->belt = AddPicture(world, p, "belt", "art/belts/belt.svg", center, {0, 110}, {440, 275});
    belts->medal =
        AddPicture(world, p, "medal", "art/belts/medal.svg", center, {-370, 60}, {170, 245});
    belts->trophy =
        AddPicture(world, p, "trophy", "art/belts/trophy.svg", center, {370, 60}, {190, 222});
    // Under it, every belt of the game: the ones won, the next, the later ones.
    auto* row = display->AddComponent<BeltRow>();
    row->beltList = belts->beltList;
    const int count = static_cast<int>(belts->beltList->levels.size());
    constexpr float spacing = 122;
    for (int k = 0; k < count; ++k) {
        Image* small = AddPicture(world, p, "rowBelt" + std::to_string(k), "art/belts/belt.svg",
                                  center, {spacing * (k - (count - 1) / 2.0f), -240}, {112, 70});
        auto* pulse = small->gameObject->AddComponent<ButtonAnimation>();
        pulse->scaleFactor = 0.15f;
        pulse->SetEnabled(false);
        row->belts.push_back(small);
    }
    AddIconButton(world, display, "beltNextButton", "art/ui/right.svg", {1, 0.5f}, {-150, 0},
                  {200, 200}, [belts] { belts->OnLevelUp(); });
    SceneKit::AddBackButton(
        world, display, "beltBackButton",
        [] { UIMainUIManager::instance->TransitionFromBeltDisplayPanel(); }, menuBackPlace,
        menuBackSize);
    display->SetActive(false);
    return display;
}

} // namespace

LevelMapSet BuildLevelMap(World& world, GameObject* canvas, const std::string& prefix,
                          bool advanced, Image* screen, const DataField& tuning) {
    GameObject* map = FullScreen(world, canvas, prefix + "levelSelectPanel");
    auto* router = map->AddComponent<SceneHandler>();
    router->screen = screen;

    const Train train = BuildTrain(world, map, prefix, router, advanced, tuning);
    // Over the train only: the top bar stays usable while the train moves.
    GameObject* blocker = FullScreen(world, map, prefix + "trainAnimationInterfereImage");
    Image* blockerImage = AddImage(blocker, clear);
    blocker->SetActive(false);
    SceneKit::AddBackButton(
        world, map, "mapBackButton", [] { UIMainUIManager::instance->OnBackButtonClicked(); },
        menuBackPlace, menuBackSize);
    AddIconButton(world, map, "beltButton", "art/belts/trophy.svg", topRight, {-350, -130},
                  {180, 210}, [map] { UIMainUIManager::instance->ShowBeltSelectionView(map); });
    // The online ranking of the level in front of the child.
    AddIconButton(world, map, "leaderboardButton", "art/ui/leaderboard.svg", topRight, {-570, -130},
                  {180, 180}, [] {
                      UIMainUIManager* menu = UIMainUIManager::instance;
                      menu->ViewLeaderboard(menu->LevelAtTrain());
                  });
    // Brings a train the child has dragged away back to the current level.
    AddIconButton(world, map, "currentLevelButton", "art/ui/play.svg", bottomRight, {-180, 180},
                  {190, 190}, [] { UIMainUIManager::instance->OnGetToTheCurrentLevel(); });
    UIMainPopUpPanel* popup = BuildPopUp(world, map, prefix, screen, train.markers, tuning);
    map->SetActive(false);

    LevelMapSet set;
    set.levelSelectPanel = map;
    set.beltDisplayPanel = BuildBeltDisplay(world, canvas, prefix);
    set.levelPanelTransform = train.strip;
    set.scrollRectScript = train.scroll;
    set.scrollContent = train.strip;
    set.trainAnimationInterfereImage = blockerImage;
    set.popupImage = popup;
    return set;
}
