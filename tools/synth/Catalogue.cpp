/*
 * Pairs each output path and sound group with a function that renders the sound at a given rate.
 * Building the list renders nothing; the work happens when a caller invokes an entry's make.
 */
#include "synth/Catalogue.h"

#include "synth/Effects.h"
#include "synth/Loudness.h"
#include "synth/Tunes.h"

namespace synth {
namespace {

// Music sits a little under the voices, which are at -18 dB RMS.
std::function<Sound(int)> Loop(Tune (*tune)(int)) {
    return [tune](int rate) {
        Sound sound = RenderLoop(tune(rate), rate);
        // Levelled after rendering, so the tails wrapped round to the start count towards both RMS
        // and peak.
        SetLoudness(sound, -20, -1);
        return sound;
    };
}

std::vector<MadeSound> MakeCatalogue() {
    std::vector<MadeSound> sounds = {
        {"sounds/music/background_1.wav", "Background", Loop(tunes::BackgroundOne)},
        {"sounds/music/background_2.wav", "Background", Loop(tunes::BackgroundTwo)},
        {"sounds/effects/win_1.wav", "Win", effects::WinFanfare},
        {"sounds/effects/win_2.wav", "Win", effects::WinSparkle},
        {"sounds/music/mainmenu.wav", "MainMenu", Loop(tunes::MainMenu)},
        {"sounds/effects/button.wav", "Button", effects::Button},
        {"sounds/effects/card_turn.wav", "CardTurn", effects::CardTurn},
        {"sounds/effects/ding.wav", "DingSound", effects::Ding},
        {"sounds/effects/clap.wav", "Clap", effects::Clap},
        {"sounds/effects/wrong_cue.wav", "WrongCue", effects::WrongBoing},
        {"sounds/effects/right_cue.wav", "RightCue", effects::RightSparkle},
    };
    // Files count from 1 but steps from 0: step 0 becomes chime_1.wav, step 7 chime_8.wav. A step
    // above 7 would throw only when rendered.
    for (int step = 0; step < 8; ++step)
        sounds.push_back({"sounds/effects/chime_" + std::to_string(step + 1) + ".wav",
                          "WritingChimes",
                          [step](int rate) { return effects::Chime(rate, step); }});
    return sounds;
}

} // namespace

const std::vector<MadeSound>& Catalogue() {
    // Built on the first call; the returned reference stays valid afterwards.
    static const std::vector<MadeSound> sounds = MakeCatalogue();
    return sounds;
}

} // namespace synth
