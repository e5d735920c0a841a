#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/Enumerations.h"

class AnimationControl;
class BackButton;
class Button;
class CardScript;
class CardSetHandler;
struct CardRoundData;
class GameObject;
class Image;
class MatchingBonusRoundManager;
class Text;
class World;

// What the two card scenes build alike: the controls on their canvas and
// the components that play a round. What every scene has is in SceneKit.
namespace CardSceneKit {

// The picture behind the cards.
inline constexpr const char* background = "art/backgrounds/cards.svg";

// What both card scenes have on their canvas: the input blocker (over the
// cards only, so the buttons stay usable above it), the back button
// `backButtonName` to the main menu (Escape presses it too), the next button
// of the round controller, the sound button and the running score.
struct Controls {
    Image* inputScreen;
    Button* backButton;
    BackButton* toMenu;
    Button* nextButton;
    Text* scoreText;
};
Controls BuildControls(World& world, GameObject* canvas, const std::string& backButtonName);

// The components that play the rounds of `game`, wired to the scene's cards,
// avatar and controls: the letter generator with the pair colours of the
// data's palette, the set handler, the dealer of the 26 letters of each case
// and the round controller, made last so that it wakes after the cards it
// deals. The scene adds its hint to what it returns.
struct Round {
    CardSetHandler* handler;
    MatchingBonusRoundManager* controller;
};
Round BuildRound(World& world, GameModule game, const std::vector<CardScript*>& cards,
                 AnimationControl* avatar, const Controls& controls, const CardRoundData& data);

// The pairs of a set shown at once: `wanted`, or fewer (two at least) where
// a card whose shorter side is `shorterSide(pairs)` canvas units would be too
// small for a finger on this screen. Every letter is still dealt, in more sets.
int PairsThatFit(int wanted, const std::function<float(int pairs)>& shorterSide);

} // namespace CardSceneKit
