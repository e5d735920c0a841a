#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "core/Enumerations.h"
#include "core/GameSubscriptionStatus.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class AudioClip;
class Material;
class ParticleSystem;
class SkeletonView;
class Texture;
class TextureChange;

// The child's avatar in the main menu and the reading and writing scenes: it
// plays the avatar's reactions by kind, returns each to idle after its time,
// glides the chosen avatar to the middle, runs the belt ceremony on the big
// avatar, and answers whether a letter is unlocked for the letter carousel.
//
// A kind is played in two steps, the table's idle name and then the kind's
// name, so that asking for the animation already playing starts it again.
// Put it on an object of its own: hiding an avatar must not stop its routines.
class CharacterAnimationHandler : public Component {
  public:
    static inline CharacterAnimationHandler* instance = nullptr;

    // The avatars of the scene; in the main menu 0 is the girl and 1 the boy.
    std::vector<SkeletonView*> skeletonAnimations;
    // The big avatar of the belt ceremony, grown to ceremonyScale times its size.
    SkeletonView* UIAnimation = nullptr;
    static constexpr float ceremonyScale = 3;
    // Ceremony effects; 0, 1 and 2 are played.
    std::vector<ParticleSystem*> UIAnimationPartilces;
    TextureChange* textureChange = nullptr;
    GameSubscriptionStatus* gameSubscription = &GameSubscriptionStatus::Shared();
    // The avatar's own burst at a level's end.
    ParticleSystem* characterParticles = nullptr;

    // The name table for a gender and progress number: the girl's for GIRL,
    // else the boy's; with the medal from progress 6 on.
    static const Constants::AnimationTable& AnimationTableFor(Gender gender, int progress);

    // Chooses the table for the record's gender and progress number `index`.
    void SetAnimationStringArray(int index);
    // On avatar `index` (modulo their number): the kind, then idle after its wait.
    void PlayAnimation(CharacterAnimationPosition animationString, int index);
    // The same with a literal name, and no return to idle.
    void PlayAnimation(const std::string& animationName, int index);
    // Shows or hides avatar `index`, then plays idle on it.
    void AnimationStateChanger(int index, bool status);
    // Hides avatar 0 and the big avatar and stops the ceremony effects.
    void DisableCharacter();
    // Restarts the avatar's burst.
    void PlayParticle();
    void UIParticlesStatus(int index, bool status);
    void UIParticlesAllStatus(bool status);
    // On the big avatar: "idle", then the kind's name from the table in force.
    void SetUIAnimation(CharacterAnimationPosition animationString);
    // Starts the belt ceremony; the big avatar then stays until
    // FadeOutCharacterAnimation.
    void OnBeltLevelChange(std::shared_ptr<Material> characterMaterial,
                           std::shared_ptr<Texture> textureImage, const std::string& beltName,
                           std::shared_ptr<AudioClip> audio);
    void FadeOutCharacterAnimation() { fadeOutBool = false; }
    // Hides avatar `otherIndex` and glides avatar `index` to the middle in 1.5 s.
    void OnAvatarSelect(int index, int otherIndex);
    // Whether letter `index` (modulo 26) is below the counter of its kind.
    bool CheckLetterUnlockStatus(int index, bool writingLevel, bool smallAlphabet) const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    SkeletonView& Avatar(int index) const;
    Routine ReturnToIdle(int index, float seconds);
    Routine ScaleCharacterAnimation(float start, float end, float time);
    Routine FadeInCharacterAnimation(std::shared_ptr<Material> characterMaterial,
                                     std::shared_ptr<Texture> textureImage, std::string beltName,
                                     std::shared_ptr<AudioClip> audio);

    const Constants::AnimationTable* characterAnimationArray = &Constants::boycharacterAnimations;
    bool fadeOutBool = false;
    // Seconds after which each kind returns to idle.
    const std::array<float, 10> idealWaitTimeArray = {0.84f, 1.74f, 1.14f, 1.0f, 0.0f,
                                                      1.0f,  0.8f,  0.8f,  0.8f, 1.0f};
};
