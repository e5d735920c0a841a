/*
 * Runs the letter spawner in a bare world, without the rest of the reading game, and checks what
 * it releases, in which order and in which colours. A rig fills the spawner's sprite lists,
 * colours and object pool by hand; a test then starts an attempt, steps frames until enough
 * objects are out, and reads names and colours back from the pool slots. Object names carry the
 * kind of a release: target, plain distractor, or a letter's index as text. Time, random numbers
 * and module settings are global, so the rig resets them before it builds anything.
 */
#include "reading/CharacterRelease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "core/ModuleHandler.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/fx/SpriteShatter.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "reading/ReadingGame.h"

namespace {

constexpr float frame = 1.0f / 60;
const std::string mainName = "Main";
const std::string plainName = "Distractors";

std::shared_ptr<Sprite> Flat(Color color, int size = 20) {
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = Texture::Filled(size, size, color);
    sprite->pixelsPerUnit = 10;
    return sprite;
}

// A spawner over a pool large enough that every release of one enable takes
// a fresh slot (the pool does not move), so the slots read in turn are the
// releases in order.
class SpawnerRig {
  public:
    // Must stay above the largest count given to RunReleases, 40 here: a slot used twice would be
    // counted once and would break the release order.
    static constexpr int poolSize = 80;

    SpawnerRig() {
        Time::Reset();
        ModuleHandler::Reset();
        Random::Seed(11);
        GameObject* cloud = world.CreateObject("cloud");
        cloud->transform.localPosition = {0, 4, 0};
        spawner = world.CreateObject("characterRelease")->AddComponent<CharacterRelease>();
        // Kept off while the lists and the pool are filled, so that the attempt begins with Start
        // and finds them complete.
        spawner->SetEnabled(false);
        spawner->cloud = cloud;
        spawner->mainCharacter = Flat(Color(1, 1, 1), 30);
        for (int i = 0; i < 4; ++i)
            spawner->distractorSprites.push_back(Flat(Color(0.2f * i, 0.5f, 0.5f)));
        for (int i = 0; i < 26; ++i)
            spawner->distractorCapitalSprites.push_back(Flat(Color(i / 26.0f, 0, 0)));
        spawner->randomColorArray = {Color::Hex(0xff0000), Color::Hex(0x00ff00),
                                     Color::Hex(0x0000ff), Color::Hex(0xffff00),
                                     Color::Hex(0x00ffff)};
        for (int i = 0; i < 8; ++i)
            spawner->randomMainLetterColorArray.push_back(Color(i / 8.0f, 1, 1));
        // The spawner's vectors run in parallel: index i means the same slot in each of them.
        // Slots start inactive because Released counts the active ones.
        for (int i = 0; i < poolSize; ++i) {
            GameObject* slot = world.CreateObject(CharacterRelease::nameAllCharacter);
            spawner->fallingObjects.push_back(slot->AddComponent<SpriteRenderer>());
            spawner->fallingObjectsBoxCollider.push_back(slot->AddComponent<BoxCollider2D>());
            slot->AddComponent<Rigidbody2D>();
            spawner->fallingObjectsExplodeScript.push_back(slot->AddComponent<SpriteShatter>());
            slot->SetActive(false);
        }
    }

    // Starts an attempt for `letter` as the reading controller does.
    void Start(int letter, int spacing, int targets = 6) {
        // The settings go in before the enable, which begins the attempt with them.
        spawner->SetMaxDifferenceBetweenCharacter(spacing);
        spawner->noOfDistractors = 20;
        spawner->noOfMainCharacters = targets;
        spawner->characterIndex = letter;
        spawner->SetEnabled(true);
    }
    // Runs until `count` objects have been released in all (1 s, then every 2 s).
    void RunReleases(int count) {
        // There is no time limit, so the spawner must be enabled and not held by isTutorialOn, or
        // the loop does not end.
        while (Released() < count)
            world.Frame(frame);
    }
    // Counts active slots, which equals the number of releases only while nothing switches a slot
    // off. Disabling the spawner brings it back to 0.
    int Released() const {
        return static_cast<int>(
            std::count_if(spawner->fallingObjects.begin(), spawner->fallingObjects.end(),
                          [](SpriteRenderer* r) { return r->gameObject->ActiveSelf(); }));
    }
    // The objects released so far, in release order (the first release takes slot 1).
    std::vector<SpriteRenderer*> Releases() const {
        std::vector<SpriteRenderer*> out;
        for (int i = 1; i <= Released(); ++i)
            out.push_back(spawner->fallingObjects[i % poolSize]);
        return out;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (SpriteRenderer* r : Releases())
            names.push_back(r->gameObject->name);
        return names;
    }

