/*
 * Runs short scripts of player actions and expectations against a small scene, then checks the
 * exit code, the messages, the frames used and the pointer events the game saw. The fixture builds
 * the scene on a headless 320x180 screen, and Play hands a text to ScenarioScript and returns its
 * code: 0 for a complete run, 1 for a failed expectation, 2 for a script that cannot be read or
 * carried out. World, clock, store and event list last for the whole test, so a second Play
 * carries on at the frame where the first ended. Timeline ties the scene to that clock: it changes
 * at frames 60 and 90. One test at the end drives Input directly, without a script.
 */
#include "engine/run/ScenarioScript.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenBounds.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"

namespace {

// Writes what the game sees of the pointer and the keys, one line per event:
// "frame kind x,y" with bottom-left pixel coordinates, as Input reports them.
struct InputLog : Component {
    // Borrowed from the fixture, which destroys the list before the world: only Update may write
    // to it, never a destructor.
    std::vector<std::string>* events;
    explicit InputLog(std::vector<std::string>* e) : events(e) {}
    void Update() override {
        const Vector3 p = Input::PointerPosition();
        // Rounds to a tenth of a pixel, so that float noise from projecting a world position
        // cannot upset the exact string comparisons below.
        const auto add = [&](const char* kind) {
            char line[64];
            std::snprintf(line, sizeof line, "%lld %s %g,%g",
                          static_cast<long long>(Time::frameCount), kind, std::round(p.x * 10) / 10,
                          std::round(p.y * 10) / 10);
            events->push_back(line);
        };
        if (Input::GetPointerDown()) add("down");
        // The frame of the press has GetPointer true as well; leaving it out here gives a press
        // one line, "down", and starts "held" on the frame after.
        if (Input::GetPointer() && !Input::GetPointerDown()) add("held");
        if (Input::GetPointerUp()) add("up");
        if (Input::GetKeyDown("escape")) add("escape");
    }
};

// An interface element covering 40x30 pixels at (10, 20) from the top left.
struct Panel : Component, ScreenBounds {
    // Measured from the top left, so the centre is (10 + 20, 20 + 15) = (30, 35), which InputLog
    // writes as 30,145 because it counts y from the bottom: 180 - 35.
    bool ScreenRect(float& x, float& y, float& w, float& h) const override {
        x = 10, y = 20, w = 40, h = 30;
        return true;
    }
};

// An interface element that covers nothing at the moment, as one of no size.
struct Flat : Component, ScreenBounds {
    // The outputs stay unset, so a caller may read them only after a true result.
    bool ScreenRect(float&, float&, float&, float&) const override { return false; }
};

// Activates `later` one second into the scene and then loads "next".
struct Timeline : Component {
    // Set by the scene builder after the component is added; the routine first reads it after its
    // one second wait.
    GameObject* later = nullptr;
    void Awake() override { StartRoutine(Run()); }
    // At 60 frames a second the object comes alive on frame 60 and the scene is replaced on frame
    // 90. Tests that run longer than that lose the button, the panel and the other objects of
    // "play".
    Routine Run() {
        co_await Wait(1.0);
        later->SetActive(true);
        co_await Wait(0.5);
        world().LoadScene("next");
    }
};

// A 320x180 screen showing 10 world units in height (18 pixels a unit) with
// the camera at the origin: world (2, 1) is pixel (196, 72) from the top left.
class ScenarioScriptTest : public ::testing::Test {
  protected:
    // Time and Input are static and would carry frame counts and a pressed pointer over from an
    // earlier test. The scene is loaded at once, not on a later frame, so a script's first line
    // already finds its objects at frame 0.
    void SetUp() override {
        Time::Reset();
        Input::Reset();
        store.Open(":memory:");
        // The tree is printed in the order of creation here, so adding or moving an object also
        // changes the text expected in PrintsTheTreeAndTheStore.
        world.RegisterScene("play", [this](World& w) {
            w.CreateObject("Camera")->AddComponent<Camera>();
            GameObject* button = w.CreateObject("button");
            button->transform.localPosition = {2, 1, 0};
            button->AddComponent<InputLog>(&events);
            w.CreateObject("hidden")->SetActive(false);
            w.CreateObject("panel")->AddComponent<Panel>();
            w.CreateObject("flat")->AddComponent<Flat>();
            GameObject* box = w.CreateObject("box");
            box->transform.localPosition = {2, 1, 0};
            box->transform.localScale = {2, 1, 1};
            // Scale (2, 1) times size (1, 2) makes a square of 2x2 units, 36x36 pixels. Around
            // pixel (196, 72) its top left corner is (178, 54), the rectangle that print-tree
            // shows.
            box->AddComponent<BoxCollider2D>()->size = {1, 2};
            GameObject* later = w.CreateObject("later");
            later->SetActive(false);
            w.CreateObject("timeline")->AddComponent<Timeline>()->later = later;
        });
        world.RegisterScene("next",
                            [](World& w) { w.CreateObject("Camera")->AddComponent<Camera>(); });
        world.LoadSceneNow("play");
    }

