/*
 * Creates the components that answer right and wrong choices and fills them from one JSON file.
 * Build makes a holder object with an AnswerFeedback and two particle systems as its children,
 * while AddWobbles reads the "wobble" section of the same file for the cards. The two functions
 * share nothing but that file, so they can be called in either order.
 */
#include "scenes/FeedbackKit.h"

#include "cards/CardScript.h"
#include "engine/core/DataFile.h"
#include "engine/core/World.h"
#include "engine/fx/EffectSettings.h"
#include "engine/fx/ParticleSystem.h"
#include "presentation/AnswerFeedback.h"
#include "presentation/Wobble.h"

namespace FeedbackKit {

namespace {
constexpr const char* file = "data/feedback.json";
}

AnswerFeedback* Build(World& world, int sortingOrder) {
    const DataFile data(file);
    const DataField root = data.Root();
    GameObject* holder = world.CreateObject("AnswerFeedback");
    // The name is both the child object's name and the key of its section in the file, so changing
    // it here means changing the data too.
    const auto effect = [&](const char* name) {
        auto* particles = world.CreateObject(name, holder)->AddComponent<ParticleSystem>();
        EffectSettings::Read(root[name], *particles);
        particles->sortingOrder = sortingOrder;
        return particles;
    };
    auto* feedback = holder->AddComponent<AnswerFeedback>();
    feedback->rightSparkles = effect("rightSparkles");
    feedback->wrongPuffs = effect("wrongPuffs");
    // The component's own initial values serve as fallbacks, so it must exist before these reads.
    feedback->fadedTint = root["fadedTint"].ColorOf(feedback->fadedTint);
    feedback->cheerAfter = root["cheerAfter"].Int(1, 100, feedback->cheerAfter);
    feedback->cheerDelay = root["cheerDelay"].Number(0, 10, feedback->cheerDelay);
    feedback->cheerPatience = root["cheerPatience"].Number(0, 10, feedback->cheerPatience);
    return feedback;
}

void AddWobbles(const std::vector<CardScript*>& cards) {
    const DataFile data(file);
    const DataField wobble = data.Root()["wobble"];
    wobble.OnlyFields({"amplitude", "duration", "swings"});
    // Each card gets a Wobble of its own with the same numbers. Calling this twice for a card
    // would add a second one.
    for (CardScript* card : cards) {
        auto* rock = card->gameObject->AddComponent<Wobble>();
        rock->amplitude = wobble["amplitude"].Number(0, 90, rock->amplitude);
        rock->duration = wobble["duration"].Number(0.05f, 5, rock->duration);
        rock->swings = wobble["swings"].Number(0.5f, 20, rock->swings);
    }
}

} // namespace FeedbackKit
