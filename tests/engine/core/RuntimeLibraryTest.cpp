/*
 * Loads a library by name at run time and looks a function up in it, once with success and once
 * for each way to fail. All cases run the same steps and differ in the expected outcome.
 */
#include "engine/core/RuntimeLibrary.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "presentation/LoggedProblems.h"

namespace {

using Length = std::size_t (*)(const char*);

// Either failure leaves the function pointer null and logs a single line with the same beginning;
// the reason in it tells a missing library from a missing call.
TEST(RuntimeLibrary, FindsTheCallsOfALibraryAndSaysWhyWhenItCannot) {
    const struct {
        const char* name;
        const char* soname;
        const char* call;
        bool complete;
        const char* logged; // part of the one line logged, when not complete
    } cases[] = {
        {"a library and its call", "libc.so.6", "strlen", true, ""},
        {"a library that is not there", "libnot-a-library.so.9", "strlen", false,
         "libnot-a-library.so.9"},
        {"a call the library lacks", "libc.so.6", "not_a_call_of_libc", false,
         "not_a_call_of_libc is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made before the library, so it also catches a line logged while the library is being
        // opened.
        LoggedProblems logged;
        RuntimeLibrary library(c.soname, "The test library");
        Length length = nullptr;
        library.Find(length, c.call);
        EXPECT_EQ(library.Complete(), c.complete);
        if (c.complete) {
            ASSERT_NE(length, nullptr);
            // Calling through the pointer shows that it is the real function and not just some
            // address.
            EXPECT_EQ(length("train"), 5u);
            EXPECT_TRUE(logged.lines.empty());
        } else {
            EXPECT_EQ(length, nullptr);
            ASSERT_EQ(logged.lines.size(), 1u);
            EXPECT_NE(logged.lines[0].find("The test library " + std::string(c.soname) +
                                           " cannot be loaded"),
                      std::string::npos);
            EXPECT_NE(logged.lines[0].find(c.logged), std::string::npos) << logged.lines[0];
        }
    }
}

} // namespace
