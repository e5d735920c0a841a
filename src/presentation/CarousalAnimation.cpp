/*
 * Drives the letter drum by keeping three things in step: the pivot's angle and height, the drawn
 * drum's frame and the sprites on the four faces. LetterPop sets them all directly for a given
 * letter, while DrumTurn moves them a quarter turn over time, for the buttons and for the song
 * alike. Between turns Pulse animates the front face and speaks its letter. The routines share
 * alphabetIndex, the turning flag and the song's handle, so whoever stops or starts one must leave
 * these consistent for the next.
 */
#include "presentation/CarousalAnimation.h"

#include <algorithm>
#include <cmath>

#include "core/GameSubscriptionStatus.h"
#include "core/ModuleHandler.h"
#include "core/checkMode.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "presentation/CarousalView.h"
#include "presentation/CharacterAnimationHandler.h"
#include "presentation/SoundManager.h"

namespace {
constexpr int alphabetLength = 26;
// Pivot heights: even letters ride high, odd ones low, and every turn hops
// between the two.
constexpr float evenHeight = -0.9f;
constexpr float oddHeight = -1.3f;
// Matches the gap between evenHeight and oddHeight up to a tiny remainder, which DrumTurn removes
// at the end of each turn.
constexpr float heightMove = 9 * 0.044444f; // about 0.4 world units
constexpr float quarterTurn = 90;
constexpr float pulseHalfTime = 0.5f; // grow, then shrink
constexpr float buttonTurnTime = 0.5f;
constexpr float songTurnTime = 0.1f;
constexpr double songLeadIn = 0.6;
constexpr double celebrationTime = 1;

void SetUniformScale(Transform& transform, float scale) {
    transform.localScale = {scale, scale, scale};
}

void PlayCelebration() {
    if (SoundManager* sound = SoundManager::Instance; sound && sound->particle)
        sound->particle->Play();
}
} // namespace

// Forward, frame 34 plus 5 gives 39 and wraps to 3; backward, frame 3 minus 5 gives -2 and wraps
// to 34. The backward case adds a single round, so difference must not exceed drumFrameCount.
int CarousalAnimation::NextRotationImageIndex(int initialValue, int difference, bool direction) {
    if (direction) return (initialValue + difference) % drumFrameCount;
    const int back = initialValue - difference;
    return back < 0 ? back + drumFrameCount : back;
}

int CarousalAnimation::FaceLooking(int side) const {
    int best = 0;
    // Below the lowest possible value of -1, so the first face is always taken as a candidate.
    float bestAlong = -2;
    for (int i = 0; i < faceCount; ++i) {
        const Vector3 forward =
            spriteRendarerArray[i]->transform().LocalToWorldMatrix().MultiplyVector({0, 0, 1});
        // Dividing by the length leaves only the direction, so a face enlarged by its pulse is not
        // favoured over the others.
        const float along = side * forward.z / forward.Length();
        if (along > bestAlong) {
            bestAlong = along;
            best = i;
        }
    }
    return best;
}

// Needs a live CharacterAnimationHandler instance, which OnEnable checks before calling.
int CarousalAnimation::LetterCounter(bool small) const {
    const GameSubscriptionStatus& record = *CharacterAnimationHandler::instance->gameSubscription;
    if (small)
        return ModuleHandler::WritingLevel() == 1 ? record.writingSmallAlphabetIndex
                                                  : record.readingSmallAlphabetIndex;
    return ModuleHandler::ReadingLevel() == 2 ? record.readingCapitalAlphabetIndex
                                              : record.writingCapitalAlphabetIndex;
}

void CarousalAnimation::ShowDrumFrame(int frame) {
    carousalImage->sprite = carousalAnimation[frame];
}

void CarousalAnimation::SetButtonPicture(const std::shared_ptr<Sprite>& picture) {
    if (carousalButtonImage) carousalButtonImage->sprite = picture;
}

void CarousalAnimation::ResetAllLetterSpriteSize() {
    for (SpriteRenderer* face : spriteRendarerArray)
        SetUniformScale(face->transform(), currentPopupSize);
}

