/*
 * Checks CommandLine::Parse by handing it argument lists, without the program's name, and
 * comparing the fields of the result; no game is started. A refused command line comes back as
 * text in `error`, and an empty `error` means it was accepted. The tests share no state and can
 * run in any order. The last one takes the option names out of HelpText and looks each up in the
 * man page and the README, so a new option in the help needs an entry in both.
 */
#include "engine/run/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

TEST(CommandLineTest, WithoutOptionsItPlaysInTheDefaultWindow) {
    const CommandLine line = CommandLine::Parse({});
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.run.display, DisplayMode::Windowed);
    EXPECT_EQ(line.run.width, 1280);
    EXPECT_EQ(line.run.height, 720);
    EXPECT_FALSE(line.run.seconds);
    EXPECT_FALSE(line.run.seed);
    EXPECT_EQ(line.run.storePath, "");
    EXPECT_EQ(line.run.leaderboard, "");
    EXPECT_EQ(line.logLevel, LogLevel::Warn);
    // No choice is not the same as a choice of false: without an option the stored setting
    // applies, while -w and --unmute override it with false.
    EXPECT_FALSE(line.run.fullscreen) << "as the store keeps it";
    EXPECT_FALSE(line.run.mute);
    EXPECT_FALSE(line.run.hideCursor);
    EXPECT_EQ(line.launch, "");
}

// The options of the player and the teacher, short and long alike.
TEST(CommandLineTest, ReadsThePlayersOptionsInBothForms) {
    for (const auto& [shortForm, longForm] :
         std::vector<std::pair<const char*, const char*>>{{"-f", "--fullscreen"},
                                                          {"-w", "--windowed"},
                                                          {"-m", "--mute"},
                                                          {"-C", "--nocursor"},
                                                          {"-l", "--list-levels"},
                                                          {"-v", "--verbose"}}) {
        SCOPED_TRACE(longForm);
        const CommandLine a = CommandLine::Parse({shortForm});
        const CommandLine b = CommandLine::Parse({longForm});
        // Two refused options could agree in every field below, so the short form must first parse
        // without an error.
        EXPECT_EQ(a.error, "");
        EXPECT_EQ(a.run.display, b.run.display);
        EXPECT_EQ(a.run.fullscreen, b.run.fullscreen);
        EXPECT_EQ(a.run.mute, b.run.mute);
        EXPECT_EQ(a.run.hideCursor, b.run.hideCursor);
        EXPECT_EQ(a.listLevels, b.listLevels);
        EXPECT_EQ(a.logLevel, b.logLevel);
    }
    // The loop shows only that the two forms agree; these lines pin down what they agree on.
    EXPECT_EQ(CommandLine::Parse({"-f"}).run.fullscreen, true);
    EXPECT_EQ(CommandLine::Parse({"-f"}).run.display, DisplayMode::Fullscreen);
    EXPECT_EQ(CommandLine::Parse({"-w"}).run.fullscreen, false);
    EXPECT_EQ(CommandLine::Parse({"-m"}).run.mute, true);
    EXPECT_EQ(CommandLine::Parse({"-m", "--unmute"}).run.mute, false) << "the last one counts";
    EXPECT_TRUE(CommandLine::Parse({"-C"}).run.hideCursor);
    EXPECT_TRUE(CommandLine::Parse({"-l"}).listLevels);
    EXPECT_EQ(CommandLine::Parse({"--launch", "small-memory"}).launch, "small-memory");
    EXPECT_EQ(CommandLine::Parse({"--launch=capital-reading"}).launch, "capital-reading");
    // -f sets both the display of this run and the choice to store; --headless after it replaces
    // the display and leaves the choice alone.
    const CommandLine both = CommandLine::Parse({"-f", "--headless"});
    EXPECT_EQ(both.run.display, DisplayMode::Headless) << "headless, with the choice stored";
    EXPECT_EQ(both.run.fullscreen, true);
}

TEST(CommandLineTest, ReadsEveryOption) {
    // Both ways of giving a value are mixed here: a separate argument, and one joined by an equals
    // sign whose value holds a space. The seed is the largest 32-bit unsigned number, which would
    // not fit a signed int.
    const CommandLine line =
        CommandLine::Parse({"--headless", "--seconds", "2.5", "--run=a b.txt", "--size", "800x600",
                            "--dpi", "405", "--seed", "4294967295", "--store", "/tmp/s.sqlite",
                            "--log-level", "debug", "--leaderboard", "http://10.0.0.2:9000/lb/"});
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.run.display, DisplayMode::Headless);
    EXPECT_EQ(line.run.seconds, 2.5);
    EXPECT_EQ(line.run.script, "a b.txt");
    EXPECT_EQ(line.run.width, 800);
    EXPECT_EQ(line.run.height, 600);
    EXPECT_EQ(line.run.dpi, 405.0f);
    EXPECT_EQ(line.run.seed, 4294967295u);
    EXPECT_EQ(line.run.storePath, "/tmp/s.sqlite");
    EXPECT_EQ(line.logLevel, LogLevel::Debug);
    EXPECT_EQ(line.run.leaderboard, "http://10.0.0.2:9000/lb/");
    EXPECT_EQ(CommandLine::Parse({"--leaderboard=off"}).run.leaderboard, "off");

    // The same pair as in the test above, in the other order, gives the other display: position
    // decides, and neither option outranks the other.
    EXPECT_EQ(CommandLine::Parse({"--headless", "--fullscreen"}).run.display,
              DisplayMode::Fullscreen)
        << "the last display option counts";
    EXPECT_EQ(CommandLine::Parse({"-v"}).logLevel, LogLevel::Info);
    EXPECT_TRUE(CommandLine::Parse({"--version"}).version);
    EXPECT_EQ(CommandLine::Parse({"--bogus", "--help"}).error, "unknown option \"--bogus\"")
        << "an error before --help is still an error";
    EXPECT_TRUE(CommandLine::Parse({"--help", "--bogus"}).help);
}

