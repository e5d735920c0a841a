#pragma once
class World;

// The matching scene "BonusRoundMatchMaking2": letter cards in two columns,
// a string pulled from each card to its twin on the other side, the hint's
// hand, the avatar, the next and back buttons.
void BuildMatchingScene(World& world);
