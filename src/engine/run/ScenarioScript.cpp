/*
 * Turns scenario text into checked commands and plays them on a backend's world. Parsing stops at
 * the first bad line and keeps its message, and Run plays nothing while one is kept. The `verbs`
 * table joins the two halves: ParseLine checks words against a row's argument letters and stores
 * the row's index, then Player::Play calls that row's method, which relies on those checks.
 * Commands that feed input or take time go through Player::Frame and so advance the game;
 * expectations run no frame and read what is there. The first outcome other than Ok ends the
 * script and becomes Run's result.
 */
#include "engine/run/ScenarioScript.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <sstream>

#include "engine/audio/Audio.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/platform/Backend.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenBounds.h"
#include "engine/run/ObjectTree.h"
#include "engine/run/StoreListing.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"

namespace {

// The numbers are part of Run's contract: Play and Run cast an Outcome straight to their int
// result.
enum class Outcome { Ok = 0, Failed = 1, Bad = 2 };

// The script's finger, as Input sees it.
constexpr long long scriptFinger = 0;
// A swipe crosses its object from this many world units left of it to as many right.
constexpr float swipeHalfLength = 1.5f;
// Used when a script leaves out the optional time of a drag; 0.3 s makes 18 moves.
constexpr double defaultDragSeconds = 0.3;
constexpr double defaultSwipeSeconds = 0.15;
// Stored floats are compared with decimal text, which a float can seldom hold exactly, hence a
// margin.
constexpr double storeFloatTolerance = 1e-4;
// The longest time a command may take: an hour of game time is far beyond
// any scenario, and keeps frame counts well inside an int.
constexpr double maxSeconds = 3600;
// A UTF-8 byte-order mark, which some editors put at the start of a file.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Whole frames of 1/60 s nearest to `seconds` (from 0 to maxSeconds).
int Frames(double seconds) {
    // Rounds to the nearest frame, so 0.1 s gives 6 and a time under half a frame, such as 0.008
    // s, gives 0.
    return static_cast<int>(std::lround(seconds / Backend::virtualFrame));
}

// True only when the whole text is one finite number: "12px", "" and "inf" are refused. `value` is
// overwritten even on failure, so a caller must not count on its earlier content then.
bool ParseNumber(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(value);
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Splits a line into words at white space. A word in double quotes may hold
// spaces and '#'; elsewhere '#' starts a comment.
bool SplitWords(std::string_view line, std::vector<std::string>& words, std::string& problem) {
    // The cast matters for UTF-8 text: std::isspace is undefined for a negative char other than
    // EOF.
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    size_t i = 0;
    while (i < line.size()) {
        if (isSpace(line[i])) {
            ++i;
        } else if (line[i] == '#') {
            break;
        } else if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) {
                problem = "a quote is not closed";
                return false;
            }
            // The quotes themselves are dropped and there is no escape for a quote inside. `""`
            // gives an empty word, which still counts as an argument.
            words.emplace_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            const size_t start = i;
            // A quote ends a bare word as a space does, so `ab"c d"` gives the two words `ab` and
            // `c d`.
            while (i < line.size() && !isSpace(line[i]) && line[i] != '#' && line[i] != '"')
                ++i;
            words.emplace_back(line.substr(start, i - start));
        }
    }
    return true;
}

// Plays parsed commands on a backend; one method per command.
class Player {
  public:
    Player(const std::string& file_, Backend& backend_, const Store& store_, std::ostream& out_,
           std::ostream& err_)
        : file(file_), backend(backend_), world(backend_.GetWorld()), store(store_), out(out_),
          err(err_) {}

    int Play(const std::vector<ScriptCommand>& commands);

