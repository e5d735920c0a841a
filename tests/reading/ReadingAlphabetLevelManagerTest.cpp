/*
 * Plays the letter-cutting level inside a whole ReadingGame and checks when a stage advances,
 * restarts or ends, what is scored and stored, and which sounds and effects answer a cut. Tests
 * act on the game in two ways: scripts tap and swipe like a child, while Reporter raises the cut
 * and loss events directly for exact timing. Attempt sets the stages, picks a letter and waits for
 * the child's turn, since the stages must be in place before the letter is chosen. Results are
 * read from the manager's counters, the spawner, the store, the score manager and the sound log.
 */
#include "reading/ReadingAlphabetLevelManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "core/EventManager.h"
#include "core/GameSubscriptionStatus.h"
#include "core/ModuleHandler.h"
#include "core/ScoreManager.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SpriteShatter.h"
#include "engine/http/HttpClient.h"
#include "engine/http/TestServer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "presentation/AnswerFeedback.h"
#include "presentation/CarousalAnimation.h"
#include "reading/CharacterRelease.h"
#include "reading/LearningTutorial.h"
#include "reading/ReadingGame.h"
#include "reading/ReadingGamePlayView.h"
#include "reading/UIManger.h"

namespace {

int ActiveFalling(ReadingGame& game) {
    int n = 0;
    for (SpriteRenderer* r : game.Spawner().fallingObjects)
        n += r->gameObject->ActiveInHierarchy();
    return n;
}

// The stroke is off while the demonstration runs and on during the child's turn, so the tests use
// this to tell a restarted attempt from one that goes on. ActiveSelf looks at the object's own
// switch and not at its parents.
bool PlayerShown(ReadingGame& game) {
    return game.Manager().player->ActiveSelf();
}

// Cuts ("cut", "wrong") and losses ("lose") of stand-in objects, as the
// cutting stroke and the bottom line report them.
struct Reporter {
    explicit Reporter(ReadingGame& game)
        : target(game.world().CreateObject("Main")),
          distractor(game.world().CreateObject("Distractors")) {}
    // Raises the events in the order of the words and within one frame, as no time passes between
    // them. A word other than the three is skipped.
    void Play(const std::string& events) const {
        std::istringstream words(events);
        for (std::string word; words >> word;) {
            if (word == "cut") EventManager::CallOnPlayerCollide(target);
            if (word == "wrong") EventManager::CallOnPlayerCollide(distractor);
            if (word == "lose") EventManager::CallOnObjectFallBelowScreen(target);
        }
    }
    GameObject* target;
    GameObject* distractor;
};

// A letter chosen with the given stages, played up to the child's turn.
struct Attempt {
    explicit Attempt(std::vector<int> stages, int letter = 4,
                     ReadingGame::Setup setup = ReadingGame::Setup{})
        : game(setup), report(game) {
        // Replaces the game's own stages, and must come before ChooseLetter so that the attempt
        // begins with the test's numbers. Stages {3, 2} mean three letters to deal with, then two.
        game.Manager().levelPerChar.characterLevel.clear();
        for (int n : stages)
            game.Manager().levelPerChar.characterLevel.push_back({n});
        game.ChooseLetter(letter);
        game.WaitForPlay();
        game.Wait(2.5); // something is falling
    }
    ReadingGame game;
    Reporter report;
};

// The names of the next `count` objects released, as they appear under the cloud.
std::vector<std::string> RecordReleases(ReadingGame& game, int count) {
    const float cloudY = game.Spawner().cloud->transform.Position().y;
    std::vector<std::string> names;
    // Remembers for each object whether it was at the cloud in the last frame, so that an object
    // staying there for several frames is counted once. Sized once, for the objects the spawner
    // has at the start.
    std::vector<bool> wasAtCloud(game.Spawner().fallingObjects.size());
    while (static_cast<int>(names.size()) < count) {
        // One frame at a time: an object leaves the cloud's height as it falls, so longer steps
        // could miss a release.
        game.Wait(1.0 / 60);
        for (size_t i = 0; i < wasAtCloud.size(); ++i) {
            const GameObject* o = game.Spawner().fallingObjects[i]->gameObject;
            const bool atCloud =
                o->ActiveInHierarchy() && std::abs(o->transform.Position().y - cloudY) < 1e-4f;
            // Counts the change from away to at the cloud. The loop ends when enough names are
            // found, so the spawner has to be running when this is called.
            if (atCloud && !wasAtCloud[i]) names.push_back(o->name);
            wasAtCloud[i] = atCloud;
        }
    }
    return names;
}

TEST(ReadingLevel, TheSpacingFollowsTheLetterOfThePreviousAttempt) {
    ReadingGame game;
    game.Manager().levelPerChar.characterLevel = {{6}}; // no stage ends while we watch
    Reporter report(game);
    struct Step {
        int letter;
        bool restart;
        int spacing;
    };
    // The spacing expected in a row depends on the letter of the row above: after letter 3 it is
    // 2, after letter 0 it is 1, and after 1 or 2 it is 2 again.
    const Step steps[] = {
        {3, false, 1}, // the first attempt after the scene loads, whatever the letter
        {0, false, 2}, // after D
        {1, false, 1}, // B after A
        {2, false, 2}, // C after B
        {2, true, 2},  // C restarted
    };
    bool first = true;
    for (const Step& s : steps) {
        if (s.restart) {
            // Three wrong cuts bring a restart one second later, and the wait passes that moment
            // by 0.05 s, so the releases recorded next belong to the new attempt.
            report.Play("wrong wrong wrong");
            game.Wait(1.05);
        } else {
            // A new letter can be picked from the carousel alone, so each step but the first has
            // to leave the play view before it chooses.
            if (!first) game.Script("tap gamePlayBackButton\n");
            game.ChooseLetter(s.letter);
        }
        first = false;
        const std::vector<std::string> names = RecordReleases(game, 8);
        EXPECT_EQ(LongestGap(names), s.spacing) << "letter " << s.letter;
    }
}

TEST(ReadingLevel, LostLettersCountTowardTheStageButLosingItsLastOneRestartsIt) {
    {
        Attempt a({3, 2});
        // Three letters count down 3, 2, 1, 0 with the lost one included, so the second stage
        // opens with its own two. The loss stays counted across the stage change.
        a.report.Play("cut lose cut");
        ReadingAlphabetLevelManager& m = a.game.Manager();
        EXPECT_EQ(m.characterLevelIndex, 1);
        EXPECT_EQ(m.noOfMainCharacters, 2);
        EXPECT_EQ(m.fallOutCounter, 1);
        EXPECT_TRUE(PlayerShown(a.game)) << "play goes on";
        EXPECT_GT(ActiveFalling(a.game), 0);
    }
    {
        Attempt a({3, 2});
        // The two cuts leave one letter, and losing that one starts the first stage again with
        // three.
        a.report.Play("cut cut lose");
        ReadingAlphabetLevelManager& m = a.game.Manager();
        EXPECT_EQ(m.characterLevelIndex, 0) << "the same stage again";
        EXPECT_EQ(m.noOfMainCharacters, 3);
        EXPECT_EQ(m.fallOutCounter, 1) << "the loss counts after the restart";
        EXPECT_FALSE(PlayerShown(a.game)) << "the demonstration opens the new attempt";
        EXPECT_EQ(ActiveFalling(a.game), 0);
    }
}

TEST(ReadingLevel, ThreeLostLettersRestartTheAttempt) {
    {
        Attempt a({5});
        ReadingAlphabetLevelManager& m = a.game.Manager();
        // Two losses take the five letters to three without a restart; the third loss sets them
        // back to five and clears the count.
        a.report.Play("lose lose");
        EXPECT_EQ(m.noOfMainCharacters, 3);
        a.report.Play("lose");
        EXPECT_EQ(m.noOfMainCharacters, 5);
        EXPECT_EQ(m.fallOutCounter, 0);
        EXPECT_EQ(ActiveFalling(a.game), 0);
    }
    {
        // A restart for a lost last letter leaves one loss counted: two more restart.
        Attempt a({3});
        ReadingAlphabetLevelManager& m = a.game.Manager();
        a.report.Play("cut cut lose");
        EXPECT_EQ(m.fallOutCounter, 1);
        // The second counted loss, which just takes the three letters to two. The next is the
        // third and restarts: the letters go back to three instead of down to one.
        a.report.Play("lose");
        EXPECT_EQ(m.noOfMainCharacters, 2);
        a.report.Play("lose");
        EXPECT_EQ(m.noOfMainCharacters, 3);
        EXPECT_EQ(m.fallOutCounter, 0);
    }
}

TEST(ReadingLevel, TheThirdWrongCutRestartsASecondLaterAndEachFurtherCutOnceMore) {
    Attempt a({2, 2});
    ReadingAlphabetLevelManager& m = a.game.Manager();
    // The cut leaves one letter of the first stage, so the return to two shows that the stage
    // really started over. The third wrong cut makes a restart due at 1.0 s.
    a.report.Play("cut wrong wrong wrong");
    a.game.Wait(0.5);
    // Comes 0.5 s after the third and makes a second restart due at 1.5 s, beside the one already
    // waiting.
    a.report.Play("wrong"); // within the second: one more restart
    EXPECT_EQ(m.wrongCutCounter, 4);
    // Now 0.95 s after the third cut, just before the first restart; the next 0.1 s passes it.
    a.game.Wait(0.45);
    EXPECT_TRUE(PlayerShown(a.game));
    EXPECT_EQ(m.wrongCutCounter, 4);
    a.game.Wait(0.1);
    EXPECT_FALSE(PlayerShown(a.game)) << "restarted 1 s after the third wrong cut";
    EXPECT_EQ(m.wrongCutCounter, 0);
    EXPECT_EQ(m.noOfMainCharacters, 2) << "the stage starts over";
    // Gives the second restart something to clear. After the next 0.5 s the clock stands at 1.55
    // s, past its due time, and the count is back to zero.
    a.report.Play("wrong");
    EXPECT_EQ(m.wrongCutCounter, 1);
    a.game.Wait(0.5);
    EXPECT_EQ(m.wrongCutCounter, 0) << "restarted again 1 s after the fourth cut";
}

TEST(ReadingLevel, AWrongLetterIsNamedBeforeTheDisappointment) {
    ReadingGame game;
    game.ChooseLetter(4); // E: the letter distractors are C ("2") and D ("3")
    game.Script("wait-until-active player 20\n"
                "wait-until-active 3 40\n"
                "swipe 3\n"
                "expect-sound letter_d\n"
                "wait 1\n"
                "expect-sound Disappointment\n");
    // Minus one means not found yet. The loop takes the first regret logged after the letter's
    // name, so an earlier one would not be mistaken for it.
    double named = -1, disappointed = -1;
    for (const SoundPlay& play : Audio::PlayLog()) {
        if (play.clip == "letter_d") named = play.time;
        if (play.group == "Disappointment" && named >= 0 && disappointed < 0)
            disappointed = play.time;
    }
    EXPECT_NEAR(disappointed - named, 1.0, 0.02);

    Reporter report(game);
    Audio::ClearPlayLog();
    const double now = Time::time;
    report.Play("wrong");
    ASSERT_FALSE(Audio::PlayLog().empty());
    EXPECT_EQ(Audio::PlayLog().back().group, "Disappointment") << "a plain distractor at once";
    EXPECT_EQ(Audio::PlayLog().back().time, now);
}

TEST(ReadingLevel, TheScoreCoversOnlyTheRunSinceTheLastRestart) {
    Attempt a({1, 2});
    a.report.Play("wrong wrong wrong"); // three penalties, then a restart
    a.game.Wait(1.1);
    // The restart opens with a demonstration again, and the score clock starts when the child's
    // turn comes, so the start time is taken after this wait.
    a.game.WaitForPlay();
    const double counting = Time::time;
    EXPECT_TRUE(ScoreManager::instance->countingScore);
    a.game.Wait(3);
    // One cut ends the first stage and two end the second, which completes the letter and stores
    // its score.
    a.report.Play("cut cut cut");
    // Milliseconds since the child's turn, less one timeReward for each of the three right cuts.
    // The penalties for the wrong cuts before the restart must not show up in it.
    const double expected = (Time::time - counting) * 1000 - 3 * ScoreManager::instance->timeReward;
    EXPECT_FALSE(ScoreManager::instance->countingScore);
    EXPECT_NEAR(a.game.harness.store().GetFloat("ReadCapScores", -1), expected, 2);
    EXPECT_EQ(a.game.harness.store().GetFloat("ReadCapPlayed", -1), 1);
}

TEST(ReadingLevel, AFinishedLetterSendsItsScoreToTheLeaderboard) {
    // Created before the game, which needs its address, and so also destroyed after it. The same
    // reply answers both requests.
    TestServer server(TestServer::Json(R"({"data":{"userId":"42"}})"));
    ReadingGame::Setup setup; // capital reading, level kind 0
    setup.leaderboard = server.Address();
    Attempt a({1}, 4, setup);
    a.report.Play("cut");
    EXPECT_FALSE(ScoreManager::instance->countingScore);
    // Runs frames until no request is under way, for at most the limit given, since the score is
    // sent while the game goes on.
    FramesUntil([&] { a.game.Wait(1.0 / 60); }, [] { return HttpClient::InFlight() == 0; }, 10);
    ASSERT_EQ(server.Requests().size(), 2u) << "the menu's login, then the score";
    EXPECT_EQ(a.game.harness.store().GetString("UserIdString"), "42")
        << "the login reply is kept though the menu had closed";
    EXPECT_EQ(server.Requests()[1].path, "/user/update-level");
    // The expected text is built with the same FormatScore from the final score, so it matches to
    // the last digit. The user number is the one from the login reply.
    EXPECT_EQ(server.Requests()[1].body,
              "userId=42&level=0&score=" +
                  ScoreManager::FormatScore(ScoreManager::instance->GetScore()));
}

TEST(ReadingLevel, FinishingZInAdvancedModeOpensTheNextLevelOnlyOnce) {
    // The first line holds what is set up before the game and the others what is expected after Z
    // is finished.
    struct Case {
        int caseCode, storedLevel, counter;
        int level, trainIndex, counterAfter;
        bool belt;
    };
    // A stored level of 2 rises to 3 and brings a new belt, but a level of 4 stays at 4 with no
    // belt, even though the letter counter still goes from 25 to 26.
    const Case cases[] = {
        {1, 2, 25, 3, 3, 26, true},
        {1, 4, 25, 4, 3, 26, false},
        {2, 0, 25, 1, 1, 26, true},
        {2, 4, 26, 4, 1, 26, false}, // Z below the counter: not counted again
    };
    for (const Case& c : cases) {
        ReadingGame::Setup setup;
        setup.caseCode = c.caseCode;
        setup.progress = c.storedLevel;
        setup.letterCounter = c.counter;
        Attempt a({1, 2}, 25, setup);
        a.report.Play("cut cut cut");
        const std::string where = "case " + std::to_string(c.caseCode) + ", stored level " +
                                  std::to_string(c.storedLevel);
        Store& store = a.game.harness.store();
        // The new level must reach both the store and the status kept in memory. The default of -1
        // would show up if the key had never been written.
        EXPECT_EQ(store.GetInt("LevelList", -1), c.level) << where;
        EXPECT_EQ(GameSubscriptionStatus::Shared().LevelList, c.level) << where;
        EXPECT_EQ(ModuleHandler::ChangeBeltValue(), c.belt) << where;
        EXPECT_EQ(ModuleHandler::TrainIndex(), c.trainIndex) << where;
        EXPECT_EQ(store.GetInt(c.caseCode == 1 ? "ReadSmall" : "ReadCap", -1), c.counterAfter)
            << where;
    }
}

TEST(ReadingLevel, BeginnerModeStoresNoProgressButTheScore) {
    ReadingGame::Setup setup;
    setup.mode = 1;
    setup.letterCounter = 2;
    // Letter 25 lies far above the stored counter of 2, so this also shows that the counter does
    // not move in this mode.
    Attempt a({1, 2}, 25, setup);
    a.report.Play("cut cut cut");
    Store& store = a.game.harness.store();
    EXPECT_EQ(store.GetInt("ReadCap", -1), 2);
    EXPECT_EQ(store.GetInt("LevelList", -1), 0);
    EXPECT_FALSE(ModuleHandler::ChangeBeltValue());
    EXPECT_EQ(store.GetFloat("ReadCapPlayed", -1), 1);
}

// Between the completing cut and the stop 1.5 s later the stroke and the
// spawner are still live: nothing in that window may score, store or
// celebrate the letter again, or restart it.
TEST(ReadingLevel, AfterTheCompletingCutFurtherCutsAndLossesChangeNothing) {
    ReadingGame::Setup setup;
    // The same as the letter played, so finishing it counts once and takes the counter from 3 to
    // 4. A second count would show as 5.
    setup.letterCounter = 3;
    Attempt a({1, 2}, 3, setup);
    ReadingAlphabetLevelManager& m = a.game.Manager();
    a.report.Play("wrong wrong"); // a third wrong cut in the window would restart
    a.report.Play("cut cut cut");
    Audio::ClearPlayLog();
    a.game.Wait(0.5);
    // Half a second into the window. Were these events still handled, the wrong cut would be the
    // third and the three losses would bring a restart, so both counters must stay where they
    // were.
    a.report.Play("cut wrong lose lose lose cut");
    EXPECT_EQ(m.wrongCutCounter, 2);
    EXPECT_EQ(m.fallOutCounter, 0);
    // Now 1.2 s after the completing cut, still before the stop at 1.5 s; the 0.4 s wait further
    // down passes it.
    a.game.Wait(0.7);
    EXPECT_TRUE(PlayerShown(a.game)) << "no restart: the stroke stays until the stop";
    a.game.Wait(0.4);
    EXPECT_FALSE(PlayerShown(a.game)) << "stopped 1.5 s after the completing cut";
    EXPECT_FALSE(m.tutorial->Enabled()) << "no new attempt began";
    // Time for the celebration to play out, so a second win clip or a second score would have come
    // by the time they are counted.
    a.game.Wait(3);

    Store& store = a.game.harness.store();
    EXPECT_EQ(store.GetFloat("ReadCapPlayed", -1), 1) << "scored once";
    EXPECT_EQ(store.GetInt("ReadCap", -1), 4) << "counted once";
    int wins = 0;
    for (const SoundPlay& play : Audio::PlayLog())
        wins += play.group == "Win";
    EXPECT_EQ(wins, 1) << "celebrated once";
    EXPECT_NE(a.game.world().Find("nextButton"), nullptr);
}

TEST(ReadingLevel, ARestartStillPendingWhenTheLetterIsDoneOrLeftIsDropped) {
    {
        Attempt a({1, 2});
        a.report.Play("cut cut wrong wrong wrong");
        a.game.Wait(0.5);
        a.report.Play("cut"); // completes the letter
        // 1.2 s after the third wrong cut, so the restart's time has passed, but only 0.7 s after
        // the completing cut, so the stop has not come yet. The stroke and falling letters must
        // therefore still be there.
        a.game.Wait(0.7);     // the restart was due 1 s after the third wrong cut
        EXPECT_TRUE(PlayerShown(a.game));
        EXPECT_GT(ActiveFalling(a.game), 0);
        a.game.Wait(3.5);
        EXPECT_NE(a.game.world().Find("nextButton"), nullptr);
        EXPECT_FALSE(a.game.Manager().tutorial->Enabled());
    }
    {
        Attempt a({2, 2});
        a.report.Play("wrong wrong wrong");
        // Leaves at once and waits past the second after which the restart was due; it must not
        // bring the level to life behind the carousel.
        a.game.Script("tap gamePlayBackButton\nwait 1.2\nexpect-active readingView\n");
        EXPECT_FALSE(a.game.Spawner().Enabled()) << "nothing falls behind the carousel";
        EXPECT_FALSE(a.game.Manager().tutorial->Enabled());
        EXPECT_EQ(ActiveFalling(a.game), 0);
    }
}

// The letter in front of the carousel picked and played to its end with real
// strokes: the hand's demonstration, then its three copies cut.
const char* const playLetterInFront = "tap carousalButton\n"
                                      "wait-until-active player 15\n"
                                      "wait-until-active Main 10\nswipe Main\n"
                                      "wait-until-active Main 10\nswipe Main\n"
                                      "wait-until-active Main 10\nswipe Main\n";

// A child who leaves a finished letter before its next button and picks the
// following one plays that letter undisturbed: the first letter's celebration
// neither stops it nor covers it with the halo and the next button, and only
// cutting it counts it.
TEST(ReadingLevel, LeavingAFinishedLetterEndsItsCelebration) {
    for (const double leaveAfter : {0.2, 2.2}) { // before the halo, and under it
        const std::string when = "left " + std::to_string(leaveAfter) + " s after the last cut";
        ReadingGame game;
        game.Script(std::string(playLetterInFront) + "expect-store ReadCap 1\n");
        game.Wait(leaveAfter);
        // The carousel comes back on B, the first letter not done.
        game.Script("tap gamePlayBackButton\nwait 0.1\ntap carousalButton\n"
                    "expect-active onPlayView\n");
        ASSERT_EQ(game.Manager().characterIndex, 1) << when;
        // Looks in each frame and not just at the end, so that a halo or a stop lasting a moment
        // is caught too.
        for (int i = 0; i < 5 * 60; ++i) { // longer than the celebration had left
            game.Wait(1.0 / 60);
            ASSERT_TRUE(game.Spawner().Enabled()) << when << ": B was stopped";
            ASSERT_EQ(game.world().Find("haloEfffect"), nullptr) << when;
            ASSERT_EQ(game.world().Find("nextButton"), nullptr) << when;
        }
        // Three letters of A were cut and none of B, so the counter must still stand at the one
        // letter finished.
        EXPECT_EQ(game.harness.store().GetInt("ReadCap", -1), 1) << when;

        Reporter(game).Play("cut cut cut");
        game.Script("expect-store ReadCap 2\nwait-until-active nextButton 4.5\ntap nextButton\n");
        EXPECT_EQ(game.Carousel().AlphabetIndex(), 2u) << when << ": C follows B";
    }
}

// Leaving the play view ends what the attempt still had pending: a restart
// due after the third wrong cut, the spoken prompt and the demonstration.
TEST(ReadingLevel, ALetterPickedAgainAfterLeavingStartsAfresh) {
    Attempt a({2, 2});
    a.report.Play("wrong wrong wrong");
    a.game.Script("tap gamePlayBackButton\nwait 0.1\ntap carousalButton\n"
                  "expect-active onPlayView\n");
    Audio::ClearPlayLog();
    // The old restart was due one second after the third wrong cut, which has passed by now. Had
    // it survived, it would have restarted the new attempt and delayed its first letter.
    a.game.Wait(1.1);
    EXPECT_NE(a.game.Falling("Main"), nullptr)
        << "the first letter fell on time, 1 s after the pick";
    a.game.Wait(2.5);
    // The log was cleared after the letter was picked again, so the one prompt found is that of
    // the new attempt; a leftover restart would add another.
    int prompts = 0;
    for (const SoundPlay& play : Audio::PlayLog())
        prompts += play.group == "TutorialCut";
    EXPECT_EQ(prompts, 1) << "the prompt was not started again";
}

// Leaving while the hand is out ends the demonstration: the stroke and the
// clock stay off behind the carousel, and the letter picked next, at once or
// later, opens with a demonstration of its own.
TEST(ReadingLevel, LeavingDuringTheDemonstrationEndsIt) {
    for (const double pickAgainAfter : {0.1, 1.0}) {
        const std::string when = "picked again " + std::to_string(pickAgainAfter) + " s later";
        ReadingGame game;
        game.ChooseLetter(2);
        // Leaves 0.3 s after the hand appears, in the middle of the demonstration, when the stroke
        // has yet to be handed to the child.
        game.Script("wait-until-active hand 10\nwait 0.3\ntap gamePlayBackButton\n");
        game.Wait(pickAgainAfter);
        EXPECT_FALSE(game.Manager().player->ActiveSelf()) << when << ": no stroke on the carousel";
        EXPECT_FALSE(ScoreManager::instance->countingScore) << when;
        game.Script("tap carousalButton\nexpect-active onPlayView\n");
        // If the broken-off demonstration had gone on, it could have switched on the stroke and
        // the score clock by itself. Both must stay off until the new one has been shown.
        game.Wait(1.5);
        EXPECT_FALSE(game.Manager().player->ActiveSelf())
            << when << ": the child waits for the hand";
        EXPECT_FALSE(ScoreManager::instance->countingScore) << when;
        game.Script("wait-until-active hand 10\n");
    }
}

} // namespace

