#pragma once

union SDL_Event;

// Typing into the focused interface text field: SDL's text input (and a
// touch keyboard, where there is one) is on exactly while a field has focus.
// Call KeepTextInputInStep once a frame, and FeedTextEvent with every event.
void KeepTextInputInStep();
void FeedTextEvent(const SDL_Event& event);