    Outcome Wait(const ScriptCommand& c);
    Outcome WaitUntilActive(const ScriptCommand& c);
    Outcome WaitUntilScene(const ScriptCommand& c);
    Outcome Tap(const ScriptCommand& c);
    Outcome TapAt(const ScriptCommand& c);
    Outcome Hold(const ScriptCommand& c);
    Outcome Drag(const ScriptCommand& c);
    Outcome DragAt(const ScriptCommand& c);
    Outcome Swipe(const ScriptCommand& c);
    Outcome DownAt(const ScriptCommand& c);
    Outcome MoveAt(const ScriptCommand& c);
    Outcome Up(const ScriptCommand& c);
    Outcome Key(const ScriptCommand& c);
    Outcome FocusLost(const ScriptCommand& c);
    Outcome FocusGained(const ScriptCommand& c);
    Outcome ExpectScene(const ScriptCommand& c);
    Outcome ExpectActive(const ScriptCommand& c);
    Outcome ExpectInactive(const ScriptCommand& c);
    Outcome ExpectStore(const ScriptCommand& c);
    Outcome ExpectText(const ScriptCommand& c);
    Outcome ExpectSound(const ScriptCommand& c);
    Outcome Screenshot(const ScriptCommand& c);
    Outcome PrintTree(const ScriptCommand& c);
    Outcome PrintStore(const ScriptCommand& c);

  private:
    static double Number(const ScriptCommand& c, size_t arg, double absent = 0);
    Outcome Report(Outcome outcome, const ScriptCommand& c, const std::string& message);
    Outcome Fail(const ScriptCommand& c, const std::string& message) {
        return Report(Outcome::Failed, c, message);
    }
    Outcome Bad(const ScriptCommand& c, const std::string& message) {
        return Report(Outcome::Bad, c, message);
    }
    bool AllFound(const ScriptCommand& c) const;
    bool Exists(const std::string& name) const;
    Outcome Locate(const ScriptCommand& c, size_t arg, Vector2& pixel);
    std::string StateOf(const std::string& name) const;
    Outcome WaitFor(const ScriptCommand& c, const std::function<bool()>& holds,
                    const std::function<std::string()>& failure);

    void Frame(const std::function<void()>& feed = {});
    void Down(Vector2 pixel);
    void Move(Vector2 pixel);
    void Release();
    void Stroke(Vector2 from, Vector2 to, double seconds);

    // These references are borrowed for one Run call, in which the Player is a temporary; what
    // they refer to must outlive it.
    const std::string& file;
    Backend& backend;
    World& world;
    const Store& store;
    std::ostream& out;
    std::ostream& err;
    // Set by each Down and Move so that Release, and with it the `up` command, can lift the finger
    // where it last was.
    Vector2 pointer; // where the script's finger is, top-left pixels
};

// A command of the language. `args` has one letter per argument: 'o' an
// object the command acts on or reads (`maybe` skips the command when one is
// not found); 'w' a word; 'n' a number; 't' a time in seconds, from 0 to
// maxSeconds. Arguments after the first `required` may be left out.
struct ScriptVerb {
    const char* name;
    // Its length is also the greatest number of arguments, so a letter here both permits an
    // argument and says how it is checked.
    const char* args;
    size_t required;
    Outcome (Player::*play)(const ScriptCommand&);
};

// ScriptCommand::verb is an index into this array, found by name at parse time, so rows may be
// reordered freely. expect-active and expect-inactive take their object as 'w', not 'o': its
// absence is what they test, and `maybe` is therefore refused on them.
const ScriptVerb verbs[] = {
    {"wait", "t", 1, &Player::Wait},
    {"wait-until-active", "wt", 2, &Player::WaitUntilActive},
    {"wait-until-scene", "wt", 2, &Player::WaitUntilScene},
    {"tap", "o", 1, &Player::Tap},
    {"tap-at", "nn", 2, &Player::TapAt},
    {"hold", "ot", 2, &Player::Hold},
    {"drag", "oot", 2, &Player::Drag},
    {"drag-at", "nnnnt", 4, &Player::DragAt},
    {"swipe", "ot", 1, &Player::Swipe},
    {"down-at", "nn", 2, &Player::DownAt},
    {"move-at", "nn", 2, &Player::MoveAt},
    {"up", "", 0, &Player::Up},
    {"key", "w", 1, &Player::Key},
    {"focus-lost", "", 0, &Player::FocusLost},
    {"focus-gained", "", 0, &Player::FocusGained},
    {"expect-scene", "w", 1, &Player::ExpectScene},
    {"expect-active", "w", 1, &Player::ExpectActive},
    {"expect-inactive", "w", 1, &Player::ExpectInactive},
    {"expect-store", "ww", 2, &Player::ExpectStore},
    {"expect-text", "ow", 2, &Player::ExpectText},
    {"expect-sound", "w", 1, &Player::ExpectSound},
    {"screenshot", "w", 1, &Player::Screenshot},
    {"print-tree", "", 0, &Player::PrintTree},
    {"print-store", "", 0, &Player::PrintStore},
};