    // Clears only the two output streams; events pile up until a test clears them. "test.txt" is
    // just the name put before line numbers in messages, no file is read.
    int Play(const std::string& text) {
        out.str("");
        err.str("");
        return ScenarioScript("test.txt", text).Run(backend, store, out, err);
    }

    void TearDown() override {
        Screen::width = savedWidth;
        Screen::height = savedHeight;
    }

    // Declared ahead of the backend, so they are read before it is constructed with its own screen
    // size; TearDown puts them back for other tests in the process.
    const int savedWidth = Screen::width, savedHeight = Screen::height;
    World world;
    HeadlessBackend backend{world, 320, 180};
    Store store;
    std::vector<std::string> events;
    std::ostringstream out, err;
};

TEST_F(ScenarioScriptTest, ACompleteScriptReturnsZeroAfterItsFrames) {
    const int code = Play("# a comment\n"
                          "\n"
                          "expect-scene play   # trailing comment\n"
                          "expect-active button\n"
                          "expect-active \"button\"\n"
                          "expect-inactive hidden\n"
                          "expect-inactive ghost\n"
                          "tap button\n"
                          "wait 0.5\n"
                          "wait 0.001\n"
                          "wait 0\n");
    EXPECT_EQ(code, 0) << err.str();
    EXPECT_EQ(err.str(), "");
    // The tap takes 2 frames and 0.5 s is 30. 0.001 s is 0.06 of a frame, which rounds to none,
    // and the expectations take no frames either.
    EXPECT_EQ(Time::frameCount, 2 + 30) << "a tap is two frames, a wait its nearest whole frames";
}

TEST_F(ScenarioScriptTest, PointerCommandsPressOnOneFrameAndReleaseOnTheNext) {
    ASSERT_EQ(Play("tap button\n"
                   "tap-at 30 40\n"
                   "tap panel\n"
                   "down-at 5 6\n"
                   "move-at 7 8\n"
                   "up\n"
                   "key Escape\n"),
              0)
        << err.str();
    // Script coordinates count down from the top and the log counts up from the bottom: "tap-at 30
    // 40" gives 180 - 40 = 140. Frame numbers have no gaps: two for a tap, one each for down-at,
    // move-at, up and key. The key press leaves the pointer where it was last.
    EXPECT_EQ(events, (std::vector<std::string>{
                          "1 down 196,108", "2 up 196,108", // the camera's projection
                          "3 down 30,140", "4 up 30,140",   // pixels from the top left
                          "5 down 30,145", "6 up 30,145",   // the centre of the screen rectangle
                          "7 down 5,174", "8 held 7,172", "9 up 7,172", "10 escape 7,172"}));
}

TEST_F(ScenarioScriptTest, StrokesMoveEveryFrameBetweenTheirEnds) {
    // 0.05 s is three frames of moves, each a third of the way: 10 pixels right and 20 down. The
    // press at the start and the release at the end have frames of their own, five in all.
    ASSERT_EQ(Play("drag-at 0 0 30 60 0.05\n"), 0) << err.str();
    EXPECT_EQ(events, (std::vector<std::string>{"1 down 0,180", "2 held 10,160", "3 held 20,140",
                                                "4 held 30,120", "5 up 30,120"}));
    events.clear();
    // 1.5 world units are 27 pixels each side of the button's centre.
    ASSERT_EQ(Play("swipe button 0.05\n"), 0) << err.str();
    // From 196 - 27 = 169 to 196 + 27 = 223 in three steps of 18. Numbering goes on from 6 because
    // the clock is not reset between scripts.
    EXPECT_EQ(events,
              (std::vector<std::string>{"6 down 169,108", "7 held 187,108", "8 held 205,108",
                                        "9 held 223,108", "10 up 223,108"}));
    events.clear();
    ASSERT_EQ(Play("drag button panel\n"), 0) << err.str();
    // One press, 0.3 * 60 = 18 moves and one release: frames 11 to 30.
    ASSERT_EQ(events.size(), 1 + 18 + 1u) << "0.3 s of moves by default";
    EXPECT_EQ(events.front(), "11 down 196,108");
    EXPECT_EQ(events.back(), "30 up 30,145");
}

TEST_F(ScenarioScriptTest, WaitUntilReturnsAsSoonAsItHoldsAndFailsAfterItsSeconds) {
    // 30 frames pass without success, since the object is activated only at frame 60. The next
    // script therefore needs just 30 more of the 300 frames it allows.
    EXPECT_EQ(Play("wait-until-active later 0.5\n"), 1);
    EXPECT_EQ(err.str(), "test.txt:1: expected \"later\" active within 0.5 s, found it inactive\n");
    EXPECT_EQ(Time::frameCount, 30);

    EXPECT_EQ(Play("wait-until-active later 5\n"), 0) << err.str();
    EXPECT_EQ(Time::frameCount, 60) << "the routine activates it one second in";
    EXPECT_EQ(Play("wait-until-active later 5\n"), 0) << err.str();
    EXPECT_EQ(Time::frameCount, 60) << "no frame when it already holds";

    // 15 frames from frame 60 end at 75, still short of the scene change at 90; the script after
    // it waits out the other 15.
    EXPECT_EQ(Play("wait-until-scene next 0.25\n"), 1);
    EXPECT_EQ(err.str(), "test.txt:1: expected scene \"next\" within 0.25 s, found \"play\"\n");
    EXPECT_EQ(Play("wait-until-scene next 1\nexpect-scene next\n"), 0) << err.str();
    EXPECT_EQ(Time::frameCount, 90);
}

TEST_F(ScenarioScriptTest, AFailedExpectationStopsTheScriptWithItsLine) {
    store.SetInt("stars", 3);
    store.SetFloat("volume", 0.5f);
    store.SetString("name", "Ana Maria");
    // The stored type decides how a value is compared. An int must match as an int, so 3.0 is not
    // 3; a string must match whole; a float has a small tolerance, which refuses 0.5002 for 0.5
    // but accepts 0.50005 further down.
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"expect-scene menu", "expected scene \"menu\", found \"play\""},
        {"expect-active hidden", "expected \"hidden\" active, found it inactive"},
        {"expect-active ghost", "expected \"ghost\" active, found no object named \"ghost\""},
        {"expect-inactive button", "expected \"button\" inactive or absent, found it active"},
        {"expect-store stars 4", "expected store \"stars\" = 4, found 3"},
        {"expect-store stars 3.0", "expected store \"stars\" = 3.0, found 3"},
        {"expect-store volume 0.5002", "expected store \"volume\" = 0.5002, found 0.5"},
        {"expect-store name Ana", "expected store \"name\" = Ana, found \"Ana Maria\""},
        {"expect-store missing 1", "expected store \"missing\" = 1, found no such key"},
    };
    for (const Case& c : cases) {
        // The passing first line shows that the message carries the failing line's own number, 2.
        // The wait after it would add 60 frames if the script went on.
        EXPECT_EQ(Play(std::string("expect-scene play\n") + c.line + "\nwait 1\n"), 1) << c.line;
        EXPECT_EQ(err.str(), std::string("test.txt:2: ") + c.message + "\n");
    }
    EXPECT_EQ(Time::frameCount, 0) << "nothing after a failure runs";
    EXPECT_EQ(Play("expect-store stars 3\n"
                   "expect-store volume 0.50005\n"
                   "expect-store name \"Ana Maria\"\n"),
              0)
        << err.str();
}

