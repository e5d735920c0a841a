#pragma once
#include <vector>

#include "core/Enumerations.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Says what a screen of choices asks and what each choice does, for a child
// who cannot read the words under the pictures: when the screen opens, its
// question and then each choice in turn, each once the one before has been
// said; a touch on a choice says that one.
class SpokenChoice : public Component {
  public:
    SoundTypeList question = SoundTypeList::ModeChoice;
    std::vector<SoundTypeList> choices;
    float patience = 5; // seconds a clip may take before the next is said anyway

    // The choice `index` was touched.
    void Say(int index);

  protected:
    void OnEnable() override;

  private:
    Routine Tour();
    Routine AfterSpeech();
};
