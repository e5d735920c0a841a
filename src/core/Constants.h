/*
 * Gathers the shared strings in one struct of static constants, so that code refers to a member
 * instead of repeating the text. Being inline, they are defined here in the header and need no
 * source file. The four animation tables run in parallel: one slot number means the same kind of
 * movement in each, so a caller can choose the table by avatar and medal and keep the index.
 */
#pragma once
#include <array>
#include <string>

// The table of names the whole game shares: scene names, the data-version
// marker, the avatar animation names and a few state and belt names.
struct Constants {
    using AnimationTable = std::array<std::string, 10>;

    static inline const std::string VersionControl = "v15.11.18.lock.0";

    // The member names and the scene names differ, as mainScene holds "NewUI", so renaming a scene
    // means changing the value here and not the member.
    static inline const std::string mainScene = "NewUI";
    static inline const std::string learningScene = "Reading";
    static inline const std::string writingScene = "Writing";
    static inline const std::string bonusRoundMatchMakingScene = "BonusRoundMatchMaking2";
    static inline const std::string bonusRoundMemoryScene = "BonusRoundMemory1";

    // Indexed by CharacterAnimationPosition.
    static inline const AnimationTable boycharacterAnimations = {
        "CLAPPING", "boy dance",    "boy dance 2",     "disappointment",   "idle",
        "jump",     "pointing out", "showing of belt", "showing of belt2", "win"};
    // The last three slots repeat the plain table's names, so those movements look up the same
    // animation with or without a medal. A table with fewer than ten names would still compile and
    // leave empty strings at its end.
    static inline const AnimationTable boycharacterAnimationswithMedal = {
        "CLAPPING with medal",     "silver medal dance",
        "silver medal dance2",     "disappointment with medal",
        "idle with medal",         "jump with medal",
        "pointing out with medal", "showing of belt",
        "showing of belt2",        "win"};
    static inline const AnimationTable girlcharacterAnimations = {"girl clapping",
                                                                  "girl dance",
                                                                  "girl dance 2",
                                                                  "girl disappointment",
                                                                  "girl idle",
                                                                  "girl jump",
                                                                  "girl pointing out",
                                                                  "girl showing of belt3",
                                                                  "girl showing of belt with punch",
                                                                  "girl win"};
    // These names follow no fixed pattern, as slot 1 is "silver girl dance", so they cannot be
    // built by adding a suffix to the plain ones. Here too the last three slots match the plain
    // table.
    static inline const AnimationTable girlcharacterAnimationswithMedal = {
        "girl clapping with medal",
        "silver girl dance",
        "silver medal girl dance2",
        "girl disappointment with medal",
        "girl idle with medal",
        "girl jump with medal",
        "girl pointing out with medal",
        "girl showing of belt3",
        "girl showing of belt with punch",
        "girl win"};

    static inline const std::string black = "Black";
    static inline const std::string blackG = "BlackG";

    static inline const std::string playButtonAnimation = "PlayButtonAnimation";
    // Upper and lower case are part of the value: the "a" of "animation" is small here, unlike in
    // the button's name above.
    static inline const std::string haloLetterAnimation = "WritingLetteranimation";
    static inline const std::string haloLetterIdealState = "IdealState";
};
