#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Button;
class ParentCorner;
class ParentGate;
class Text;

// The question that lets an adult into the parents' corner once the gear
// has been held: three numbers written in words, to be tapped from the
// largest to the smallest. The three buttons keep their roles (`answers`:
// the largest first) and change places at each question, so where the right
// one is tells nothing. A wrong number, a tap beside them or `answerSeconds`
// without an answer close the question and shut the gear for a while.
class ParentQuestion : public Component {
  public:
    // The three answer buttons and their labels, the largest number first;
    // `slots` are the places they are dealt to (anchored positions).
    std::array<Button*, 3> answers{};
    std::array<Text*, 3> labels{};
    std::array<Vector2, 3> slots{};
    float answerSeconds = 20;
    ParentGate* gate = nullptr;
    ParentCorner* corner = nullptr;

    // Deals three new numbers and shows the question.
    void Ask();
    // The answer button of rank `rank` (0: the largest) was tapped.
    void OnAnswer(int rank);
    // A tap beside the numbers: no way in this time.
    void GiveUp();
    // The numbers of this question, the largest first.
    const std::array<int, 3>& Numbers() const { return numbers; }

  protected:
    void Update() override;

  private:
    std::array<int, 3> numbers{};
    int next = 0; // the rank to be tapped next
    double askedAt = 0;
};
