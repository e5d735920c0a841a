#include "engine/run/CommandLine.h"

#include <gtest/gtest.h>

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
}

TEST(CommandLineTest, ReadsEveryOption) {
    const CommandLine line =
        CommandLine::Parse({"--headless", "--seconds", "2.5", "--run=a b.txt", "--size", "800x600",
                            "--seed", "4294967295", "--store", "/tmp/s.sqlite", "--log-level",
                            "debug", "--leaderboard", "http://10.0.0.2:9000/lb/"});
    EXPECT_EQ(line.error, "");
    EXPECT_EQ(line.run.display, DisplayMode::Headless);
    EXPECT_EQ(line.run.seconds, 2.5);
    EXPECT_EQ(line.run.script, "a b.txt");
    EXPECT_EQ(line.run.width, 800);
    EXPECT_EQ(line.run.height, 600);
    EXPECT_EQ(line.run.seed, 4294967295u);
    EXPECT_EQ(line.run.storePath, "/tmp/s.sqlite");
    EXPECT_EQ(line.logLevel, LogLevel::Debug);
    EXPECT_EQ(line.run.leaderboard, "http://10.0.0.2:9000/lb/");
    EXPECT_EQ(CommandLine::Parse({"--leaderboard=off"}).run.leaderboard, "off");

    EXPECT_EQ(CommandLine::Parse({"--headless", "--fullscreen"}).run.display,
              DisplayMode::Fullscreen)
        << "the last display option counts";
    EXPECT_EQ(CommandLine::Parse({"-v"}).logLevel, LogLevel::Info);
    EXPECT_TRUE(CommandLine::Parse({"--version"}).version);
    EXPECT_EQ(CommandLine::Parse({"--bogus", "--help"}).error, "unknown option \"--bogus\"")
        << "an error before --help is still an error";
    EXPECT_TRUE(CommandLine::Parse({"--help", "--bogus"}).help);
}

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
        {{"--seed", "4294967296"},
         "--seed wants a whole number from 0 to 4294967295, got \"4294967296\""},
        {{"--seed", "-3"}, "--seed wants a whole number from 0 to 4294967295, got \"-3\""},
        {{"--log-level", "loud"}, "--log-level wants debug, info, warn or error, got \"loud\""},
        {{"--run="}, "--run wants a file, got \"\""},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--leaderboard"}, "--leaderboard needs a value"},
        {{"--leaderboard", "127.0.0.1:8087"},
         "--leaderboard wants an address starting with "
         "http:// or https://, or off, got \"127.0.0.1:8087\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandLine::Parse(c.args).error, c.error) << c.args[0];
}

} // namespace
