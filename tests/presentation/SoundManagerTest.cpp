/*
 * Drives a SoundManager in a small scene and checks which clip it plays, on which player, at what
 * volume and when. Scene builds the manager with its four audio players and a particle system, Run
 * moves time forward frame by frame, and the tests then read Audio's play log and the state of the
 * players. The clips are silent and last one second, so the waits in the tests are worked out from
 * that length. Creating a scene already logs the start of the background music, so tests that
 * count plays or index into the log clear it first or allow for that entry.
 */
#include "presentation/SoundManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "core/ModuleHandler.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "presentation/LoggedProblems.h"
#include "presentation/SoundList.h"
#include "presentation/SoundVolumeButtonScript.h"

namespace {

// The step Run gives the world. Delayed sounds can start only on a frame, so the time checks allow
// a tolerance of one or two of these steps.
constexpr float frame = 1 / 60.f;

// Every group, two one-second clips named "<group>_1" and "<group>_2", the
// letter group with the 26 letters "letter_a" ... "letter_z".
std::shared_ptr<SoundList> TestList() {
    // Groups are appended in the order of the SoundTypeList values, so listOfGroups[int(type)] is
    // the group of that type. The tests that empty or cut off groups index the list this way.
    auto list = std::make_shared<SoundList>();
    for (int i = 0; i < soundTypeCount; ++i) {
        SoundGroup& group = list->listOfGroups.emplace_back();
        group.name = SoundList::groupNames[i];
        const bool letters = i == int(SoundTypeList::AlphabetSound);
        for (int k = 0; k < (letters ? 26 : 2); ++k) {
            // Letters count from zero and the other clips from one: k = 3 gives "letter_d", while
            // k = 0 in the group Win gives "Win_1".
            const std::string name = letters ? std::string("letter_") + char('a' + k)
                                             : group.name + "_" + std::to_string(k + 1);
            auto clip = AudioClip::Silent(name, 1.0);
            // Played and TimesOf select log entries by group, so a clip without its group's name
            // would be missed by them.
            clip->group = group.name;
            group.groupSoundList.push_back(clip);
        }
    }
    return list;
}

class SoundManagerTest : public ::testing::Test {
  protected:
    // The store, clock, audio, module settings and random generator are shared by the whole
    // process, so each test puts them into a known state before it builds a scene. The fixed seed
    // makes the random clip picks the same on each run.
    SoundManagerTest() {
        Store::Shared().Open(":memory:"); // where the sound flag is kept
        Time::Reset();
        Audio::Open(false);
        Audio::ClearPlayLog();
        ModuleHandler::Reset();
        Random::Seed(11);
    }
    // The body runs before the members are destroyed, so the world is still alive while the store
    // and the audio are closed, and is torn down after them.
    ~SoundManagerTest() override {
        Store::Shared().Close();
        Audio::Close();
        Audio::ClearPlayLog();
        ModuleHandler::Reset();
    }

    // A scene's sound object: the three players, the celebration, then the manager.
    SoundManager* Scene(std::shared_ptr<SoundList> list, bool withButton = false) {
        // Set inside the callback below, which has to run before Instantiate returns for Scene to
        // hand back a usable pointer. The pointer is good until a test destroys the manager's
        // object.
        SoundManager* made = nullptr;
        world.Instantiate(
            [&](GameObject& root) {
                auto* effects = world.CreateObject("Effects", &root)->AddComponent<AudioSource>();
                auto* music = world.CreateObject("Music", &root)->AddComponent<AudioSource>();
                auto* clap = world.CreateObject("Clap", &root)->AddComponent<AudioSource>();
                auto* cue = world.CreateObject("Cue", &root)->AddComponent<AudioSource>();
                auto* particle =
                    world.CreateObject("Confetti", &root)->AddComponent<ParticleSystem>();
                // Gives the manager a particle system that would start by itself, so the first
                // test can see that creation stops it.
                particle->playOnAwake = true;
                // The manager sits on the root, which is named "Sound", so its players have paths
                // such as "Sound/Music" and "Sound/Effects" in the play log.
                made = root.AddComponent<SoundManager>();
                made->soundList = std::move(list);
                made->audioSource = effects;
                made->backgroundAudio = music;
                made->clapAudioSource = clap;
                made->cueAudioSource = cue;
                made->particle = particle;
                if (withButton) {
                    auto* button = world.CreateObject("SoundButton", &root);
                    auto* script = button->AddComponent<SoundVolumeButtonScript>();
                    script->soundButtonImage = button->AddComponent<Image>();
                    script->fullSoundImage = fullImage;
                    script->noSoundImage = noImage;
                }
            },
            "Sound");
        return made;
    }
    void Run(double seconds) {
        // Rounds to the nearest whole frame. The float 1/60 is slightly more than the exact value,
        // so 0.5 / frame comes to just under 30; plain truncation would run 29 frames, while
        // adding 0.5 gives 30.
        const int frames = static_cast<int>(seconds / frame + 0.5);
        for (int i = 0; i < frames; ++i)
            world.Frame(frame);
    }
    // Names of the group's clips in the order they were started. A clip that was cut off at once
    // is still listed, because the log records starts.
    static std::vector<std::string> Played(const std::string& group) {
        std::vector<std::string> out;
        for (const SoundPlay& play : Audio::PlayLog())
            if (play.group == group) out.push_back(play.clip);
        return out;
    }
    static std::vector<double> TimesOf(const std::string& group) {
        std::vector<double> out;
        for (const SoundPlay& play : Audio::PlayLog())
            if (play.group == group) out.push_back(play.time);
        return out;
    }

