#include "Options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// Sets an environment variable for one test and puts back what was there.
class EnvironmentSetting {
  public:
    EnvironmentSetting(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) previous = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvironmentSetting() {
        if (previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }

  private:
    const char* name;
    std::optional<std::string> previous;
};

TEST(OptionsTest, DefaultsListenWhereTheGameLooksAndKeepTheDatabaseWithTheUsersData) {
    EnvironmentSetting dataHome("XDG_DATA_HOME", "/tmp/data home");
    const Options options = Options::Parse({});
    EXPECT_EQ(options.error, "");
    EXPECT_EQ(options.host, "127.0.0.1");
    EXPECT_EQ(options.port, 8087);
    EXPECT_EQ(options.database, "sqlite:/tmp/data home/lettertrain/leaderboard.sqlite");
    EXPECT_GE(options.threads, 1);
    EXPECT_FALSE(options.accessLog);

    EnvironmentSetting noDataHome("XDG_DATA_HOME", nullptr), home("HOME", "/home/ana");
    EXPECT_EQ(Options::Parse({}).database,
              "sqlite:/home/ana/.local/share/lettertrain/leaderboard.sqlite");
}

TEST(OptionsTest, ReadsEveryOption) {
    const Options options =
        Options::Parse({"--listen", "0.0.0.0:80", "--db=postgresql://lb@db.example/leaderboard",
                        "--replica", "postgres://lb@replica.example/leaderboard", "--threads", "12",
                        "--access-log", "--version", "--help"});
    EXPECT_EQ(options.error, "");
    EXPECT_EQ(options.host, "0.0.0.0");
    EXPECT_EQ(options.port, 80);
    EXPECT_EQ(options.database, "postgresql://lb@db.example/leaderboard");
    EXPECT_EQ(options.replica, "postgres://lb@replica.example/leaderboard");
    EXPECT_EQ(options.threads, 12);
    EXPECT_TRUE(options.accessLog && options.version && options.help);

    const Options v6 = Options::Parse({"--listen=[::1]:0", "--db", "sqlite:lb.sqlite"});
    EXPECT_EQ(v6.host, "::1");
    EXPECT_EQ(v6.port, 0);
    EXPECT_EQ(v6.database, "sqlite:lb.sqlite");
}

TEST(OptionsTest, NamesWhatIsWrong) {
    const std::string listen = "--listen wants ADDRESS:PORT such as 127.0.0.1:8087, got ";
    const std::string threads = "--threads wants a whole number from 1 to 256, got ";
    struct Case {
        std::vector<std::string> args;
        std::string error;
    } cases[] = {
        {{"--port", "1"}, "unknown option \"--port\""},
        {{"serve"}, "unexpected argument \"serve\""},
        {{"--listen"}, "--listen needs a value"},
        {{"--listen", "8087"}, listen + "\"8087\""},
        {{"--listen", "localhost:8087"}, listen + "\"localhost:8087\""},
        {{"--listen", "127.0.0.1:65536"}, listen + "\"127.0.0.1:65536\""},
        {{"--listen", "127.0.0.1:"}, listen + "\"127.0.0.1:\""},
        {{"--listen", "::1:8087"}, listen + "\"::1:8087\""},
        {{"--db", "lb.sqlite"}, "--db wants sqlite:PATH or postgresql://..., got \"lb.sqlite\""},
        {{"--db", "sqlite:"}, "--db wants sqlite:PATH or postgresql://..., got \"sqlite:\""},
        {{"--db", "mysql://x"}, "--db wants sqlite:PATH or postgresql://..., got \"mysql://x\""},
        {{"--threads", "0"}, threads + "\"0\""},
        {{"--threads", "257"}, threads + "\"257\""},
        {{"--threads", "2x"}, threads + "\"2x\""},
        {{"--replica", "sqlite:lb.sqlite"},
         "--replica wants postgresql://..., got \"sqlite:lb.sqlite\""},
        {{"--replica", "postgresql://r/lb"}, "--replica goes with a PostgreSQL --db"},
        {{"--access-log=yes"}, "--access-log takes no value"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Options::Parse(c.args).error, c.error) << c.args[0];
}

} // namespace