void CarousalAnimation::LetterSpriteSetter() {
    const int front = FaceLooking(+1);
    const int count = LetterCount();
    const int a = static_cast<int>(alphabetIndex);
    // Two letters' head room keeps the neighbours below A and B positive.
    const int b = a < 2 ? a + alphabetLength : a;
    // Adding faceCount keeps front - 1 from going negative when front is 0. For letter A, b is 26,
    // so the next face gets 27 % 26 = 1 (B), the previous one 25 (Z) and the rear one 24 (Y).
    const auto put = [&](int face, int letter) {
        spriteRendarerArray[(face + faceCount) % faceCount]->sprite = (*letters)[letter % count];
    };
    put(front, a);
    put(front - 1, b + 1); // brought to the front by a -90 degree turn
    put(front + 1, b - 1); // brought by a +90 degree turn
    put(front + 2, b - 2); // the rear face
}

// The letter's remainder by four fixes the whole pose: letter 6 gives quarter 2, drum frame 18, a
// pivot angle of -180 degrees and, being even, the high position. Routines already running are not
// stopped here, so a caller that may have a pulse or turn under way must stop it first.
void CarousalAnimation::LetterPop(int carousalAlphabetIndex) {
    ResetAllLetterSpriteSize();
    alphabetIndex = static_cast<unsigned>(carousalAlphabetIndex % alphabetLength);
    const int quarter = static_cast<int>(alphabetIndex % faceCount);
    carousalImageIndex = quarter * framesPerLetter;
    ShowDrumFrame(carousalImageIndex);
    // The last turn left the rear face disabled, and that face may now be at the front.
    for (SpriteRenderer* face : spriteRendarerArray)
        face->SetEnabled(true);
    Transform& pivot = alphabetSpritesPivot->transform;
    pivot.localEulerAngles = {0, -quarterTurn * quarter, 0};
    // Has to follow the new pivot angle, because the front face is found from the faces' actual
    // directions.
    LetterSpriteSetter();
    Vector3 position = pivot.Position();
    position.y = alphabetIndex % 2 ? oddHeight : evenHeight;
    pivot.SetPosition(position);
    StartRoutine(Pulse(FrontFace()));
    // Whoever brings a letter forward (the next button, the end of the
    // song), the arrows follow it.
    CarouslButtonHandler();
}

void CarousalAnimation::SetLetterPop(int alphabetLetterIndex) {
    StopAllRoutines();
    LetterPop(alphabetLetterIndex);
}

void CarousalAnimation::RightButton() {
    if (turning) return;
    // A turn is excluded by the check above, so what this ends is the old front face's pulse.
    StopAllRoutines();
    // Steps to the next quarter's first frame: 9 leads to 18, and 27 wraps to 0.
    const int target = ((carousalImageIndex / framesPerLetter + 1) % faceCount) * framesPerLetter;
    StartRoutine(ButtonTurn(target, true, -quarterTurn));
    // DrumTurn must lay out the faces from the letter being left, so the index moves on only after
    // the routine is started. The pulse that follows the turn then speaks the new letter.
    alphabetIndex = (alphabetIndex + 1) % LetterCount();
    CarouslButtonHandler();
}

void CarousalAnimation::LeftButton() {
    if (turning) return;
    StopAllRoutines();
    // The first quarter wraps back to frame 27; otherwise it is one quarter down, such as 18 to 9.
    const int target =
        carousalImageIndex < framesPerLetter
            ? drumFrameCount - framesPerLetter
            : carousalImageIndex - carousalImageIndex % framesPerLetter - framesPerLetter;
    StartRoutine(ButtonTurn(target, false, quarterTurn));
    alphabetIndex = alphabetIndex == 0 ? LetterCount() - 1 : alphabetIndex - 1;
    CarouslButtonHandler();
}

void CarousalAnimation::OnClickOnCharacter() {
    if (turning) return;
    const int letter = static_cast<int>(alphabetIndex % alphabetLength);
    if (view) view->OnCharacterClick(letter);
    // Hiding the carousel ends its pulse, so no further round can speak over the name requested
    // below.
    gameObject->SetActive(false);
    if (SoundManager::Instance) SoundManager::Instance->MakeAlphabetSound(letter);
}