// Messages are compared whole, so a change of wording must be made here too. An option at the end
// of the line "needs a value", while an empty one after the equals sign is a value that was given
// and gets the "wants" message. The seed 4294967296 is one above the largest accepted. "nan" does
// parse as a number but compares false with both limits, so a range check that only asks whether
// it is below 50 or above 1200 would let it through.
TEST(CommandLineTest, NamesWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"game.txt"}, "unexpected argument \"game.txt\""},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "-1"}, "--seconds wants a number of seconds, 0 or more, got \"-1\""},
        {{"--seconds", "2s"}, "--seconds wants a number of seconds, 0 or more, got \"2s\""},
        {{"--size", "12"}, "--size wants WIDTHxHEIGHT in pixels such as 1280x720, got \"12\""},
        {{"--size", "0x10"}, "--size wants WIDTHxHEIGHT in pixels such as 1280x720, got \"0x10\""},
        {{"--size", "10x-5"},
         "--size wants WIDTHxHEIGHT in pixels such as 1280x720, got \"10x-5\""},
        {{"--size", "99999x10"},
         "--size wants WIDTHxHEIGHT in pixels such as 1280x720, got \"99999x10\""},
        {{"--dpi", "20"}, "--dpi wants pixels per inch, from 50 to 1200, got \"20\""},
        {{"--dpi", "1e9"}, "--dpi wants pixels per inch, from 50 to 1200, got \"1e9\""},
        {{"--dpi", "nan"}, "--dpi wants pixels per inch, from 50 to 1200, got \"nan\""},
        {{"--seed", "4294967296"},
         "--seed wants a whole number from 0 to 4294967295, got \"4294967296\""},
        {{"--seed", "-3"}, "--seed wants a whole number from 0 to 4294967295, got \"-3\""},
        {{"--log-level", "loud"}, "--log-level wants debug, info, warn or error, got \"loud\""},
        {{"--run="}, "--run wants a file, got \"\""},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--mute=1"}, "--mute takes no value"},
        {{"--launch"}, "--launch needs a value"},
        {{"--launch="}, "--launch wants a level name (see --list-levels), got \"\""},
        {{"-x"}, "unknown option \"-x\""},
        {{"--leaderboard"}, "--leaderboard needs a value"},
        {{"--leaderboard", "127.0.0.1:8087"},
         "--leaderboard wants an address starting with "
         "http:// or https://, or off, got \"127.0.0.1:8087\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandLine::Parse(c.args).error, c.error) << c.args[0];
}

// What --help lists, the man page and the README's option table describe as well.
TEST(CommandLineTest, EveryOptionOfTheHelpIsInTheManPageAndTheReadme) {
    // A file that cannot be opened reads as an empty string, which the assertions further down
    // turn into a failure.
    const auto read = [](const std::string& path) {
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string man = read(LETTERTRAIN_TEST_DIR "/../dist/lettertrain.6.in");
    // The rows of the table under the README's "Command line" heading.
    std::string table;
    {
        // Every "## " heading switches the flag on or off, so tables of other sections stay out,
        // while a "### " heading does not end the section. Only rows whose first cell opens with a
        // backquote are kept, which drops the header and the divider.
        std::istringstream readme(read(LETTERTRAIN_TEST_DIR "/../README.md"));
        bool inSection = false;
        for (std::string line; std::getline(readme, line);) {
            if (line.starts_with("## "))
                inSection = line == "## Command line";
            else if (inSection && line.starts_with("| `"))
                table += line + "\n";
        }
    }
    ASSERT_FALSE(man.empty());
    ASSERT_FALSE(table.empty());
    const std::string help = CommandLine::HelpText();
    // A name counts only at the start or after a space or comma, so the hyphen inside a word is
    // not taken for an option. Capitals are allowed just for the first letter, as in -C.
    const std::regex option(R"((^|[ ,])(--?[a-zA-Z][a-z-]*))");
    std::vector<std::string> names;
    for (std::sregex_iterator m(help.begin(), help.end(), option), end; m != end; ++m) {
        const std::string name = (*m)[2];
        names.push_back(name);
        // The man page is searched for escaped leading dashes but plain inner ones: --list-levels
        // is looked up as \-\-list-levels.
        const std::string dashes = name.starts_with("--") ? "\\-\\-" : "\\-";
        const std::string inMan = dashes + name.substr(name.find_first_not_of('-'));
        EXPECT_NE(man.find(inMan), std::string::npos) << name << " is not in the man page";
        // The closing backquote is left out of the search, so a cell may go on with a value after
        // the name.
        EXPECT_NE(table.find("`" + name), std::string::npos)
            << name << " is not in the README's option table";
    }
    // If the pattern stopped matching the help text, the loop would check nothing and pass; these
    // samples make that fail.
    for (const char* sample : {"-C", "--launch", "--store"})
        EXPECT_NE(std::find(names.begin(), names.end(), sample), names.end()) << sample;
}

} // namespace
