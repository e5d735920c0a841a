/*
 * Switches a level button between locked, open and done by comparing its level with the progress
 * number. Start records the original colours, and from then on each progress event or enabling
 * works out the state and repaints only when it differs from the one shown.
 */
#include "menu/LevelButtonLook.h"

#include "core/EventManager.h"
#include "core/GameSubscriptionStatus.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace {
// A locked wagon turns this grey (its picture is white); its cargo fades.
const Color lockedGrey{0.70f, 0.72f, 0.76f, 1};
constexpr float lockedCargoAlpha = 0.4f;
} // namespace

void LevelButtonLook::Start() {
    wagonColor = wagon->color;
    for (const Graphic* picture : cargo)
        colors.push_back(picture->color);
    // Must be set before the call below, which otherwise returns without drawing.
    started = true;
    ProgressChanged();
}

void LevelButtonLook::OnEnable() {
    EventManager::onProgressChanged.Subscribe(this, &LevelButtonLook::ProgressChanged);
    ProgressChanged();
}

void LevelButtonLook::OnDisable() {
    EventManager::onProgressChanged.Unsubscribe(this, &LevelButtonLook::ProgressChanged);
}

void LevelButtonLook::ProgressChanged() {
    // Enabling can come before Start, when `colors` is still empty and Show would index past its
    // end.
    if (!started) return; // Start looks first
    const int progress = GameSubscriptionStatus::Shared().LevelList;
    // With progress 3, level 2 is done, level 3 open and level 4 locked.
    const State state = progress < level   ? State::Locked
                        : progress > level ? State::Done
                                           : State::Open;
    if (state != shown) Show(state);
}

void LevelButtonLook::Show(State state) {
    shown = state;
    const bool locked = state == State::Locked;
    wagon->color = locked ? lockedGrey : wagonColor;
    for (size_t i = 0; i < cargo.size(); ++i) {
        // Fades from the recorded colour, not the current one, so locking again cannot fade the
        // cargo further.
        const Color own = colors[i];
        cargo[i]->color =
            locked ? Color(lockedGrey.r, lockedGrey.g, lockedGrey.b, own.a * lockedCargoAlpha)
                   : own;
    }
    lockBadge->SetActive(locked);
    doneBadge->SetActive(state == State::Done);
}
