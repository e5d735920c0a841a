/*
 * Copies a row's stored strings into its labels, skipping unset ones.
 */
#include "leaderboard/ScoreBar.h"

#include "engine/ui/Text.h"

void ScoreBar::SetValues() {
    if (userName) userName->text = "Guest-" + userNameString;
    if (score) score->text = scoreValue;
}