    World world;
    // Two empty sprites are enough, since the button test compares the pointers and not the
    // pictures.
    std::shared_ptr<Sprite> fullImage = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> noImage = std::make_shared<Sprite>();
};

TEST_F(SoundManagerTest, CreationStopsTheCelebrationAndStartsLoopingBackgroundMusic) {
    // No frame is run before the first checks, so stopping the particles and starting the music
    // must both happen while the scene is created.
    SoundManager* sound = Scene(TestList());
    EXPECT_EQ(SoundManager::Instance, sound);
    EXPECT_FALSE(sound->particle->IsEmitting());
    ASSERT_EQ(Audio::PlayLog().size(), 1u);
    EXPECT_EQ(Audio::PlayLog()[0].group, "Background");
    EXPECT_EQ(Audio::PlayLog()[0].player, "Sound/Music");
    EXPECT_FLOAT_EQ(sound->backgroundAudio->Volume(), 0.45f);
    Run(5); // five times the track's length
    EXPECT_TRUE(sound->backgroundAudio->IsPlaying());
}

TEST_F(SoundManagerTest, EachOperationPlaysOnItsPlayerAtItsVolume) {
    auto list = TestList();
    // Belongs to no group of the list: PlayBeltNameSound is handed the clip itself instead of
    // picking one.
    auto beltName = AudioClip::Silent("belt_green", 1);
    // The values index the players array below, so the two orders must stay the same.
    enum Player { Effects, Music, Clap, Cue };
    const struct {
        const char* name;
        std::function<void(SoundManager&)> call;
        Player player;
        float volume;
        // A set, because some operations pick a clip at random. The clap lists Clap_1 alone
        // although its group has two clips, so a random pick there would fail the test.
        std::set<std::string> clips; // any of these
    } cases[] = {
        {"MakeSound",
         [](SoundManager& s) { s.MakeSound(SoundTypeList::TutorialCut); },
         Effects,
         1,
         {"TutorialCut_1", "TutorialCut_2"}},
        {"MakeAlphabetSound",
         [](SoundManager& s) { s.MakeAlphabetSound(3); },
         Effects,
         1,
         {"letter_d"}},
        {"PlayLetterSong",
         [](SoundManager& s) { s.PlayLetterSong(); },
         Effects,
         1,
         {"AlphabetSong_1", "AlphabetSong_2"}},
        {"ButtonTone",
         [](SoundManager& s) { s.ButtonTone(); },
         Effects,
         0.1f,
         {"Button_1", "Button_2"}},
        {"PlayBeltNameSound",
         [&](SoundManager& s) { s.PlayBeltNameSound(beltName); },
         Effects,
         1,
         {"belt_green"}},
        {"PlayBackground",
         [](SoundManager& s) { s.PlayBackground(); },
         Music,
         0.45f,
         {"Background_1", "Background_2"}},
        {"PlayMainMenu",
         [](SoundManager& s) { s.PlayMainMenu(); },
         Music,
         0.45f,
         {"MainMenu_1", "MainMenu_2"}},
        {"PlayClapAudio", [](SoundManager& s) { s.PlayClapAudio(); }, Clap, 1, {"Clap_1"}},
        {"PlayCue of an answer",
         [](SoundManager& s) { s.PlayCue(SoundTypeList::WrongCue); },
         Cue,
         1,
         {"WrongCue_1", "WrongCue_2"}},
        {"PlayCue of a touch",
         [](SoundManager& s) { s.PlayCue(SoundTypeList::CardTurn); },
         Cue,
         0.35f,
         {"CardTurn_1", "CardTurn_2"}},
    };
    SoundManager* sound = Scene(list);
    AudioSource* players[] = {sound->audioSource, sound->backgroundAudio, sound->clapAudioSource,
                              sound->cueAudioSource};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // None of the expected volumes is 0.7, so an operation that forgot to set its player's
        // volume would be caught, whichever case ran before it.
        for (AudioSource* p : players)
            p->SetVolume(0.7f);
        // Leaves exactly one entry to check after the call; without it the scene's background
        // music and the earlier cases would be counted too.
        Audio::ClearPlayLog();
        c.call(*sound);
        ASSERT_EQ(Audio::PlayLog().size(), 1u);
        AudioSource* player = players[c.player];
        EXPECT_EQ(Audio::PlayLog()[0].player, player->gameObject->Path());
        EXPECT_TRUE(c.clips.contains(Audio::PlayLog()[0].clip)) << Audio::PlayLog()[0].clip;
        EXPECT_FLOAT_EQ(player->Volume(), c.volume);
        EXPECT_TRUE(player->IsPlaying());
    }
}

