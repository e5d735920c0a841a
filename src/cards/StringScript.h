#pragma once
#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

class LineRenderer;
class ParticleSystem;

// The one string of the matching game: a two-point line from a card to the
// finger (point 0 the start, point 1 the free end) with a sparkle effect at
// its free end. When it is let go it either dissolves (a right pair) or its
// free end slides back to the start; the verdict must arrive within two
// frames of the erase being asked for.
class StringScript : public Component {
  public:
    LineRenderer* lineRenderer = nullptr;
    ParticleSystem* particle = nullptr; // on an object of its own, kept at the free end
    // Maps the dissolve's progress (0 to 1) to how far the width has gone to 0.
    AnimationCurve disappearingCurve = AnimationCurve::Linear(0, 0, 1, 1);
    bool retractLine = false; // the next erase: true dissolves, false pulls back

    static constexpr float width = 0.25f;        // world units, at both ends
    static constexpr double pullBackTime = 0.25; // seconds
    static constexpr double dissolveTime = 0.5;  // seconds

    // Shows the string at a position, both points there, sparkling. An erase
    // still under way is dropped, so it cannot hide the new string.
    void GenerateString(Vector3 position);
    void SecondPointOnLine(Vector3 position);
    void DisappeareTheString(bool status) { retractLine = status; }
    void EraseLine();

  private:
    Routine Erase();
    void Hide();
    void PlaceSparkles(Vector3 position);

    RoutineHandle eraseHandle;
};
