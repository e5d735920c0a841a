#pragma once
#include "engine/core/Component.h"

// The demonstration hand: whatever falling object it sweeps through
// shatters. It reports no cut, so the demonstrated letter counts neither as
// cut nor as lost.
class HandScript : public Component {
  protected:
    void OnTriggerEnter2D(Collider2D* other) override;
};