TEST_F(SoundManagerTest, TheLetterSongDoesNotLoopAndTheMainMenuMusicKeepsLooping) {
    SoundManager* sound = Scene(TestList());
    // Set beforehand so that PlayLetterSong has to switch looping off itself; a player that never
    // looped would prove nothing.
    sound->audioSource->loop = true;
    sound->PlayLetterSong();
    EXPECT_FALSE(sound->audioSource->loop);
    Run(1.5);
    EXPECT_FALSE(sound->audioSource->IsPlaying());

    sound->StopBackGround();
    EXPECT_FALSE(sound->backgroundAudio->IsPlaying());
    sound->PlayMainMenu();
    // More than three lengths of the track. It is still playing, yet the log holds one start, so
    // looping goes on inside the player and does not come from starting the clip again.
    Run(3.5);
    EXPECT_TRUE(sound->backgroundAudio->IsPlaying());
    EXPECT_EQ(Played("MainMenu").size(), 1u);
}

TEST_F(SoundManagerTest, ASecondSoundInOneFrameCutsTheFirstOnItsPlayer) {
    SoundManager* sound = Scene(TestList());
    Audio::ClearPlayLog();
    sound->MakeSound(SoundTypeList::GoodJob);
    sound->MakeAlphabetSound(0);
    // Both starts are logged although no frame lies between them, but the player holds the later
    // clip.
    ASSERT_EQ(Audio::PlayLog().size(), 2u);
    EXPECT_EQ(Audio::PlayLog()[0].group, "GoodJob");
    EXPECT_EQ(Audio::PlayLog()[1].clip, "letter_a");
    EXPECT_EQ(sound->audioSource->clip->name, "letter_a");
    Run(0.5);
    EXPECT_TRUE(sound->audioSource->IsPlaying());
    Run(0.6); // the letter's one second is over; nothing of the first is left
    EXPECT_FALSE(sound->audioSource->IsPlaying());
}

TEST_F(SoundManagerTest, AClapDuringSpeechLeavesBothPlaying) {
    SoundManager* sound = Scene(TestList());
    sound->MakeSound(SoundTypeList::Intro);
    // Well inside the one-second speech, so the three checks below see the players sounding
    // together.
    Run(0.2);
    sound->PlayClapAudio();
    EXPECT_TRUE(sound->audioSource->IsPlaying());
    EXPECT_TRUE(sound->clapAudioSource->IsPlaying());
    EXPECT_TRUE(sound->backgroundAudio->IsPlaying());
}

