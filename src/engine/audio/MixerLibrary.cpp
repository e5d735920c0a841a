/*
 * Looks up SDL_mixer's functions by name in the shared library at run time and keeps them in one
 * table, which the audio code calls through.
 */
#include "engine/audio/MixerLibrary.h"

#include "engine/core/RuntimeLibrary.h"

namespace {

const MixerLibrary* Load() {
    // The soname SDL_mixer keeps through its 2.x releases; Mix_LoadWAV and
    // Mix_PlayChannel are functions of their own from 2.6 on.
    RuntimeLibrary library("libSDL2_mixer-2.0.so.0", "The sound library");
    // Static, because callers go on using the pointer to it after Load returns.
    static MixerLibrary mixer{};
    library.Find(mixer.init, "Mix_Init");
    library.Find(mixer.quit, "Mix_Quit");
    library.Find(mixer.openAudioDevice, "Mix_OpenAudioDevice");
    library.Find(mixer.closeAudio, "Mix_CloseAudio");
    library.Find(mixer.allocateChannels, "Mix_AllocateChannels");
    library.Find(mixer.loadWav, "Mix_LoadWAV");
    library.Find(mixer.loadMus, "Mix_LoadMUS");
    library.Find(mixer.freeChunk, "Mix_FreeChunk");
    library.Find(mixer.freeMusic, "Mix_FreeMusic");
    library.Find(mixer.playChannel, "Mix_PlayChannel");
    library.Find(mixer.playMusic, "Mix_PlayMusic");
    library.Find(mixer.haltChannel, "Mix_HaltChannel");
    library.Find(mixer.haltMusic, "Mix_HaltMusic");
    library.Find(mixer.playing, "Mix_Playing");
    library.Find(mixer.playingMusic, "Mix_PlayingMusic");
    library.Find(mixer.volume, "Mix_Volume");
    library.Find(mixer.volumeMusic, "Mix_VolumeMusic");
    library.Find(mixer.pause, "Mix_Pause");
    library.Find(mixer.resume, "Mix_Resume");
    library.Find(mixer.pauseMusic, "Mix_PauseMusic");
    library.Find(mixer.resumeMusic, "Mix_ResumeMusic");
    // A table with a gap is not handed out, so callers need not test single pointers.
    return library.Complete() ? &mixer : nullptr;
}

} // namespace

const MixerLibrary* MixerLibrary::Get() {
    // Load runs once, on the first call; a null result is kept as well, so a failed load is not
    // tried again.
    static const MixerLibrary* mixer = Load();
    return mixer;
}