TEST_F(ScenarioScriptTest, AMalformedLineIsReportedBeforeAnythingRuns) {
    // Numbers are checked in two steps: text that is no finite number, such as "inf", is "not a
    // number", while 1e300 is one and fails on the range instead.
    struct Case {
        const char* line;
        const char* reason;
    } cases[] = {
        {"jump 3", "unknown command \"jump\""},
        {"tap", "tap takes 1 argument, got 0"},
        {"tap-at 1 2 3", "tap-at takes 2 arguments, got 3"},
        {"drag a", "drag takes 2 to 3 arguments, got 1"},
        {"wait soon", "\"soon\" is not a number"},
        {"wait -5", "\"-5\" is not a time from 0 to 3600 seconds"},
        {"wait 3600.01", "\"3600.01\" is not a time from 0 to 3600 seconds"},
        {"wait 3e7", "\"3e7\" is not a time from 0 to 3600 seconds"},
        {"wait 1e300", "\"1e300\" is not a time from 0 to 3600 seconds"},
        {"wait inf", "\"inf\" is not a number"},
        {"wait-until-active button -1", "\"-1\" is not a time from 0 to 3600 seconds"},
        {"wait-until-scene play 4e7", "\"4e7\" is not a time from 0 to 3600 seconds"},
        {"drag button panel -0.5", "\"-0.5\" is not a time from 0 to 3600 seconds"},
        {"drag-at 1 2 3 4 7200", "\"7200\" is not a time from 0 to 3600 seconds"},
        {"swipe button -1", "\"-1\" is not a time from 0 to 3600 seconds"},
        {"\xEF\xBB\xBF"
         "wait 1",
         "unknown command \"\xEF\xBB\xBF"
         "wait\""}, // only at the start
        {"tap-at 1 2x", "\"2x\" is not a number"},
        {"expect-scene \"menu", "a quote is not closed"},
        {"maybe", "maybe needs a command to run"},
        {"maybe wait 1", "maybe needs a command that acts on an object, not wait"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Play(std::string("wait 1\n\n") + c.line + "\n"), 2) << c.line;
        EXPECT_EQ(err.str(), std::string("test.txt:3: ") + c.reason + "\n");
    }
    EXPECT_EQ(Time::frameCount, 0);
    // Error() gives the result of the check without running anything, which spares this test an
    // hour of frames.
    EXPECT_EQ(ScenarioScript("test.txt", "wait 3600\ndrag-at 0 0 1 1 0\n").Error(), "")
        << "the bounds themselves are times";
}

