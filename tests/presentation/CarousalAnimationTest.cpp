/*
 * Exercises the letter carousel in a small scene by stepping a World in fixed 1/60 s frames and
 * reading back what a turn, a pulse or the song left behind. The fixture builds the sound manager,
 * avatar handler, button and blocker first, since the carousel is created on top of them; Open
 * adds the carousel and runs the frame that starts the song, and OpenAt goes on to cut the song
 * and settle on one letter. Results come from the carousel's sprites and angles, from
 * RecordingView and from the global play log, which tests clear just before the part they measure.
 * A second fixture feeds timings files to the loader of the song's gaps, and the last test draws
 * real pictures and looks for the letters in their pixels.
 */
#include "presentation/CarousalAnimation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/GameSubscriptionStatus.h"
#include "core/ModuleHandler.h"
#include "core/checkMode.h"
#include "engine/OffscreenFrame.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "presentation/CarousalFace.h"
#include "presentation/CarousalView.h"
#include "presentation/CharacterAnimationHandler.h"
#include "presentation/LoggedProblems.h"
#include "presentation/SoundList.h"
#include "presentation/SoundManager.h"
#include "scenes/CarouselBuilder.h"

namespace {

constexpr float frame = 1 / 60.f;

// The selection screen as the carousel sees it: it records every call.
class RecordingView : public CarousalView {
  public:
    int buttonUpdates = 0;
    std::vector<bool> buttonsShown;
    std::vector<int> picked;
    // Handed out by InputScreen and null until BuildScene points it at an Image, so the scene has
    // to be built before the carousel is given this view.
    Image* blocker = nullptr;

    void CarousalButtonHandler() override { ++buttonUpdates; }
    void WholeScreenButtonsSetter(bool status) override { buttonsShown.push_back(status); }
    Image* InputScreen() override { return blocker; }
    void OnCharacterClick(int letter) override { picked.push_back(letter); }
    // Leaves no trace, so a test can't tell whether a shake was asked for.
    void ButtonShake() override {}
};

// The sound groups the carousel uses: the background music, the 26 letter
// names (0.6 s each) and a long letter song.
std::shared_ptr<SoundList> CarouselSounds() {
    auto list = std::make_shared<SoundList>();
    // The groups are reached by the number of their SoundTypeList value, so the list needs its
    // full size before the first add. Groups that get no clip stay empty.
    list->listOfGroups.resize(soundTypeCount);
    const auto add = [&](SoundTypeList type, const std::string& name, double length) {
        auto clip = AudioClip::Silent(name, length);
        // The play log carries this group name with each play, and Played() filters on it; a clip
        // without it would be missing from the results.
        clip->group = SoundList::groupNames[static_cast<int>(type)];
        list->listOfGroups[static_cast<int>(type)].groupSoundList.push_back(clip);
    };
    add(SoundTypeList::Background, "music", 30);
    add(SoundTypeList::AlphabetSong, "song", 20);
    // Added from a to z, so a clip's place in the group is its letter index: 0 is letter_a, 7 is
    // letter_h, 25 is letter_z. The tests' expected names rest on this order.
    for (char c = 'a'; c <= 'z'; ++c)
        add(SoundTypeList::AlphabetSound, std::string("letter_") + c, 0.6);
    return list;
}

// A reading or writing scene around the carousel: the sound manager with
// its celebration, the avatar handler holding the player record, the
// screen's play button and input blocker, then the carousel.
class CarousalAnimationTest : public ::testing::Test {
  protected:
    // Clock, audio, play log, module, mode and player record are global state, so each test starts
    // by resetting them. The levels are set after the resets, which would otherwise undo them:
    // reading level 2 selects capital letters, and mode 2 lets the carousel rest on the record's
    // letter instead of A.
    CarousalAnimationTest() {
        Time::Reset();
        Audio::Open(false);
        Audio::ClearPlayLog();
        ModuleHandler::Reset();
        checkMode::Reset();
        GameSubscriptionStatus::Reset();
        ModuleHandler::ReadingLevel(2);
        checkMode::modeset = 2;
    }
    // The members are destroyed after this body has run, so the world and its audio sources are
    // still there when Audio::Close is called.
    ~CarousalAnimationTest() override {
        Audio::Close();
        Audio::ClearPlayLog();
        ModuleHandler::Reset();
        checkMode::Reset();
        GameSubscriptionStatus::Reset();
    }