TEST_F(SoundManagerTest, EachCelebrationPlaysAWinClipTwoSecondsLaterEvenWhenStopped) {
    SoundManager* sound = Scene(TestList());
    Run(0.5);
    const double first = Time::time;
    sound->PlayParticle();
    EXPECT_TRUE(sound->particle->IsEmitting());
    Run(0.5);
    // Stopped half a second in, long before the win clip is due; the clip must come all the same.
    sound->StopParticle();
    EXPECT_FALSE(sound->particle->IsEmitting());
    Run(0.5);
    // One second after the first celebration, so the win clips are due 2 s and 3 s after the
    // first. The two waits overlap, and the second must neither cancel nor replace the first.
    const double second = Time::time;
    sound->PlayParticle();
    // Now 1.9 s after the first celebration, still too early for a win clip. The next 0.2 s passes
    // the first due time, and the second after that passes the other.
    Run(0.9);
    EXPECT_TRUE(Played("Win").empty());
    Run(0.2);
    EXPECT_EQ(Played("Win").size(), 1u);
    Run(1);
    const std::vector<double> wins = TimesOf("Win");
    ASSERT_EQ(wins.size(), 2u);
    EXPECT_NEAR(wins[0] - first, 2, 1.5 * frame);
    EXPECT_NEAR(wins[1] - second, 2, 1.5 * frame);
    EXPECT_EQ(Audio::PlayLog().back().player, "Sound/Effects");
}

TEST_F(SoundManagerTest, GoodJobClapsAtOnceAndPraisesASecondLater) {
    SoundManager* sound = Scene(TestList());
    const double start = Time::time;
    sound->SayGoodJobAfter1Sec();
    // Compared exactly, since the clap has to start in the same frame as the call. The 0.9 s and
    // 0.2 s waits below then close in on the praise from both sides of one second.
    EXPECT_EQ(TimesOf("Clap"), std::vector<double>{start});
    Run(0.9);
    EXPECT_TRUE(Played("GoodJob").empty());
    Run(0.2);
    const std::vector<double> praise = TimesOf("GoodJob");
    ASSERT_EQ(praise.size(), 1u);
    EXPECT_NEAR(praise[0] - start, 1, 1.5 * frame);
}

TEST_F(SoundManagerTest, ClipsArePickedFromTheWholeGroupAndRepeatWithTheSeed) {
    SoundManager* sound = Scene(TestList());
    // Starts 40 clips without running a frame. Each cuts the one before, but the log keeps them,
    // so it shows the full series of random picks.
    auto picks = [&] {
        Audio::ClearPlayLog();
        for (int i = 0; i < 40; ++i)
            sound->MakeSound(SoundTypeList::Disappointment);
        return Played("Disappointment");
    };
    Random::Seed(5);
    const std::vector<std::string> once = picks();
    Random::Seed(5);
    EXPECT_EQ(picks(), once);
    // Equal series alone would also pass if one clip were picked each time, so this checks that
    // both clips of the group turn up.
    EXPECT_EQ(std::set<std::string>(once.begin(), once.end()),
              (std::set<std::string>{"Disappointment_1", "Disappointment_2"}));
}

TEST_F(SoundManagerTest, AMissingClipPlaysNothingAndLogsOneLine) {
    auto list = TestList();
    list->listOfGroups[int(SoundTypeList::Lose)].groupSoundList.clear();
    // The group is not empty but its one entry is null, a different case from the cleared Lose
    // group above.
    list->listOfGroups[int(SoundTypeList::Trophy)].groupSoundList = {nullptr};
    // A separate copy, so shortening it leaves the full list as it was. Resized to
    // int(AlphabetSong) groups, its last index is one below AlphabetSong, which makes that type
    // the first one out of range.
    auto shortList = std::make_shared<SoundList>(*list);
    shortList->listOfGroups.resize(int(SoundTypeList::AlphabetSong));
    SoundManager* sound = Scene(list);
    const struct {
        const char* name;
        std::function<void()> call;
    } cases[] = {
        {"empty group", [&] { sound->MakeSound(SoundTypeList::Lose); }},
        {"clip that did not load", [&] { sound->MakeSound(SoundTypeList::Trophy); }},
        {"letter past Z", [&] { sound->MakeAlphabetSound(26); }},
        {"negative letter", [&] { sound->MakeAlphabetSound(-1); }},
        {"group beyond the list",
         [&] {
             // Swapped in for this one call and put back, so that the later cases run with the
             // full list again.
             sound->soundList = shortList;
             sound->PlayLetterSong();
             sound->soundList = list;
         }},
        {"no list",
         [&] {
             sound->soundList = nullptr;
             sound->PlayClapAudio();
             sound->soundList = list;
         }},
    };
    // The sound that each failing call must leave alone. No frame runs during the cases, so its
    // one second cannot run out between them.
    sound->MakeSound(SoundTypeList::Intro);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Audio::ClearPlayLog();
        // Created anew for each case, so the single line expected below is the one logged by that
        // case's call.
        LoggedProblems problems;
        c.call();
        EXPECT_EQ(problems.lines.size(), 1u);
        EXPECT_TRUE(Audio::PlayLog().empty());
        EXPECT_EQ(sound->audioSource->clip->group, "Intro") << "what was playing goes on";
        EXPECT_TRUE(sound->audioSource->IsPlaying());
    }
}

