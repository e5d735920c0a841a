/*
 * Sets the new state before raising the matching event, so listeners that read gameState see the
 * new value.
 */
#include "core/GameManager.h"

#include "core/EventManager.h"

void GameManager::StartGame() {
    gameState = GameState::GAMEPLAY;
    EventManager::RaiseOnGameStart();
}

void GameManager::GameOver() {
    gameState = GameState::NONE;
    EventManager::RaiseOnGameOver();
}