TEST_F(ScenarioScriptTest, AByteOrderMarkAtTheStartIsSkipped) {
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, and the "e" of "expect" is one.
    EXPECT_EQ(Play("\xEF\xBB\xBF"
                   "expect-scene play\ntap button\n"),
              0)
        << err.str();
    EXPECT_EQ(events.size(), 2u);
    // A text of nothing but the mark is an empty script, which succeeds.
    EXPECT_EQ(Play("\xEF\xBB\xBF"), 0) << err.str();
}

// Every command that names an object, against one that is missing, one that
// is inactive and one of the wrong kind (no text, or no part of the screen).
// Acting on such an object is an error of the script (2); expecting something
// of it is a failed expectation (1); neither touches the screen.
TEST_F(ScenarioScriptTest, ActingOnAnObjectThatIsNotThereIsAnError) {
    struct Case {
        const char* line;
        int code;
        const char* message;
    } cases[] = {
        {"tap ghost", 2, "no object named \"ghost\""},
        {"tap hidden", 2, "\"hidden\" is inactive"},
        {"tap flat", 2, "\"flat\" covers no part of the screen"},
        {"drag ghost button", 2, "no object named \"ghost\""},
        {"drag button hidden", 2, "\"hidden\" is inactive"},
        {"drag button flat 0.1", 2, "\"flat\" covers no part of the screen"},
        {"swipe ghost", 2, "no object named \"ghost\""},
        {"swipe hidden 0.1", 2, "\"hidden\" is inactive"},
        {"swipe flat", 2, "\"flat\" covers no part of the screen"},
        {"maybe tap flat", 2, "\"flat\" covers no part of the screen"},
        {"expect-text ghost Hi", 1,
         "expected \"ghost\" to read \"Hi\", found no object named \"ghost\""},
        {"expect-text hidden Hi", 1, "expected \"hidden\" to read \"Hi\", found it inactive"},
        {"expect-text flat Hi", 1, "expected a text on \"flat\", found none"},
        {"expect-active ghost", 1, "expected \"ghost\" active, found no object named \"ghost\""},
        {"expect-active hidden", 1, "expected \"hidden\" active, found it inactive"},
        {"expect-inactive flat", 1, "expected \"flat\" inactive or absent, found it active"},
        {"wait-until-active ghost 0.1", 1,
         "expected \"ghost\" active within 0.1 s, found no object named \"ghost\""},
        {"wait-until-active hidden 0", 1,
         "expected \"hidden\" active within 0 s, found it inactive"},
        {"screenshot /no/such/folder/shot.png", 2,
         "cannot write the screenshot \"/no/such/folder/shot.png\""},
    };
    // The cases share one world whose scene is replaced after 1.5 s of frames in total, so keep
    // their waits short, or later cases will not find their objects.
    for (const Case& c : cases) {
        EXPECT_EQ(Play(std::string("expect-scene play\n") + c.line + "\ntap button\n"), c.code)
            << c.line;
        EXPECT_EQ(err.str(), std::string("test.txt:2: ") + c.message + "\n");
    }
    // This covers the drags as well: "drag button flat" has a good start, so both ends must be
    // found before the pointer is pressed.
    EXPECT_TRUE(events.empty()) << "no finger went down";
    // With "maybe" a missing or inactive object skips the command, even an expectation. An object
    // that is active but covers nothing is still an error, as "maybe tap flat" shows above.
    EXPECT_EQ(Play("expect-inactive ghost\nexpect-inactive hidden\nexpect-active flat\n"
                   "maybe tap ghost\nmaybe swipe hidden\nmaybe expect-text ghost Hi\n"),
              0)
        << err.str();
}

