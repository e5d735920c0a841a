#pragma once
#include <vector>

class CircleCollider2D;
class LineRenderer;

// One stroke of a letter: the line it draws into and its points, in the
// order they must be reached. Each point sits on an object of its own, with
// its picture and a PointColliderScript.
struct NoOfPaths {
    LineRenderer* line = nullptr; // set by the controller each time a letter is shown
    std::vector<CircleCollider2D*> pathPoints;
};
