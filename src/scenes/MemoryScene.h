#pragma once
class World;

// The memory scene "BonusRoundMemory1": letter cards in two rows that are
// shown, turned face down and turned up two at a time by taps; the hint's
// hand, the interface avatar that slides in for every reaction, the next
// and back buttons.
void BuildMemoryScene(World& world);
