/*
 * Deals three different numbers in words and follows the taps on them. Ask sorts the numbers and
 * shuffles only the places, so a button's rank stays its index; OnAnswer compares that rank with
 * `next` and opens the corner after the third right tap, while a wrong tap or the time limit ends
 * in GiveUp.
 */
#include "parent/ParentQuestion.h"

#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "parent/NumberWords.h"
#include "parent/ParentCorner.h"
#include "parent/ParentGate.h"

namespace {

// Two-digit numbers: short enough to fit a button in words, and telling
// them apart still takes reading ("forty-six" and "sixty-four").
constexpr int smallest = 21;
constexpr int largest = 99;

} // namespace

void ParentQuestion::Ask() {
    for (int& n : numbers) {
        // `n` is itself in the array, so a count of 1 means it is unique.
        do {
            n = Random::Range(smallest, largest + 1);
        } while (std::count(numbers.begin(), numbers.end(), n) > 1);
    }
    std::sort(numbers.begin(), numbers.end(), std::greater<>());
    std::array<int, 3> order{0, 1, 2};
    // Shuffles from the back, swapping each entry with one at or before it.
    for (int i = 2; i > 0; --i)
        std::swap(order[i], order[Random::Range(0, i + 1)]);
    for (int rank = 0; rank < 3; ++rank) {
        labels[rank]->text = NumberWords(numbers[rank]);
        answers[rank]->interactable = true;
        RectTransform::Of(*answers[rank]->gameObject).anchoredPosition = slots[order[rank]];
    }
    next = 0;
    askedAt = Time::time;
    gameObject->SetActive(true);
}

void ParentQuestion::OnAnswer(int rank) {
    if (rank != next) {
        GiveUp();
        return;
    }
    answers[rank]->interactable = false;
    if (++next < 3) return;
    gameObject->SetActive(false);
    if (corner) corner->Open();
}

void ParentQuestion::GiveUp() {
    gameObject->SetActive(false);
    if (gate) gate->Refuse();
}

void ParentQuestion::Update() {
    // Counted from Ask for the whole question; a right tap does not extend it.
    if (Time::time - askedAt >= answerSeconds) GiveUp();
}
