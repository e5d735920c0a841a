#include "engine/audio/MixerLibrary.h"

#include <dlfcn.h>

#include <string>
#include <type_traits>

#include "engine/core/Log.h"

namespace {

// The calls of the library at `handle`; false when one is missing.
bool Find(void* handle, MixerLibrary& mixer) {
    bool found = true;
    const auto find = [&](auto& call, const char* name) {
        call = reinterpret_cast<std::remove_reference_t<decltype(call)>>(dlsym(handle, name));
        found = found && call;
    };
    find(mixer.init, "Mix_Init");
    find(mixer.quit, "Mix_Quit");
    find(mixer.openAudioDevice, "Mix_OpenAudioDevice");
    find(mixer.closeAudio, "Mix_CloseAudio");
    find(mixer.allocateChannels, "Mix_AllocateChannels");
    find(mixer.loadWav, "Mix_LoadWAV");
    find(mixer.loadMus, "Mix_LoadMUS");
    find(mixer.freeChunk, "Mix_FreeChunk");
    find(mixer.freeMusic, "Mix_FreeMusic");
    find(mixer.playChannel, "Mix_PlayChannel");
    find(mixer.playMusic, "Mix_PlayMusic");
    find(mixer.haltChannel, "Mix_HaltChannel");
    find(mixer.haltMusic, "Mix_HaltMusic");
    find(mixer.playing, "Mix_Playing");
    find(mixer.playingMusic, "Mix_PlayingMusic");
    find(mixer.volume, "Mix_Volume");
    find(mixer.volumeMusic, "Mix_VolumeMusic");
    return found;
}

const MixerLibrary* Load() {
    // The soname SDL_mixer keeps through its 2.x releases; Mix_LoadWAV and
    // Mix_PlayChannel are functions of their own from 2.6 on.
    const std::string soname = "libSDL2_mixer-2.0.so.0";
    void* handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
    static MixerLibrary mixer{};
    if (!handle || !Find(handle, mixer)) {
        const char* why = dlerror();
        Log::Warn("The sound library " + soname + " cannot be loaded" +
                  (why ? std::string(": ") + why : std::string()));
        return nullptr;
    }
    return &mixer;
}

} // namespace

const MixerLibrary* MixerLibrary::Get() {
    static const MixerLibrary* mixer = Load();
    return mixer;
}
