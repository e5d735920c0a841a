#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "writing/NoOfPaths.h"

class WritingSound;

// The tracing template of one letter, on the root of each copy: the strokes
// in writing order, each a row of trigger points in drawing order. Only the
// stroke in progress shows its points, and only its due point counts: the
// chime sounds, the stroke's line grows to the point and the next point is
// due. A finished stroke hides its points and keeps its line; after the last
// one the letter is scored and its completion routine praises the child and
// hands over to the writing controller.
class CharacterFillScript : public Component {
  public:
    WritingSound* writingSoundScript = nullptr;
    std::vector<NoOfPaths> paths;
    // The identity of the due point's object.
    int nextcolliderinstanceId = 0;

    // A point whose object has this identity was touched.
    void OnCollisionOccur(int colliderId);
    // The world positions of the points of the stroke in progress, in order.
    std::vector<Vector3> GetCurrentLineEndPoints() const;

  protected:
    // Prepares the first stroke.
    void OnEnable() override;

  private:
    void ShowStroke(size_t stroke, bool shown);
    void AppendVertex(const NoOfPaths& path, const CircleCollider2D& point) const;
    static void MakeDue(CircleCollider2D& point);
    void CompleteStroke();
    Routine CompletionRoutine();

    size_t pathIndex = 0;
    size_t pointIndex = 0;
    const float depthTRail = 1.1f; // the line's vertices lie this far behind their points
};