void CarousalAnimation::PlayAndStopCarousalAnimation() {
    // Must be read before StopAllRoutines, which ends the song and with it the answer.
    const bool songWasPlaying = IsRunning(wholeCarousalAnimation);
    StopAllRoutines();
    if (!songWasPlaying) {
        wholeCarousalAnimation = StartRoutine(AlphabetSong());
        return;
    }
    InputSetter(true);
    SetButtonPicture(playSpriteCarosual);
    wholeCarousalAnimation = {};
    LetterPop(currentAlphabetIndex); // its spoken name cuts the song off
    if (SoundManager::Instance) SoundManager::Instance->PlayBackground();
    // A turn cut off in the middle never reaches its own reset, and both arrow buttons would stay
    // ignored.
    turning = false;
}

void CarousalAnimation::ButtonShake() {
    if (view) view->ButtonShake();
}

void CarousalAnimation::InputSetter(bool status) {
    if (!view) return;
    view->WholeScreenButtonsSetter(status);
    if (Image* blocker = view->InputScreen()) blocker->raycastTarget = !status;
}

void CarousalAnimation::CarouslButtonHandler() {
    if (view) view->CarousalButtonHandler();
}

void CarousalAnimation::OnEnable() {
    const bool small = ModuleHandler::WritingLevel() == 1 || ModuleHandler::ReadingLevel() == 1;
    letters = small ? &smallLetters : &capitalLetters;
    currentPopupSize = small ? smallLetterPopSize : capitalLetterPopSize;
    // Deactivation can interrupt a pulse and leave a face enlarged; the branch that keeps Z does
    // not go through LetterPop, so sizes are restored here.
    ResetAllLetterSpriteSize();
    if (CharacterAnimationHandler::instance) currentAlphabetIndex = LetterCounter(small);
    // After Z the carousel keeps its letter and picture.
    if (alphabetIndex < alphabetLength - 1) {
        // The counter's letter is shown now even for beginners, while 0 is stored for later
        // returns: with a counter of 5, F pops up here but the song ends on A.
        const int counter = currentAlphabetIndex;
        if (checkMode::modeset == checkMode::beginner)
            currentAlphabetIndex = 0; // beginners return to A
        LetterPop(counter);
    } else {
        CarouslButtonHandler();
    }
    SetButtonPicture(playSpriteCarosual);
}

void CarousalAnimation::Start() {
    // Every load of a reading or writing scene opens with the song.
    LetterPop(currentAlphabetIndex);
    // Ends the pulses begun by LetterPop here and in OnEnable, so that none runs beside the song.
    StopAllRoutines();
    wholeCarousalAnimation = StartRoutine(AlphabetSong());
    PlayCelebration();
}

void CarousalAnimation::OnDisable() {
    // The routines end with the deactivation; a turn cut short must not
    // leave the buttons ignored when the carousel comes back.
    turning = false;
}

Routine CarousalAnimation::Pulse(SpriteRenderer* face) {
    Transform& scaled = face->transform();
    // The song is checked only between rounds. A pulse started from within AlphabetSong begins
    // before the caller has stored the song's handle, so it gets one full round and then stops.
    while (!IsRunning(wholeCarousalAnimation)) {
        if (SoundManager::Instance)
            SoundManager::Instance->MakeAlphabetSound(
                static_cast<int>(alphabetIndex % alphabetLength));
        // One round takes a second: half a second from the resting size to 1, then half a second
        // back.
        for (int half = 0; half < 2; ++half) {
            const float from = half == 0 ? currentPopupSize : 1;
            const float to = half == 0 ? 1 : currentPopupSize;
            co_await Animate(pulseHalfTime, [&scaled, from, to](float progress) {
                SetUniformScale(scaled, Mathf::Lerp(from, to, progress));
            });
        }
        SetUniformScale(scaled, currentPopupSize);
    }
}

