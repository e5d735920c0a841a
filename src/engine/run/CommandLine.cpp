/*
 * Turns the program's arguments into a CommandLine, or into one whose error says what stopped the
 * reading. Each argument is brought to its long form, split at '=' and matched against a chain of
 * options; an option with a value fetches it through a shared lambda and hands it to a small
 * parser or checks it on the spot. The parsers may write their output even when they return false,
 * so a result counts only after true. The first mistake ends the reading, and what was set before
 * it stays set.
 */
#include "engine/run/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/Screen.h"

namespace {

// The largest width or height --size accepts, in pixels.
constexpr long maxScreenSide = 16384;

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

bool ParseSeconds(const std::string& text, double& value) {
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // The whole text must be used up, so "2s" and an empty value fail. strtod also reads "inf" and
    // "nan", which isfinite turns away.
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(value) && value >= 0;
}

// A whole number from 1 to maxScreenSide at the start of `text`; `end` is set past it.
bool ParseSide(const char* text, const char*& end, int& value) {
    // strtol would skip spaces and take a sign, so the first character must be a digit: "1280x
    // 720" and "1280x+720" both fail here.
    if (*text < '0' || *text > '9') return false;
    char* stop = nullptr;
    const long side = std::strtol(text, &stop, 10);
    // A number too large for a long comes back as the largest long and fails the range test below,
    // so the narrowed `value` is not used then.
    end = stop;
    value = static_cast<int>(side);
    return side >= 1 && side <= maxScreenSide;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    const char* end = nullptr;
    // For "1280x720" the first call stops at the 'x', the second starts just after it and must
    // stop at the end of the text, so "1280x720p" fails. The order matters: `end` is set by the
    // call before each test of it.
    return ParseSide(text.c_str(), end, width) && *end == 'x' && ParseSide(end + 1, end, height) &&
           *end == '\0';
}

// A screen density in pixels per inch that a real screen may have.
bool ParseDpi(const std::string& text, float& dpi) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    dpi = static_cast<float>(value);
    // No finiteness test is needed: a NaN fails both comparisons and an infinity one of them. The
    // limits come from Screen, while the message for a wrong --dpi spells them out, so the two
    // change together.
    return !text.empty() && end == text.c_str() + text.size() && value >= Screen::minDpi &&
           value <= Screen::maxDpi;
}

bool ParseSeed(const std::string& text, uint32_t& seed) {
    // strtoull would accept "-1" and wrap it round to a huge number, so anything but digits is
    // refused first.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtoull sets errno on overflow but does not clear it on success, so an old error would
    // otherwise refuse a good seed.
    errno = 0;
    const unsigned long long value = std::strtoull(text.c_str(), nullptr, 10);
    seed = static_cast<uint32_t>(value);
    // Two limits are checked: errno catches numbers too long for 64 bits, the comparison those too
    // long for 32. 4294967296 would be cut to 0 by the cast above, but is refused here.
    return errno == 0 && value <= std::numeric_limits<uint32_t>::max();
}

// Whether the option stands alone. Parse uses this to refuse "--mute=1"; a new option without a
// value has to be listed here too, or a value given to it would be silently dropped.
bool IsFlag(const std::string& option) {
    for (const char* flag : {"--help", "--version", "--verbose", "--windowed", "--fullscreen",
                             "--headless", "--mute", "--unmute", "--nocursor", "--list-levels"})
        if (option == flag) return true;
    return false;
}