    World world;
    CharacterRelease* spawner = nullptr;
};

TEST(CharacterRelease, TheSpacingBoundsWhatFallsBetweenTargetLetters) {
    for (int spacing : {1, 2}) {
        SpawnerRig rig;
        rig.Start(5, spacing);
        // Six targets with at most two distractors in each of the five gaps take 6 + 5 × 2 = 16
        // releases, so all six are out even at spacing 2.
        rig.RunReleases(16);
        const std::vector<std::string> names = rig.Names();
        EXPECT_EQ(names.front(), mainName) << "the first pick after the spacing is set";
        EXPECT_EQ(std::count(names.begin(), names.end(), mainName), 6);
        // Equality checks both sides: the gap must not exceed the spacing, and the spacing must be
        // reached at least once.
        EXPECT_EQ(LongestGap(names), spacing) << "spacing " << spacing;
    }
}

TEST(CharacterRelease, LetterDistractorsShowTheTwoLettersBeforeWithinTheirLimits) {
    struct Case {
        int letter;
        std::set<std::string> letterNames; // the names letter distractors may have
    };
    // A letter distractor is named by its alphabet index. Letter 0 has none before it, letter 1
    // has only 0, and letter 7 has 5 and 6.
    for (const Case& c : {Case{0, {}}, Case{1, {"0"}}, Case{7, {"5", "6"}}}) {
        SpawnerRig rig;
        // No targets are asked for, so the 40 releases leave room for the full quota of letter
        // distractors.
        rig.Start(c.letter, 1, 0);
        rig.RunReleases(40);
        std::map<std::string, int> counts;
        int inARow = 0;
        for (const std::string& name : rig.Names()) {
            ++counts[name];
            // Counts the current run of letter distractors; a plain one sets it back to 0.
            inARow = name == plainName ? 0 : inARow + 1;
            EXPECT_LE(inARow, 2) << "letter " << c.letter << ": a plain distractor after two";
        }
        counts.erase(plainName);
        // Collected before the lookups below, because counts[...] inserts a name that is missing.
        std::set<std::string> seen;
        for (const auto& [name, count] : counts)
            seen.insert(name);
        EXPECT_EQ(seen, c.letterNames) << "letter " << c.letter;
        if (c.letter == 7) {
            EXPECT_EQ(counts["5"], 4) << "the second-last letter, four times per enable";
            EXPECT_EQ(counts["6"], 5) << "the last letter, five times per enable";
        }
        // The quotas of four and five fall on the same name here, giving 4 + 5 = 9.
        if (c.letter == 1) {
            EXPECT_EQ(counts["0"], 9) << "both letters before B are A";
        }
    }
}

TEST(CharacterRelease, TargetsGetDistinctColoursPlainDistractorsNoneLettersATint) {
    SpawnerRig rig;
    rig.Start(6, 1);
    rig.RunReleases(24);
    // The colours are stored as tuples because a set needs an ordering. A colour used twice would
    // leave fewer than six entries; the rig offers eight to choose from.
    std::set<std::tuple<float, float, float>> targetColours;
    for (SpriteRenderer* r : rig.Releases()) {
        const Color c = r->color;
        const std::string& name = r->gameObject->name;
        if (name == mainName) {
            targetColours.insert({c.r, c.g, c.b});
        } else if (name == plainName) {
            EXPECT_EQ(c, Color(1, 1, 1, 1));
        } else {
            EXPECT_NE(std::find(rig.spawner->randomColorArray.begin(),
                                rig.spawner->randomColorArray.end(), c),
                      rig.spawner->randomColorArray.end());
        }
        // Each release is ready to be cut and shattered as drawn.
        BoxCollider2D* box = r->gameObject->GetComponent<BoxCollider2D>();
        EXPECT_TRUE(box->Enabled());
        EXPECT_EQ(box->size, r->sprite->SizeInUnits());
        EXPECT_FALSE(r->gameObject->GetComponent<SpriteShatter>()->Pieces().empty());
    }
    EXPECT_EQ(targetColours.size(), 6u);

    // Only neighbours are compared: a colour may come back later, but not twice running.
    Color last = rig.spawner->RandomColorGeneratorFunction();
    for (int i = 0; i < 50; ++i) {
        const Color next = rig.spawner->RandomColorGeneratorFunction();
        EXPECT_NE(next, last);
        last = next;
    }
}

TEST(CharacterRelease, TheTutorialHoldsReleasesUntilTheNextTick) {
    SpawnerRig rig;
    rig.Start(3, 1);
    rig.RunReleases(1); // at 1 s
    rig.spawner->isTutorialOn = true;
    for (int i = 0; i < 60 * 5; ++i) // past the ticks at 3 and 5 s
        rig.world.Frame(frame);
    EXPECT_EQ(rig.Released(), 1);
    rig.spawner->isTutorialOn = false;
    // The hold ends at about 1 + 5 = 6 s. The ticks keep their 2 s beat from the first release, so
    // the next one is at 7 s, 1 s away.
    const double released = Time::time;
    rig.RunReleases(2);
    EXPECT_NEAR(Time::time - released, 1.0, 0.05) << "the tick at 7 s";
}

TEST(CharacterRelease, DisablingClearsEverySlot) {
    SpawnerRig rig;
    rig.Start(4, 2);
    rig.RunReleases(5);
    rig.spawner->SetEnabled(false);
    for (SpriteRenderer* r : rig.spawner->fallingObjects) {
        EXPECT_FALSE(r->gameObject->ActiveSelf());
        EXPECT_EQ(r->gameObject->name, CharacterRelease::nameAllCharacter);
        EXPECT_EQ(r->sprite, nullptr);
    }
    // Three seconds outlast both the first 1 s delay and the 2 s interval, so a tick that survived
    // the disable would show up here.
    for (int i = 0; i < 60 * 3; ++i)
        rig.world.Frame(frame);
    EXPECT_EQ(rig.Released(), 0) << "the spawning stopped";
}

} // namespace
