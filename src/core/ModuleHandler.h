#pragma once

// What the main menu tells a game scene (which module and letter case) and
// what a game tells the main menu (where the train stops, whether a belt was
// earned). Lives for the run; only the sound flag is saved.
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
    // The sound flag, true while the music is to be heard: the store's mute
    // setting, the one -m and --unmute set, so the speaker button, the M
    // key and the parents' corner keep it for the next runs too.
    static bool SoundModule();
    static void SoundModule(bool on);

    // Back to the values of a new run (program start and tests).
    static void Reset() {
        readingModuleLevel = bonusRoundMatchMakingModuleLevel = 0;
        writingModuleLevel = bonusRoundMemoryModuleLevel = 0;
        trainPositionValue = 0;
        nextTrainLevelIndex = 0;
        changeBelt = false;
    }

  private:
    static inline int readingModuleLevel = 0;
    static inline int bonusRoundMatchMakingModuleLevel = 0;
    static inline int writingModuleLevel = 0;
    static inline int bonusRoundMemoryModuleLevel = 0;
    static inline float trainPositionValue = 0;
    static inline int nextTrainLevelIndex = 0;
    static inline bool changeBelt = false;
};
