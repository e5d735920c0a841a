#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

// The numbers of the writing scene that a designer tunes: the tutorial's
// delays and speed, the score reward, how large letters are drawn, the pen,
// the traced line and the chimes.
struct WritingSceneData {
    float firstTime = 4;       // seconds before the hand first shows a new letter
    float whilePlaying = 6;    // seconds without progress before it comes again
    float handSpeed = 3;       // world units per second
    float timeReward = 100;    // milliseconds off the score per point reached
    float letterHeight = 7.6f; // world units: the most a letter may take up
    float sideMargin = 3.4f;   // world units kept free at each side of the screen
    float penRadius = 0.3f;    // world units: the pen's tip
    float lineWidth = 0.6f;    // world units: the traced line
    Color letterColor{0.8f, 0.86f, 0.93f, 1};
    Color lineColor{1, 0.4f, 0.1f, 1};
    std::vector<std::string> chimes; // clips, relative to the asset folders, in playing order

    // Reads the scene data file. Every problem is logged as an error naming
    // the file and the field, and the default above is kept.
    static WritingSceneData Load(const std::string& relativePath);
};