    // Everything but the carousel.
    void BuildScene() {
        world.Instantiate(
            [&](GameObject& root) {
                // The players wake before the manager, which starts the music.
                auto* effects = world.CreateObject("Effects", &root)->AddComponent<AudioSource>();
                auto* music = world.CreateObject("Music", &root)->AddComponent<AudioSource>();
                auto* clap = world.CreateObject("Clap", &root)->AddComponent<AudioSource>();
                auto* confetti =
                    world.CreateObject("Confetti", &root)->AddComponent<ParticleSystem>();
                sound = root.AddComponent<SoundManager>();
                sound->soundList = CarouselSounds();
                sound->audioSource = effects;
                sound->backgroundAudio = music;
                sound->clapAudioSource = clap;
                sound->particle = confetti;
            },
            "Sound");
        world.CreateObject("Avatar")->AddComponent<CharacterAnimationHandler>();
        playButton = world.CreateObject("playWholeAlphabetButton")->AddComponent<Image>();
        view.blocker = world.CreateObject("InputScreen")->AddComponent<Image>();
        // Starts switched off, so that finding it on during the song shows that the carousel did
        // it.
        view.blocker->raycastTarget = false;
    }
    // Builds the scene and runs its first frame, which opens with the song.
    void Open() {
        BuildScene();
        carousel = BuildCarousel(world, nullptr, &view, playButton);
        // One gap of half a second for each of the 26 letters, set before the first frame starts
        // the song. Tests that use Open thus have a known pace whatever BuildCarousel put there.
        carousel->alphabetSongIndex.assign(26, 0.5f);
        Run(frame);
    }
    // Opens the scene and leaves the carousel at rest on `letter`.
    void OpenAt(int letter) {
        Open();
        carousel->PlayAndStopCarousalAnimation(); // cuts the opening song short
        // Stopping the song speaks the resting letter's name, so the log is cleared after the
        // stop. It is cleared before SetLetterPop, so that the name spoken for `letter` still
        // counts in a test.
        Audio::ClearPlayLog();
        carousel->SetLetterPop(letter);
    }
    void Run(double seconds) {
        // Rounded, not truncated: as a float, 1/60 is slightly too large, so 0.1 s divided by it
        // comes to just under 6 and a plain cast would run 5 frames.
        for (int i = static_cast<int>(std::lround(seconds / frame)); i > 0; --i)
            world.Frame(frame);
    }
    // Finds the drum's current sprite in the list of rotation pictures and returns its position. A
    // sprite that isn't in the list gives the list's size, which matches no expected frame.
    int DrumFrame() const {
        const auto& frames = carousel->carousalAnimation;
        return static_cast<int>(
            std::find(frames.begin(), frames.end(), carousel->carousalImage->sprite) -
            frames.begin());
    }
    // The letter on the front face, as an index of the letters in play.
    int FrontLetter() const {
        const auto& sprite = carousel->FrontFace()->sprite;
        // Both lists run in letter order, so the position is the letter index in either case, and
        // -1 means the face shows no known letter. The result doesn't tell capital from small;
        // FrontIsSmall does.
        for (const auto* letters : {&carousel->capitalLetters, &carousel->smallLetters}) {
            const auto at = std::find(letters->begin(), letters->end(), sprite);
            if (at != letters->end()) return static_cast<int>(at - letters->begin());
        }
        return -1;
    }
    bool FrontIsSmall() const {
        const auto& small = carousel->smallLetters;
        return std::find(small.begin(), small.end(), carousel->FrontFace()->sprite) != small.end();
    }
    // Clip names of one group in the order of the play log, counted from the last ClearPlayLog.
    // The pulse adds names to the same group as a click or a stop, so a test must clear the log at
    // the right moment.
    static std::vector<std::string> Played(SoundTypeList type) {
        std::vector<std::string> out;
        for (const SoundPlay& play : Audio::PlayLog())
            if (play.group == SoundList::groupNames[static_cast<int>(type)])
                out.push_back(play.clip);
        return out;
    }
    float PivotHeight() const { return carousel->alphabetSpritesPivot->transform.Position().y; }

