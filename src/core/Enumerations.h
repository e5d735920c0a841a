#pragma once

// The shared enumerations. Their numbers are stored and sent to the
// leaderboard service, so they must never change.

// The eight level kinds, in the order in which they unlock.
enum class LevelsList : int {
    CapitalReading = 0,
    CapitalMatching = 1,
    SmallReading = 2,
    SmallMatching = 3,
    CapitalWriting = 4,
    CapitalMemory = 5,
    SmallWriting = 6,
    SmallMemory = 7,
};
constexpr int levelCount = 8;

// The avatar the child chose.
enum class Gender : int { NONE = 0, BOY = 1, GIRL = 2 };

// Avatar animation kinds: slot numbers in the animation name tables.
enum class CharacterAnimationPosition : int {
    Clapping = 0,
    Dance = 1,
    DanceBhangda = 2,
    Disappointment = 3,
    Idle = 4,
    Jump = 5,
    PointingOut = 6,
    ShowBeltThumbsUp = 7,
    ShowBeltPunch = 8,
    Win = 9,
};

// What a belt level shows besides the belt.
enum class BeltOption : int { OnlyBelt = 0, WithMedal = 1, MedalAndTrophy = 2 };

// The idle animation of an animated button.
enum class ButtonAnimationList : int {
    ScaleChange = 0,
    RotationClockwise = 1,
    RotationAntiClockwise = 2,
    AlphaChange = 3,
    SpriteAlphaChange = 4,
};

// Which card game a card component serves.
enum class GameModule : int { MATCHING = 0, MEMORY = 1 };

// The half of a card set that a card belongs to.
enum class CardSide : int { SIDE_1 = 0, SIDE_2 = 1 };

enum class GameState : int { NONE = 0, GAMEPLAY = 1 };

// The pointer source of the input manager.
enum class InputModes : int { STANDALONE = 0, MOBILE_INPUT = 1 };

// The sound kinds; a value is the index of its group in the sound list.
enum class SoundTypeList : int {
    Background = 0,
    Win = 1,
    Lose = 2,
    MainMenu = 3,
    Button = 4,
    CardTurn = 5,
    ScreenTransisiton = 6,
    Appreciation = 7,
    Disappointment = 8,
    DingSound = 9,
    GoodJob = 10,
    Intro = 11,
    TutorialCut = 12,
    TutorialWrite = 13,
    TutorialMatch = 14,
    SelectAvatar = 15,
    SelectLetter = 16,
    AlphabetSound = 17,
    AlphabetSong = 18,
    TutorialMemory = 19,
    Clap = 20,
    CongoYouGot = 21,
    SelectLevel = 22,
    TheBoy = 23,
    TheGirl = 24,
    YouSelected = 25,
    Trophy = 26,
    // Added after the original kinds, so that their positions stay.
    WrongCue = 27,     // the soft "boing" at the moment of a wrong answer
    RightCue = 28,     // the sparkle at the moment of a right answer
    ModeChoice = 29,   // the mode choice's question
    ModeBeginner = 30, // what the beginner button does
    ModeAdvanced = 31, // what the advanced button does
    LockedLevel = 32,  // the locked-wagon pop-up
    BeltRow = 33,      // the belt panel
    BestPlayers = 34,  // the leaderboard screen
};
constexpr int soundTypeCount = 35;

// The sound kinds' names, by number: the group names of the sound list.
inline constexpr const char* soundTypeNames[soundTypeCount] = {"Background",
                                                               "Win",
                                                               "Lose",
                                                               "MainMenu",
                                                               "Button",
                                                               "CardTurn",
                                                               "ScreenTransisiton",
                                                               "Appreciation",
                                                               "Disappointment",
                                                               "DingSound",
                                                               "GoodJob",
                                                               "Intro",
                                                               "TutorialCut",
                                                               "TutorialWrite",
                                                               "TutorialMatch",
                                                               "SelectAvatar",
                                                               "SelectLetter",
                                                               "AlphabetSound",
                                                               "AlphabetSong",
                                                               "TutorialMemory",
                                                               "Clap",
                                                               "CongoYouGot",
                                                               "SelectLevel",
                                                               "TheBoy",
                                                               "TheGirl",
                                                               "YouSelected",
                                                               "Trophy",
                                                               "WrongCue",
                                                               "RightCue",
                                                               "ModeChoice",
                                                               "ModeBeginner",
                                                               "ModeAdvanced",
                                                               "LockedLevel",
                                                               "BeltRow",
                                                               "BestPlayers"};
