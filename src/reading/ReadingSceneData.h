#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "reading/LevelPerChar.h"

// The numbers and lists of the reading scene that a designer tunes: the
// stage list, the falling speed, the pool, the pictures and colours, the
// score reward and penalty, the reach of the finger and of the hand.
struct ReadingSceneData {
    LevelPerChar levelPerChar;
    int poolSize = 8;          // falling objects in the pool
    float downSpeed = 1.5f;    // world units per second
    float pictureSize = 1.8f;  // world units, the longer side of a distractor picture
    float letterHeight = 2.0f; // world units, the height of a capital letter
    float timeReward = 0;      // milliseconds off the score for a right cut
    float timePenalty = 0;     // milliseconds added for a wrong cut
    float maxTrailLifeTime = 0.25f;
    float strokeRadius = 0.3f;                  // world units, the reach of the cutting finger
    float handRadius = 0.45f;                   // world units, the reach of the tutorial hand
    std::vector<std::string> distractorSprites; // pictures, relative to the asset folder
    std::vector<Color> randomColorArray;
    std::vector<Color> randomMainLetterColorArray;

    // Reads the scene data file. Every problem (a missing or mistyped field,
    // an empty list, a number out of range) is logged as an error naming the
    // file and the field, and the default above is kept.
    static ReadingSceneData Load(const std::string& relativePath);
};
