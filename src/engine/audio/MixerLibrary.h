#pragma once
#include <SDL_mixer.h>

// The SDL_mixer calls the audio makes, found in the library when the sound
// device opens (once the first picture is shown) rather than when the
// program starts: SDL_mixer brings some twenty libraries of its own
// (decoders for MIDI, MP3, FLAC and Opus and what they need), and loading
// them first would hold up the first picture.
struct MixerLibrary {
    decltype(&Mix_Init) init;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_OpenAudioDevice) openAudioDevice;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_LoadWAV) loadWav;
    decltype(&Mix_LoadMUS) loadMus;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_FreeMusic) freeMusic;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_PlayMusic) playMusic;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_HaltMusic) haltMusic;
    decltype(&Mix_Playing) playing;
    decltype(&Mix_PlayingMusic) playingMusic;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_VolumeMusic) volumeMusic;
    decltype(&Mix_Pause) pause;
    decltype(&Mix_Resume) resume;
    decltype(&Mix_PauseMusic) pauseMusic;
    decltype(&Mix_ResumeMusic) resumeMusic;

    // The library, loaded on the first call; null (with one logged line)
    // when it or one of its calls cannot be found.
    static const MixerLibrary* Get();
    // The library, for code that runs only while the sound device is open
    // (which opens only once Get gave the library).
    static const MixerLibrary& Calls() { return *Get(); }
};
