/*
 * Turns kinds of animation into names and plays them on the scene's avatars, and runs the belt
 * ceremony as a coroutine. The names come from one table in force, characterAnimationArray, which
 * the small avatars and the big one share, so switching it changes what later requests play on
 * both. Awake picks that table from the shared record. OnBeltLevelChange starts the ceremony and
 * raises fadeOutBool, and the ceremony then holds its last pose until FadeOutCharacterAnimation
 * lowers the flag.
 */
#include "presentation/CharacterAnimationHandler.h"

#include "engine/anim/SkeletonView.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "presentation/SoundManager.h"
#include "presentation/TextureChange.h"

namespace {
// A kind as its slot in the name tables.
constexpr int Slot(CharacterAnimationPosition kind) {
    // The enumerator's value indexes both the name tables and idealWaitTimeArray, so a change in
    // the enumeration's order has to be made in those as well.
    return static_cast<int>(kind);
}
} // namespace

const Constants::AnimationTable& CharacterAnimationHandler::AnimationTableFor(Gender gender,
                                                                              int progress) {
    const bool medal = progress >= 6;
    if (gender == Gender::GIRL)
        return medal ? Constants::girlcharacterAnimationswithMedal
                     : Constants::girlcharacterAnimations;
    return medal ? Constants::boycharacterAnimationswithMedal : Constants::boycharacterAnimations;
}

void CharacterAnimationHandler::Awake() {
    instance = this;
    // Until this runs the table is the boy's without the medal, whatever the record says.
    SetAnimationStringArray(gameSubscription->LevelList);
}

void CharacterAnimationHandler::OnDestroy() {
    // If another handler has woken since, the pointer is already its own and must stay.
    if (instance == this) instance = nullptr;
}

void CharacterAnimationHandler::SetAnimationStringArray(int index) {
    characterAnimationArray = &AnimationTableFor(gameSubscription->gender, index);
}

SkeletonView& CharacterAnimationHandler::Avatar(int index) const {
    // With two avatars, index 3 gives avatar 1. The list must hold at least one avatar, because
    // the remainder by a size of 0 is undefined.
    return *skeletonAnimations[index % skeletonAnimations.size()];
}

void CharacterAnimationHandler::PlayAnimation(CharacterAnimationPosition animationString,
                                              int index) {
    PlayAnimation((*characterAnimationArray)[Slot(animationString)], index);
    StartRoutine(ReturnToIdle(index, idealWaitTimeArray[Slot(animationString)]));
}

void CharacterAnimationHandler::PlayAnimation(const std::string& animationName, int index) {
    SkeletonView& avatar = Avatar(index);
    avatar.SetAnimationName((*characterAnimationArray)[Slot(CharacterAnimationPosition::Idle)]);
    avatar.SetAnimationName(animationName);
}

// Never cancelled: a later request does not stop an earlier timer.
Routine CharacterAnimationHandler::ReturnToIdle(int index, float seconds) {
    co_await Wait(seconds);
    // The table is read after the wait, so if it was switched meanwhile the avatar gets the idle
    // name of the table in force now.
    Avatar(index).SetAnimationName(
        (*characterAnimationArray)[Slot(CharacterAnimationPosition::Idle)]);
}

void CharacterAnimationHandler::AnimationStateChanger(int index, bool status) {
    // Indexed directly, without the modulo that PlayAnimation gets through Avatar, so `index` must
    // be a real position in the list.
    skeletonAnimations[index]->Object().SetActive(status);
    PlayAnimation(CharacterAnimationPosition::Idle, index);
}

void CharacterAnimationHandler::DisableCharacter() {
    AnimationStateChanger(0, false);
    UIAnimation->Object().SetActive(false);
    UIParticlesAllStatus(false);
}

void CharacterAnimationHandler::PlayParticle() {
    characterParticles->Stop();
    characterParticles->Play();
}

void CharacterAnimationHandler::UIParticlesStatus(int index, bool status) {
    // There is no range check. The ceremony asks for 0, 1 and 2, so the list needs at least three
    // effects.
    ParticleSystem* effect = UIAnimationPartilces[index];
    if (status)
        effect->Play();
    else
        effect->Stop();
}

void CharacterAnimationHandler::UIParticlesAllStatus(bool status) {
    for (size_t i = 0; i < UIAnimationPartilces.size(); ++i)
        UIParticlesStatus(static_cast<int>(i), status);
}

void CharacterAnimationHandler::SetUIAnimation(CharacterAnimationPosition animationString) {
    // The big avatar rests on the boy's idle name, which both avatars hold.
    UIAnimation->SetAnimationName(
        Constants::boycharacterAnimations[Slot(CharacterAnimationPosition::Idle)]);
    UIAnimation->SetAnimationName((*characterAnimationArray)[Slot(animationString)]);
}

