#include "scenes/LeaderboardLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "leaderboard/LeaderboardScript.h"
#include "leaderboard/ScoreBar.h"
#include "presentation/ButtonAnimation.h"
#include "scenes/UiKit.h"

namespace {

using namespace UiKit;

constexpr Color background = Color::Hex(0xd6ecfb);
constexpr Color rowColor = Color::Hex(0xffffff);
constexpr Color scoreColor = Color::Hex(0x3a86ff);
constexpr Color titleColor = Color::Hex(0xef476f);
// Canvas units: the list is one column of rows, between the title band at
// the top and a thin band at the bottom.
constexpr float titleBand = 250;
constexpr float bottomBand = 40;
constexpr float listWidth = 1200;
constexpr Vector2 rowSize{listWidth, 120};
constexpr float rowGap = 16;
// Big enough for a parent to read at arm's length.
constexpr int rowFontSize = 64;

// A band across the whole width at the top (y 1) or the bottom (y 0).
GameObject* Band(World& world, GameObject* parent, const char* name, float y, float height) {
    GameObject* band = Element(world, parent, name, {0.5f, y}, {0, 0}, {0, height});
    RectTransform& rect = RectTransform::Of(*band);
    rect.anchorMin = {0, y};
    rect.anchorMax = {1, y};
    rect.pivot = {0.5f, y};
    AddImage(band, background);
    return band;
}

Text* RowText(World& world, GameObject* row, const char* name, TextAnchor alignment, Color color) {
    GameObject* area = FullScreen(world, row, std::string(name) + "Area");
    RectTransform::Of(*area).sizeDelta = {-80, 0}; // a margin at both ends
    Text* text = AddLabel(world, area, name, "", rowFontSize, color);
    text->alignment = alignment;
    text->wrap = false;
    return text;
}

// One row: "Guest-" and the id on the left, the score on the right.
void BuildRow(GameObject& root) {
    World& world = root.world();
    AddImage(&root, rowColor, nullptr, false);
    auto* bar = root.AddComponent<ScoreBar>();
    bar->userName = RowText(world, &root, "userName", TextAnchor::MiddleLeft, ink);
    bar->score = RowText(world, &root, "score", TextAnchor::MiddleRight, scoreColor);
    bar->score->bold = true;
}

} // namespace

LeaderboardScript* BuildLeaderboard(World& world, GameObject* canvas) {
    GameObject* panel = FullScreen(world, canvas, "leaderboardPanel");
    AddImage(panel, background); // takes every touch, so the map below stays still
    auto* script = panel->AddComponent<LeaderboardScript>();

    // The list's viewport, a column between the bands; it scrolls up and down.
    GameObject* view = Element(world, panel, "leaderboardList", center,
                               {0, (bottomBand - titleBand) / 2}, {listWidth, 0});
    RectTransform& viewRect = RectTransform::Of(*view);
    viewRect.anchorMin = {0.5f, 0};
    viewRect.anchorMax = {0.5f, 1};
    viewRect.sizeDelta = {listWidth, -(titleBand + bottomBand)};
    AddImage(view, clear);
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;

    GameObject* content = Element(world, view, "scrollbarContent", {0.5f, 1}, {0, 0}, {0, 0});
    RectTransform& contentRect = RectTransform::Of(*content);
    contentRect.anchorMin = {0, 1};
    contentRect.anchorMax = {1, 1};
    contentRect.pivot = {0.5f, 1};
    auto* rows = content->AddComponent<GridLayoutGroup>();
    rows->cellSize = rowSize;
    rows->spacing = {0, rowGap};
    scroll->content = &contentRect;

    script->rowTemplate = BuildRow;
    script->scrollbarContent = &contentRect;
    script->rowPitch = rowSize.y + rowGap;

    GameObject* top = Band(world, panel, "titleBand", 1, titleBand);
    script->leaderboardHeader =
        AddText(world, top, "leaderboardHeader", "", center, {0, 0}, {1100, 160}, 96, titleColor);
    script->leaderboardHeader->bold = true;
    AddIconButton(world, top, "leaderboardBackButton", "art/ui/back.svg", topLeft, {130, -125},
                  {190, 190}, [script] { script->BackButton(); });
    Band(world, panel, "bottomBand", 0, bottomBand);

    const float side = listWidth / 2 + 130;
    const float middle = (bottomBand - titleBand) / 2;
    AddIconButton(world, panel, "leaderboardLeftButton", "art/ui/left.svg", center, {-side, middle},
                  {170, 170}, [script] { script->OnLeftButtonClick(); });
    AddIconButton(world, panel, "leaderboardRightButton", "art/ui/right.svg", center,
                  {side, middle}, {170, 170}, [script] { script->OnRightButtonClick(); });

    Image* loading = AddPicture(world, panel, "loadingScreen", "art/ui/leaderboard.svg", center,
                                {0, middle}, {240, 240});
    loading->gameObject->AddComponent<ButtonAnimation>()->scaleFactor = 0.15f;
    script->loadingScreen = loading;

    panel->SetActive(false);
    return script;
}