TEST_F(ScenarioScriptTest, MaybeRunsOnlyWhenItsObjectsAreThere) {
    // One missing end is enough to skip a drag. Skipped commands take no frames, so the tap below
    // starts on frame 1.
    EXPECT_EQ(Play("maybe tap ghost\nmaybe drag button hidden\nmaybe swipe hidden\n"), 0)
        << err.str();
    EXPECT_EQ(Time::frameCount, 0);
    EXPECT_EQ(Play("maybe tap button\n"), 0) << err.str();
    EXPECT_EQ(events, (std::vector<std::string>{"1 down 196,108", "2 up 196,108"}));
}

TEST_F(ScenarioScriptTest, PrintsTheTreeAndTheStore) {
    // A disabled component is still listed, marked as such and with its rectangle.
    world.Find("panel")->GetComponent<Panel>()->SetEnabled(false);
    ASSERT_EQ(Play("print-tree\n"), 0);
    // Flat shows no rectangle because its ScreenRect returns false. The type names include the
    // unnamed namespace, so moving these classes out of it changes this text.
    EXPECT_EQ(out.str(), "Camera active: Camera\n"
                         "button active: (anonymous namespace)::InputLog\n"
                         "hidden inactive\n"
                         "panel active: (anonymous namespace)::Panel (disabled) rect=10,20,40,30\n"
                         "flat active: (anonymous namespace)::Flat\n"
                         "box active: BoxCollider2D rect=178,54,36,36\n"
                         "later inactive\n"
                         "timeline active: (anonymous namespace)::Timeline\n");

    ASSERT_EQ(Play("print-store\n"), 0);
    EXPECT_EQ(out.str(), "(the store is empty)\n");

    // mkdtemp writes the folder's real name over the X's, so this must be a writable array, not a
    // pointer to a literal.
    char folder[] = "/tmp/scenario-store-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    ASSERT_TRUE(store.Open(std::string(folder) + "/store.sqlite"));
    ASSERT_EQ(Play("print-store\n"), 0);
    EXPECT_EQ(out.str(), "(the store is empty)\n");
    store.SetInt("stars", 3);
    store.SetFloat("volume", 0.25f);
    store.SetString("name", "Ana");
    ASSERT_EQ(Play("print-store\n"), 0);
    // Sorted by key, not in the order in which the values were set.
    EXPECT_EQ(out.str(), "name (string) = Ana\nstars (int) = 3\nvolume (float) = 0.25\n");
    // Closed first, so that the database file is no longer in use when its folder is removed.
    store.Close();
    std::filesystem::remove_all(folder);
}