// The first play of `group` (or clip) in the sound log, or null.
const SoundPlay* FirstPlay(const std::string& group) {
    // Searches in the order of playing, so after ClearPlayLog it finds the earliest play since
    // then. The name is compared with both group and clip, which lets "letter_e" and "WrongCue" be
    // looked up alike.
    for (const SoundPlay& play : Audio::PlayLog())
        if (play.group == group || play.clip == group) return &play;
    return nullptr;
}

const ShatterFragments* Fragments(ReadingGame& game) {
    // Null when nothing is shattering, so the tests check the result before they read the tint.
    GameObject* flying = game.world().Find("shatter fragments");
    return flying ? flying->GetComponent<ShatterFragments>() : nullptr;
}

TEST(ReadingFeedback, AWrongCutBreaksGreyWithABoingAtOnceAndTheLetterIsAskedForAgain) {
    ReadingGame game;
    game.ChooseLetter(4); // E
    game.WaitForPlay();
    // A distractor well inside the screen, the first one the script finds.
    const auto lowDistractor = [&] {
        // The swipe in the script goes to the object that Find returns for this name, so that one
        // must also be falling and low enough, with its height below 2.
        const GameObject* d = game.Falling("Distractors");
        return d && d == game.world().Find("Distractors") && d->transform.Position().y < 2;
    };
    // Waits frame by frame for at most 30 s of game time, so a distractor that never comes cannot
    // hang the test.
    for (int i = 0; i < 60 * 30 && !lowDistractor(); ++i)
        game.Wait(1.0 / 60);
    Audio::ClearPlayLog();
    game.Script("swipe Distractors\n");
    const SoundPlay* cue = FirstPlay("WrongCue");
    const SoundPlay* regret = FirstPlay("Disappointment");
    ASSERT_TRUE(cue && regret);
    EXPECT_EQ(cue->player, "SoundManager/cueAudioSource");
    EXPECT_EQ(cue->time, regret->time) << "in the frame of the cut";
    const AnswerFeedback& feedback = *AnswerFeedback::instance;
    EXPECT_GT(feedback.wrongPuffs->ParticleCount(), 0);
    const ShatterFragments* pieces = Fragments(game);
    ASSERT_NE(pieces, nullptr) << "the cut object still shatters";
    EXPECT_EQ(pieces->Tint(), feedback.fadedTint);

    // Once the regret has been said, the letter looked for is named again.
    game.Wait(4);
    const SoundPlay* again = FirstPlay("letter_e");
    ASSERT_NE(again, nullptr);
    EXPECT_GT(again->time, regret->time + 0.8) << "after the regret, not over it";
    // A wrong cut must not bring the cue for a right one, even though the letter's name is spoken
    // again.
    EXPECT_EQ(FirstPlay("RightCue"), nullptr);
}

