#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

// The tracing template of one letter: its strokes in writing order, each a
// row of points (their centres, in pixels of the letter picture drawn at
// TracingTemplates::kPixelSize, from its top left) in drawing order.
struct TracingTemplate {
    int pictureWidth = 0, pictureHeight = 0;
    std::vector<std::vector<Vector2>> strokes;

    // How far a picture pixel is from the nearest traced line (the lines
    // between neighbouring points; a stroke of one point is its point).
    float DistanceToStrokes(Vector2 at) const;
};

// The 52 tracing templates (A to Z, a to z), read from a data file and
// checked: a fault is one logged line naming the file and the field, and the
// letter it spoils gets a single point in the middle of its picture, so a bad
// file shows at once but never stops the game.
class TracingTemplates {
  public:
    // The size of the letter picture the points are measured on.
    static constexpr int kPixelSize = 400;

    // The game's templates, from data/tracing.json, read once.
    static const TracingTemplates& Game();
    explicit TracingTemplates(const std::string& relativePath);

    // The template of 'A' to 'Z' or 'a' to 'z'.
    const TracingTemplate& Of(char letter) const;
    // The radius of every point, in the same pixels.
    float Radius() const { return radius; }
    // True when every letter was read without a fault.
    bool Sound() const { return sound; }

  private:
    static int Slot(char letter);
    TracingTemplate letters[52];
    float radius = 20;
    bool sound = true;
};