// Plays in order until a command does not end Ok. A closed window ends the script with 0, whatever
// commands are left.
int Player::Play(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& c : commands) {
        if (backend.QuitRequested()) break;
        // Looked up only when the command's turn comes, so earlier commands can bring the object
        // into being or take it away.
        if (c.maybe && !AllFound(c)) continue;
        const Outcome outcome = (this->*verbs[c.verb].play)(c);
        if (outcome != Outcome::Ok) return static_cast<int>(outcome);
    }
    return 0;
}

// Gives `absent` for an optional argument the line left out. A present one was parsed once already
// in ParseLine, so the result of ParseNumber needs no check here.
double Player::Number(const ScriptCommand& c, size_t arg, double absent) {
    double value = absent;
    if (arg < c.args.size()) ParseNumber(c.args[arg], value); // checked when parsed
    return value;
}

Outcome Player::Report(Outcome outcome, const ScriptCommand& c, const std::string& message) {
    err << file << ':' << c.line << ": " << message << '\n';
    return outcome;
}

// Goes over the arguments given, not the letters, so an optional one left out is not looked up.
// ParseLine has capped their count, which keeps kinds[i] in range. An inactive object counts as
// not found, since world.Find does not return it.
bool Player::AllFound(const ScriptCommand& c) const {
    const char* kinds = verbs[c.verb].args;
    for (size_t i = 0; i < c.args.size(); ++i)
        if (kinds[i] == 'o' && !world.Find(c.args[i])) return false;
    return true;
}

// Tells an inactive object from a missing one after world.Find has returned null. A name matches
// the full path or its last whole parts: `Menu/Play` matches `Canvas/Menu/Play`, but `lay` does
// not, because of the slash put before it.
bool Player::Exists(const std::string& name) const {
    bool exists = false;
    world.ForEachObject([&](GameObject& o) {
        const std::string path = o.Path();
        // The visit is not cut short at a match, so an earlier hit has to be carried along.
        exists = exists || path == name || path.ends_with("/" + name);
    });
    return exists;
}

// Finds the pixel, counted from the top left, at which a finger would touch the object. On a Bad
// result the message is already written and `pixel` must not be used; callers return the outcome
// as it is.
Outcome Player::Locate(const ScriptCommand& c, size_t arg, Vector2& pixel) {
    const std::string& name = c.args[arg];
    GameObject* object = world.Find(name);
    if (!object)
        return Bad(c, Exists(name) ? Quoted(name) + " is inactive"
                                   : "no object named " + Quoted(name));
    // An object with screen bounds is touched at the middle of its rectangle and needs no camera:
    // x = 100 and w = 40 give 120.
    if (const auto* bounds = object->GetComponent<ScreenBounds>()) {
        float x = 0, y = 0, w = 0, h = 0;
        if (!bounds->ScreenRect(x, y, w, h))
            return Bad(c, Quoted(name) + " covers no part of the screen");
        pixel = {x + w / 2, y + h / 2};
        return Outcome::Ok;
    }
    if (!Camera::main) return Bad(c, "no camera shows " + Quoted(name));
    const Vector3 screen = Camera::main->WorldToScreenPoint(object->transform.Position());
    // The camera's y counts up from the bottom while pointer pixels count down from the top: on a
    // screen 720 high, 200 becomes 520.
    pixel = {screen.x, static_cast<float>(Screen::height) - screen.y};
    return Outcome::Ok;
}

