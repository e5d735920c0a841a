/*
 * Sends typed text and editing keys to the focused field, and drops them when no field has focus.
 */
#include "engine/platform/sdl/SdlTextInput.h"

#include <SDL.h>

#include "engine/ui/InputField.h"

void KeepTextInputInStep() {
    const bool wanted = InputField::Focused() != nullptr;
    // SDL is called only when its state differs from the focus.
    if (wanted && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!wanted && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

void FeedTextEvent(const SDL_Event& event) {
    InputField* field = InputField::Focused();
    if (!field) return;
    if (event.type == SDL_TEXTINPUT) {
        field->AppendText(event.text.text);
    } else if (event.type == SDL_KEYDOWN) {
        const SDL_Keycode key = event.key.keysym.sym;
        // Key repeats are not filtered here, so holding backspace keeps deleting.
        if (key == SDLK_BACKSPACE)
            field->Backspace();
        else if (key == SDLK_RETURN || key == SDLK_KP_ENTER)
            field->DeactivateInputField();
    }
}