TEST_F(SoundManagerTest, TheSoundButtonSilencesOnlyTheMusic) {
    SoundManager* sound = Scene(TestList(), true);
    auto* button = world.Find("Sound/SoundButton")->GetComponent<SoundVolumeButtonScript>();
    // Level is what can be heard and Volume what the track asked for. The button acts on the level
    // as frames run, so a frame is run before each reading of the music's level.
    Run(frame);
    EXPECT_FLOAT_EQ(sound->backgroundAudio->Level(), 0.45f) << "the track's own volume";
    EXPECT_EQ(button->soundButtonImage->sprite, fullImage);

    button->OnSoundStatusChange();
    EXPECT_FALSE(ModuleHandler::SoundModule());
    EXPECT_EQ(button->soundButtonImage->sprite, noImage);
    Run(frame);
    EXPECT_FLOAT_EQ(sound->backgroundAudio->Level(), 0);
    // Speech plays at full level while the sound is off, which shows that the button acts on the
    // music's player and not on the others.
    sound->MakeAlphabetSound(7);
    EXPECT_FLOAT_EQ(sound->audioSource->Level(), 1);
    EXPECT_TRUE(sound->audioSource->IsPlaying());
    Run(frame);
    EXPECT_FLOAT_EQ(sound->backgroundAudio->Level(), 0);
    sound->PlayMainMenu(); // a new track while the sound is off stays silent
    Run(frame);
    EXPECT_FLOAT_EQ(sound->backgroundAudio->Level(), 0);

    button->OnSoundStatusChange();
    // Long enough for the letter started above to end after 1 s and for the music to finish its
    // 0.4 s rise; sooner, the level could still be held down by the speech.
    Run(2);
    EXPECT_FLOAT_EQ(sound->backgroundAudio->Level(), 0.45f);
    EXPECT_EQ(button->soundButtonImage->sprite, fullImage);
}

TEST_F(SoundManagerTest, WithSoundOffANewSceneIsSilencedOnlyByItsButton) {
    ModuleHandler::SoundModule(false);
    SoundManager* plain = Scene(TestList());
    Run(0.5);
    // With no button in the scene the stored setting has no effect here: the manager starts its
    // music at the usual volume.
    EXPECT_FLOAT_EQ(plain->backgroundAudio->Volume(), 0.45f);
    EXPECT_TRUE(plain->backgroundAudio->IsPlaying());

    world.Destroy(plain->gameObject);
    Run(frame);
    SoundManager* withButton = Scene(TestList(), true);
    // Before a frame has run the music is still at full level, and after the first one it is
    // silent, so the silence comes from the button at work and not from the manager's creation.
    EXPECT_FLOAT_EQ(withButton->backgroundAudio->Level(), 0.45f);
    Run(frame);
    EXPECT_FLOAT_EQ(withButton->backgroundAudio->Level(), 0);
}

// The music's level, in dB under the volume its track asked for.
double HeldDownDb(const AudioSource& music) {
    // A level of 0.1423 under a volume of 0.45 is a ratio of 0.316, which gives -10 dB. It needs a
    // level above zero, so it suits music that is held down but not muted.
    return 20 * std::log10(music.Level() / music.Volume());
}