    // The pointers below refer to objects created in this world. The fixture doesn't delete them,
    // and they must not be used once their object has been destroyed.
    World world;
    RecordingView view;
    SoundManager* sound = nullptr;
    Image* playButton = nullptr;
    CarousalAnimation* carousel = nullptr;
};

// The drum has 36 pictures, numbered 0 to 35, and a turn covers 9 of them. Going back from 5 by 9
// gives -4, which wraps to 32; going forward from 27 by 9 gives 36, which wraps to 0.
TEST(CarousalAnimation, NextRotationImageIndexWrapsRoundTheDrum) {
    struct Case {
        int initial, difference;
        bool forward;
        int expected;
    };
    for (const Case c :
         {Case{0, 1, false, 35}, Case{0, 9, false, 27}, Case{9, 9, false, 0}, Case{5, 9, false, 32},
          Case{27, 9, true, 0}, Case{35, 1, true, 0}, Case{10, 3, true, 13}}) {
        EXPECT_EQ(CarousalAnimation::NextRotationImageIndex(c.initial, c.difference, c.forward),
                  c.expected)
            << c.initial << (c.forward ? " + " : " - ") << c.difference;
    }
}

TEST_F(CarousalAnimationTest, ATurnShowsEachDrumFrameOnceAndHopsTheFacesAQuarterTurn) {
    struct Case {
        int letter;
        bool left;
        std::vector<int> frames; // every drum frame shown after the one at rest
        int endLetter;
    };
    // The cases cover both directions, the wrap from A back to Z and from Z on to A, and the
    // drum's wrap at 0 and at 35. The lists fit a resting frame of nine times the letter's
    // remainder by 4: letter 0 rests on 0, letter 25 on 9 and letter 3 on 27, so its right turn
    // begins with 28 and ends on 0.
    const Case cases[] = {
        {0, true, {35, 34, 33, 32, 31, 30, 29, 28, 27}, 25},
        {25, false, {10, 11, 12, 13, 14, 15, 16, 17, 18}, 0},
        {3, false, {28, 29, 30, 31, 32, 33, 34, 35, 0}, 4},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.letter);
        carousel->SetLetterPop(c.letter);
        // Angle and height are taken before the press, because each case goes on from where the
        // one before left the pivot, and the checks are relative to that.
        const float startAngle = carousel->alphabetSpritesPivot->transform.localEulerAngles.y;
        const float startHeight = PivotHeight();
        const int updates = view.buttonUpdates;
        c.left ? carousel->LeftButton() : carousel->RightButton();
        // The index names the target letter as soon as the button is pressed, before a frame has
        // run; the pictures catch up during the turn.
        EXPECT_EQ(carousel->AlphabetIndex(), static_cast<unsigned>(c.endLetter));
        EXPECT_EQ(view.buttonUpdates, updates + 1) << "the view updates its buttons at once";

        std::vector<int> shown;
        // 40 frames are about 0.67 s, longer than a turn, so a drum that ran on too far would add
        // entries. A picture is noted only when it differs from the last one, so one held for
        // several frames counts once, while a skipped or repeated one makes the lists differ.
        for (int i = 0, last = DrumFrame(); i < 40; ++i) {
            world.Frame(frame);
            if (DrumFrame() != last) shown.push_back(last = DrumFrame());
        }
        EXPECT_EQ(shown, c.frames);
        // A left turn adds 90 degrees to the pivot and a right turn takes 90 away. The end angle
        // must be met exactly, or small errors would build up from turn to turn.
        EXPECT_FLOAT_EQ(carousel->alphabetSpritesPivot->transform.localEulerAngles.y,
                        startAngle + (c.left ? 90 : -90));
        // The pivot hops between two heights, -0.9 and -1.3, with each turn. The limit of -1 lies
        // between them, so the height at the start tells which one must follow.
        EXPECT_NEAR(PivotHeight(), startHeight > -1 ? -1.3f : -0.9f, 1e-5f);
        EXPECT_EQ(FrontLetter(), c.endLetter) << "the new front face already carries the letter";
        // Enabled() adds 1 for a face that is on and 0 for one that is off.
        int enabled = 0;
        for (SpriteRenderer* face : carousel->spriteRendarerArray)
            enabled += face->Enabled();
        EXPECT_EQ(enabled, 3) << "the rear face is switched off";
    }
}

