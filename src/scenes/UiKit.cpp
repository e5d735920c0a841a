/*
 * Assembles interface elements, sized pictures and the sound manager out of engine components.
 * Elements are layered: Element and FullScreen make the rectangle, AddImage, AddLabel and
 * AddButton put components on it, and the larger helpers combine these. Pictures pass through one
 * chain, in which FittedPicture calls CanvasPicture and that calls SizedPicture, each turning its
 * own kind of size into a longer side and a pixel density. Icon and sound buttons first go through
 * FingerSized, so their pictures are painted for the enlarged size.
 */
#include "scenes/UiKit.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Assets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchSize.h"
#include "presentation/SoundList.h"
#include "presentation/SoundManager.h"
#include "presentation/SoundVolumeButtonScript.h"

namespace UiKit {

GameObject* Element(World& world, GameObject* parent, const std::string& name, Vector2 anchor,
                    Vector2 position, Vector2 size) {
    GameObject* o = world.CreateObject(name, parent);
    RectTransform& rect = RectTransform::Of(*o);
    // With both anchors on one point the rectangle does not stretch with its parent, so
    // `sizeDelta` below is the element's size itself.
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return o;
}

Image* AddPanel(World& world, GameObject* parent, const std::string& name, Vector2 size,
                Color fill) {
    constexpr float border = 12;
    GameObject* outer = Element(world, parent, name, center, {0, 0}, size);
    Image* frame = AddImage(outer, Color::Hex(0x3a86ff));
    GameObject* inner = FullScreen(world, outer, "fill");
    // The fill is stretched to its parent, so a negative delta shrinks it: 24 units less each way
    // leaves a 12 unit rim of the frame visible on every side. A 900x420 panel gets an 876x396
    // fill.
    RectTransform::Of(*inner).sizeDelta = {-2 * border, -2 * border};
    // The fill takes no touches; the frame behind it, which covers the whole panel, does.
    AddImage(inner, fill, nullptr, false);
    return frame;
}

GameObject* FullScreen(World& world, GameObject* parent, const std::string& name) {
    GameObject* o = world.CreateObject(name, parent);
    RectTransform::Of(*o).StretchToParent();
    return o;
}

Image* AddImage(GameObject* element, Color color, std::shared_ptr<Sprite> sprite,
                bool raycastTarget) {
    auto* image = element->AddComponent<Image>();
    image->color = color;
    image->sprite = std::move(sprite);
    // Asks the image's own member, because the parameter has been moved from by now. A flat colour
    // has no proportions to keep and fills its rectangle.
    image->preserveAspect = image->sprite != nullptr;
    image->raycastTarget = raycastTarget;
    return image;
}

Text* AddLabel(World& world, GameObject* parent, const std::string& name, const std::string& text,
               int fontSize, Color color) {
    GameObject* o = FullScreen(world, parent, name);
    auto* label = o->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = TextAnchor::MiddleCenter;
    // Text never catches the touch, so a label laid over a button does not block it.
    label->raycastTarget = false;
    return label;
}

Button* AddButton(GameObject* element, std::function<void()> onClick) {
    auto* button = element->AddComponent<Button>();
    button->onClick.AddListener(std::move(onClick));
    return button;
}

std::shared_ptr<Sprite> SizedPicture(const std::string& relativePath, float longerSide,
                                     float screenPixelsPerUnit, Vector2 pivot) {
    const Vector2 own = Assets::PictureSize(relativePath);
    // The floor of 1 keeps a picture without a size from causing a division by zero.
    const float ownSide = std::max({own.x, own.y, 1.0f});
    auto sprite = std::make_shared<Sprite>();
    // The last argument scales the picture's own pixels: 200x100 shown 2 units long at 108 pixels
    // a unit is loaded at 2 * 108 / 200 = 1.08, about 216 pixels wide.
    sprite->texture = Assets::LoadTexture(relativePath, longerSide * screenPixelsPerUnit / ownSide);
    const int side = std::max(sprite->texture->Width(), sprite->texture->Height());
    // Measured on the loaded texture rather than taken from the request, so the longer side comes
    // out at exactly `longerSide` units even if the texture's size was rounded. `longerSide` must
    // not be zero.
    sprite->pixelsPerUnit = static_cast<float>(side) / longerSide;
    sprite->pivot = pivot;
    return sprite;
}

std::shared_ptr<Sprite> OwnSizePicture(const std::string& relativePath, float screenPixelsPerUnit,
                                       Vector2 pivot) {
    constexpr float ownPixelsPerUnit = 100;
    const Vector2 own = Assets::PictureSize(relativePath);
    // A picture of 300x200 own pixels becomes 3 units long, whatever density it is painted at.
    return SizedPicture(relativePath, std::max(own.x, own.y) / ownPixelsPerUnit,
                        screenPixelsPerUnit, pivot);
}

std::shared_ptr<Sprite> CanvasPicture(const std::string& relativePath, float longerSide) {
    return SizedPicture(relativePath, longerSide,
                        Canvas::ScaleFactorFor(Canvas::defaultReference, Canvas::defaultMatch));
}

std::shared_ptr<Sprite> FittedPicture(const std::string& relativePath, Vector2 area) {
    const Vector2 own = Assets::PictureSize(relativePath);
    // The smaller ratio lets the whole picture fit: 200x100 in a 240x240 area gives min(1.2, 2.4)
    // = 1.2, so the longer side is 240 and the shorter 120.
    const float fit = own.x > 0 && own.y > 0 ? std::min(area.x / own.x, area.y / own.y) : 1;
    return CanvasPicture(relativePath, std::max(own.x, own.y) * fit);
}

Image* AddPicture(World& world, GameObject* parent, const std::string& name,
                  const std::string& relativePath, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* o = Element(world, parent, name, anchor, position, size);
    return AddImage(o, Color(1, 1, 1), FittedPicture(relativePath, size), false);
}

Text* AddText(World& world, GameObject* parent, const std::string& name, const std::string& text,
              Vector2 anchor, Vector2 position, Vector2 size, int fontSize, Color color) {
    // The area carries the place and size, and the label inside it fills it; the plain `name`
    // therefore belongs to the text object, not to the area.
    GameObject* area = Element(world, parent, name + "Area", anchor, position, size);
    return AddLabel(world, area, name, text, fontSize, color);
}

TouchPlace FingerSized(Vector2 anchor, Vector2 position, Vector2 size, float cm) {
    const float shorter = std::min(size.x, size.y);
    // Growth is the ratio of the enlarged shorter side to the designed one and applies to both
    // sides, so proportions stay. If the shorter side is zero there is nothing to scale, and it is
    // 1.
    const float growth = shorter > 0 ? TouchSize::CanvasUnits(shorter, cm) / shorter : 1;
    // A button at an edge moves out from that edge as it grows, so that it
    // stays on the screen and its neighbours along the edge keep their gaps.
    const auto fromEdge = [growth](float anchor, float at) {
        // Each axis is judged alone. With growth 1.25, a 240 unit square at (-170, -150) from the
        // top right becomes 300 units at (-212.5, -187.5); anchored at the bottom middle, only its
        // y would move.
        return anchor == 0 || anchor == 1 ? at * growth : at;
    };
    return {{fromEdge(anchor.x, position.x), fromEdge(anchor.y, position.y)}, size * growth};
}

Button* AddIconButton(World& world, GameObject* parent, const std::string& name,
                      const std::string& art, Vector2 anchor, Vector2 position, Vector2 size,
                      std::function<void()> onClick) {
    const TouchPlace place = FingerSized(anchor, position, size);
    // The parameters are overwritten so that the element and its picture both use the enlarged
    // values; the designed ones must not be used past this point.
    position = place.position;
    size = place.size;
    GameObject* button = Element(world, parent, name, anchor, position, size);
    AddImage(button, Color(1, 1, 1), FittedPicture(art, size));
    return AddButton(button, std::move(onClick));
}

SoundManager* AddSoundManager(World& world) {
    GameObject* holder = world.CreateObject("SoundManager");
    // Each player is an AudioSource on a child object of its own under the holder.
    const auto player = [&](const char* name) {
        return world.CreateObject(name, holder)->AddComponent<AudioSource>();
    };
    AudioSource* effects = player("audioSource");
    AudioSource* music = player("backgroundAudio");
    AudioSource* clap = player("clapAudioSource");
    AudioSource* cue = player("cueAudioSource");
    auto* sound = holder->AddComponent<SoundManager>();
    sound->soundList = SoundList::Load("data/sounds.json");
    sound->audioSource = effects;
    sound->backgroundAudio = music;
    sound->clapAudioSource = clap;
    sound->cueAudioSource = cue;
    return sound;
}

SoundVolumeButtonScript* AddSoundButton(World& world, GameObject* canvas, Vector2 position,
                                        float side) {
    const TouchPlace place = FingerSized(topRight, position, {side, side});
    // The button is square and both sides grow alike, so one side serves for both pictures.
    const float size = place.size.x;
    GameObject* button =
        Element(world, canvas, "soundButton", topRight, place.position, place.size);
    auto* script = button->AddComponent<SoundVolumeButtonScript>();
    script->fullSoundImage = CanvasPicture("art/ui/sound_on.svg", size);
    script->noSoundImage = CanvasPicture("art/ui/sound_off.svg", size);
    // The full sound picture must be loaded before this, as it is also the first one shown. The
    // script keeps the image as well as both pictures, which gives it what it needs to swap them.
    script->soundButtonImage = AddImage(button, Color(1, 1, 1), script->fullSoundImage);
    AddButton(button, [script] { script->OnSoundStatusChange(); });
    return script;
}

} // namespace UiKit