TEST_F(SoundManagerTest, SpeechHoldsTheMusicTenDecibelsDownAndGivesItBackSmoothly) {
    auto beltName = AudioClip::Silent("belt_green", 1);
    const struct {
        const char* name;
        std::function<void(SoundManager&)> call;
        bool holdsDown;
    } cases[] = {
        {"a prompt", [](SoundManager& s) { s.MakeSound(SoundTypeList::SelectLetter); }, true},
        {"a letter name", [](SoundManager& s) { s.MakeAlphabetSound(1); }, true},
        {"the letter song", [](SoundManager& s) { s.PlayLetterSong(); }, true},
        {"a belt name", [&](SoundManager& s) { s.PlayBeltNameSound(beltName); }, true},
        {"a clap", [](SoundManager& s) { s.PlayClapAudio(); }, false},
    };
    SoundManager* sound = Scene(TestList()); // every clip lasts 1 s
    const AudioSource& music = *sound->backgroundAudio;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Lets the sound of the case before end and the music come back, so that each case starts
        // from 0 dB.
        Run(2);
        ASSERT_NEAR(HeldDownDb(music), 0, 1e-4);
        const double start = Time::time;
        c.call(*sound);
        // Seven frames, just past the tenth of a second the music may take to come down.
        Run(0.1 + frame);
        EXPECT_NEAR(HeldDownDb(music), c.holdsDown ? -10 : 0, 1e-3) << "a tenth of a second in";
        EXPECT_FLOAT_EQ(music.Volume(), 0.45f) << "the track's volume stays as it was";
        if (!c.holdsDown) continue;
        // 58 frames since the call, about 0.97 s, so the one-second clip is in its last moments
        // and the music must still be fully down.
        Run(0.85);
        ASSERT_TRUE(sound->audioSource->IsPlaying());
        EXPECT_NEAR(HeldDownDb(music), -10, 1e-3) << "to the end of the speech";
        // Back up along a line once the speech is over: no step louder than
        // a frame's share of 0.4 s.
        double before = HeldDownDb(music);
        // The time limit keeps the loop from running for ever if the music never comes back; the
        // check after the loop then fails.
        while (HeldDownDb(music) < -1e-4 && Time::time < start + 3) {
            Run(frame);
            const double now = HeldDownDb(music);
            EXPECT_GE(now, before);
            // Ten decibels over 0.4 s, or 24 frames, is about 0.417 dB a frame. A line drawn in
            // plain loudness instead would start with a step of about 0.75 dB and fail here.
            EXPECT_LE(now - before, 10 * frame / 0.4 + 1e-3);
            before = now;
        }
        EXPECT_NEAR(Time::time - (start + 1), 0.4, 2 * frame) << "back in 0.4 s";
    }
}

TEST_F(SoundManagerTest, MusicStartedDuringSpeechStartsHeldDown) {
    SoundManager* sound = Scene(TestList(), true);
    sound->StopBackGround();
    sound->MakeSound(SoundTypeList::Intro);
    // Half way through the one-second speech, so the new track starts while the music has to be
    // down.
    Run(0.5);
    sound->PlayMainMenu();
    Run(frame);
    EXPECT_TRUE(sound->backgroundAudio->IsPlaying());
    EXPECT_NEAR(HeldDownDb(*sound->backgroundAudio), -10, 1e-3);
    // About 1.52 s after the speech began. It ended at 1 s and the rise takes 0.4 s, so the music
    // is back by 1.4 s.
    Run(1);
    EXPECT_NEAR(HeldDownDb(*sound->backgroundAudio), 0, 1e-4);
    EXPECT_FLOAT_EQ(sound->backgroundAudio->Level(), 0.45f) << "the button does not lift it";
}

} // namespace

TEST_F(SoundManagerTest, EveryButtonClickSoundsATouchThatLeavesSpeechAlone) {
    SoundManager* sound = Scene(TestList());
    // A plain button that is given no sound manager, so the click sound must come from the button
    // class itself.
    auto* button = world.CreateObject("AnyButton")->AddComponent<Button>();
    bool clicked = false;
    button->onClick.AddListener([&] { clicked = true; });
    sound->MakeSound(SoundTypeList::SelectLevel);
    Audio::ClearPlayLog();

    PointerEventData data;
    button->OnPointerClick(data);
    EXPECT_TRUE(clicked);
    EXPECT_EQ(Played("Button").size(), 1u);
    // On the cue player, unlike ButtonTone, which uses the effects player and would cut off the
    // prompt.
    EXPECT_EQ(Audio::PlayLog()[0].player, sound->cueAudioSource->gameObject->Path());
    EXPECT_TRUE(sound->audioSource->IsPlaying()) << "the prompt goes on";

    // A button that cannot be pressed makes no sound, and neither does any
    // button once the scene's manager is gone.
    button->interactable = false;
    button->OnPointerClick(data);
    world.Destroy(sound->gameObject);
    world.Frame(frame);
    // Pressable again, so that the missing manager is the one thing left to keep this click
    // silent. The count below is still the one from the first click.
    button->interactable = true;
    button->OnPointerClick(data);
    EXPECT_EQ(Played("Button").size(), 1u);
}