TEST_F(CarousalAnimationTest, PressesDuringATurnAreIgnoredAndWorkAgainAfterIt) {
    OpenAt(4);
    carousel->RightButton();
    // 15 frames, about the middle of the turn. The index already reads 5, but neither button nor a
    // click on the letter may act until the turn is over.
    Run(0.25);
    carousel->RightButton();
    carousel->LeftButton();
    carousel->OnClickOnCharacter();
    EXPECT_EQ(carousel->AlphabetIndex(), 5u);
    EXPECT_TRUE(view.picked.empty());
    EXPECT_TRUE(carousel->gameObject->ActiveSelf());

    // Makes 0.55 s in all, by which time the turn has ended and the click is taken again.
    Run(0.3);
    carousel->OnClickOnCharacter();
    EXPECT_EQ(view.picked, std::vector<int>{5});
    EXPECT_FALSE(carousel->gameObject->ActiveSelf()) << "the carousel hides itself";
    // Names spoken before the click can be in the log too, so just the last entry is compared.
    // Index 5 is letter_f.
    EXPECT_EQ(Played(SoundTypeList::AlphabetSound).back(), "letter_f");
}

TEST_F(CarousalAnimationTest, TheFrontLetterPulsesAndSaysItsNameOnceASecond) {
    OpenAt(7);
    SpriteRenderer* front = carousel->FrontFace();
    EXPECT_EQ(FrontLetter(), 7);
    std::vector<float> scales; // after 0, 1, 2 ... frames
    // The scale is noted before the frame runs, so scales[i] is the size after i frames. 170
    // frames are 2.83 s, which takes in the names spoken at 0, 1 and 2 s and stops short of a
    // fourth at 3 s.
    for (int i = 0; i < 170; ++i) {
        scales.push_back(front->transform().localScale.x);
        world.Frame(frame);
    }
    EXPECT_NEAR(scales[0], 0.8f, 0.01f);
    EXPECT_NEAR(scales[30], 1.0f, 0.01f) << "grown after half a second";
    EXPECT_NEAR(scales[60], 0.8f, 0.01f) << "back after a second";
    EXPECT_NEAR(scales[150], 1.0f, 0.01f) << "and again";
    // The samples above allow 0.01 either way; the extremes must match, so the pulse may not
    // overshoot 0.8 or 1.0 on any of the 170 frames.
    EXPECT_FLOAT_EQ(*std::max_element(scales.begin(), scales.end()), 1.0f);
    EXPECT_FLOAT_EQ(*std::min_element(scales.begin(), scales.end()), 0.8f);
    EXPECT_EQ(Played(SoundTypeList::AlphabetSound),
              (std::vector<std::string>{"letter_h", "letter_h", "letter_h"}));
}

