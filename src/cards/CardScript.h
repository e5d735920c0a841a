#pragma once
#include <memory>
#include <string>

#include "core/Enumerations.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/PointerEvents.h"

class CardSetHandler;
class Image;
class Sprite;
class StringScript;
class Text;

// One card place of a card game: an interface image with its letter as a
// text. In the matching game a drag that begins on it chooses it and pulls
// the string from it, a drag released over it chooses it as well, and the
// release of the finger that went down on it lets the string go; the card
// grows in and shrinks away. In the memory game it is tapped, and it turns
// over about its upright axis: edge-on half-way, where its back gives way
// to its face (or the face to the back), the letter showing only with the
// face. A new turn replaces one under way.
class CardScript : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IDropHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler {
  public:
    int letterIndex = 0;  // alphabet index of the letter, for its name
    std::string cardName; // the letter shown; a pair has equal names
    CardSide cardSide = CardSide::SIDE_1;
    GameModule gameType = GameModule::MATCHING;
    Text* cardText = nullptr;
    StringScript* line = nullptr;
    Color letterColor{1, 1, 1, 1};
    std::shared_ptr<Sprite> backSide;  // memory game
    std::shared_ptr<Sprite> frontSide; // memory game: the face behind the letter
    AnimationCurve showCardAnimation = AnimationCurve::Linear(0, 0, 1, 1); // scale over progress
    AnimationCurve hideCardAnimation = AnimationCurve::Linear(0, 1, 1, 0);
    CardSetHandler* cardHandler = nullptr;
    Image* cardImage = nullptr; // the image on the card's own object, found when created

    // Writes the letter on the card in its colour (nothing before a deal).
    void SetNameAndSide();
    // Matching: the card grows in over `animationTime` seconds. Memory: it
    // turns face up in that time.
    void ShowCard(float animationTime);
    // Matching: the card shrinks away, flickering. Memory: it turns face down.
    void HideCard(float animationTime);
    void ResetCardColor();
    // The back shows at once and the letter is hidden.
    void SetCardBack();
    // The card's place in the world, under the middle of the card.
    Vector3 Position() const;

    void GenrateString(Vector3 position);
    void SecondPointOnLine(Vector3 position);
    void EraseLine();

    // Only matching cards are dragged; a memory card keeps a tap whose finger slides.
    bool CanDrag() const override { return gameType == GameModule::MATCHING; }
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnDrop(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;

  protected:
    void Awake() override;

  private:
    Routine Scale(float duration, AnimationCurve curve);
    Routine Brightness(float duration);
    Routine Turn(float duration, bool faceUp);
    void ShowSide(bool face);

    RoutineHandle turnHandle;
};
