#pragma once
#include <string>

#include "engine/core/Component.h"

class Image;
class InputField;
class Text;

// One row of the settings page that shows a volume: a bar filled to the
// volume and the volume in percent.
struct VolumeRow {
    Image* fill = nullptr; // its width is the volume's share of barWidth
    Text* value = nullptr;
    float barWidth = 0;
};

// One row that switches something on and off: its button says which.
struct SwitchRow {
    Image* look = nullptr;
    Text* value = nullptr;
};

// The corner's settings: music and voice volume in tenths, the sound on or
// off, the score numbers shown or hidden on the game screens, the
// leaderboard on or off and its address. Each change is kept in the store
// at once; the volumes are heard at once, the leaderboard follows from the
// next start of the game.
class SettingsPage : public Component {
  public:
    VolumeRow music, voice;
    SwitchRow sound, hideScores, leaderboard;
    InputField* address = nullptr;
    // Says whether the address typed was kept.
    Text* addressNote = nullptr;

    void ChangeMusicVolume(float step);
    void ChangeVoiceVolume(float step);
    void ToggleSound();
    void ToggleHideScores();
    void ToggleLeaderboard();
    // The address field's editing ended with `typed`.
    void KeepAddress(const std::string& typed);

  protected:
    void OnEnable() override;

  private:
    void Refresh();
};
