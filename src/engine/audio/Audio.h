#pragma once
#include <cstddef>
#include <string>
#include <vector>

class AudioSource;

// One start of a clip on an audio player.
struct SoundPlay {
    double time = 0;    // Time::time when it started
    std::string player; // path of the player's object
    std::string clip;   // the clip's name
    std::string group;  // the clip's group, empty when it has none
};

// The audio device of the run and the record of every sound played. With a
// device, each audio player has a mixer channel of its own; headless runs
// open none, so their plays are only recorded and logged. Plays are recorded
// with or without a device.
class Audio {
  public:
    // Opens the mixer on a device (in the clips' own format), or nothing for headless
    // runs. When the device cannot be opened it logs one line and returns
    // false, and the run goes on silently as if headless.
    static bool Open(bool withDevice);
    // Opens the device for a run that started without one (so that its first
    // picture did not wait for it); the sounds playing then on the clock
    // alone start on it from their beginning. Fails as Open does.
    static bool OpenDevice();
    // Closes the device and forgets the loaded clips. The record stays.
    static void Close();
    static bool HasDevice() { return hasDevice; }
    // Holds every channel and the music where they are (the game is paused),
    // or lets them go on. A device that opens meanwhile starts held too.
    static void SetPaused(bool paused);
    static bool Paused() { return paused; }

    // Every play since the start or the last ClearPlayLog, oldest first.
    static const std::vector<SoundPlay>& PlayLog() { return playLog; }
    static void ClearPlayLog();
    // Whether a clip whose name or group is `nameOrGroup` started since the
    // previous call (or since the record was cleared). Each call moves past
    // all the plays recorded so far, whether one matched or not, so a script
    // asking after every step sees each sound once.
    static bool ConsumePlayed(const std::string& nameOrGroup);

  private:
    friend class AudioSource;

    // Mixer channels, one per audio player; freed ones are handed out again.
    static int AcquireChannel(AudioSource* player);
    static void ReleaseChannel(int channel);
    // Adds a play to the record and logs it.
    static void Record(SoundPlay play);

    // Holds or lets go every channel and the music stream on the device.
    static void ApplyPause();

    static inline bool hasDevice = false;
    static inline bool paused = false;
    static inline const AudioSource* musicPlayer = nullptr; // whose streamed clip the mixer plays
    static inline std::vector<AudioSource*> players;        // by channel; null: free
    static inline std::vector<SoundPlay> playLog;
    static inline size_t consumed = 0; // plays already looked at by ConsumePlayed
};
