/*
 * Translates one SDL event into at most one Input call. Mouse and finger positions are both scaled
 * to screen pixels, with y still running down from the top, so they reach Input in the same units.
 * Mouse events that SDL makes from touches are dropped, since the finger events already report the
 * same touch.
 */
#include "engine/platform/sdl/SdlInput.h"

#include <SDL.h>

#include <cctype>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Screen.h"

namespace {

std::string LowerCaseKeyName(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    // tolower is undefined for most negative values, so each char goes through unsigned char
    // first.
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

bool IsRealLeftButton(const SDL_MouseButtonEvent& button) {
    return button.button == SDL_BUTTON_LEFT && button.which != SDL_TOUCH_MOUSEID;
}

} // namespace

void FeedInputEvent(const SDL_Event& event, Vector2 pixelsPerPoint) {
    // With 2 pixels per point a mouse at x 100 gives 200; a finger at 0.5 on a screen 1280 wide
    // gives 640.
    const auto mouseX = [&](int x) { return static_cast<float>(x) * pixelsPerPoint.x; };
    const auto mouseY = [&](int y) { return static_cast<float>(y) * pixelsPerPoint.y; };
    const auto fingerX = [](float x) { return x * static_cast<float>(Screen::width); };
    const auto fingerY = [](float y) { return y * static_cast<float>(Screen::height); };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (IsRealLeftButton(event.button))
            Input::PointerDown(Input::mouseId, mouseX(event.button.x), mouseY(event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (IsRealLeftButton(event.button))
            Input::PointerUp(Input::mouseId, mouseX(event.button.x), mouseY(event.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            Input::PointerMove(Input::mouseId, mouseX(event.motion.x), mouseY(event.motion.y));
        break;
    case SDL_FINGERDOWN:
        Input::PointerDown(event.tfinger.fingerId, fingerX(event.tfinger.x),
                           fingerY(event.tfinger.y));
        break;
    case SDL_FINGERMOTION:
        Input::PointerMove(event.tfinger.fingerId, fingerX(event.tfinger.x),
                           fingerY(event.tfinger.y));
        break;
    case SDL_FINGERUP:
        Input::PointerUp(event.tfinger.fingerId, fingerX(event.tfinger.x),
                         fingerY(event.tfinger.y));
        break;
    case SDL_KEYDOWN:
        // A held key sends repeated key-down events; only the first press counts.
        if (!event.key.repeat) {
            const std::string name = LowerCaseKeyName(event.key.keysym.sym);
            // SDL gives an empty name for a key it has no name for.
            if (!name.empty()) Input::KeyDown(name);
        }
        break;
    default:
        break;
    }
}
