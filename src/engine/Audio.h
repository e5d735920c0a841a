#pragma once

// The audio device of the run. Headless runs open none: plays are only logged.
class Audio {
  public:
    // Opens the mixer with a device, or without one for headless runs.
    static bool Open(bool withDevice);
    static void Close();
    static bool HasDevice() { return hasDevice; }

  private:
    static inline bool hasDevice = false;
};
