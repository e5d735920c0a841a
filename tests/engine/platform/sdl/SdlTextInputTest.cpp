/*
 * Checks that typed text and editing keys reach the input field that has focus and no other place,
 * by feeding hand-made SDL events and reading the field's text.
 */
#include "engine/platform/sdl/SdlTextInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/World.h"
#include "engine/ui/InputField.h"

namespace {

SDL_Event Typed(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Copies one byte less than the buffer holds; the zeroed event supplies the final null, and
    // longer text is cut.
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    return e;
}

SDL_Event Key(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

TEST(SdlTextInput, TypingReachesOnlyTheFocusedField) {
    World world;
    auto* field = world.CreateObject("name")->AddComponent<InputField>();
    FeedTextEvent(Typed("x"));
    EXPECT_EQ(field->text, "") << "no field has focus";

    field->ActivateInputField();
    FeedTextEvent(Typed("Mi"));
    FeedTextEvent(Typed("aa"));
    FeedTextEvent(Key(SDLK_BACKSPACE));
    EXPECT_EQ(field->text, "Mia");
    FeedTextEvent(Key(SDLK_RETURN));
    EXPECT_EQ(InputField::Focused(), nullptr) << "return ends the editing";
    FeedTextEvent(Typed("!"));
    EXPECT_EQ(field->text, "Mia");
}

} // namespace