Routine CarousalAnimation::DrumTurn(int targetFrame, bool forward, float rotation, float duration) {
    ResetAllLetterSpriteSize();
    turning = true;
    Transform& pivot = alphabetSpritesPivot->transform;
    // -1 lies between the two resting heights, so a high pivot moves down and a low one up.
    const float move = pivot.Position().y > -1 ? -heightMove : heightMove;
    LetterSpriteSetter();

    const Vector3 startRotation = pivot.localEulerAngles;
    const Vector3 endRotation = startRotation + Vector3(0, rotation, 0);
    const Vector3 startPosition = pivot.Position();
    const Vector3 endPosition = startPosition + Vector3(0, move, 0);
    const int startFrame = carousalImageIndex;
    int shownStep = 0;
    double progress = 0;
    // Amounts to progress below 1. With nine frames per turn, a progress of 0.5 gives 4.5, shown
    // as step 4.
    while (progress * framesPerLetter < framesPerLetter) {
        progress += Time::deltaTime / duration;
        // Whole numbers of frames reach exactly the end despite rounding.
        if (progress > 1 - 1e-6 && progress < 1) progress = 1;
        const float t = Mathf::Clamp01(static_cast<float>(progress));
        const int step = std::clamp(static_cast<int>(std::floor(progress * framesPerLetter)), 0,
                                    framesPerLetter);
        pivot.localEulerAngles = Vector3::Lerp(startRotation, endRotation, t);
        pivot.SetPosition(Vector3::Lerp(startPosition, endPosition, t));
        if (step != shownStep) {
            shownStep = step;
            // Counting from startFrame rather than the last frame shown keeps the drum aligned
            // when a slow update skips several steps.
            ShowDrumFrame(NextRotationImageIndex(startFrame, step, forward));
        }
        co_await NextFrame();
    }

    carousalImageIndex = targetFrame;
    ShowDrumFrame(targetFrame);
    pivot.localEulerAngles = endRotation;
    Vector3 end = endPosition;
    // Snaps to the exact resting height, so the small remainder in heightMove cannot build up over
    // many turns.
    end.y = end.y > -1 ? evenHeight : oddHeight;
    pivot.SetPosition(end);
    for (SpriteRenderer* face : spriteRendarerArray)
        face->SetEnabled(true);
    // Looked up only after the final angle is set, since the turn changes which face is at the
    // rear. It stays hidden until the next turn ends or LetterPop enables it.
    spriteRendarerArray[FaceLooking(-1)]->SetEnabled(false);
    turning = false;
}

Routine CarousalAnimation::ButtonTurn(int targetFrame, bool forward, float rotation) {
    co_await DrumTurn(targetFrame, forward, rotation, buttonTurnTime);
    // FrontFace is evaluated after the turn has finished, so the newly arrived face pulses, not
    // the one that left.
    co_await Pulse(FrontFace()); // until something stops the carousel
}

Routine CarousalAnimation::AlphabetSong() {
    SetButtonPicture(stopSpriteCarosual);
    LetterPop(0); // this pulse runs once: the song cuts off the name of A
    InputSetter(false);
    if (SoundManager::Instance) {
        SoundManager::Instance->StopBackGround();
        SoundManager::Instance->PlayLetterSong();
    }
    // Each turn is due at a time counted from the start of the song, so the
    // rounding of every wait to whole frames does not add up over the alphabet.
    double due = Time::time + songLeadIn;
    co_await Wait(songLeadIn);

    // 25 turns lead from A to Z, and the last one reads entry 25, so alphabetSongIndex needs at
    // least 26 entries.
    for (int i = 0; i < alphabetLength - 1; ++i) {
        due += alphabetSongIndex[i + 1];
        // Starting early by the length of the turn brings the letter to the front just as it is
        // due: for a letter due at 3.0 s the drum starts at 2.9 s.
        const double turnStart = due - songTurnTime;
        co_await WaitUntil([turnStart] { return Time::time >= turnStart - 1e-6; });
        const int target =
            ((carousalImageIndex / framesPerLetter + 1) % faceCount) * framesPerLetter;
        co_await DrumTurn(target, true, -quarterTurn, songTurnTime);
        // Advanced after the turn, for the same reason as in RightButton: DrumTurn places the
        // neighbours relative to the outgoing letter.
        alphabetIndex = (alphabetIndex + 1) % LetterCount();
    }

    PlayCelebration();
    co_await Wait(celebrationTime);

    SetButtonPicture(playSpriteCarosual);
    InputSetter(true);
    // Must come before LetterPop: this routine is still running, and with the handle set the new
    // pulse would see the song as playing and end at once.
    wholeCarousalAnimation = {};
    LetterPop(currentAlphabetIndex);
    if (SoundManager::Instance) SoundManager::Instance->PlayBackground();
}
