#pragma once
#include "core/GameEvent.h"

class GameObject;

// The static hub of game events. Publishers raise, listeners subscribe to
// the event fields; everything runs at once on the main thread.
class EventManager {
  public:
    static inline GameEvent<> onGameStart;
    static inline GameEvent<> onGameOver;
    static inline GameEvent<> eraseLastButtonClicked;
    static inline GameEvent<> forwardButtonClicked;
    static inline GameEvent<> backButtonClicked;
    static inline GameEvent<GameObject*> onPlayerCutObject;
    static inline GameEvent<GameObject*> onObjectOutOfScreen;
    // The player record's progress number changed (it was loaded, or a level
    // was completed).
    static inline GameEvent<> onProgressChanged;

    static void RaiseOnGameStart() { onGameStart.Raise(); }
    static void RaiseOnGameOver() { onGameOver.Raise(); }
    static void CalledOnEraseButtonClicked() { eraseLastButtonClicked.Raise(); }
    static void CalledOnForwardButtonClicked() { forwardButtonClicked.Raise(); }
    static void CalledOnBackButtonClicked() { backButtonClicked.Raise(); }
    static void CallOnPlayerCollide(GameObject* collidingObject) {
        onPlayerCutObject.Raise(collidingObject);
    }
    static void CallOnObjectFallBelowScreen(GameObject* collidingObject) {
        onObjectOutOfScreen.Raise(collidingObject);
    }
    static void RaiseOnProgressChanged() { onProgressChanged.Raise(); }

    // Empties every listener list (program start and tests).
    static void Reset() {
        for (GameEvent<>* e : {&onGameStart, &onGameOver, &eraseLastButtonClicked,
                               &forwardButtonClicked, &backButtonClicked, &onProgressChanged})
            e->Clear();
        onPlayerCutObject.Clear();
        onObjectOutOfScreen.Clear();
    }
};
