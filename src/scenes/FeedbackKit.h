#pragma once
#include <vector>

class AnswerFeedback;
class CardScript;
class World;

// The answer feedback of the game scenes, as data/feedback.json describes it.
namespace FeedbackKit {

// The scene's AnswerFeedback with its sparkles and puffs, drawn at `sortingOrder`.
AnswerFeedback* Build(World& world, int sortingOrder);
// A Wobble on each card, for a wrong pair's "no".
void AddWobbles(const std::vector<CardScript*>& cards);

} // namespace FeedbackKit
