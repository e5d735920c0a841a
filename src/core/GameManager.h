#pragma once
#include "core/Enumerations.h"
#include "engine/core/Component.h"

// Holds whether a game is running and announces the changes.
class GameManager : public Component {
  public:
    static inline GameManager* Instance = nullptr;
    GameState gameState = GameState::NONE;

    void StartGame();
    void GameOver();

  protected:
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};
