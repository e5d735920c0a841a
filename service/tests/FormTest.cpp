/*
 * Checks form decoding on whole bodies: good ones are decoded and one field is looked up by name,
 * bad ones must yield no form at all.
 */
#include "Form.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(FormTest, DecodesFieldsTheWayBrowsersAndHttpLibrariesEncodeThem) {
    struct Case {
        std::string body, name;
        std::optional<std::string> value; // nullopt: the form has no such field
    } cases[] = {
        {"deviceId=abc", "deviceId", "abc"},
        {"userId=1&level=3&score=12.5", "level", "3"},
        {"userId=1&level=3&score=12.5", "score", "12.5"},
        {"a=one+two", "a", "one two"},
        {"a=%41%2b%2B%20%3d%26", "a", "A++ =&"},
        {"a%5B%5D=x", "a[]", "x"},
        {"a=x=y", "a", "x=y"},
        {"a=", "a", ""},
        {"a", "a", ""},
        {"&&a=1&", "a", "1"},
        {"a=%00b", "a", std::string("\0b", 2)},
        {"a=1", "A", std::nullopt},
        {"", "a", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Form> form = Form::Decode(c.body);
        ASSERT_TRUE(form) << c.body;
        const std::string* value = form->Find(c.name);
        // Find gives a null pointer for a missing field; turning it into an optional keeps that
        // apart from a field that is present but empty, as in "a=".
        EXPECT_EQ(value ? std::optional<std::string>(*value) : std::nullopt, c.value) << c.body;
    }
}

// Names are compared after decoding: "a+b" and "a%20b" are both "a b", so that body is refused.
TEST(FormTest, RefusesBrokenEscapesAndFieldsNamedTwice) {
    for (const char* body :
         {"a=%", "a=%4", "a=%4g", "a=%%41", "%zz=1", "a=1&a=2", "a=1&b=&a=", "a+b=1&a%20b=2"})
        EXPECT_FALSE(Form::Decode(body)) << body;
}

} // namespace
