#pragma once

// What the main menu tells a game scene (which module and letter case) and
// what a game tells the main menu (where the train stops, whether a belt was
// earned). Lives for the run; nothing here is saved.
class ModuleHandler {
  public:
    static int ReadingLevel() { return readingModuleLevel; }
    static void ReadingLevel(int v) { readingModuleLevel = v; }
    static int BonusRoundMatchMakingLevel() { return bonusRoundMatchMakingModuleLevel; }
    static void BonusRoundMatchMakingLevel(int v) { bonusRoundMatchMakingModuleLevel = v; }
    static int WritingLevel() { return writingModuleLevel; }
    static void WritingLevel(int v) { writingModuleLevel = v; }
    static int BonusRoundMemoryLevel() { return bonusRoundMemoryModuleLevel; }
    static void BonusRoundMemoryLevel(int v) { bonusRoundMemoryModuleLevel = v; }
    static float TrainSceneSpot() { return trainPositionValue; }
    static void TrainSceneSpot(float v) { trainPositionValue = v; }
    static int TrainIndex() { return nextTrainLevelIndex; }
    static void TrainIndex(int v) { nextTrainLevelIndex = v; }
    static bool ChangeBeltValue() { return changeBelt; }
    static void ChangeBeltValue(bool v) { changeBelt = v; }
    static bool SoundModule() { return muteSound; }
    static void SoundModule(bool v) { muteSound = v; }

    // Back to the values of a new run (program start and tests).
    static void Reset() {
        readingModuleLevel = bonusRoundMatchMakingModuleLevel = 0;
        writingModuleLevel = bonusRoundMemoryModuleLevel = 0;
        trainPositionValue = 0;
        nextTrainLevelIndex = 0;
        changeBelt = false;
        muteSound = true;
    }

  private:
    static inline int readingModuleLevel = 0;
    static inline int bonusRoundMatchMakingModuleLevel = 0;
    static inline int writingModuleLevel = 0;
    static inline int bonusRoundMemoryModuleLevel = 0;
    static inline float trainPositionValue = 0;
    static inline int nextTrainLevelIndex = 0;
    static inline bool changeBelt = false;
    static inline bool muteSound = true; // true: sound on
};
