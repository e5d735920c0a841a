#pragma once

// The mode chosen in the main menu: `none`, `beginner` or `advanced`. Lives
// for the run.
class checkMode {
  public:
    static constexpr int none = 0;
    static constexpr int beginner = 1;
    static constexpr int advanced = 2;

    static inline int modeset = none;
    static inline int levelselected = 0;

    static void Reset() {
        modeset = none;
        levelselected = 0;
    }
};
