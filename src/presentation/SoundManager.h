#pragma once
#include <memory>
#include <optional>

#include "core/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class AudioClip;
class AudioSource;
class ParticleSystem;
class SoundList;

// Plays the game's recorded sound: music, prompts, praise, letter names,
// letter songs, the clap and the celebration effect. Callers name a sound
// kind and the manager picks the clip. Three players sound independently
// (speech over music, a clap over speech); on one player a new sound cuts
// off the one playing.
//
// The music sits well under the voices, and while the speech player plays
// the music is held about 10 dB further down: it falls in a tenth of a
// second and comes back over 0.4 s once the speech has ended. The hold is a
// gain of its own on the music player, apart from the volume each track
// asks for.
//
// Short cues (the answer cues, the button touch, a card's turn, the ding)
// have a fourth player of their own, so that they never cut off speech and
// speech never cuts them off. While a manager lives, every button click
// plays the Button group there.
//
// Every scene has one, reached through Instance. When it wakes it starts a
// random background track, so the three players must be live by then: the
// scene adds them before the manager.
class SoundManager : public Component {
  public:
    static inline SoundManager* Instance = nullptr;

    std::shared_ptr<const SoundList> soundList;
    AudioSource* audioSource = nullptr;     // effects and speech
    AudioSource* backgroundAudio = nullptr; // music
    AudioSource* clapAudioSource = nullptr; // the clap
    AudioSource* cueAudioSource = nullptr;  // short cues
    ParticleSystem* particle = nullptr;     // the celebration; may be absent

    // A random clip of the group on the effects player at full volume.
    void MakeSound(SoundTypeList index);
    // The name of letter `index` (0 = A ... 25 = Z) on the effects player.
    void MakeAlphabetSound(int index);
    // A random letter song on the effects player, not looping.
    void PlayLetterSong();
    // A random background track at volume 0.45, looping.
    void PlayBackground();
    // A random main-menu track at volume 0.45; looping stays as it was.
    void PlayMainMenu();
    void StopBackGround();
    // A random button tone at volume 0.1 on the effects player.
    void ButtonTone();
    void StopSound();
    // A random clip of the group on the cue player: full volume for the
    // answer cues, softer for the button touch and the card turn.
    void PlayCue(SoundTypeList index);
    // The first clap clip on the clap player.
    void PlayClapAudio();
    // The spoken name of a belt on the effects player.
    void PlayBeltNameSound(std::shared_ptr<AudioClip> audio);
    // Starts the celebration and, 2 s later, a Win clip (even if the
    // celebration was stopped in between).
    void PlayParticle();
    void StopParticle();
    // A clap now and a GoodJob clip 1 s later.
    void SayGoodJobAfter1Sec();

    // The volumes a parent chose, 0 to 1: the music's, and the voices' and
    // effects' (on the effects, clap and cue players), over what each sound asks.
    void SetVolumes(float music, float voice);

    // The effects and speech player is playing.
    bool Speaking() const;
    // How far the music is held down under speech now, in dB (0 or less).
    float MusicDuckDb() const { return duckDb; }

  protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    // A random clip of group `index` on the effects player at full volume.
    void PlaySound(int index);
    // The clip of group `index` at `position`, or a random one without a
    // position; nullptr (with one log line) when there is none.
    std::shared_ptr<AudioClip> Pick(int index, std::optional<int> position = {}) const;
    // Cuts off what `player` is playing and plays `clip` at `volume`.
    void Play(AudioSource* player, std::shared_ptr<AudioClip> clip, float volume);

    Routine WinAfterParticle();
    Routine GoodJobAfterClap();

    float duckDb = 0;
    float musicShare = 1; // the music's volume a parent chose
};