TEST(ReadingFeedback, ARightCutSparklesWithABrightCueAsItsLetterIsNamed) {
    ReadingGame game;
    game.ChooseLetter(4);
    game.WaitForPlay();
    game.Script("wait-until-active Main 20\n");
    Audio::ClearPlayLog();
    game.Script("swipe Main\n");
    const SoundPlay* cue = FirstPlay("RightCue");
    const SoundPlay* named = FirstPlay("letter_e");
    ASSERT_TRUE(cue && named);
    EXPECT_EQ(cue->time, named->time) << "at the cut";
    EXPECT_GT(AnswerFeedback::instance->rightSparkles->ParticleCount(), 0);
    const ShatterFragments* pieces = Fragments(game);
    ASSERT_NE(pieces, nullptr);
    EXPECT_NE(pieces->Tint(), AnswerFeedback::instance->fadedTint) << "the letter keeps its colour";
    // Just past the second after which the praise is due, so the new cue must not have pushed it
    // back.
    game.Wait(1.1);
    const SoundPlay* praise = FirstPlay("GoodJob");
    ASSERT_NE(praise, nullptr);
    EXPECT_NEAR(praise->time - cue->time, 1.0, 0.02) << "the praise keeps its own time";
    EXPECT_EQ(FirstPlay("WrongCue"), nullptr);
}