// Worded to follow "found " in the failure messages.
std::string Player::StateOf(const std::string& name) const {
    if (world.Find(name)) return "it active";
    return Exists(name) ? "it inactive" : "no object named " + Quoted(name);
}

// Every command that passes game time comes through here, always with the same step, so a script's
// timing does not hang on the machine's speed. Once quitting is requested it does nothing, which
// lets loops such as Stroke's run out without further input.
void Player::Frame(const std::function<void()>& feed) {
    if (!backend.QuitRequested()) backend.Frame(Backend::virtualFrame, feed);
}

// Each pointer event gets a frame of its own, so the game sees the press before the release.
void Player::Down(Vector2 p) {
    pointer = p;
    Frame([p] { Input::PointerDown(scriptFinger, p.x, p.y); });
}

void Player::Move(Vector2 p) {
    pointer = p;
    Frame([p] { Input::PointerMove(scriptFinger, p.x, p.y); });
}

void Player::Release() {
    Frame([p = pointer] { Input::PointerUp(scriptFinger, p.x, p.y); });
}

// Takes one frame to press, one for each move and one to release: 0.3 s makes 18 moves, so 20
// frames.
void Player::Stroke(Vector2 from, Vector2 to, double seconds) {
    Down(from);
    // At least one move is made, so that a stroke of 0 seconds still arrives at `to` before the
    // release.
    const int moves = std::max(1, Frames(seconds));
    for (int i = 1; i <= moves; ++i)
        Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)));
    Release();
}

// Reads the time limit from argument 1, so a command using it must have its time there. The
// failure text is made by a call, and only on running out of time, so that it tells the state at
// that moment.
Outcome Player::WaitFor(const ScriptCommand& c, const std::function<bool()>& holds,
                        const std::function<std::string()>& failure) {
    const int limit = Frames(Number(c, 1));
    // The condition is tested before any frame runs: one that already holds costs no time, and a
    // limit of 0 tests it once. With 1 s it is tested up to 61 times around 60 frames.
    for (int frame = 0; !holds(); ++frame) {
        // Not a failure: Play sees the same request before the next command and ends the script.
        if (backend.QuitRequested()) return Outcome::Ok;
        if (frame == limit) return Fail(c, failure());
        Frame();
    }
    return Outcome::Ok;
}

Outcome Player::Wait(const ScriptCommand& c) {
    for (int i = Frames(Number(c, 0)); i > 0; --i)
        Frame();
    return Outcome::Ok;
}

Outcome Player::WaitUntilActive(const ScriptCommand& c) {
    const std::string& name = c.args[0];
    // The lambdas may capture by reference because WaitFor calls them only before it returns.
    return WaitFor(
        c, [&] { return world.Find(name) != nullptr; },
        [&] {
            return "expected " + Quoted(name) + " active within " + c.args[1] + " s, found " +
                   StateOf(name);
        });
}

Outcome Player::WaitUntilScene(const ScriptCommand& c) {
    const std::string& name = c.args[0];
    return WaitFor(
        c, [&] { return world.ActiveScene() == name; },
        [&] {
            return "expected scene " + Quoted(name) + " within " + c.args[1] + " s, found " +
                   Quoted(world.ActiveScene());
        });
}

Outcome Player::Tap(const ScriptCommand& c) {
    Vector2 at;
    // The place is fixed before the press; an object that moves afterwards is not followed.
    if (const Outcome o = Locate(c, 0, at); o != Outcome::Ok) return o;
    Down(at);
    Release();
    return Outcome::Ok;
}

Outcome Player::TapAt(const ScriptCommand& c) {
    Down({static_cast<float>(Number(c, 0)), static_cast<float>(Number(c, 1))});
    Release();
    return Outcome::Ok;
}

