/*
 * Reads effects from JSON into ParticleSystem components and checks both the fields that were set
 * and the errors that were logged. One effect is wholly good, one is bad in all but its duration,
 * and one is absent from the file. A further component that is never read into supplies the
 * defaults that left-out and rejected fields must keep.
 */
#include "engine/fx/EffectSettings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/DataFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "presentation/LoggedProblems.h"

namespace {

TEST(EffectSettings, SetTheirFieldsAndNameEveryBadOne) {
    const DataFile file("effects", nlohmann::json::parse(R"({
        "good": {"duration": 2, "shape": "line", "width": 12, "bursts": [[0.5, 7]],
                 "startLifetime": [1, 3], "startColors": ["#ff0000", [0, 1, 0, 0.5]],
                 "squareParticles": true},
        "bad": {"duration": 2, "startSpead": [1, 2], "shape": "cone", "startLifetime": [3, 1],
                "bursts": [[0]], "startColors": [], "angle": 400}})"));
    World world;
    ParticleSystem& good = *world.CreateObject("good")->AddComponent<ParticleSystem>();
    ParticleSystem& bad = *world.CreateObject("bad")->AddComponent<ParticleSystem>();
    const ParticleSystem& defaults =
        *world.CreateObject("defaults")->AddComponent<ParticleSystem>();
    LoggedProblems problems(LogLevel::Error);
    EffectSettings::Read(file.Root()["good"], good);
    // The message is only evaluated when the check fails, so front() is not reached on an empty
    // list.
    EXPECT_TRUE(problems.lines.empty()) << problems.lines.front();
    EXPECT_EQ(good.duration, 2);
    EXPECT_EQ(good.shape, ParticleSystem::Shape::Line);
    EXPECT_EQ(good.width, 12);
    ASSERT_EQ(good.bursts.size(), 1u);
    EXPECT_EQ(good.bursts[0].time, 0.5f);
    EXPECT_EQ(good.bursts[0].count, 7);
    EXPECT_EQ(good.startLifetime.min, 1);
    EXPECT_EQ(good.startLifetime.max, 3);
    // A colour may be hex text or a list of components, here green at half alpha, and one list may
    // mix both.
    EXPECT_EQ(good.startColors, (std::vector<Color>{Color(1, 0, 0), Color(0, 1, 0, 0.5f)}));
    EXPECT_TRUE(good.squareParticles);
    EXPECT_EQ(good.rateOverTime, defaults.rateOverTime) << "left out, left alone";

    EffectSettings::Read(file.Root()["bad"], bad);
    // An absent effect costs one error and leaves the component as the previous read made it: the
    // duration of 2 is still there below.
    EffectSettings::Read(file.Root()["missing"], bad);
    const std::vector<std::string> expected = {
        "bad.startSpead is not a known field",
        "bad.startLifetime has its min above its max",
        "bad.startColors holds no colour",
        "bad.shape is \"cone\", not point, circle or line",
        "bad.angle is not a number from 0 to 360",
        "bad.bursts[0] has 1 entries, not 2",
        "missing is missing",
    };
    // The expected texts all differ, so equal counts together with finding each text mean that
    // nothing else was logged. The order of the errors is left open.
    ASSERT_EQ(problems.lines.size(), expected.size());
    for (const std::string& fault : expected)
        EXPECT_NE(std::find_if(problems.lines.begin(), problems.lines.end(),
                               [&](const std::string& line) {
                                   return line == "Data file effects: " + fault;
                               }),
                  problems.lines.end())
            << fault;
    // The good value of the bad effect is used; the bad ones leave the defaults.
    EXPECT_EQ(bad.duration, 2);
    EXPECT_EQ(bad.shape, defaults.shape);
    EXPECT_EQ(bad.startLifetime.min, defaults.startLifetime.min);
    EXPECT_EQ(bad.angle, defaults.angle);
    EXPECT_EQ(bad.startColors, defaults.startColors);
    // The entry [0] has a time but no count, and no half-filled burst may come of it.
    EXPECT_TRUE(bad.bursts.empty());
}

} // namespace
