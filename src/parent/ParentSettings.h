#pragma once
#include <string>

// What a parent sets in the corner, kept in the store of the run. Options
// given on the command line (or in the environment) win for their run.
namespace ParentSettings {

inline const std::string musicVolumeKey = "MusicVolume"; // float, 0 to 1
inline const std::string voiceVolumeKey = "VoiceVolume"; // float, 0 to 1: voices and effects
// int: 1 hides the score numbers on the game screens.
inline const std::string hideScoresKey = "HideScores";
// int: 0 sends nothing to the leaderboard from the next start on.
inline const std::string leaderboardOnKey = "LeaderboardOn";
// string: the leaderboard's base address; empty: the usual one.
inline const std::string leaderboardAddressKey = "LeaderboardAddress";

// Volumes in the store; a missing or absurd value reads as full volume or
// the nearest of 0 and 1.
float MusicVolume();
float VoiceVolume();
void SetMusicVolume(float volume);
void SetVoiceVolume(float volume);

bool HideScores();
void SetHideScores(bool hide);

bool LeaderboardOn();
void SetLeaderboardOn(bool on);
std::string LeaderboardAddress();
// Keeps `address` with surrounding spaces dropped; an address that is not
// http:// or https:// is refused (false) and nothing is kept.
bool SetLeaderboardAddress(const std::string& address);

// The leaderboard setting of a run, in the form --leaderboard takes it (an
// address, "off", or empty for the usual one): the command line's choice
// when it made one, else the environment's when it names one, else the
// corner's.
std::string LeaderboardChoice(const std::string& commandLine);

} // namespace ParentSettings