Outcome Player::Hold(const ScriptCommand& c) {
    Vector2 at;
    if (const Outcome o = Locate(c, 0, at); o != Outcome::Ok) return o;
    Down(at);
    // These frames feed no event, so the finger stays down and still; 0.5 s is 30 of them between
    // the press and the release.
    for (int i = Frames(Number(c, 1)); i > 0; --i)
        Frame();
    Release();
    return Outcome::Ok;
}

Outcome Player::Drag(const ScriptCommand& c) {
    Vector2 from, to;
    if (const Outcome o = Locate(c, 0, from); o != Outcome::Ok) return o;
    // Both ends are found before the finger goes down, so a target must be active already when the
    // drag begins.
    if (const Outcome o = Locate(c, 1, to); o != Outcome::Ok) return o;
    Stroke(from, to, Number(c, 2, defaultDragSeconds));
    return Outcome::Ok;
}

Outcome Player::DragAt(const ScriptCommand& c) {
    // Reads a pair of arguments starting at i: at(0) takes 0 and 1, at(2) takes 2 and 3, and
    // argument 4 is the optional time.
    const auto at = [&](size_t i) {
        return Vector2(static_cast<float>(Number(c, i)), static_cast<float>(Number(c, i + 1)));
    };
    Stroke(at(0), at(2), Number(c, 4, defaultDragSeconds));
    return Outcome::Ok;
}

Outcome Player::Swipe(const ScriptCommand& c) {
    Vector2 centre;
    if (const Outcome o = Locate(c, 0, centre); o != Outcome::Ok) return o;
    // Locate can succeed without a camera when the object has screen bounds, so the camera is
    // checked again before its scale is used.
    if (!Camera::main) return Bad(c, "no camera gives world units to swipe over");
    // Turns world units into pixels: at 0.01 units per pixel, 1.5 units are 150 pixels to each
    // side. The ends are not held to the screen.
    const Vector2 half{swipeHalfLength / Camera::main->UnitsPerPixel(), 0};
    Stroke(centre - half, centre + half, Number(c, 1, defaultSwipeSeconds));
    return Outcome::Ok;
}

// Leaves the finger down after the command, so move-at and wait can follow until `up` releases it.
Outcome Player::DownAt(const ScriptCommand& c) {
    Down({static_cast<float>(Number(c, 0)), static_cast<float>(Number(c, 1))});
    return Outcome::Ok;
}

Outcome Player::MoveAt(const ScriptCommand& c) {
    Move({static_cast<float>(Number(c, 0)), static_cast<float>(Number(c, 1))});
    return Outcome::Ok;
}

Outcome Player::Up(const ScriptCommand&) {
    Release();
    return Outcome::Ok;
}

Outcome Player::Key(const ScriptCommand& c) {
    std::string name = c.args[0];
    // Lets a script write a key in any case: `Escape` and `ESCAPE` both reach Input as `escape`.
    for (char& ch : name)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    Frame([&name] { Input::KeyDown(name); });
    return Outcome::Ok;
}

Outcome Player::FocusLost(const ScriptCommand&) {
    // The change is made in the frame's feed, as input is, so it comes with a frame and not
    // between two.
    Frame([this] { backend.SetFocus(false); });
    return Outcome::Ok;
}

Outcome Player::FocusGained(const ScriptCommand&) {
    Frame([this] { backend.SetFocus(true); });
    return Outcome::Ok;
}

Outcome Player::ExpectScene(const ScriptCommand& c) {
    if (world.ActiveScene() == c.args[0]) return Outcome::Ok;
    return Fail(c,
                "expected scene " + Quoted(c.args[0]) + ", found " + Quoted(world.ActiveScene()));
}

Outcome Player::ExpectActive(const ScriptCommand& c) {
    if (world.Find(c.args[0])) return Outcome::Ok;
    return Fail(c, "expected " + Quoted(c.args[0]) + " active, found " + StateOf(c.args[0]));
}

