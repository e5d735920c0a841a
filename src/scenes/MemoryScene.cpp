#include "scenes/MemoryScene.h"

#include <algorithm>
#include <string>

#include "cards/BonusLevelTutorialMemory.h"
#include "cards/CardScript.h"
#include "cards/CardSetHandler.h"
#include "cards/MatchingBonusRoundManager.h"
#include "cards/MemorySceneData.h"
#include "core/GameSubscriptionStatus.h"
#include "core/ScoreManager.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/DataFile.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchSize.h"
#include "presentation/AnimationControl.h"
#include "scenes/CardSceneKit.h"
#include "scenes/FeedbackKit.h"
#include "scenes/SceneKit.h"
#include "scenes/UiKit.h"

namespace {

using namespace UiKit;

// The top strip holds the corner buttons, the score and the avatar; the
// cards fill the rest of the screen in two rows.
constexpr float topStrip = 300;
constexpr float edgeMargin = 40;
constexpr float rowGap = 30;
constexpr float columnGap = 40;
constexpr float largestCard = 360;  // canvas units high
constexpr int feedbackOrder = 30;   // the answer sparkles, over the world
constexpr float cardAspect = 0.75f; // width to height, as the card pictures
// The least width of a card on a dense phone screen, a little above what a
// finger needs so that rounding to pixels keeps it there.
constexpr float leastCardWidthCm = 1.55f;
constexpr float letterToCard = 0.78f; // letter size to card width
// The avatar stands in the top strip, its feet this far below the top.
constexpr float avatarFeet = 285;
constexpr float avatarScale = 52; // canvas units a skeleton unit
// Where it rests, from the left edge: clear of the back button.
constexpr float avatarRest = 440;

// What the builders hand each other.
struct Parts {
    MemorySceneData data;
    Vector2 canvasSize;
    std::vector<CardScript*> cards;
    AnimationControl* avatar = nullptr;
    ScoreManager* score = nullptr;
    CardSceneKit::Controls controls{};
    BonusLevelTutorialMemory* tutorial = nullptr;
};

// The widest a card in a row of n can be on a canvas of `size`.
float Widest(Vector2 size, int n) {
    return (size.x - 2 * edgeMargin - static_cast<float>(n - 1) * columnGap) /
           static_cast<float>(n);
}

// The height of a card in two rows of n on a canvas of `size`.
float CardHeight(Vector2 size, int n) {
    const float slot = (size.y - topStrip - edgeMargin) / 2;
    return std::min({slot - rowGap, largestCard, Widest(size, n) / cardAspect});
}

// Two rows of n cards, as big as the screen allows, centred below the top
// strip. Side 1 and side 2 alternate like a chessboard, so that neither
// row nor column tells which half a card belongs to; the places of each
// side run in reading order.
void BuildCards(World& world, GameObject* canvas, Parts& parts) {
    const int n = parts.data.noOfCardOnEachSide;
    const Vector2 size = parts.canvasSize;
    const float height = CardHeight(size, n);
    // A little wider than the pictures where that lets a finger hit it.
    const float width = std::min(TouchSize::CanvasUnits(height * cardAspect, leastCardWidthCm),
                                 std::max(height * cardAspect, Widest(size, n)));
    const float left = (size.x - n * width - (n - 1) * columnGap) / 2;
    const float middle = (size.y - topStrip + edgeMargin) / 2;
    const auto back = CanvasPicture("art/cards/card_back.svg", height);
    const auto face = CanvasPicture("art/cards/card_face.svg", height);

    std::vector<Vector2> cells[2];
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < n; ++column)
            cells[(row + column) % 2].push_back({left + column * (width + columnGap) + width / 2,
                                                 middle + (0.5f - row) * (height + rowGap)});

    GameObject* area = FullScreen(world, canvas, "cards");
    for (int i = 0; i < 2 * n; ++i) {
        const Vector2 cell = cells[i / n][i % n];
        GameObject* place =
            Element(world, area, "Card" + std::to_string(i), bottomLeft, cell, {width, height});
        AddImage(place, Color(1, 1, 1), back);
        auto* card = place->AddComponent<CardScript>();
        card->gameType = GameModule::MEMORY;
        card->backSide = back;
        card->frontSide = face;
        card->cardText = AddLabel(world, place, "letter", "",
                                  static_cast<int>(width * letterToCard), Color(1, 1, 1));
        card->cardText->alignInk = true;
        card->cardText->SetEnabled(false);
        parts.cards.push_back(card);
    }
}

