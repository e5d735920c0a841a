/*
 * Checks how Options::Parse turns arguments, a config file and the environment into settings.
 * Parse reports a problem through the error field, so an empty one means the input was accepted.
 * The default database path depends on environment variables and on files already present, so that
 * test works in a temporary folder and changes variables through a small guard class. Rejected
 * input is checked in tables, where each row pairs the input with its full message.
 */
#include "Options.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

// Sets an environment variable for one test and puts back what was there.
class EnvironmentSetting {
  public:
    // A null value removes the variable, which getenv tells apart from an empty one.
    EnvironmentSetting(const char* name, const char* value) : name(name) {
        // The old value is copied before the change, because setenv and unsetenv may invalidate
        // the pointer that getenv returned.
        if (const char* old = std::getenv(name)) previous = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Settings of one variable can be nested: locals are destroyed in reverse order, so the inner
    // one puts back the outer one's value first.
    ~EnvironmentSetting() {
        if (previous)
            setenv(name, previous->c_str(), 1);
        else
            unsetenv(name);
    }

  private:
    // Only the pointer is kept, so the name must outlive this object, as the string literals used
    // here do.
    const char* name;
    // Has no value when the variable was not set at all, so that the destructor removes it again.
    std::optional<std::string> previous;
};

TEST(OptionsTest, DefaultsListenWhereTheGameLooksAndKeepTheDatabaseWithTheUsersData) {
    TempFolder folder;
    // STATE_DIRECTORY is cleared because a value from the surrounding environment would change the
    // default path, as the last step shows.
    EnvironmentSetting state("STATE_DIRECTORY", nullptr),
        dataHome("XDG_DATA_HOME", folder.Path().c_str());
    const Options options = Options::Parse({});
    EXPECT_EQ(options.error, "");
    EXPECT_EQ(options.host, "127.0.0.1");
    EXPECT_EQ(options.port, 8087);
    EXPECT_EQ(options.database,
              "sqlite:" + folder.File("lettertrain-leaderboard/leaderboard.sqlite"));
    EXPECT_GE(options.threads, 1);
    EXPECT_FALSE(options.accessLog);
    EXPECT_EQ(options.rules.allowedOrigins, std::vector<std::string>()) << "no origin allowed";

    // A database an older service kept in the game's own folder is used while it is the only one.
    std::filesystem::create_directories(folder.File("lettertrain"));
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // next Parse. One byte is enough, as choosing the path does not take a valid database.
    std::ofstream(folder.File("lettertrain/leaderboard.sqlite")).put('x');
    EXPECT_EQ(Options::Parse({}).database,
              "sqlite:" + folder.File("lettertrain/leaderboard.sqlite"));
    std::filesystem::create_directories(folder.File("lettertrain-leaderboard"));
    std::ofstream(folder.File("lettertrain-leaderboard/leaderboard.sqlite")).put('x');
    EXPECT_EQ(Options::Parse({}).database,
              "sqlite:" + folder.File("lettertrain-leaderboard/leaderboard.sqlite"));

    // Without XDG_DATA_HOME the path falls back to .local/share under HOME.
    EnvironmentSetting noDataHome("XDG_DATA_HOME", nullptr), home("HOME", "/home/ana");
    EXPECT_EQ(Options::Parse({}).database,
              "sqlite:/home/ana/.local/share/lettertrain-leaderboard/leaderboard.sqlite");
    // Under systemd, in the state directory it made.
    EnvironmentSetting underSystemd("STATE_DIRECTORY", "/var/lib/lettertrain-leaderboard");
    // The file goes straight into the state directory, with no further folder added, and HOME,
    // though still set, no longer counts.
    EXPECT_EQ(Options::Parse({}).database,
              "sqlite:/var/lib/lettertrain-leaderboard/leaderboard.sqlite");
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
    // --version and --help are only recorded; Parse still returns the other settings beside them.
    EXPECT_TRUE(options.accessLog && options.version && options.help);

    const Options guarded = Options::Parse({"--max-connections",
                                            "5000",
                                            "--max-connections-per-address=40",
                                            "--logins-per-minute",
                                            "0",
                                            "--updates-per-minute",
                                            "30",
                                            "--score-floor",
                                            "3:-20000",
                                            "--score-floor=6:-2500.5",
                                            "--wal-limit",
                                            "16",
                                            "--allow-origin",
                                            "https://play.example",
                                            "--allow-origin",
                                            "http://localhost:8000",
                                            "--trusted-proxy",
                                            "::1",
                                            "--metrics-listen",
                                            "127.0.0.1:9187"});
    EXPECT_EQ(guarded.error, "");
    EXPECT_EQ(guarded.maxConnections, 5000u);
    EXPECT_EQ(guarded.maxConnectionsPerAddress, 40u);
    EXPECT_EQ(guarded.rules.loginsPerMinute, 0);
    EXPECT_EQ(guarded.rules.updatesPerMinute, 30);
    // The number before the colon is the index, so 3:-20000 sets level 3. Repeating the option for
    // level 6 keeps this one.
    EXPECT_EQ(guarded.rules.scoreFloors[3], -20000);
    EXPECT_EQ(guarded.rules.scoreFloors[6], -2500.5);
    EXPECT_EQ(guarded.rules.scoreFloors[0], CallRules::kDefaultScoreFloors[0]);
    // The option counts in units of 1 MiB: 16 becomes 16 * 1048576 = 16777216 bytes.
    EXPECT_EQ(guarded.walLimitBytes, 16 << 20);
    // Each --allow-origin adds to the list, in the order given, and replaces nothing.
    EXPECT_EQ(guarded.rules.allowedOrigins,
              std::vector<std::string>({"https://play.example", "http://localhost:8000"}));
    EXPECT_EQ(guarded.trustedProxy, "::1");
    EXPECT_EQ(guarded.metricsHost, "127.0.0.1");
    EXPECT_EQ(guarded.metricsPort, 9187);

    // Brackets separate the colons of an IPv6 address from the one before the port and are not
    // kept in the host. Port 0 is valid and lets the system choose.
    const Options v6 = Options::Parse({"--listen=[::1]:0", "--db", "sqlite:lb.sqlite"});
    EXPECT_EQ(v6.host, "::1");
    EXPECT_EQ(v6.port, 0);
    EXPECT_EQ(v6.database, "sqlite:lb.sqlite");
}

TEST(OptionsTest, NamesWhatIsWrong) {
    const std::string listen = "--listen wants ADDRESS:PORT such as 127.0.0.1:8087, got ";
    const std::string threads = "--threads wants a whole number from 1 to 256, got ";
    // Several rows sit just outside a range: port 65536 is one too high, 0 and 257 enclose the
    // thread counts, and 8 is one past the last level. 2x starts as a number but does not end as
    // one, and --replica alone fails because the default database is SQLite.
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
        {{"--max-connections-per-address", "0"},
         "--max-connections-per-address wants a whole number up to 1000000, got \"0\""},
        {{"--logins-per-minute", "-1"},
         "--logins-per-minute wants a whole number, 0 for no limit, got \"-1\""},
        {{"--score-floor", "8:-1"},
         "--score-floor wants LEVEL:MILLISECONDS such as 0:-3000, got \"8:-1\""},
        {{"--score-floor", "-3000"},
         "--score-floor wants LEVEL:MILLISECONDS such as 0:-3000, got \"-3000\""},
        {{"--allow-origin", "*"},
         "--allow-origin wants scheme://host[:port] such as https://games.example, got \"*\""},
        {{"--allow-origin", "https://play.example/"},
         "--allow-origin wants scheme://host[:port] such as https://games.example, got "
         "\"https://play.example/\""},
        {{"--trusted-proxy", "proxy.local"},
         "--trusted-proxy wants an IP address, got \"proxy.local\""},
        {{"--config", "/nonexistent/lb.conf"}, "cannot read the config file /nonexistent/lb.conf"},
    };
    // The first argument labels a failure, so each row needs at least one.
    for (const Case& c : cases)
        EXPECT_EQ(Options::Parse(c.args).error, c.error) << c.args[0];
}