// An expectation: an object that is not there fails it, as a wrong text does.
Outcome Player::ExpectText(const ScriptCommand& c) {
    const std::string& name = c.args[0];
    const std::string expected = "expected " + Quoted(name) + " to read " + Quoted(c.args[1]);
    const GameObject* object = world.Find(name);
    if (!object) return Fail(c, expected + ", found " + StateOf(name));
    // The text may sit on the object or below it, so a script can name a button and check its
    // label.
    const Text* text = object->GetComponentInChildren<Text>();
    if (!text) return Fail(c, "expected a text on " + Quoted(name) + ", found none");
    if (text->text == c.args[1]) return Outcome::Ok;
    return Fail(c, expected + ", found " + Quoted(text->text));
}

Outcome Player::ExpectSound(const ScriptCommand& c) {
    // The latest plays, for the message.
    std::string heard;
    // Gathered before ConsumePlayed is called, so the message shows the log as it stood before the
    // check.
    const std::vector<SoundPlay>& log = Audio::PlayLog();
    // The size is tested first because it is unsigned, and subtracting 5 from a shorter log would
    // wrap round. With 8 plays it starts at index 3.
    for (size_t i = log.size() > 5 ? log.size() - 5 : 0; i < log.size(); ++i)
        heard += (heard.empty() ? "" : ", ") + log[i].clip;
    if (Audio::ConsumePlayed(c.args[0])) return Outcome::Ok;
    return Fail(c, "expected the sound " + Quoted(c.args[0]) +
                       " since the previous expect-sound, "
                       "found " +
                       (heard.empty() ? std::string("none") : "the last plays " + heard));
}

Outcome Player::ExpectInactive(const ScriptCommand& c) {
    if (!world.Find(c.args[0])) return Outcome::Ok;
    return Fail(c, "expected " + Quoted(c.args[0]) + " inactive or absent, found it active");
}

// The type of the stored entry, not the look of the expected word, decides how the two are
// compared: `5` is a number against an int entry and plain text against a string one. A missing
// key fails the expectation.
Outcome Player::ExpectStore(const ScriptCommand& c) {
    const std::string& key = c.args[0];
    const std::string& expected = c.args[1];
    const std::string what = "expected store " + Quoted(key) + " = " + expected + ", found ";
    const std::string type = store.TypeOf(key);
    if (type.empty()) return Fail(c, what + "no such key");
    bool match = false;
    std::ostringstream found;
    if (type == "int") {
        const int actual = store.GetInt(key);
        char* end = nullptr;
        // Read as a long long so that a number beyond int's range does not wrap into a match:
        // 4294967301 is not 5.
        const long long wanted = std::strtoll(expected.c_str(), &end, 10);
        match = end == expected.c_str() + expected.size() && wanted == actual;
        found << actual;
    } else if (type == "float") {
        const float actual = store.GetFloat(key);
        double wanted = 0;
        match = ParseNumber(expected, wanted) && std::fabs(actual - wanted) <= storeFloatTolerance;
        // One digit above the stream's default of 6, so 1234.567 is shown whole and not as
        // 1234.57.
        found.precision(7);
        found << actual;
    } else {
        const std::string actual = store.GetString(key);
        match = actual == expected;
        found << Quoted(actual);
    }
    return match ? Outcome::Ok : Fail(c, what + found.str());
}

// A picture that cannot be written ends the script as Bad, not Failed, since no expectation about
// the game was tested.
Outcome Player::Screenshot(const ScriptCommand& c) {
    if (backend.Screenshot(c.args[0])) return Outcome::Ok;
    return Bad(c, "cannot write the screenshot " + Quoted(c.args[0]));
}

Outcome Player::PrintTree(const ScriptCommand&) {
    PrintObjectTree(world, out);
    return Outcome::Ok;
}

// The call needs its leading `::`, because a bare PrintStore would find this member and not the
// free function.
Outcome Player::PrintStore(const ScriptCommand&) {
    ::PrintStore(store, out);
    return Outcome::Ok;
}

} // namespace

