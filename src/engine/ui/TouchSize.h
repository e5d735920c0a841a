#pragma once

// Sizes of what a finger must hit, in centimetres on the screen in use
// (Screen's size and density), for scene builders: a target designed at some
// size grows, within bounds, until its shorter side reaches the aim on this
// screen. On a desktop monitor or a tablet nothing grows; on a dense phone
// screen small targets do.
namespace TouchSize {

// The smallest side a finger's target has on a phone, what an ordinary
// button aims for (a little more, so that rounding never takes it below the
// least), and what a pop-up's buttons aim for.
constexpr float minCm = 1.5f;
constexpr float aimCm = 1.7f;
constexpr float popUpCm = 2.0f;
// How much a target may grow before it would crowd its neighbours.
constexpr float maxGrowth = 1.6f;

// Screen pixels of `cm` centimetres on this screen.
float Pixels(float cm);
// Canvas units for a target designed `units` big (its shorter side) on a
// canvas of the default reference resolution: at least `cm` on this screen,
// and at most `maxGrowth` times bigger.
float CanvasUnits(float units, float cm = aimCm);
// The same for a world object drawn at `screenPixelsPerUnit`.
float WorldUnits(float units, float screenPixelsPerUnit, float cm = aimCm);

} // namespace TouchSize
