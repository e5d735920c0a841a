/*
 * Builds the canvas controls and the round components that two card scenes share, and works out
 * how many pairs a screen has room for. BuildControls runs first, because BuildRound hands its
 * blocker, buttons and menu script to the round controller. BuildRound then joins generator, set
 * handler, dealer and controller by plain pointers: the dealer and the controller share one
 * generator, and the handler, dealer and controller all get the same game type.
 */
#include "scenes/CardSceneKit.h"

#include "cards/CardAssigningScript.h"
#include "cards/CardRoundData.h"
#include "cards/CardScript.h"
#include "cards/CardSetHandler.h"
#include "cards/MatchingBonusRoundManager.h"
#include "cards/RandomLetterGenerator.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TouchSize.h"
#include "menu/BackButton.h"
#include "menu/BeltHandler.h"
#include "presentation/ButtonAnimation.h"
#include "scenes/SceneKit.h"
#include "scenes/UiKit.h"

namespace CardSceneKit {

namespace {

// The 26 letters from `first` on, one string each.
std::vector<std::string> Letters(char first) {
    std::vector<std::string> letters;
    // The bound is computed as an int, and the last value of c, one past 'z' or 'Z', still fits in
    // a char.
    for (char c = first; c < first + 26; ++c)
        letters.emplace_back(1, c);
    return letters;
}

} // namespace

Controls BuildControls(World& world, GameObject* canvas, const std::string& backButtonName) {
    using namespace UiKit;
    using SceneKit::buttonSize;
    using SceneKit::square;
    Controls c{};
    // Made before the buttons so that they lie above it; made later, it would cover them whenever
    // it takes touches.
    GameObject* blocker = FullScreen(world, canvas, "inputScreen");
    c.inputScreen = AddImage(blocker, clear);
    // Touches pass through at first. The round controller receives this image in BuildRound.
    c.inputScreen->raycastTarget = false;

    c.toMenu = SceneKit::AddBackToMenuButton(world, canvas, backButtonName);
    c.backButton = c.toMenu->gameObject->GetComponent<Button>();

    // The controller does not exist yet when this button is made, so the tap looks it up through
    // `instance` instead of capturing a pointer.
    c.nextButton = AddIconButton(world, canvas, "nextButton", "art/ui/next.svg", bottomRight,
                                 {-230, 220}, square * 1.2f,
                                 [] { MatchingBonusRoundManager::instance->OnNextButtonClick(); });
    c.nextButton->gameObject->AddComponent<ButtonAnimation>();

    AddSoundButton(world, canvas, {-170, -150}, buttonSize);

    // The running score, small and out of the way at the top.
    GameObject* scoreArea = Element(world, canvas, "scoreData", {0.5f, 1}, {0, -60}, {260, 76});
    AddImage(scoreArea, Color(1, 1, 1, 0.55f), nullptr, false);
    c.scoreText = AddLabel(world, scoreArea, "scoreText", "0", 44, Color::Hex(0x1c3d5a));
    return c;
}

Round BuildRound(World& world, GameModule game, const std::vector<CardScript*>& cards,
                 AnimationControl* avatar, const Controls& controls, const CardRoundData& data) {
    // This one generator goes to both the dealer and the controller below; a second one would give
    // them separate state.
    auto* generator =
        world.CreateObject("RandomLetterGenerator")->AddComponent<RandomLetterGenerator>();
    generator->colorList = BeltHandler::Load(data.palette);

    auto* handler = world.CreateObject("CardSetHandler")->AddComponent<CardSetHandler>();
    handler->gameType = game;
    handler->cards = cards;
    handler->characterAnimation = avatar;
    // The link runs both ways: the handler lists the cards, and each card points back to its
    // handler.
    for (CardScript* card : cards)
        card->cardHandler = handler;

    auto* dealer = world.CreateObject("CardAssigningScript")->AddComponent<CardAssigningScript>();
    dealer->gameType = game;
    dealer->cards = cards;
    dealer->capitalLettterStrings = Letters('A');
    dealer->smallLettterStrings = Letters('a');
    dealer->letterGenerator = generator;

    // Every pointer set here must already exist, which is another reason for making the controller
    // after the other three.
    auto* controller =
        world.CreateObject("MatchingBonusRoundManager")->AddComponent<MatchingBonusRoundManager>();
    controller->gameType = game;
    controller->letterGenerator = generator;
    controller->letterAssigner = dealer;
    controller->cardHandler = handler;
    controller->characterAnimation = avatar;
    controller->inputScreen = controls.inputScreen;
    controller->backButton = controls.backButton;
    controller->nextButton = controls.nextButton;
    controller->backbuttonScript = controls.toMenu;
    controller->noOfCardOnEachSide = data.noOfCardOnEachSide;
    controller->noOfTotalLetters = data.noOfTotalLetters;
    return {handler, controller};
}

// Card sides come in canvas units and the finger's least size in pixels, so sides are multiplied
// by the canvas scale before they are compared. With scale 1, a least size of 100 and sides of 80,
// 95 and 110 for 5, 4 and 3 pairs, a wanted 5 becomes 3. If 4 pairs gave the same 80 as 5, the
// loop would stop at 5, since dropping a pair gains nothing. A wanted count of 2 or less is
// returned unchanged.
int PairsThatFit(int wanted, const std::function<float(int pairs)>& shorterSide) {
    const float scale = Canvas::ScaleFactorFor(Canvas::defaultReference, Canvas::defaultMatch);
    const float least = TouchSize::Pixels(TouchSize::minCm);
    int pairs = wanted;
    // Fewer pairs only where they make the cards bigger.
    while (pairs > 2 && shorterSide(pairs) * scale < least &&
           shorterSide(pairs - 1) > shorterSide(pairs))
        --pairs;
    return pairs;
}

} // namespace CardSceneKit