// The config file an operator keeps under /etc: the options' names without "--", and the command
// line has the last word.
TEST(OptionsTest, ReadsAConfigFileThatTheCommandLineOverrides) {
    TempFolder folder;
    const std::string path = folder.File("lb.conf");
    std::ofstream(path) << "# the school's leaderboard\n"
                           "\n"
                           "listen = 0.0.0.0:8087\n"
                           "  threads=3  \n"
                           "access-log\n"
                           "allow-origin = https://play.example\n"
                           "score-floor = 0:-2000\n";
    // --threads stands before --config and still wins over the file's 3, so precedence does not
    // come from the order of the arguments.
    const Options options = Options::Parse(
        {"--threads", "5", "--config", path, "--allow-origin", "https://games.example"});
    EXPECT_EQ(options.error, "");
    EXPECT_EQ(options.config, path);
    EXPECT_EQ(options.host, "0.0.0.0");
    EXPECT_EQ(options.threads, 5);
    EXPECT_TRUE(options.accessLog);
    // Lists are joined, not overridden: the file's origin comes first, then the command line's.
    EXPECT_EQ(options.rules.allowedOrigins,
              std::vector<std::string>({"https://play.example", "https://games.example"}));
    EXPECT_EQ(options.rules.scoreFloors[0], -2000);

    struct Case {
        const char* line;
        std::string error;
    } cases[] = {
        {"port = 80", path + ":2: unknown setting \"port\""},
        {"threads", path + ":2: threads needs a value"},
        {"access-log = yes", path + ":2: access-log takes no value"},
        {"config = other.conf", path + ":2: a config file cannot name another"},
        {"threads = 0", path + ":2: --threads wants a whole number from 1 to 256, got \"0\""},
    };
    for (const Case& c : cases) {
        // Opening the file for writing empties it, so nothing of the case before remains. The
        // comment goes first to make the bad line number 2, which the expected messages name.
        std::ofstream(path) << "# a comment\n" << c.line << "\n";
        EXPECT_EQ(Options::Parse({"--config", path}).error, c.error) << c.line;
    }
}

} // namespace