// The avatar of the interface: it slides in from beyond the left edge to
// its place in the top strip for every reaction, arriving within a second.
void BuildAvatar(World& world, GameObject* canvas, Parts& parts) {
    const float fromLeft = -parts.canvasSize.x / 2;
    GameObject* start =
        Element(world, canvas, "avatarStart", {0.5f, 1}, {fromLeft - 250, -avatarFeet}, {10, 10});
    GameObject* rest = Element(world, canvas, "avatarRest", {0.5f, 1},
                               {fromLeft + avatarRest, -avatarFeet}, {10, 10});
    GameObject* figure =
        Element(world, canvas, "uiAvatar", {0.5f, 1}, {fromLeft - 250, -avatarFeet}, {200, 260});
    RectTransform::Of(*figure).pivot = {0.5f, 0};
    auto* view = figure->AddComponent<SkeletonGraphic>();
    view->skeletonData = SceneKit::AvatarSkeleton(
        avatarScale * Canvas::ScaleFactorFor(Canvas::defaultReference, Canvas::defaultMatch));
    view->material = SceneKit::DressedMaterial();
    view->unitsToCanvas = avatarScale;

    parts.avatar = world.CreateObject("AnimationControl")->AddComponent<AnimationControl>();
    parts.avatar->UIAnimation = view;
    parts.avatar->leftposition = &start->transform;
    parts.avatar->rightPosition = &rest->transform;
    parts.avatar->curve = AnimationCurve({{0, 0}, {0.12f, 0.75f}, {0.25f, 1}, {1, 1}});
    parts.avatar->gameSubscription = &GameSubscriptionStatus::Shared();
}

void BuildControls(World& world, GameObject* canvas, Parts& parts) {
    parts.controls = CardSceneKit::BuildControls(world, canvas, "memoryBackButton");
    parts.score->scoreData = parts.controls.scoreText;
}

// The hint's hand draws over everything on a canvas of its own, which
// carries the hint itself. It is clear until it presses a card.
void BuildTutorial(World& world, Parts& parts) {
    GameObject* top = world.CreateObject("tutorial");
    top->AddComponent<Canvas>()->sortingOrder = 1;
    const Vector2 size{260, 303};
    Image* hand = AddImage(Element(world, top, "hand", bottomLeft, {0, 0}, size),
                           BonusLevelTutorialMemory::transparentColor,
                           CanvasPicture("art/hand.svg", size.y), false);
    hand->rectTransform().pivot = {0.27f, 0.88f}; // the fingertip
    hand->gameObject->SetActive(false);

    auto* tutorial = top->AddComponent<BonusLevelTutorialMemory>();
    tutorial->SetEnabled(false);
    tutorial->hand = hand;
    tutorial->firstTime = parts.data.firstTime;
    tutorial->whilePlaying = parts.data.whilePlaying;
    tutorial->HandSpeed = parts.data.handSpeed;
    tutorial->cards = parts.cards;
    parts.tutorial = tutorial;
}

} // namespace

void BuildMemoryScene(World& world) {
    Parts parts;
    parts.data = MemorySceneData::Load("data/memory.json");
    const DataFile effectFile(SceneKit::effectsFile);
    SceneKit::BuildBasics(world, true);
    // The card games share their confetti.
    SceneKit::BuildSound(world, effectFile.Root()["matching"]["celebration"]);
    FeedbackKit::Build(world, feedbackOrder);
    SceneKit::BuildBackground(world, CardSceneKit::background);

    parts.score = world.CreateObject("ScoreManager")->AddComponent<ScoreManager>();
    parts.score->timeReward = parts.data.timeReward;
    parts.score->timePenalty = parts.data.timePenalty;

    GameObject* canvas = world.CreateObject("Canvas");
    parts.canvasSize = canvas->AddComponent<Canvas>()->Size();
    parts.data.noOfCardOnEachSide =
        CardSceneKit::PairsThatFit(parts.data.noOfCardOnEachSide, [&](int n) {
            return std::min(1.0f, cardAspect) * CardHeight(parts.canvasSize, n);
        });
    BuildCards(world, canvas, parts);
    FeedbackKit::AddWobbles(parts.cards);
    BuildAvatar(world, canvas, parts);
    BuildControls(world, canvas, parts);
    BuildTutorial(world, parts);
    CardSceneKit::BuildRound(world, GameModule::MEMORY, parts.cards, parts.avatar, parts.controls,
                             parts.data)
        .controller->tutorialMemory = parts.tutorial;
}
