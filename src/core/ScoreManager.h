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
    void OnWrongAction() {
        scoreTime += timePenalty;
        ++wrongActions;
    }
    // The letter now played (reading, writing), for the child's history: a
    // new letter starts its count of wrong tries and time afresh, a letter
    // tried again keeps counting.
    void PlayLetter(char letter);
    // A wrong pair of a card level, by the letter of its first card.
    void MissedLetter(char letter) { missedLetters += letter; }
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
    // What the history keeps of the play in progress, since it was last saved.
    std::string letter;
    std::string missedLetters;
    int wrongActions = 0;
    float playedSeconds = 0;
};
