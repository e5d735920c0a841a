/*
 * Checks the device identifier an application gets: derived from the machine's id file when that
 * holds a valid id, otherwise made at random and kept in the store. Each test writes its own id
 * file or names a missing one, and passes its path in, so the real machine's id plays no part.
 */
#include "engine/platform/DeviceIdentifier.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/store/Store.h"

namespace {

std::string MachineIdFile(const std::string& name, const std::string& text) {
    const std::string path = testing::TempDir() + name;
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path) << text;
    return path;
}

class DeviceIdentifierTest : public ::testing::Test {
  protected:
    void SetUp() override { store.Open(":memory:"); }
    std::string For(const std::string& key, const std::string& path) {
        return DeviceIdentifier::ForApplication(key, store, "DeviceId", path);
    }
    Store store;
};

TEST_F(DeviceIdentifierTest, IsAKeyedHashOfTheMachineIdNeverTheIdItself) {
    const std::string id = "0123456789abcdef0123456789abcdef";
    const std::string path = MachineIdFile("machine-id", id + "\n");
    // HMAC-SHA256 of the key under the id's 16 bytes, as openssl dgst -mac HMAC gives it.
    EXPECT_EQ(For("game key", path), "9cbdd8e3f1721f37c700b1a6d321ea24");
    EXPECT_EQ(For("other key", path), "fddfa3d123f4f98a18982a46f91a7354");
    EXPECT_EQ(For("game key", path), For("game key", path));
    EXPECT_NE(For("game key", path), id);
    EXPECT_FALSE(store.HasKey("DeviceId")) << "nothing is kept when the machine has an id";
}

TEST_F(DeviceIdentifierTest, WithoutAMachineIdARandomOneIsMadeOnceAndKept) {
    // Among the refused texts are one with upper-case digits and one with only 16 digits instead
    // of 32.
    for (const char* text : {"", "uninitialized\n", "00000000000000000000000000000000",
                             "0123456789ABCDEF0123456789abcdef", "0123456789abcdef"}) {
        SCOPED_TRACE(text);
        // Without this the identifier kept for the previous text would be returned again.
        store.DeleteAll();
        const std::string path = MachineIdFile("bad-machine-id", text);
        const std::string made = For("game key", path);
        EXPECT_EQ(made.size(), 32u);
        EXPECT_EQ(made.find_first_not_of("0123456789abcdef"), std::string::npos);
        EXPECT_EQ(store.GetString("DeviceId"), made);
        // With no file to read, the same value can only have come from the store.
        EXPECT_EQ(For("game key", testing::TempDir() + "no-such-file"), made);
    }
    store.DeleteAll();
    const std::string first = For("game key", "/nonexistent/machine-id");
    store.DeleteAll();
    EXPECT_NE(For("game key", "/nonexistent/machine-id"), first) << "random, not fixed";
}

} // namespace
