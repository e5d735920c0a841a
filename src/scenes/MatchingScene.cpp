/*
 * Builds the matching game's world: two columns of letter cards, the string drawn between them,
 * the avatar, the controls and the hint with its hand. BuildMatchingScene runs the builders one
 * after another, and each reads and fills the same Parts, so their order matters: a builder may
 * use only what an earlier one has stored there. Layout sizes come from the canvas and from the
 * number of cards on each side, which is settled before the cards are made. At the end the
 * finished pieces go to CardSceneKit::BuildRound, and the string and the hint are hooked onto what
 * it returns.
 */
#include "scenes/MatchingScene.h"

#include <algorithm>
#include <string>

#include "cards/BonusLevelTutorialMatchMaking.h"
#include "cards/CardScript.h"
#include "cards/CardSetHandler.h"
#include "cards/MatchingBonusRoundManager.h"
#include "cards/MatchingSceneData.h"
#include "cards/StringScript.h"
#include "core/GameSubscriptionStatus.h"
#include "core/ScoreManager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/DataFile.h"
#include "engine/core/World.h"
#include "engine/fx/EffectSettings.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "presentation/AnimationControl.h"
#include "scenes/CardSceneKit.h"
#include "scenes/FeedbackKit.h"
#include "scenes/SceneKit.h"
#include "scenes/UiKit.h"

namespace {

using namespace UiKit;

using SceneKit::buttonSize;
using SceneKit::cameraSize;

// Drawing order of the world in front of the avatar.
constexpr int stringOrder = 10;
constexpr int sparkleOrder = 11;
constexpr int feedbackOrder = 12;
// The card columns keep clear of the corner buttons and the screen's edges.
constexpr float edgeMargin = 40;
// The space kept free at each side of the canvas for a corner button. BuildCards adds half a
// card's width to it, since a column is placed by its centre line.
constexpr float cornerClearance = buttonSize + 90;
// Taken off each card's slot, so it is the smallest gap between two rows; when largestCard caps
// the height, the gap grows.
constexpr float rowGap = 28;
constexpr float largestCard = 250; // canvas units high
// Letter size as a share of the card's height: a card 222 high gets a letter of 195, the fraction
// being cut off.
constexpr float letterToCard = 0.88f;

// What the builders hand each other.
struct Parts {
    // A copy of the loaded settings that changes during the build: noOfCardOnEachSide is replaced
    // once the canvas size is known.
    MatchingSceneData data;
    Vector2 canvasSize;
    // Left column first, then the right, each from top to bottom; with n on a side, cards i and i
    // + n share a row.
    std::vector<CardScript*> cards;
    StringScript* string = nullptr;
    AnimationControl* avatar = nullptr;
    ScoreManager* score = nullptr;
    CardSceneKit::Controls controls{};
    BonusLevelTutorialMatchMaking* tutorial = nullptr;
};

// The avatar stands on the grass between the two columns, in the belt the
// child has earned.
void BuildAvatar(World& world, Parts& parts) {
    GameObject* avatar = world.CreateObject("avatar");
    avatar->transform.localPosition = {0, -cameraSize + 0.1f, 0};
    constexpr float avatarScale = 0.72f;
    avatar->transform.localScale = {avatarScale, avatarScale, 1};
    auto* view = avatar->AddComponent<SkeletonAnimation>();
    // The avatar's own scale is multiplied in, so the skeleton is asked for at the size it has on
    // screen and not at full size.
    view->skeletonData = SceneKit::AvatarSkeleton(avatarScale * SceneKit::ScreenPixelsPerUnit());
    view->material = SceneKit::DressedMaterial();
    view->sortingOrder = SceneKit::avatarOrder;

    parts.avatar = world.CreateObject("AnimationControl")->AddComponent<AnimationControl>();
    parts.avatar->characterAnimation = view;
    parts.avatar->gameSubscription = &GameSubscriptionStatus::Shared();
}

// The string from a card to the finger, sparkling at its free end.
void BuildString(World& world, Parts& parts, const DataField& effects) {
    GameObject* holder = world.CreateObject("string");
    auto* line = holder->AddComponent<LineRenderer>();
    // Two points make one straight piece, from the card to the finger.
    line->SetPositionCount(2);
    line->startColor = line->endColor = parts.data.stringColor;
    line->numCapVertices = 6;
    line->sortingOrder = stringOrder;
    line->SetEnabled(false);

    auto* sparkles = world.CreateObject("sparkles", holder)->AddComponent<ParticleSystem>();
    EffectSettings::Read(effects["stringSparkles"], *sparkles);
    sparkles->sortingOrder = sparkleOrder;

    parts.string = holder->AddComponent<StringScript>();
    parts.string->lineRenderer = line;
    parts.string->particle = sparkles;
    parts.string->disappearingCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
}

// Cards grow in with a little overshoot and shrink away after a small swell.
AnimationCurve ShowCurve() {
    // Keys are time and size: the card passes full size, reaching 1.1 at 0.7, and settles at
    // exactly 1, where HideCurve starts, so that hiding begins without a jump.
    return AnimationCurve({{0, 0}, {0.7f, 1.1f}, {1, 1}});
}
AnimationCurve HideCurve() {
    return AnimationCurve({{0, 1}, {0.25f, 1.15f}, {1, 0}});
}

// The height of a card (its shorter side) in a column of n on a canvas of `size`.
float CardHeight(Vector2 size, int n) {
    // Each card gets an equal slot of the height between the margins. On a canvas 1080 high, 4
    // cards give 1000 / 4 - 28 = 222; 3 would give about 305, which is capped at 250.
    return std::min((size.y - 2 * edgeMargin) / static_cast<float>(n) - rowGap, largestCard);
}

// Two columns of n cards, side 1 on the left and side 2 on the right, as
// big as the screen's height allows and clear of the corner buttons.
void BuildCards(World& world, GameObject* canvas, Parts& parts) {
    const int n = parts.data.noOfCardOnEachSide;
    const Vector2 size = parts.canvasSize;
    const float slot = (size.y - 2 * edgeMargin) / n;
    const float height = CardHeight(size, n);
    const float width = height * 4 / 3;
    // The column's distance from its side of the canvas: 28% of the width, or more on a narrow
    // canvas, where the card's outer edge would otherwise come within cornerClearance.
    const float column = std::max(size.x * 0.28f, cornerClearance + width / 2);
    const auto face = CanvasPicture("art/cards/card_wide.svg", width);

    GameObject* area = FullScreen(world, canvas, "cards");
    for (int i = 0; i < 2 * n; ++i) {
        const bool left = i < n;
        const float x = left ? column : size.x - column;
        // The middle of the card's slot, counted down from the top because y grows upward. With
        // height 1080 and n = 4, cards 0 and 4 stand at 915 and cards 3 and 7 at 165.
        const float y = size.y - edgeMargin - slot * ((i % n) + 0.5f);
        GameObject* place =
            Element(world, area, "Card" + std::to_string(i), bottomLeft, {x, y}, {width, height});
        AddImage(place, Color(1, 1, 1), face);
        auto* card = place->AddComponent<CardScript>();
        card->cardText = AddLabel(world, place, "letter", "",
                                  static_cast<int>(height * letterToCard), Color(1, 1, 1));
        card->cardText->alignInk = true;
        card->line = parts.string;
        card->showCardAnimation = ShowCurve();
        card->hideCardAnimation = HideCurve();
        parts.cards.push_back(card);
    }
}

// Needs parts.score to exist already, as the score text is handed to it here.
void BuildControls(World& world, GameObject* canvas, Parts& parts) {
    parts.controls = CardSceneKit::BuildControls(world, canvas, "matchingBackButton");
    parts.score->scoreData = parts.controls.scoreText;
}

// The hint's hand draws over everything on a canvas of its own, which
// carries the hint itself.
void BuildTutorial(World& world, Parts& parts) {
    GameObject* top = world.CreateObject("tutorial");
    // A higher order than the card canvas, which keeps its default, puts the hand in front of the
    // cards.
    top->AddComponent<Canvas>()->sortingOrder = 1;
    const Vector2 size{260, 303};
    Image* hand = AddImage(Element(world, top, "hand", bottomLeft, {0, 0}, size), Color(1, 1, 1),
                           CanvasPicture("art/hand.svg", size.y), false);
    // A fraction of the picture's size from its lower left corner, so that placing the hand at a
    // point puts the fingertip there.
    hand->rectTransform().pivot = {0.27f, 0.88f}; // the fingertip
    hand->gameObject->SetActive(false);

    auto* tutorial = top->AddComponent<BonusLevelTutorialMatchMaking>();
    tutorial->SetEnabled(false);
    tutorial->hand = hand->gameObject;
    tutorial->firstTime = parts.data.firstTime;
    tutorial->whilePlaying = parts.data.whilePlaying;
    tutorial->HandSpeedVisible = parts.data.handSpeedVisible;
    tutorial->HandSpeedInvisible = parts.data.handSpeedInvisible;
    // The list must be complete by now, so BuildCards has to run before this.
    tutorial->cards = parts.cards;
    tutorial->lineRendarer = parts.string;
    parts.tutorial = tutorial;
}

} // namespace