TEST_F(CarousalAnimationTest, DeactivationEndsThePulseAndTheTurnAndActivationStartsThemAgain) {
    // Activation goes by this counter. It is set to 2, the letter that the turn from 1 heads for,
    // so C is expected both while the carousel is off and after it comes back.
    GameSubscriptionStatus::Shared().readingCapitalAlphabetIndex = 2;
    OpenAt(1);
    carousel->RightButton();
    Run(0.1);
    carousel->gameObject->SetActive(false); // in the middle of the turn
    // Drops the names spoken before the carousel went off, so that an empty log after two more
    // seconds shows that the pulse has ended.
    Audio::ClearPlayLog();
    Run(2);
    EXPECT_TRUE(Played(SoundTypeList::AlphabetSound).empty());
    EXPECT_EQ(carousel->AlphabetIndex(), 2u);

    carousel->gameObject->SetActive(true);
    // The pulse begins afresh on activation, so 2.5 s hold three names, at 0, 1 and 2 s.
    Run(2.5);
    EXPECT_EQ(Played(SoundTypeList::AlphabetSound),
              (std::vector<std::string>{"letter_c", "letter_c", "letter_c"}));
    EXPECT_EQ(FrontLetter(), 2);
    carousel->RightButton();
    EXPECT_EQ(carousel->AlphabetIndex(), 3u) << "the cut-off turn left no turn running";
}

TEST_F(CarousalAnimationTest, ReactivationAfterZKeepsZ) {
    // Differs from 25 on purpose of the check: had activation gone back to the counter, the front
    // would show letter 3 instead of Z.
    GameSubscriptionStatus::Shared().readingCapitalAlphabetIndex = 3;
    OpenAt(25);
    carousel->gameObject->SetActive(false);
    carousel->gameObject->SetActive(true);
    EXPECT_EQ(carousel->AlphabetIndex(), 25u);
    EXPECT_EQ(FrontLetter(), 25);
}

TEST_F(CarousalAnimationTest, TheSongTurnsThroughTheAlphabetInTimeAndReturnsToTheRestingLetter) {
    GameSubscriptionStatus::Shared().readingCapitalAlphabetIndex = 5;
    // Built in two steps instead of through Open, so that the music can be seen playing before the
    // carousel's first frame stops it.
    BuildScene();
    ASSERT_TRUE(sound->backgroundAudio->IsPlaying());
    carousel = BuildCarousel(world, nullptr, &view, playButton);
    Run(frame);
    // Opening: the song replaces the music, the buttons fade and the blocker
    // catches touches.
    EXPECT_EQ(Played(SoundTypeList::AlphabetSong), std::vector<std::string>{"song"});
    EXPECT_FALSE(sound->backgroundAudio->IsPlaying());
    EXPECT_EQ(playButton->sprite, carousel->stopSpriteCarosual);
    EXPECT_EQ(view.buttonsShown.back(), false);
    EXPECT_TRUE(view.blocker->raycastTarget);
    EXPECT_TRUE(sound->particle->IsEmitting());
    EXPECT_EQ(carousel->AlphabetIndex(), 0u);

    // The song's own timings, not whole numbers of frames: letter k arrives
    // 0.6 s plus the gaps up to k after the start, without falling behind.
    std::vector<float> gaps(26, 0.31f);
    // Gives letters 1, 4, 7 and so on up to 25 the longer gap. At 60 frames a second 0.31 s is
    // 18.6 frames and 0.72 s is 43.2, so waiting whole frames for each gap would lose 0.4 or 0.8
    // of a frame every time, nearly 14 frames by Z, far more than the two allowed below.
    for (int k = 1; k < 26; k += 3)
        gaps[k] = 0.72f;
    carousel->alphabetSongIndex = gaps;
    const double start = Time::time;
    // Letter 1 is due 0.6 + 0.72 = 1.32 s after the start and letter 2 at 1.63 s. gaps[0] takes no
    // part in the sum.
    double arrival = start + 0.6;
    for (int k = 1; k < 26; ++k) {
        arrival += gaps[k];
        // Each arrival is checked from both sides: 0.05 s before it the old letter must still be
        // current, and two frames after it the new one. The two windows together are shorter than
        // the smallest gap, so they can't run into the next letter.
        while (Time::time < arrival - 0.05)
            world.Frame(frame);
        EXPECT_EQ(carousel->AlphabetIndex(), static_cast<unsigned>(k - 1)) << k;
        while (Time::time < arrival + 2 * frame)
            world.Frame(frame);
        EXPECT_EQ(carousel->AlphabetIndex(), static_cast<unsigned>(k)) << k;
        EXPECT_EQ(FrontLetter(), k) << k;
    }

    // Long enough after Z for the song to finish, which must undo each change made at the opening:
    // music, button picture, view buttons and blocker.
    Run(1.2);
    EXPECT_EQ(carousel->AlphabetIndex(), 5u) << "rests on the first letter not done, F";
    EXPECT_EQ(FrontLetter(), 5);
    EXPECT_TRUE(sound->backgroundAudio->IsPlaying());
    EXPECT_EQ(playButton->sprite, carousel->playSpriteCarosual);
    EXPECT_EQ(view.buttonsShown.back(), true);
    EXPECT_FALSE(view.blocker->raycastTarget);
}

