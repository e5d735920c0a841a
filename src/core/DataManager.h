#pragma once
#include "engine/core/Component.h"

// Holds a test value in the store under "TestVar".
class DataManager : public Component {
  public:
    static inline DataManager* Instance = nullptr;

    int TestVar() const;
    void TestVar(int value);

  protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