TEST(ReadingFeedback, ThreeRightCutsInARowAreCheeredOnceTheSpeechIsOver) {
    // Ten letters, so that the four right cuts cannot end the stage and bring other sounds.
    Attempt a({10});
    // The wrong cut breaks the row: three right cuts in total, but just two since the mistake, so
    // no cheer may come.
    a.report.Play("cut wrong cut cut");
    a.game.Wait(2);
    EXPECT_EQ(FirstPlay("Appreciation"), nullptr) << "only two in a row";
    Audio::ClearPlayLog();
    a.report.Play("cut");
    const double third = Time::time;
    a.game.Wait(6);
    const SoundPlay* cheer = FirstPlay("Appreciation");
    const SoundPlay* praise = FirstPlay("GoodJob");
    ASSERT_TRUE(cheer && praise);
    // The cheer waits at least cheerDelay after the third cut, with 0.02 s allowed for frames, and
    // the next check makes it wait for the praise as well.
    EXPECT_GE(cheer->time - third, AnswerFeedback::instance->cheerDelay - 0.02);
    EXPECT_GT(cheer->time, praise->time) << "the praise is said first";
}

TEST(ReadingFeedback, TheLetterLookedForStaysOnACardWhileLettersFall) {
    ReadingGame game;
    game.ChooseLetter(4);
    game.WaitForPlay();
    const Image& card = *UIManger::instance->onPlayView->targetLetter;
    EXPECT_TRUE(card.gameObject->ActiveInHierarchy());
    // Keeps the sprite shown for E, as the card itself is the same object for each letter and
    // changes its picture.
    const auto shownForE = card.sprite;
    ASSERT_NE(shownForE, nullptr);
    // Back to the carousel and on to F: the card follows.
    game.Script("tap gamePlayBackButton\nwait 1\n");
    game.ChooseLetter(5);
    game.WaitForPlay();
    EXPECT_NE(card.sprite, nullptr);
    EXPECT_NE(card.sprite, shownForE);
}