// The long option a short one stands for; other arguments as they are.
std::string LongForm(const std::string& option) {
    static const std::pair<const char*, const char*> shorts[] = {
        {"-h", "--help"}, {"-v", "--verbose"},  {"-f", "--fullscreen"}, {"-w", "--windowed"},
        {"-m", "--mute"}, {"-C", "--nocursor"}, {"-l", "--list-levels"}};
    // The whole argument is compared, so joined short options such as "-fm" are not taken apart
    // and end as an unknown option.
    for (const auto& [shortName, longName] : shorts)
        if (option == shortName) return longName;
    return option;
}

} // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    CommandLine line;
    // Besides the breaks below, a set error ends the loop, so a branch that calls `wrong` need not
    // leave by itself. The lambda for values moves `i` on when it uses up the next argument.
    for (size_t i = 0; i < args.size() && line.error.empty(); ++i) {
        std::string option = LongForm(args[i]);
        std::string value;
        bool hasValue = false;
        // Only the first '=' splits, so "--store=a=b" gives the value "a=b". Short forms are not
        // split: "-f=1" stays whole and is reported as unknown.
        if (const size_t equals = option.find('=');
            option.starts_with("--") && equals != std::string::npos) {
            // The value is copied out before the resize cuts it off.
            value = option.substr(equals + 1);
            option.resize(equals);
            hasValue = true;
        }
        if (hasValue && IsFlag(option)) {
            line.error = option + " takes no value";
            break;
        }
        // The option's value: after '=' or the next argument.
        const auto takeValue = [&]() -> bool {
            // The next argument is taken whatever it looks like: "--seconds --mute" tries "--mute"
            // as the number and fails, instead of reporting a missing value. After '=' even an
            // empty value counts as given, so "--run=" reaches the test for an empty one.
            if (!hasValue && i + 1 < args.size()) {
                value = args[++i];
                hasValue = true;
            }
            if (!hasValue) line.error = option + " needs a value";
            return hasValue;
        };
        // Captures by reference, so the message shows the option and value as they are when it is
        // called, after `takeValue` has filled them in.
        const auto wrong = [&](const std::string& wanted) {
            line.error = option + " wants " + wanted + ", got " + Quoted(value);
        };

        // Help ends the reading at once, so mistakes after it go unnoticed; one before it has
        // already stopped the loop.
        if (option == "--help") {
            line.help = true;
            return line;
        } else if (option == "--version") {
            line.version = true;
        } else if (option == "--list-levels") {
            line.listLevels = true;
        } else if (option == "--windowed" || option == "--fullscreen") {
            // Sets two things: the display for this run, and the optional choice that KeptSettings
            // writes to the store. The last of several such options wins.
            const bool fullscreen = option == "--fullscreen";
            line.run.display = fullscreen ? DisplayMode::Fullscreen : DisplayMode::Windowed;
            line.run.fullscreen = fullscreen;
        } else if (option == "--headless") {
            // Leaves `fullscreen` alone, so "--fullscreen --headless" runs without a window and
            // still stores the choice of full screen.
            line.run.display = DisplayMode::Headless;
        } else if (option == "--mute" || option == "--unmute") {
            // Both options give `mute` a value; left unset, it means that the stored setting
            // decides.
            line.run.mute = option == "--mute";
        } else if (option == "--nocursor") {
            line.run.hideCursor = true;
        } else if (option == "--verbose") {
            line.logLevel = LogLevel::Info;
        } else if (option == "--seconds") {
            double seconds = 0;
            if (!takeValue()) break;
            if (ParseSeconds(value, seconds))
                line.run.seconds = seconds;
            else
                wrong("a number of seconds, 0 or more");
        } else if (option == "--size") {
            if (!takeValue()) break;
            // Width and height are written straight into the settings. `sizeGiven` tells a size
            // that was asked for from the default, and makes RunContext ignore the kept window
            // place.
            if (ParseSize(value, line.run.width, line.run.height))
                line.run.sizeGiven = true;
            else
                wrong("WIDTHxHEIGHT in pixels such as 1280x720");
        } else if (option == "--dpi") {
            float dpi = 0;
            if (!takeValue()) break;
            if (ParseDpi(value, dpi))
                line.run.dpi = dpi;
            else
                wrong("pixels per inch, from 50 to 1200");
        } else if (option == "--seed") {
            uint32_t seed = 0;
            if (!takeValue()) break;
            if (ParseSeed(value, seed))
                line.run.seed = seed;
            else
                wrong("a whole number from 0 to 4294967295");
        } else if (option == "--log-level") {
            if (!takeValue()) break;
            // Shares `logLevel` with --verbose, so whichever comes last counts.
            if (!Log::ParseLevel(value, line.logLevel)) wrong("debug, info, warn or error");
        } else if (option == "--launch") {
            if (!takeValue()) break;
            // Just emptiness is checked; whether such a level exists is not known here.
            if (value.empty()) wrong("a level name (see --list-levels)");
            line.launch = value;
        } else if (option == "--report") {
            if (!takeValue()) break;
            if (value.empty()) wrong("a folder");
            line.report = value;
        } else if (option == "--renderer") {
            if (!takeValue()) break;
            if (value == "auto")
                line.run.renderer = RendererChoice::Auto;
            else if (value == "gpu")
                line.run.renderer = RendererChoice::Gpu;
            else if (value == "software")
                line.run.renderer = RendererChoice::Software;
            else
                wrong("auto, gpu or software");
        } else if (option == "--run" || option == "--store") {
            if (!takeValue()) break;
            if (value.empty()) wrong("a file");
            if (option == "--run")
                line.run.script = value;
            else
                line.run.storePath = value;
        } else if (option == "--leaderboard") {
            if (!takeValue()) break;
            // Just the start of the address is looked at; the rest is kept as typed.
            if (value == "off" || value.starts_with("http://") || value.starts_with("https://"))
                line.run.leaderboard = value;
            else
                wrong("an address starting with http:// or https://, or off");
        } else if (option.starts_with("-")) {
            // A value after '=' has been cut off by now, so "--foo=3" is reported as "--foo".
            line.error = "unknown option " + Quoted(option);
        } else {
            // No argument stands on its own: a word without a dash is a mistake, and so is an
            // empty argument.
            line.error = "unexpected argument " + Quoted(option);
        }
    }
    return line;
}

