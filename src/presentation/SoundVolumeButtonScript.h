#pragma once
#include <memory>

#include "engine/core/Component.h"

class Image;
struct Sprite;

// The sound on/off button, pressed by a tap or the M key. It flips the sound
// flag of ModuleHandler (kept in the store) and, every frame, shows the flag
// and puts it on the music: muted while off, and while on at the volume its
// track was started with. Speech, effects and the clap are never silenced
// by it.
class SoundVolumeButtonScript : public Component {
  public:
    Image* soundButtonImage = nullptr;
    std::shared_ptr<Sprite> noSoundImage;   // shown while the sound is off
    std::shared_ptr<Sprite> fullSoundImage; // shown while the sound is on

    // Bound to the button's click.
    void OnSoundStatusChange();

  protected:
    void Update() override;

  private:
    const std::shared_ptr<Sprite>& WantedImage() const;
};
