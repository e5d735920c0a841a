#pragma once
#include <string>

#include "core/Enumerations.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/ui/PointerEvents.h"

class CardSetHandler;
class Image;
class StringScript;
class Text;

// One card place of a card game: an interface image with its letter as a
// text. In the matching game a drag that begins on it chooses it and pulls
// the string from it, a drag released over it chooses it as well, and the
// release of the finger that went down on it lets the string go. It also
// plays the card's own appearing and going-away animations.
class CardScript : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IDropHandler,
                   public IPointerUpHandler {
  public:
    int letterIndex = 0;  // alphabet index of the letter, for its name
    std::string cardName; // the letter shown; a pair has equal names
    CardSide cardSide = CardSide::SIDE_1;
    GameModule gameType = GameModule::MATCHING;
    Text* cardText = nullptr;
    StringScript* line = nullptr;
    Color letterColor{1, 1, 1, 1};
    AnimationCurve showCardAnimation = AnimationCurve::Linear(0, 0, 1, 1); // scale over progress
    AnimationCurve hideCardAnimation = AnimationCurve::Linear(0, 1, 1, 0);
    CardSetHandler* cardHandler = nullptr;
    Image* cardImage = nullptr; // the image on the card's own object, found when created

    // Writes the letter on the card in its colour (nothing before a deal).
    void SetNameAndSide();
    // The card grows in over `animationTime` seconds.
    void ShowCard(float animationTime);
    // The card shrinks away, flickering, over `animationTime` seconds.
    void HideCard(float animationTime);
    void ResetCardColor();
    // The card's place in the world, under the middle of the card.
    Vector3 Position() const;

    void GenrateString(Vector3 position);
    void SecondPointOnLine(Vector3 position);
    void EraseLine();

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnDrop(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

  protected:
    void Awake() override;

  private:
    Routine Scale(float duration, AnimationCurve curve);
    Routine Brightness(float duration);
};
