#pragma once
#include "engine/core/Component.h"

// The setters the level buttons call: each selects one module with a case
// code (1 small, 2 capital) and clears the other three.
class ModuleManager : public Component {
  public:
    static inline ModuleManager* instance = nullptr;

    void ReadingModuleSetter(int module);
    void BonusModuleMatchMakingSetter(int module);
    void WritintingModuleSetter(int module);
    void BonusModuleMemorySetter(int module);
    void TrainSceneSpot(int trainBoxValue);

  protected:
    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

  private:
    static void Select(int reading, int matching, int writing, int memory);
};
