#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataFile.h"

class BackButton;
class Button;
class Camera;
class GameObject;
class Image;
class Material;
class SkeletonData;
class Text;
class World;

// What the two card scenes build alike: the camera, the input manager, the
// sound manager with the celebration's confetti, the background and the
// letter tables of the dealer.
namespace CardSceneKit {

constexpr float cameraSize = 5; // half the height of the world shown

// The camera, the store facade, the input manager and the event system.
Camera* BuildBasics(World& world);
// The sound manager; `celebration` describes the confetti it plays.
void BuildSound(World& world, const DataField& celebration);
void BuildBackground(World& world);
// The avatar's costume in the belt the child has earned, and its skeleton
// with pictures painted for `screenPixelsPerUnit` screen pixels a unit.
std::shared_ptr<Material> DressedMaterial();
std::shared_ptr<const SkeletonData> AvatarSkeleton(float screenPixelsPerUnit);
// The 26 letters from `first` on, one string each.
std::vector<std::string> Letters(char first);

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

} // namespace CardSceneKit
