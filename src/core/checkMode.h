#pragma once

// The mode chosen in the main menu: 0 none, 1 beginner, 2 advanced. Lives
// for the run.
class checkMode {
  public:
    static inline int modeset = 0;
    static inline int levelselected = 0;

    static void Reset() {
        modeset = 0;
        levelselected = 0;
    }
};
