/*
 * Checks that several children can share one store without mixing or losing their values. The
 * first child keeps the plain keys of the older format, and a second one gets the same names
 * behind a prefix such as "Child2.". Select only records who plays; Use then makes the store read
 * and write that child's keys, so the tests call the two in that order. The last test kills a
 * process in the middle of such changes and looks at what is left in the file.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/store/Store.h"
#include "parent/ChildProfiles.h"

namespace fs = std::filesystem;

namespace {

// A store as the game wrote it before there were several children.
void TodaysStore(Store& store) {
    // Mixes values of the child, such as UserName and LevelList, with those of the whole family,
    // such as DeviceId and Fullscreen. The three value types all occur, so a change of type would
    // be noticed too.
    store.SetString("Version", "v15.11.18.lock.0");
    store.SetString("UserIdString", "0f3c9a");
    store.SetString("UserName", "Ana");
    store.SetString("DeviceId", "device-7");
    store.SetInt("Gender", 2);
    store.SetInt("LevelList", 5);
    store.SetInt("ReadCap", 26);
    store.SetInt("ReadSmall", 26);
    store.SetInt("WriteCap", 12);
    store.SetInt("WriteSmall", 0);
    store.SetInt("writleIndex", -1);
    store.SetInt("LevelIndex", 4);
    store.SetFloat("ReadCapScores", 31250.5f);
    store.SetFloat("ReadCapPlayed", 26);
    store.SetFloat("MemorySmallScores", 1.5e5f);
    store.SetInt("Fullscreen", 1);
    store.SetInt("TestVar", 3);
    store.SetString("History.0", "0;1767500000;0;A;30000;1;35");
}

std::vector<std::string> Flat(const std::vector<Store::Entry>& entries) {
    std::vector<std::string> flat;
    for (const Store::Entry& e : entries)
        flat.push_back(e.key + "|" + e.type + "|" + e.value);
    return flat;
}

TEST(ChildProfiles, AStoreOfTodaysFormatIsTheFirstChildWithEveryValue) {
    Store store;
    // SQLite keeps this database in memory, so it starts empty and leaves no file behind.
    store.Open(":memory:");
    TodaysStore(store);
    // Taken before Use, as the comparison has to show that Use itself writes nothing.
    const std::vector<Store::Entry> before = store.Entries();

    ChildProfiles::Use(store);
    EXPECT_EQ(Flat(store.Entries()), Flat(before)) << "nothing moves and nothing is written";
    const auto children = ChildProfiles::List(store);
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0].place, 1);
    EXPECT_EQ(children[0].name, "Ana");
    EXPECT_EQ(children[0].gender, 2);
    EXPECT_EQ(children[0].progress, 5);

    // A second child has keys of their own under the same names.
    const int ben = ChildProfiles::Add(store, "  Ben  ", 1, 3);
    ASSERT_EQ(ben, 2);
    // Select alone does not switch the keys, so the next line still reads Ana's name; the Use
    // after it brings Ben's.
    ChildProfiles::Select(store, ben);
    EXPECT_EQ(store.GetString("UserName"), "Ana") << "until the menu starts again";
    ChildProfiles::Use(store);
    EXPECT_EQ(store.GetString("UserName"), "Ben");
    EXPECT_EQ(store.GetInt("LevelList", 0), 0);
    EXPECT_EQ(store.GetString("UserIdString", ""), "");
    EXPECT_EQ(store.GetString("History.0", ""), "");
    // Written under names that Ana has as well. If the two shared a key, her 5 and her score would
    // be lost when she is read again below.
    store.SetInt("LevelList", 2);
    store.SetFloat("ReadCapScores", 999);
    EXPECT_EQ(store.GetInt("Fullscreen"), 1) << "settings are the family's";
    EXPECT_EQ(store.GetString("DeviceId"), "device-7");

    ChildProfiles::Select(store, 1);
    ChildProfiles::Use(store);
    EXPECT_EQ(store.GetInt("LevelList"), 5);
    EXPECT_FLOAT_EQ(store.GetFloat("ReadCapScores"), 31250.5f);
    EXPECT_EQ(store.GetString("History.0"), "0;1767500000;0;A;30000;1;35");

    // The raw store holds Ana's keys where they were, and Ben's apart.
    Store raw;
    raw.Open(":memory:");
    for (const Store::Entry& entry : store.Entries()) {
        // Ben's keys and the two that manage the children are expected to be new. Whatever else is
        // there must have stood in the old store with the same value.
        if (entry.key.starts_with("Child2.")) continue;
        if (entry.key == ChildProfiles::childrenKey || entry.key == ChildProfiles::activeKey)
            continue;
        const auto was = std::find_if(before.begin(), before.end(),
                                      [&](const Store::Entry& e) { return e.key == entry.key; });
        ASSERT_NE(was, before.end()) << entry.key << " is new outside Ben's keys";
        EXPECT_EQ(was->value, entry.value) << entry.key;
    }
    // The loop above cannot see a key that vanished or a surplus one under Ben's prefix, but the
    // total can: the 18 keys of TodaysStore grow by exactly 7.
    EXPECT_EQ(store.Entries().size(), before.size() + 2 + 5)
        << "the list, the child playing and Ben's name, gender, colour, progress and score";
}

TEST(ChildProfiles, ResetAndRemoveTouchOnlyThatChild) {
    Store store;
    store.Open(":memory:");
    TodaysStore(store);
    ChildProfiles::Use(store);
    const int ben = ChildProfiles::Add(store, "Ben", 1, 1);
    ChildProfiles::Select(store, ben);
    ChildProfiles::Use(store);
    store.SetInt("LevelList", 3);
    store.SetString("History.4", "4;1;0;B;1;0;1");
    // Ben is playing here, so this shows that a reset works on the place it is given and not on
    // the child in use.
    ChildProfiles::ResetProgress(store, 1);
    ChildProfiles::Select(store, 1);
    ChildProfiles::Use(store);
    // The fallback 9 differs from the expected value, so a missing key would not pass for a reset
    // one. The same holds for the -1 below.
    EXPECT_EQ(store.GetInt("LevelList", 9), 0);
    EXPECT_EQ(store.GetInt("writleIndex", 9), -1);
    EXPECT_FALSE(store.HasKey("ReadCapScores"));
    EXPECT_FALSE(store.HasKey("History.0"));
    EXPECT_EQ(store.GetString("UserName"), "Ana") << "the name and the avatar stay";
    EXPECT_EQ(store.GetString("UserIdString"), "0f3c9a");

    // Removing the first child while they play hands the game to Ben; Use must run again before
    // his keys are read.
    EXPECT_TRUE(ChildProfiles::Remove(store, 1));
    EXPECT_EQ(ChildProfiles::Active(store), ben);
    ChildProfiles::Use(store);
    EXPECT_EQ(store.GetInt("LevelList"), 3) << "the store now reads Ben's keys";
    EXPECT_EQ(store.GetString("History.4"), "4;1;0;B;1;0;1");
    EXPECT_FALSE(ChildProfiles::Remove(store, ben)) << "the last child stays";
    // The place of the child removed is taken by the next one, empty.
    EXPECT_EQ(ChildProfiles::Add(store, "Cleo", 2, 2), 1);
    ChildProfiles::Select(store, 1);
    ChildProfiles::Use(store);
    EXPECT_EQ(store.GetString("UserName"), "Cleo");
    // Place 1 uses the plain keys, so whatever the removal had left of Ana's would now turn up as
    // Cleo's.
    EXPECT_FALSE(store.HasKey("UserIdString"));
    EXPECT_FALSE(store.HasKey("ReadCap"));

    // Two children are there already, and eight more are asked for. The surplus ones are refused,
    // and a refusal returns 0, which is no valid place.
    for (int i = 0; i < 8; ++i)
        ChildProfiles::Add(store, "More", 1, 0);
    EXPECT_EQ(ChildProfiles::List(store).size(), static_cast<size_t>(ChildProfiles::maxChildren));
    EXPECT_EQ(ChildProfiles::Add(store, "Ninth", 1, 0), 0);
}

TEST(ChildProfiles, NamesAreTrimmedAndCutBetweenCharacters) {
    EXPECT_EQ(ChildProfiles::CleanName("  Zoë  "), "Zoë");
    EXPECT_EQ(ChildProfiles::CleanName("   "), "");
    // The limit is 24 characters, and the rest is dropped without an error.
    EXPECT_EQ(ChildProfiles::CleanName(std::string(30, 'a')), std::string(24, 'a'));
    std::string accents;
    for (int i = 0; i < 30; ++i)
        accents += "é";
    // Each accented letter takes two bytes in UTF-8, so 24 characters make 48 bytes. A cut after
    // 24 bytes would keep only 12 of them.
    EXPECT_EQ(ChildProfiles::CleanName(accents).size(), 48u);
}

// Children are added, chosen, reset and removed over and over in another
// process, which is killed at a random moment; the store it leaves opens
// with every listed child whole and the first child's progress as it was.
TEST(ChildProfiles, AStoreKilledAtAnyMomentOpensWithNothingLost) {
    // The process number keeps two test runs on one machine out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("profiles-kill-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string file = (dir / "store.sqlite").string();
    {
        // The block closes the store before the first fork, because an open SQLite connection must
        // not be carried into a child process.
        Store store;
        ASSERT_TRUE(store.Open(file));
        TodaysStore(store);
    }
    // A fixed seed repeats the same waiting times in every run, though where the kill lands still
    // depends on the scheduler.
    std::mt19937 random(7);
    for (int round = 0; round < 12; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child process opens a store of its own and never leaves this branch. It ends by the
        // kill, or by _exit on a failure, which skips the test framework's own shutdown.
        if (child == 0) {
            close(fds[0]);
            Store store;
            if (!store.Open(file)) _exit(1);
            ChildProfiles::Use(store);
            // Seeding with the round gives each round its own series of moves.
            std::mt19937 moves(static_cast<unsigned>(round));
            char started = 'y';
            // Tells the parent that the store is open, so the kill falls among the moves and not
            // during the start.
            if (write(fds[1], &started, 1) != 1) _exit(1);
            for (int step = 0;; ++step) {
                const auto children = ChildProfiles::List(store);
                // The list must not be empty, or the remainder would divide by zero. The first
                // child is never removed here, so there is at least one.
                const int place = children[moves() % children.size()].place;
                switch (moves() % 5) {
                case 0:
                    ChildProfiles::Add(store, "Kid" + std::to_string(step), 1, 2);
                    break;
                case 1:
                    ChildProfiles::Select(store, place);
                    // Use follows at once, so that the progress written by a later move goes to
                    // the child just chosen.
                    ChildProfiles::Use(store);
                    break;
                case 2:
                    // The first child is spared here, in the reset and in the progress write,
                    // because the checks after the kill expect Ana's values untouched.
                    if (place != 1) ChildProfiles::Remove(store, place);
                    break;
                case 3:
                    if (place != 1) ChildProfiles::ResetProgress(store, place);
                    break;
                default:
                    if (ChildProfiles::Active(store) != 1) store.SetInt("LevelList", step % 9);
                }
            }
        }
        // The parent must give up its own writing end: otherwise, if the child died before sending
        // its byte, the read below would wait for ever and not return 0.
        close(fds[1]);
        char started = 0;
        ASSERT_EQ(read(fds[0], &started, 1), 1);
        close(fds[0]);
        // Waits between 1 and about 41 ms, so the kill can hit different stages of a change.
        usleep(1000 + random() % 40000);
        // SIGKILL cannot be caught, so no destructor runs and no store is closed properly.
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the process is really gone, so that its locks are released before the file
        // is opened again.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself";

        Store store;
        // The same file goes through all twelve rounds, so each one starts from whatever the
        // earlier kills left.
        ASSERT_TRUE(store.Open(file)) << "round " << round;
        ChildProfiles::Use(store);
        const auto children = ChildProfiles::List(store);
        ASSERT_FALSE(children.empty());
        for (const ChildProfiles::Child& c : children) {
            // Points the reads at this child's keys for one turn of the loop. A child who is
            // listed without a name or gender would be one whose adding or removal was cut in
            // half.
            ChildProfiles::Scope scope(store, c.place);
            EXPECT_TRUE(store.HasKey("UserName")) << "child " << c.place << ", round " << round;
            EXPECT_TRUE(store.HasKey("Gender")) << "child " << c.place << ", round " << round;
        }
        // The killed process may have left another child playing, so the first one is named
        // explicitly before Ana's values are compared.
        ChildProfiles::Scope first(store, 1);
        EXPECT_EQ(store.GetString("UserName"), "Ana");
        EXPECT_EQ(store.GetInt("LevelList"), 5);
        EXPECT_EQ(store.GetInt("ReadCap"), 26);
        EXPECT_FLOAT_EQ(store.GetFloat("ReadCapScores"), 31250.5f);
        EXPECT_EQ(store.GetString("History.0"), "0;1767500000;0;A;30000;1;35");
    }
    fs::remove_all(dir);
}

} // namespace
