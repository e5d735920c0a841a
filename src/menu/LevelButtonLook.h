#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class GameObject;
class Graphic;

// How a level button of the advanced map looks: a grey wagon with faded
// cargo and a lock while its level is not open (the progress number is below
// the level, as the level router decides), a star once the level is done. It
// looks again whenever the record's progress changes (the record is reloaded
// after the map has opened) and when it is shown.
class LevelButtonLook : public Component {
  public:
    int level = 0;
    Graphic* wagon = nullptr;
    std::vector<Graphic*> cargo;
    GameObject* lockBadge = nullptr;
    GameObject* doneBadge = nullptr;

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    enum class State { Unknown, Locked, Open, Done };
    void ProgressChanged();
    void Show(State state);

    std::vector<Color> colors; // the cargo's own colours
    Color wagonColor;
    State shown = State::Unknown;
    bool started = false; // the colours above are known
};