TEST_F(CarousalAnimationTest, StoppingTheSongMidwayReturnsToTheRestingLetterAndTheMusic) {
    GameSubscriptionStatus::Shared().readingCapitalAlphabetIndex = 9;
    Open();
    // Letter k comes 0.6 + 0.5 * k seconds after the start, so about letter 4 is reached here. The
    // check below asks for more than 2, which leaves room for small shifts.
    Run(3); // half a second per letter
    ASSERT_GT(carousel->AlphabetIndex(), 2u) << "the song is under way";
    Audio::ClearPlayLog();

    carousel->PlayAndStopCarousalAnimation();
    // No frame has run since the stop, so the return to J, its name and the music must all happen
    // within the call itself.
    EXPECT_EQ(carousel->AlphabetIndex(), 9u);
    EXPECT_EQ(Played(SoundTypeList::AlphabetSound), std::vector<std::string>{"letter_j"})
        << "the letter's name cuts the song off";
    EXPECT_TRUE(sound->backgroundAudio->IsPlaying());
    EXPECT_EQ(playButton->sprite, carousel->playSpriteCarosual);
    EXPECT_FALSE(view.blocker->raycastTarget);

    // At half a second per letter the song would move on by four letters in this time if its
    // sequence were still running.
    Run(2);
    EXPECT_EQ(carousel->AlphabetIndex(), 9u) << "the drum no longer turns";
    carousel->RightButton();
    EXPECT_EQ(carousel->AlphabetIndex(), 10u) << "the buttons work again";
}

TEST_F(CarousalAnimationTest, CaseAndRestingLetterFollowTheModuleAndTheLetterCounter) {
    struct Case {
        const char* what;
        int reading, writing, mode;
        int counter; // stored in the record's counter for the case in play
        bool small;
        int restingLetter;
    };
    // Level 2 means capitals and level 1 small letters, for reading and writing alike, with the
    // other kind at 0. The last two rows set rest and counter apart: mode 1 rests on A whatever
    // the counter holds, and a counter of 26 has no letter left to point at.
    const Case cases[] = {
        {"capital reading", 2, 0, 2, 5, false, 5},
        {"small reading", 1, 0, 2, 4, true, 4},
        {"capital writing", 0, 2, 2, 7, false, 7},
        {"small writing", 0, 1, 2, 3, true, 3},
        {"beginners return to A", 2, 0, 1, 5, false, 0},
        {"every letter done shows A", 2, 0, 2, 26, false, 0},
    };
    BuildScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModuleHandler::ReadingLevel(c.reading);
        ModuleHandler::WritingLevel(c.writing);
        checkMode::modeset = c.mode;
        GameSubscriptionStatus& record = GameSubscriptionStatus::Shared();
        // Overwrites the shared record in place, so that no counter of the case before survives.
        record = GameSubscriptionStatus();
        // Only the counter of the kind in play holds the value.
        (c.writing
             ? (c.small ? record.writingSmallAlphabetIndex : record.writingCapitalAlphabetIndex)
             : (c.small ? record.readingSmallAlphabetIndex : record.readingCapitalAlphabetIndex)) =
            c.counter;

        carousel = BuildCarousel(world, nullptr, &view, nullptr);
        EXPECT_EQ(FrontIsSmall(), c.small);
        // Read before any frame has run, so it shows what activation alone chose. The beginners'
        // row shows letter 5 here and goes to A once the song is stopped, while 26 % 26 gives A
        // already.
        EXPECT_EQ(FrontLetter(), c.counter % 26) << "activation shows the counter's letter";
        EXPECT_NEAR(carousel->FrontFace()->transform().localScale.x,
                    c.small ? carousel->smallLetterPopSize : carousel->capitalLetterPopSize, 0.01f);

        Run(frame); // opens with the song
        carousel->PlayAndStopCarousalAnimation();
        EXPECT_EQ(carousel->AlphabetIndex(), static_cast<unsigned>(c.restingLetter));
        EXPECT_EQ(FrontLetter(), c.restingLetter);
        // All rows share one scene, so the old carousel is destroyed and a frame run before the
        // next is built; otherwise two would drive the same view and sounds.
        world.Destroy(carousel->gameObject);
        Run(frame);
    }
}