ScenarioScript::ScenarioScript(std::string file_, std::string_view text) : file(std::move(file_)) {
    // Left in place, the mark would stick to the first word and make its command unknown.
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    int number = 0;
    // Lines count from 1, blank ones included, to give true places in messages. A last line
    // without a newline is parsed too, and a final newline adds no empty line.
    while (error.empty() && !text.empty()) {
        const size_t end = text.find('\n');
        // A carriage return left by Windows line ends needs no care here, as SplitWords takes it
        // for white space.
        ParseLine(++number, text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
}

ScenarioScript ScenarioScript::Load(const std::string& path) {
    std::error_code ignored;
    // Asked before opening, because on some platforms a folder opens as a stream without error. A
    // path that does not exist gives false here and is reported below.
    if (std::filesystem::is_directory(path, ignored)) {
        ScenarioScript script(path, "");
        script.error = path + ": is a folder, not a script";
        return script;
    }
    std::ifstream in(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ScenarioScript script(path, text);
    // Reading through buffer iterators sets no flag on the stream at the end of the text, so a
    // file that was read whole does not land here. One that could not be opened gave empty text,
    // which parses without error, so the error must be set afterwards.
    if (!in) script.error = path + ": cannot read the script";
    return script;
}

// Adds a command only when the whole line has passed; otherwise it sets `error`, which ends the
// constructor's loop.
void ScenarioScript::ParseLine(int number, std::string_view text) {
    const auto problem = [&](const std::string& reason) {
        error = file + ":" + std::to_string(number) + ": " + reason;
    };
    std::vector<std::string> words;
    std::string reason;
    if (!SplitWords(text, words, reason)) return problem(reason);
    if (words.empty()) return;

    // The verb is a placeholder until the name has been looked up below.
    ScriptCommand command{number, 0, {}, words[0] == "maybe"};
    // With `maybe` taken off, the command's name is words[0] in either case.
    if (command.maybe) words.erase(words.begin());
    if (words.empty()) return problem("maybe needs a command to run");
    const auto* verb = std::find_if(std::begin(verbs), std::end(verbs),
                                    [&](const ScriptVerb& v) { return words[0] == v.name; });
    if (verb == std::end(verbs)) return problem("unknown command " + Quoted(words[0]));
    command.verb = static_cast<size_t>(verb - std::begin(verbs));
    command.args.assign(words.begin() + 1, words.end());

    const std::string_view kinds = verb->args;
    const size_t count = command.args.size();
    // The upper limit also keeps kinds[i] in range below and in AllFound. For drag, with three
    // letters and two required, the message reads "2 to 3 arguments".
    if (count < verb->required || count > kinds.size()) {
        const std::string wanted =
            verb->required == kinds.size()
                ? std::to_string(kinds.size())
                : std::to_string(verb->required) + " to " + std::to_string(kinds.size());
        return problem(words[0] + " takes " + wanted + " argument" +
                       (kinds.size() == 1 ? "" : "s") + ", got " + std::to_string(count));
    }
    for (size_t i = 0; i < count; ++i) {
        double value = 0;
        if ((kinds[i] == 'n' || kinds[i] == 't') && !ParseNumber(command.args[i], value))
            return problem(Quoted(command.args[i]) + " is not a number");
        // Pixels ('n') may be any finite number, but times are bounded: the longest, 3600 s, makes
        // 216000 frames.
        if (kinds[i] == 't' && (value < 0 || value > maxSeconds))
            return problem(Quoted(command.args[i]) + " is not a time from 0 to " +
                           std::to_string(static_cast<int>(maxSeconds)) + " seconds");
    }
    // AllFound would be true at once for such a command, and `maybe` would mean nothing.
    if (command.maybe && kinds.find('o') == std::string_view::npos)
        return problem("maybe needs a command that acts on an object, not " + words[0]);
    commands.push_back(std::move(command));
}

// Each call makes a new Player and leaves the commands unchanged, so the finger's place is not
// carried from one run to the next.
int ScenarioScript::Run(Backend& backend, const Store& store, std::ostream& out,
                        std::ostream& err) const {
    if (!error.empty()) {
        err << error << '\n';
        return static_cast<int>(Outcome::Bad);
    }
    return Player(file, backend, store, out, err).Play(commands);
}
