#pragma once
#include <string>

#include "engine/anim/AnimationClip.h"

class Animator;
class Button;
class CarousalAnimation;
class DataField;
class GameObject;
class Image;
class World;

// What the reading and the writing scenes share: the avatar, the play
// button's shake and the letter selection's controls. What every scene has
// is in SceneKit.
namespace LetterSceneKit {

// The avatar on the grass at the lower left, in the belt the child has
// earned, with its burst ("characterParticles"), and the avatar handler.
void BuildAvatar(World& world, const DataField& effects);
// The play button's shake: a quick grow and wobble back to rest.
AnimationClip ShakeClip();

// The controls of a letter selection screen, for its view to keep.
struct SelectionControls {
    Button* carousalButton;
    Image* leftButton;
    Image* rightButton;
    Image* inputScreen;
    Image* playWholeAlphabetButton;
    Animator* buttonAnimator;
};
// On `screen`: the back button `backButtonName` to the main menu (Escape
// presses it too), the tap area over the carousel's front letter, the left
// and right arrows, the input blocker and the alphabet song's play button.
SelectionControls BuildSelectionControls(World& world, GameObject* screen,
                                         CarousalAnimation& carousel,
                                         const std::string& backButtonName);

} // namespace LetterSceneKit