class SongTimingsTest : public ::testing::Test {
  protected:
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / "carousel-song-timings.json";
    // Removing a file that doesn't exist just returns false, so this also suits a test that wrote
    // nothing.
    ~SongTimingsTest() override { std::filesystem::remove(file); }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the loader opens the file.
    void Write(const std::string& text) { std::ofstream(file) << text; }
    // A timings file of 26 letters: letter k is `letterAt(k)` and starts at `startAt(k)`.
    template <class LetterAt, class StartAt> void WriteSong(LetterAt letterAt, StartAt startAt) {
        std::string json = R"({"letters":[)";
        for (int k = 0; k < 26; ++k) {
            const double start = startAt(k);
            // The leading std::string makes each + an append; adding the char from letterAt to a
            // bare literal would move a pointer instead. The comma goes before each entry but the
            // first.
            json += std::string(k ? "," : "") + R"({"letter":")" + letterAt(k) + R"(","start":)" +
                    std::to_string(start) + R"(,"end":)" + std::to_string(start + 0.3) + "}";
        }
        Write(json + "]}");
    }
};

TEST_F(SongTimingsTest, GapsComeFromTheLetterStarts) {
    // Starts alternate between an even step and one 0.1 s later: 0.6, 1.1, 1.4, 1.9. The gap
    // before an odd letter is thus 0.5 and before an even one 0.3, while A has no letter before it
    // and gets 0.
    WriteSong([](int k) { return char('A' + k); },
              [](int k) { return 0.6 + 0.4 * k + (k % 2 ? 0.1 : 0); });
    const std::vector<float> gaps = LoadAlphabetSongIndex(file.string());
    ASSERT_EQ(gaps.size(), 26u);
    EXPECT_FLOAT_EQ(gaps[0], 0);
    EXPECT_NEAR(gaps[1], 0.5f, 1e-5f);
    EXPECT_NEAR(gaps[2], 0.3f, 1e-5f);
    EXPECT_NEAR(gaps[25], 0.5f, 1e-5f);
}

