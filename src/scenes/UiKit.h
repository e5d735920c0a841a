#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/DataFile.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/ui/TouchSize.h"

class Button;
class GameObject;
class Image;
class SoundManager;
class SoundVolumeButtonScript;
class Text;
class World;

// Small helpers for scene builders: interface elements laid out in canvas
// units of the 1920x1080 reference canvas, pictures of the game's art, and
// the sound manager every scene carries.
namespace UiKit {

// Anchor points of a parent's rectangle, and the colours the layouts share.
constexpr Vector2 center{0.5f, 0.5f};
constexpr Vector2 topLeft{0, 1};
constexpr Vector2 topRight{1, 1};
constexpr Vector2 bottom{0.5f, 0};
constexpr Vector2 bottomLeft{0, 0};
constexpr Vector2 bottomRight{1, 0};
constexpr Color clear{1, 1, 1, 0};
constexpr Color ink = Color::Hex(0x2b2d42); // the outline colour of the pictures

// An element anchored at `anchor` of its parent (0..1 both ways), its centre
// `position` away from it, `size` big.
GameObject* Element(World& world, GameObject* parent, const std::string& name, Vector2 anchor,
                    Vector2 position, Vector2 size);
// An element covering its parent exactly.
GameObject* FullScreen(World& world, GameObject* parent, const std::string& name);
// An image on an element; a null sprite draws a flat colour.
Image* AddImage(GameObject* element, Color color, std::shared_ptr<Sprite> sprite = nullptr,
                bool raycastTarget = true);
// A text filling its parent, centred.
Text* AddLabel(World& world, GameObject* parent, const std::string& name, const std::string& text,
               int fontSize, Color color);
// A button with an image; its click calls `onClick`.
Button* AddButton(GameObject* element, std::function<void()> onClick);

// A flat panel with a border, `size` big, centred in its parent; returns
// the border, which holds everything put on the panel.
Image* AddPanel(World& world, GameObject* parent, const std::string& name, Vector2 size,
                Color fill);
// A picture of the game's art (a path under assets/) rasterised at the size
// it is drawn at, so that it is sharp and cheap to draw: its longer side is
// `longerSide` units, shown at `screenPixelsPerUnit` pixels a unit on this
// screen.
std::shared_ptr<Sprite> SizedPicture(const std::string& relativePath, float longerSide,
                                     float screenPixelsPerUnit, Vector2 pivot = center);
// The same for a sprite the size Assets::LoadSprite gives it: 100 of the
// picture's own pixels a unit.
std::shared_ptr<Sprite> OwnSizePicture(const std::string& relativePath, float screenPixelsPerUnit,
                                       Vector2 pivot = center);
// The same for the interface: `longerSide` units of a canvas of the default
// reference resolution.
std::shared_ptr<Sprite> CanvasPicture(const std::string& relativePath, float longerSide);
// The same for a picture shown in its proportions in an element `area`
// canvas units big.
std::shared_ptr<Sprite> FittedPicture(const std::string& relativePath, Vector2 area);
// An element showing a picture in its proportions; it takes no touches.
Image* AddPicture(World& world, GameObject* parent, const std::string& name,
                  const std::string& relativePath, Vector2 anchor, Vector2 position, Vector2 size);
// A text element `size` big at `position` from `anchor` of its parent.
Text* AddText(World& world, GameObject* parent, const std::string& name, const std::string& text,
              Vector2 anchor, Vector2 position, Vector2 size, int fontSize, Color color);

// Sets how far a pulsing component (a button's wiggle, a part of the train
// breathing) swells, from the member `name` of the scene tuning's
// "scaleFactor" object.
template <class Pulsing> void Pulse(const DataField& tuning, const char* name, Pulsing* pulsing) {
    pulsing->scaleFactor = tuning["scaleFactor"][name].Number(0, 1, pulsing->scaleFactor);
}

// Where a button designed at `position` and `size` goes on this screen: on a
// dense small screen it grows until its shorter side is `cm` (TouchSize), and
// a button at an edge of its parent moves out from that edge with it.
struct TouchPlace {
    Vector2 position, size;
};
TouchPlace FingerSized(Vector2 anchor, Vector2 position, Vector2 size, float cm = TouchSize::aimCm);

// A button that is a picture: `art` drawn at the button's size, `onClick`
// called when it is pressed; finger-sized as FingerSized says.
Button* AddIconButton(World& world, GameObject* parent, const std::string& name,
                      const std::string& art, Vector2 anchor, Vector2 position, Vector2 size,
                      std::function<void()> onClick);

// The scene's sound manager on an object of its own, with its three players
// and the game's sound list. Add it before anything that plays a sound when
// it wakes.
SoundManager* AddSoundManager(World& world);
// The square button "soundButton" that turns the sound on and off and shows
// which it is, `side` canvas units big, its centre `position` from the top
// right corner of `canvas`; finger-sized as FingerSized says.
SoundVolumeButtonScript* AddSoundButton(World& world, GameObject* canvas, Vector2 position,
                                        float side);

} // namespace UiKit
