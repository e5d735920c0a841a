#pragma once
class World;

// A scene that shows what the engine draws: a rotated tinted sprite, a card
// turned 60 degrees about the vertical axis, a line, a trail, sparks and
// confetti, a letter that shatters half a second in, and an interface text
// and button on a scaled canvas.
void BuildDemoScene(World& world);

// Colours the demo uses, for tests that look for them.
namespace DemoColors {
constexpr unsigned buttonFace = 0x2f9e44;
constexpr unsigned background = 0x9ad8f5;
} // namespace DemoColors
