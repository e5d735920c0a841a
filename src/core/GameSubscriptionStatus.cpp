/*
 * Keeps the one player record as a function-local static, built on the first call.
 */
#include "core/GameSubscriptionStatus.h"

GameSubscriptionStatus& GameSubscriptionStatus::Shared() {
    static GameSubscriptionStatus record;
    return record;
}
