#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Math.h"

class Animator;
class Button;
class Camera;
class CarousalAnimation;
class DataField;
class GameObject;
class Image;
class World;
struct Sprite;

// What the reading and the writing scenes share: the camera, world pictures
// sharp on this screen, the sound manager with its confetti, the avatar,
// the background and the play button's shake.
namespace LetterSceneKit {

constexpr float cameraSize = 5; // half the height of the world shown
// Buttons are at least 240 canvas units (a fifth of the screen's height):
// about 1.5 cm on a small phone.
constexpr float buttonSize = 240;
constexpr Vector2 square{buttonSize, buttonSize};

// Drawing orders of the world shared by both scenes. The carousel draws at 10 and 11.
constexpr int backgroundOrder = -100;
constexpr int avatarOrder = -10;
constexpr int celebrationOrder = 40;

// Half the width of the world shown on this screen.
float ViewHalfWidth();
// A picture for the world, sharp on this screen: `longerSide` world units for
// its longer side.
std::shared_ptr<Sprite> WorldPicture(const std::string& path, float longerSide,
                                     Vector2 pivot = {0.5f, 0.5f});

// The main camera, the event system and the store facade.
Camera* BuildCamera(World& world);
// The sound manager with the celebration's confetti ("celebration" of the
// scene's effect settings), which it plays.
void BuildSound(World& world, const DataField& effects);
// The avatar on the grass at the lower left, in the belt the child has
// earned, with its burst ("characterParticles"), and the avatar handler.
void BuildAvatar(World& world, const DataField& effects);
// `picture` stretched over the whole view.
void BuildBackground(World& world, const std::string& picture);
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
