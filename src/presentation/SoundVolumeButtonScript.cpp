/*
 * Flips the shared sound flag on a click or the M key, and in every frame copies it to the music
 * player's mute and the button's picture. Because of this copying, a new SoundManager or a flag
 * changed elsewhere is followed at the next Update.
 */
#include "presentation/SoundVolumeButtonScript.h"

#include "core/ModuleHandler.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "presentation/SoundManager.h"

void SoundVolumeButtonScript::OnSoundStatusChange() {
    ModuleHandler::SoundModule(!ModuleHandler::SoundModule());
    // Changes the picture with the press itself, without waiting for the next Update.
    soundButtonImage->sprite = WantedImage();
}

void SoundVolumeButtonScript::Update() {
    // M on the keyboard presses the button, except while a text is typed.
    if (Input::GetKeyDown("m") && !InputField::Focused()) {
        Input::ConsumeKey("m");
        OnSoundStatusChange();
    }
    SoundManager* sound = SoundManager::Instance;
    if (sound && sound->backgroundAudio)
        sound->backgroundAudio->SetMute(!ModuleHandler::SoundModule());
    soundButtonImage->sprite = WantedImage();
}

const std::shared_ptr<Sprite>& SoundVolumeButtonScript::WantedImage() const {
    return ModuleHandler::SoundModule() ? fullSoundImage : noSoundImage;
}