TEST_F(SongTimingsTest, AMissingOrBadFileGivesHalfASecondPerLetterAndOneLine) {
    struct Case {
        const char* what;
        std::function<void()> write;
    };
    const Case cases[] = {
        {"missing", [] {}},
        {"not JSON", [&] { Write("{letters"); }},
        {"one letter", [&] { Write(R"({"letters":[{"letter":"A","start":0}]})"); }},
        {"letters out of order",
         [&] {
             // The letters run B, C and so on to Z, then A, with rising starts, so the order of
             // the letters is the one thing wrong.
             WriteSong([](int k) { return char('A' + (k + 1) % 26); }, [](int k) { return k; });
         }},
        {"a start before the letter before",
         [&] {
             // Letter 9 starts at 0 after letter 8 started at 8, which would make a negative gap.
             WriteSong([](int k) { return char('A' + k); }, [](int k) { return k == 9 ? 0 : k; });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears away the file of the case before; the "missing" case relies on there being none.
        std::filesystem::remove(file);
        c.write();
        // Created anew for each case and before the load, so its lines are those of this load
        // alone.
        LoggedProblems problems;
        EXPECT_EQ(LoadAlphabetSongIndex(file.string()), std::vector<float>(26, 0.5f));
        EXPECT_EQ(problems.lines.size(), 1u);
    }
}

// Draws the carousel at rest and half way through a right turn, writes both frames as PNGs (into
// $LETTERTRAIN_SHOTS when set) and checks what a child sees: one letter in the middle at rest, and
// during the turn the old letter leaving to the left and the new one coming from the right, each
// narrowed by the turn.
TEST_F(CarousalAnimationTest, ATurnIsSeenAsTwoNarrowedLettersMovingLeft) {
    // A static pointer that may still hold an earlier test's camera, so it is cleared before this
    // test adds its own.
    Camera::main = nullptr;
    OffscreenFrame picture(640, 480);
    GameObject* eye = world.CreateObject("Main Camera");
    eye->transform.localPosition = {0, -0.5f, -10};
    auto* camera = eye->AddComponent<Camera>();
    camera->orthographicSize = 2.7f;
    camera->backgroundColor = Color::Hex(0xafe0f7);
    OpenAt(0);

    // The columns of the frame that hold some of the letters' colour.
    const Color letter = carousel->FrontFace()->color;
    const auto inkColumns = [&] {
        const std::vector<Uint8> pixels = picture.Pixels();
        // Bytes per row, worked out from the buffer's size so that rows with padding are still
        // addressed correctly. A pixel takes 4 bytes, of which the first three are compared.
        const int pitch = static_cast<int>(pixels.size()) / picture.Height();
        // Allows 6 steps of 255 per channel, enough for rounding, while edge pixels blended
        // further towards the background don't count as letter.
        const auto near = [](Uint8 byte, float component) {
            return std::abs(byte - ToByte(component)) <= 6;
        };
        std::vector<int> columns;
        for (int x = 0; x < picture.Width(); ++x)
            for (int y = 0; y < picture.Height(); ++y) {
                const Uint8* p = &pixels[y * pitch + x * 4];
                if (near(p[0], letter.r) && near(p[1], letter.g) && near(p[2], letter.b)) {
                    // One matching pixel is enough, so each column appears once and the list rises
                    // from left to right. The width, middle and gap worked out below depend on
                    // that order.
                    columns.push_back(x);
                    break;
                }
            }
        return columns;
    };
    const auto shoot = [&](const std::string& name) {
        DrawFrame(world, picture.Draw());
        const char* dir = std::getenv("LETTERTRAIN_SHOTS");
        const auto out =
            std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) /
            name;
        EXPECT_TRUE(picture.Draw().SavePng(out.string()));
    };

    shoot("carousel-rest.png");
    const std::vector<int> rest = inkColumns();
    // An assertion that ends the test, because front() and back() must not be called on an empty
    // list.
    ASSERT_FALSE(rest.empty());
    const int middle = picture.Width() / 2;
    EXPECT_NEAR((rest.front() + rest.back()) / 2.0, middle, 6) << "one letter in the middle";
    const int restWidth = rest.back() - rest.front();

    carousel->RightButton();
    Run(0.25);
    shoot("carousel-mid-turn.png");
    const std::vector<int> turning = inkColumns();
    ASSERT_FALSE(turning.empty());
    // Neighbouring columns differ by 1, so a largest difference above 1 means that at least one
    // empty column lies between the letters.
    int leftOfMiddle = 0, rightOfMiddle = 0, gap = 0;
    for (size_t i = 1; i < turning.size(); ++i)
        gap = std::max(gap, turning[i] - turning[i - 1]);
    for (int x : turning)
        (x < middle ? leftOfMiddle : rightOfMiddle) += 1;
    // Columns are counted on each side of the middle and measured against the width of A at rest:
    // more than a quarter shows that a letter is there, and on the left fewer than the full width
    // shows that it is narrowed.
    EXPECT_GT(leftOfMiddle, restWidth / 4) << "A leaves to the left";
    EXPECT_GT(rightOfMiddle, restWidth / 4) << "B comes from the right";
    EXPECT_GT(gap, 1) << "two separate letters";
    EXPECT_LT(leftOfMiddle, restWidth) << "each is narrowed by the turn";
}

} // namespace