// The text is a raw string printed as typed, with nothing filled in, so an option, default or
// limit changed in the code has to be changed here by hand.
const char* CommandLine::HelpText() {
    return R"(Usage: lettertrain [options]

Letter Train, a game in which young children learn the 26 letters.

Options:
  -w, --windowed      play in a window that can be resized (at first)
  -f, --fullscreen    play on the whole screen; the last choice, or F11's,
                      is kept for the next runs
  -m, --mute          no music, in this run and the next ones, as the
                      speaker button or M sets it (the voices still speak)
      --unmute        the music again
  -C, --nocursor      hide the mouse pointer, for touch screens
      --launch LEVEL  open one level directly, in beginner mode (nothing of
                      the progress is stored)
  -l, --list-levels   print the names of the levels and exit
      --report DIR    write each child's history (CSV) and progress pictures
                      (SVG) into DIR and exit, without a window
      --headless      run without window or sound, as fast as the computer can
      --size WxH      screen size in pixels (default 1280x720)
      --dpi N         the screen's pixels per inch, for screens that report
                      none and for headless runs (default: the display's, else 96)
      --seconds S     end after S seconds of game time
      --run FILE      play a scenario script; the run ends with the script
                      unless --seconds is longer
      --seed N        seed the random choices, to repeat a run exactly
      --renderer R    draw the window with the GPU (gpu), in software
                      (software), or with the GPU where there is one (auto,
                      the default)
      --store PATH    keep settings and progress in PATH instead of
                      $XDG_DATA_HOME/lettertrain/store.sqlite
      --leaderboard URL  the leaderboard service's base address, or off to send
                      nothing (default: $LETTERTRAIN_LEADERBOARD_URL, else
                      http://127.0.0.1:8087/)
      --log-level L   debug, info, warn (default) or error
  -v, --verbose       the same as --log-level info; with --version, also the
                      data folder and the store
      --version       print the version and exit
  -h, --help          print this help and exit

In a window: F11 switches full screen on and off, M the music, Escape does
what the screen's back button does, closing the window ends the game.

Exit status: 0 after a normal end, 1 when there is no display (use
--headless), no data folder or a script's expectation failed, 2 for bad
options (a level this build cannot open among them), a script that cannot
be read or is malformed, or a script acting on an object that is not there.
)";
}
