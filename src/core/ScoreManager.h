#pragma once
#include <string>

#include "engine/core/Component.h"

class Text;

// The level's score: milliseconds taken, less a reward per right action and
// plus a penalty per wrong one; lower is better. Shown every frame, kept as a
// running mean per level kind, and sent to the leaderboard at a level's end.
class ScoreManager : public Component {
  public:
    static inline ScoreManager* instance = nullptr;

    bool countingScore = false;
    float timeReward = 0;
    float timePenalty = 0;
    Text* scoreData = nullptr;

    void StartTimer() {
        countingScore = true;
        scoreTime = 0;
    }
    void StopTimer() { countingScore = false; }
    void OnCorrectAction() { scoreTime -= timeReward; }
    void OnWrongAction() { scoreTime += timePenalty; }
    float GetScore() const { return scoreTime; }
    void SaveData();
    void UpdateScore();

    // Shortest general form with at most seven significant digits, a point
    // as the decimal separator and no grouping, on every machine.
    static std::string FormatScore(float value);

  protected:
    void Awake() override { instance = this; }
    void Update() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

  private:
    float scoreTime = 0;
};
