/*
 * Checks the order in which DataFolder::Find looks for the game's data: the build tree, then the
 * share folder next to bin, then the folder named by the environment variable. The tests lay out
 * folders on disk and pass the variable's value as an argument, so the real environment is not
 * touched.
 */
#include "engine/core/DataFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A scratch install prefix (bin/ and, when asked, share/lettertrain) and a
// folder that LETTERTRAIN_DATA_DIR may name.
class DataFolderTest : public ::testing::Test {
  protected:
    // The bin folder has to exist for the system to follow a path through bin/.. to share.
    void SetUp() override { fs::create_directories(base / "prefix/bin"); }
    void TearDown() override { fs::remove_all(base); }

    // The file is what makes a folder count; a bare folder is passed over, as the tests below
    // show.
    static void MakeData(const fs::path& folder) {
        fs::create_directories(folder / "data");
        std::ofstream(folder / "data/sounds.json") << "{}";
    }
    DataFolder Find(const char* environment) const {
        return DataFolder::Find(base / "prefix/bin", "../share/lettertrain", environment);
    }

    // Declared first because the two paths below are built from it.
    const fs::path base =
        fs::temp_directory_path() / ("lettertrain-data-" + std::to_string(getpid()));
    const fs::path installed = base / "prefix/share/lettertrain";
    const fs::path elsewhere = base / "elsewhere";
};

TEST_F(DataFolderTest, TheBuildTreeUsesTheCheckoutAndTheBuildsFiles) {
    const DataFolder found =
        DataFolder::Find(LETTERTRAIN_BUILD_DIR, "../share/lettertrain", elsewhere.c_str());
    EXPECT_EQ(found.root, LETTERTRAIN_ASSET_DIR);
    EXPECT_EQ(found.generated, LETTERTRAIN_GENERATED_ASSET_DIR);
}

TEST_F(DataFolderTest, AnInstalledProgramFindsTheShareFolderOfItsPrefixBeforeTheVariable) {
    // Both places hold data, so the result shows which is tried first.
    MakeData(installed);
    MakeData(elsewhere);
    const DataFolder found = Find(elsewhere.c_str());
    EXPECT_EQ(found.root, installed.string()) << "the path is tidied: no bin/..";
    EXPECT_EQ(found.generated, installed.string());
}

TEST_F(DataFolderTest, TheVariableIsTheLastPlaceTried) {
    fs::create_directories(installed); // there, but without the game's data
    MakeData(elsewhere);
    const DataFolder found = Find(elsewhere.c_str());
    EXPECT_EQ(found.root, elsewhere.string());
    EXPECT_EQ(found.generated, elsewhere.string());
}

TEST_F(DataFolderTest, WhenNothingHoldsTheDataItSaysWhereItLooked) {
    // Exists but holds no data, so the last case shows that naming a real folder is not enough. A
    // null and an empty variable are both reported as not set.
    fs::create_directories(elsewhere);
    const struct {
        const char* environment;
        std::string looked;
    } cases[] = {
        {nullptr, installed.string() + " and LETTERTRAIN_DATA_DIR (not set)"},
        {"", installed.string() + " and LETTERTRAIN_DATA_DIR (not set)"},
        {elsewhere.c_str(), installed.string() + " and LETTERTRAIN_DATA_DIR=" + elsewhere.string()},
    };
    for (const auto& c : cases) {
        const DataFolder found = Find(c.environment);
        EXPECT_FALSE(found.Found());
        EXPECT_EQ(found.looked, c.looked);
    }
}

} // namespace
