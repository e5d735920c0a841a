#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"

class BackButton;
class Button;
class Camera;
class DataField;
class GameObject;
class Material;
class SkeletonData;
class World;
struct Sprite;

// What every scene builds alike: the camera with the event system and the
// store facade, the input manager, the sound manager with its confetti, the
// background, the avatar's belt and the back button; and the sizes, drawing
// orders and data files they share.
namespace SceneKit {

constexpr float cameraSize = 5; // half the height of the world shown
// Buttons are at least 240 canvas units (a fifth of the screen's height):
// about 1.5 cm on a small phone.
constexpr float buttonSize = 240;
constexpr Vector2 square{buttonSize, buttonSize};
// The back button's centre, from the top-left corner of its screen.
constexpr Vector2 backButtonPlace{170, -150};

// Drawing orders of the world that several scenes share.
constexpr int backgroundOrder = -100;
constexpr int avatarOrder = -10;
constexpr int celebrationOrder = 40;

// The data files several scenes read.
inline constexpr const char* effectsFile = "data/effects.json";
inline constexpr const char* beltsFile = "data/belts.json";

// Screen pixels a world unit on this screen.
float ScreenPixelsPerUnit();
// Half the width of the world shown on this screen.
float ViewHalfWidth();
// A picture for the world, sharp on this screen: `longerSide` world units for
// its longer side.
std::shared_ptr<Sprite> WorldPicture(const std::string& path, float longerSide,
                                     Vector2 pivot = {0.5f, 0.5f});

// The main camera, `size` world units half high, the store facade and the
// event system. With `inputManager` the input manager comes before the event
// system, so that it reads the pointer before the interface and the scene's
// components use it.
Camera* BuildBasics(World& world, bool inputManager, float size = cameraSize);
// The sound manager with the celebration's confetti, which it plays;
// `celebration` describes the confetti.
void BuildSound(World& world, const DataField& celebration);
// `picture` stretched over the whole view, kept so when the screen changes.
void BuildBackground(World& world, const std::string& picture);

// The avatar's costume in the belt the child has earned, and its skeleton
// with pictures painted for `screenPixelsPerUnit` screen pixels a unit.
std::shared_ptr<Material> DressedMaterial();
std::shared_ptr<const SkeletonData> AvatarSkeleton(float screenPixelsPerUnit);

// The back arrow `name` in the top-left corner of `parent`, `size` canvas
// units big at `place`; Escape presses it too.
Button* AddBackButton(World& world, GameObject* parent, const std::string& name,
                      std::function<void()> onClick, Vector2 place = backButtonPlace,
                      float size = buttonSize);
// The same back to the main menu, through the button's `BackButton`.
BackButton* AddBackToMenuButton(World& world, GameObject* parent, const std::string& name);

} // namespace SceneKit
