#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class CarousalView;
class GameObject;
class Image;
class SpriteRenderer;
struct Sprite;

// The letter carousel of the reading and writing scenes: a drum of four
// letter faces turning about its vertical axis in front of a drawn drum.
// The front face shows the current letter, which pulses and says its name
// once a second; the left and right buttons turn the drum by one letter; a
// tap on the front letter picks it; the play/stop button plays the alphabet
// song, during which the drum turns through the whole alphabet in time.
//
// The faces sit round the pivot's vertical axis a quarter turn apart, so
// that at every pivot turn that is a multiple of 90 degrees one face looks
// along +z (the front face) and one along -z (the rear face); turning the
// pivot by +90 degrees brings face i + 1 to the front, by -90 face i - 1.
// The pivot's heights below are world heights.
//
// Activation chooses the letter case from ModuleHandler and, when the
// scene's avatar handler exists, the letter to rest on from the player's
// letter counter. Deactivation ends every routine; the letter survives.
class CarousalAnimation : public Component {
  public:
    static constexpr int faceCount = 4;
    static constexpr int framesPerLetter = 9; // drum frames of a quarter turn
    static constexpr int drumFrameCount = faceCount * framesPerLetter;

    SpriteRenderer* carousalImage = nullptr; // the drawn drum behind the faces
    GameObject* alphabetSpritesPivot = nullptr;
    std::array<SpriteRenderer*, faceCount> spriteRendarerArray{};
    std::vector<std::shared_ptr<Sprite>> carousalAnimation; // the drum's 36 frames
    std::vector<std::shared_ptr<Sprite>> smallLetters;      // a to z
    std::vector<std::shared_ptr<Sprite>> capitalLetters;    // A to Z
    // Entry k (1 to 25): seconds from letter k - 1 to letter k in the song.
    std::vector<float> alphabetSongIndex;
    Image* carousalButtonImage = nullptr; // the play/stop button's picture
    std::shared_ptr<Sprite> playSpriteCarosual;
    std::shared_ptr<Sprite> stopSpriteCarosual;
    float capitalLetterPopSize = 0.8f; // resting face scales; a pulse grows to 1
    float smallLetterPopSize = 0.8f;
    // The selection screen the carousel sits on; calls to it are skipped while null.
    CarousalView* view = nullptr;

    // The front letter, 0 to 25.
    unsigned AlphabetIndex() const { return alphabetIndex; }
    // The face that looks along +z.
    SpriteRenderer* FrontFace() const { return spriteRendarerArray[FaceLooking(+1)]; }

    // Shows letter n (modulo 26) at rest, starts its pulse and sets the arrows for it.
    void LetterPop(int carousalAlphabetIndex);
    // Stops every routine of the carousel, then LetterPop.
    void SetLetterPop(int alphabetLetterIndex);
    // Turn one letter back or forward; ignored while a turn runs.
    void LeftButton();
    void RightButton();
    // Picks the front letter: the view starts the game, the carousel hides
    // itself and says the letter. Ignored while a turn runs.
    void OnClickOnCharacter();
    // Starts the alphabet song, or stops it and returns to the resting letter.
    void PlayAndStopCarousalAnimation();
    void ButtonShake();
    // False: the view's buttons fade out and its input blocker catches touches.
    void InputSetter(bool status);
    void CarouslButtonHandler();
    // Puts the front letter and its neighbours on the faces.
    void LetterSpriteSetter();
    void ResetAllLetterSpriteSize();
    // The drum frame `difference` frames after (direction true) or before
    // `initialValue`, wrapping round the 36 frames.
    static int NextRotationImageIndex(int initialValue, int difference, bool direction);

  protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    // The face whose forward direction is closest to `side` (+1: +z, -1: -z).
    int FaceLooking(int side) const;
    int LetterCount() const { return static_cast<int>(letters->size()); }
    // The letter counter of the player record for the case and scene in play.
    int LetterCounter(bool small) const;
    void ShowDrumFrame(int frame);
    void SetButtonPicture(const std::shared_ptr<Sprite>& picture);

    Routine Pulse(SpriteRenderer* face);
    Routine DrumTurn(int targetFrame, bool forward, float rotation, float duration);
    Routine ButtonTurn(int targetFrame, bool forward, float rotation);
    Routine AlphabetSong();

    const std::vector<std::shared_ptr<Sprite>>* letters = &capitalLetters;
    int carousalImageIndex = 0; // a multiple of 9 between turns
    unsigned alphabetIndex = 0;
    bool turning = false;
    RoutineHandle wholeCarousalAnimation;
    int currentAlphabetIndex = 0; // the letter to return to after the song
    float currentPopupSize = 1;
};