TEST(MultiTouchTest, ASecondFingerWhileTheFirstIsDownChangesNothing) {
    // The height is what turns y over: 10 from the top becomes 100 - 10 = 90. Keep to EXPECT in
    // this test, because a failing ASSERT would return before the height is put back.
    const int savedHeight = std::exchange(Screen::height, 100);
    Input::Reset();
    Input::BeginFrame();
    Input::PointerDown(1, 10, 10);
    // A new frame ends the first finger's "down", so a true GetPointerDown below could only come
    // from the second finger.
    Input::BeginFrame();
    Input::PointerDown(2, 50, 50);
    Input::PointerMove(2, 60, 60);
    Input::PointerUp(2, 60, 60);
    EXPECT_FALSE(Input::GetPointerDown());
    EXPECT_FALSE(Input::GetPointerUp());
    EXPECT_TRUE(Input::GetPointer());
    EXPECT_EQ(Input::PointerPosition(), Vector3(10, 90, 0));
    // Only the finger that began the press can end it, and its release also moves the pointer, to
    // (20, 100 - 20).
    Input::PointerUp(1, 20, 20);
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
    EXPECT_EQ(Input::PointerPosition(), Vector3(20, 80, 0));
    Screen::height = savedHeight;
}

} // namespace

namespace {

// A label and a player on the screen, for the expectations of later layers.
TEST_F(ScenarioScriptTest, ExpectTextAndExpectSound) {
    Audio::Open(false);
    // The log of plays is shared by the whole process, so sounds from earlier tests have to go
    // first.
    Audio::ClearPlayLog();
    GameObject* title = world.CreateObject("title");
    title->AddComponent<Text>()->text = "Good job";
    auto* player = world.CreateObject("voice")->AddComponent<AudioSource>();
    player->clip = AudioClip::Silent("good_job_1", 1.0);
    // Group and clip name differ on purpose, as expect-sound is tried with each of them below.
    player->clip->group = "GoodJob";

    EXPECT_EQ(Play("expect-text title \"Good job\"\n"), 0) << err.str();
    EXPECT_EQ(Play("expect-text title Oops\n"), 1);
    EXPECT_EQ(err.str(), "test.txt:1: expected \"title\" to read \"Oops\", found \"Good job\"\n");
    EXPECT_EQ(Play("expect-text button Hello\n"), 1) << "an object without a text";

    player->Play();
    EXPECT_EQ(Play("expect-sound GoodJob\n"), 0) << err.str();
    EXPECT_EQ(Play("expect-sound GoodJob\n"), 1) << "only plays since the previous expect-sound";
    // The previous expect-sound used up the first play, so another is needed. It is still found 6
    // frames later, since what counts is the time since that check, not the current frame.
    player->Play();
    EXPECT_EQ(Play("wait 0.1\nexpect-sound good_job_1\n"), 0) << "by clip name too";
    Audio::Close();
}

} // namespace