void BuildMatchingScene(World& world) {
    Parts parts;
    parts.data = MatchingSceneData::Load("data/matching.json");
    const DataFile effectFile(SceneKit::effectsFile);
    const DataField effects = effectFile.Root()["matching"];

    SceneKit::BuildBasics(world, true);
    SceneKit::BuildSound(world, effects["celebration"]);
    FeedbackKit::Build(world, feedbackOrder);
    SceneKit::BuildBackground(world, CardSceneKit::background);
    BuildAvatar(world, parts);
    BuildString(world, parts, effects);

    parts.score = world.CreateObject("ScoreManager")->AddComponent<ScoreManager>();
    parts.score->timeReward = parts.data.timeReward;
    parts.score->timePenalty = parts.data.timePenalty;

    GameObject* canvas = world.CreateObject("Canvas");
    parts.canvasSize = canvas->AddComponent<Canvas>()->Size();
    // Must come after the canvas size is read and before BuildCards. The trial height comes from
    // the same CardHeight that sizes the real cards, so the count chosen here matches what is laid
    // out, and BuildRound receives the same count through parts.data.
    parts.data.noOfCardOnEachSide = CardSceneKit::PairsThatFit(
        parts.data.noOfCardOnEachSide, [&](int n) { return CardHeight(parts.canvasSize, n); });
    BuildCards(world, canvas, parts);
    FeedbackKit::AddWobbles(parts.cards);
    BuildControls(world, canvas, parts);
    BuildTutorial(world, parts);
    const CardSceneKit::Round round = CardSceneKit::BuildRound(
        world, GameModule::MATCHING, parts.cards, parts.avatar, parts.controls, parts.data);
    // These settings belong to the matching game alone, so they are made here and not passed to
    // BuildRound.
    round.handler->CardHideTime = parts.data.cardHideTime;
    round.handler->lineRendarerScript = parts.string;
    round.controller->tutorialMatching = parts.tutorial;
}
