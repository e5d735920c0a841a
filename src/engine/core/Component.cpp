/*
 * Tracks whether a component is live and calls its hooks when that changes. Refresh brings it up:
 * Awake once, then OnEnable, then Start queued with the world. SetEnabled and GoInactive take it
 * down through OnDisable. Routines are handed to the world.
 */
#include "engine/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, so it is released with free; if it fails, the
    // mangled name is returned.
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? readable.get() : mangled;
}

Transform& Component::transform() const {
    return gameObject->transform;
}
World& Component::world() const {
    return gameObject->world();
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // While buildDepth is above 0 only the flag changes and no hook runs from here.
    if (world().buildDepth > 0) return;
    if (value)
        Refresh();
    else if (live) {
        live = false;
        OnDisable();
    }
}

void Component::Refresh() {
    if (!gameObject->ActiveInHierarchy()) return;
    if (!awoken) {
        awoken = true;
        Awake();
    }
    // Awake may have switched the object or the component off.
    if (enabled && !live && gameObject->ActiveInHierarchy()) {
        live = true;
        OnEnable();
        if (!started) world().QueueStart(this);
    }
}

void Component::GoInactive() {
    if (live) {
        // Cleared before the hook: an OnDisable that calls SetEnabled(false) would otherwise be
        // called a second time.
        live = false;
        OnDisable();
    }
    // Outside the test above, since disabling a component leaves its routines running; it also
    // ends those that OnDisable has just started.
    world().StopRoutinesOf(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return world().StartRoutine(this, std::move(routine));
}
void Component::StopRoutine(RoutineHandle handle) {
    world().StopRoutine(handle);
}
void Component::StopAllRoutines() {
    world().StopRoutinesOf(this);
}
bool Component::IsRunning(RoutineHandle handle) const {
    return world().IsRoutineRunning(handle);
}