void CharacterAnimationHandler::OnAvatarSelect(int index, int otherIndex) {
    AnimationStateChanger(otherIndex, false);
    SkeletonView* avatar = skeletonAnimations[index];
    const Vector3 start = avatar->Position();
    // Only the height is kept: from (-4, 1, 0) the avatar passes (-2, 1, 0) at progress 0.5 and
    // ends at (0, 1, 0). The start is captured once, by value, because the glide runs on after
    // this call has returned.
    const Vector3 target{0, start.y, 0};
    StartRoutine(Animate(1.5, [avatar, start, target](float progress) {
        avatar->SetPosition(Vector3::Lerp(start, target, progress));
    }));
}

bool CharacterAnimationHandler::CheckLetterUnlockStatus(int index, bool writingLevel,
                                                        bool smallAlphabet) const {
    const GameSubscriptionStatus& record = *gameSubscription;
    const int counter = writingLevel ? (smallAlphabet ? record.writingSmallAlphabetIndex
                                                      : record.writingCapitalAlphabetIndex)
                                     : (smallAlphabet ? record.readingSmallAlphabetIndex
                                                      : record.readingCapitalAlphabetIndex);
    // The counter is the number of open letters: at 3, the indices 0, 1 and 2 are unlocked and 3
    // is not. Index 28 counts as 28 % 26 = 2.
    return index % 26 < counter;
}

Routine CharacterAnimationHandler::ScaleCharacterAnimation(float start, float end, float time) {
    // Capturing this reference ties the lambda to the transform itself and not to the local name,
    // so it remains valid after the return for as long as the big avatar exists.
    Transform& scaled = UIAnimation->Object().transform;
    return Animate(time, [&scaled, start, end](float progress) {
        const float s = Mathf::Lerp(start, end, progress);
        scaled.localScale = {s, s, s};
    });
}

void CharacterAnimationHandler::OnBeltLevelChange(std::shared_ptr<Material> characterMaterial,
                                                  std::shared_ptr<Texture> textureImage,
                                                  const std::string& beltName,
                                                  std::shared_ptr<AudioClip> audio) {
    StartRoutine(FadeInCharacterAnimation(std::move(characterMaterial), std::move(textureImage),
                                          beltName, std::move(audio)));
    // Setting the flag after the start is early enough, since the ceremony first reads it after
    // about 9.3 s of growing and waiting. A FadeOutCharacterAnimation call before that point is
    // remembered, and the big avatar then shrinks without a hold.
    fadeOutBool = true;
}

// The parameters are taken by value so that the coroutine owns them across its waits; a reference
// to the caller's belt name could dangle by the time it is used.
Routine CharacterAnimationHandler::FadeInCharacterAnimation(
    std::shared_ptr<Material> characterMaterial, std::shared_ptr<Texture> textureImage,
    std::string beltName, std::shared_ptr<AudioClip> audio) {
    using Kind = CharacterAnimationPosition;
    const Kind closing = beltName == Constants::blackG  ? Kind::Win
                         : beltName == Constants::black ? Kind::ShowBeltThumbsUp
                                                        : Kind::Dance;
    const int progress = gameSubscription->LevelList;

    // The big avatar grows in, dancing in the costume of the level before.
    SetUIAnimation(Kind::DanceBhangda);
    // The ceremony does not show this avatar again at its end; AnimationStateChanger(0, true) does
    // that.
    skeletonAnimations[0]->Object().SetActive(false);
    // At progress 6 this picks the table for 5, without the medal, and the medal's table comes in
    // only after the new belt is on. At progress 1 or less there is no level before, so the table
    // stays.
    if (progress > 1) SetAnimationStringArray(progress - 1);
    UIAnimation->Object().SetActive(true);
    co_await ScaleCharacterAnimation(0, ceremonyScale, 1);

    SoundManager::Instance->PlayClapAudio();
    // The first request came before the table was switched; asking again takes the name from the
    // earlier level's table.
    SetUIAnimation(Kind::DanceBhangda);
    co_await Wait(2);

    SoundManager::Instance->MakeSound(SoundTypeList::CongoYouGot);
    SetUIAnimation(Kind::DanceBhangda);
    co_await Wait(2);

    // The new belt.
    textureChange->Apply(characterMaterial, textureImage);
    UIParticlesStatus(0, true);
    UIParticlesStatus(1, true);
    SoundManager::Instance->PlayClapAudio();
    co_await Wait(0.5);

    SoundManager::Instance->PlayBeltNameSound(audio);
    // The table of the level reached must be back before the next request, so that the closing
    // animations and later ones on the small avatars use it.
    SetAnimationStringArray(gameSubscription->LevelList);
    UIParticlesStatus(2, true);
    SetUIAnimation(Kind::Dance);
    co_await Wait(1.8);

    SetUIAnimation(closing);
    co_await Wait(2);
    // Win is left as it is during the hold; the other two closings go back to idle.
    if (closing != Kind::Win) SetUIAnimation(Kind::Idle);

    while (fadeOutBool)
        co_await NextFrame();
    co_await ScaleCharacterAnimation(ceremonyScale, 0, 1);
    UIAnimation->Object().SetActive(false);
}
