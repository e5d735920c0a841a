#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

class GameObject;
class ParticleSystem;

// The game's answer at the very moment a child acts: a right answer sparkles
// where it happened and plays the bright RightCue, a wrong one puffs grey
// there and plays the soft WrongCue "boing". Both come on top of the praise
// or regret each game gives in its own time. Right answers in a row are
// counted, and every `cheerAfter`-th one is followed by an encouragement
// once the speech player is free. Every game scene has one, reached through
// instance.
class AnswerFeedback : public Component {
  public:
    static inline AnswerFeedback* instance = nullptr;

    ParticleSystem* rightSparkles = nullptr;
    ParticleSystem* wrongPuffs = nullptr;
    // How a wrong answer's broken picture is tinted: the right ones keep
    // their colours, so the two never look alike.
    Color fadedTint{0.62f, 0.62f, 0.66f, 1};
    int cheerAfter = 3;      // right answers in a row before an encouragement
    float cheerDelay = 2.2f; // seconds after that answer, so the praise is said first
    float cheerPatience = 3; // seconds more it waits for the speech player to be free

    // `where` is a world position.
    void Right(Vector3 where);
    void Wrong(Vector3 where);
    // Sparkles alone, without a sound: a right pair leaving the table.
    void Sparkle(Vector3 where) const;
    // Tints the picture of `object` (its SpriteRenderer) with fadedTint, so
    // that it breaks into grey pieces.
    void Fade(GameObject& object) const;
    // Says the name of letter `letter` again, the letter being looked for,
    // `after` seconds from now and once the speech player is free, so it
    // follows the regret instead of cutting it off. A newer call replaces a
    // pending one; so does a right answer, and Forget.
    void RepeatLetter(int letter, float after);
    void Forget();
    // Right answers since the last wrong one.
    int Streak() const { return streak; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    Routine Cheer();
    Routine Repeat(int letter, float after);
    // Waits until the speech player is free, for at most `patience` seconds.
    static Routine WhenQuiet(float patience);
    static bool Speaking();
    static void Burst(ParticleSystem* effect, Vector3 where);

    int streak = 0;
    RoutineHandle repeat;
};
