/*
 * Checks how letters are dealt into sets, how a set's cards are paired and coloured, and how the
 * shuffle is spread. Each test seeds Random, has CreateRandomIndexArray build the deal order, and
 * then reads randomIndexList or asks GetRandomArray for one set. Set number s with n letters
 * occupies positions s * n to s * n + n - 1 of that order. The fixture gives every test a fresh
 * world and generator with a small palette.
 */
#include "cards/RandomLetterGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "menu/BeltHandler.h"

namespace {

// Three palette entries whose belt and medal colours tell them apart.
std::shared_ptr<BeltHandler> Palette() {
    // Belts get red 0, 0.1 and 0.2, medals green 0.05, 0.15 and 0.25. The extra 0.05 keeps the
    // first medal from being the same black as the first belt.
    auto palette = std::make_shared<BeltHandler>();
    for (int e = 0; e < 3; ++e)
        palette->levels.push_back(
            {Color(0.1f * e, 0, 0), Color(0, 0.1f * e + 0.05f, 0), BeltOption::OnlyBelt});
    return palette;
}

class RandomLetterGeneratorTest : public ::testing::Test {
  protected:
    RandomLetterGeneratorTest() {
        generator = world.CreateObject("letters")->AddComponent<RandomLetterGenerator>();
        generator->colorList = Palette();
    }
    World world;
    RandomLetterGenerator* generator = nullptr;
};

TEST_F(RandomLetterGeneratorTest, TheDealOrderCoversEveryLetterAndFillsTheLastSetFromEarlierSets) {
    struct Case {
        int n, sets, length;
    };
    // Sets are 26 / n rounded up and the length is sets * n. Four letters need 7 sets and 28
    // places, so 2 fillers; 13 letters fit exactly into 2 sets with none.
    const Case cases[] = {{3, 9, 27}, {4, 7, 28}, {5, 6, 30}, {6, 5, 30}, {13, 2, 26}};
    for (const Case& c : cases)
        for (unsigned seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE("n " + std::to_string(c.n) + ", seed " + std::to_string(seed));
            Random::Seed(seed);
            generator->CreateRandomIndexArray(26, c.n);
            EXPECT_EQ(generator->totalPart, c.sets);
            EXPECT_EQ(generator->lengthOfArray, c.length);
            const std::vector<int>& order = generator->randomIndexList;
            ASSERT_EQ(static_cast<int>(order.size()), c.length);

            // The size assertion above guarantees that 26 entries are there to copy.
            std::vector<int> permutation(order.begin(), order.begin() + 26);
            std::sort(permutation.begin(), permutation.end());
            for (int i = 0; i < 26; ++i)
                ASSERT_EQ(permutation[i], i) << "the first 26 entries are every letter once";
            // Filler k repeats a letter of set sets - 2 - k.
            for (int k = 0; 26 + k < c.length; ++k) {
                // With n = 4, order[26] must come from set 5 (positions 20 to 23) and order[27]
                // from set 4 (16 to 19). Taking each filler from a different earlier set keeps the
                // last set free of repeats, as those sets share no letters.
                const int set = c.sets - 2 - k;
                const auto from = order.begin() + set * c.n, to = from + c.n;
                EXPECT_NE(std::find(from, to, order[26 + k]), to) << "filler " << k;
            }
            for (int set = 0; set < c.sets; ++set) {
                const std::set<int> letters(order.begin() + set * c.n,
                                            order.begin() + (set + 1) * c.n);
                EXPECT_EQ(static_cast<int>(letters.size()), c.n)
                    << "no letter twice in set " << set;
            }
        }
}

TEST_F(RandomLetterGeneratorTest, EachSetPairsItsLettersAcrossTheSidesInOnePaletteEntrysColours) {
    Random::Seed(3);
    generator->CreateRandomIndexArray(26, 4);
    const auto& palette = generator->colorList->levels;
    for (int part = 0; part < generator->totalPart; ++part) {
        SCOPED_TRACE("set " + std::to_string(part));
        const std::vector<CardColorSet> set = generator->GetRandomArray(part);
        ASSERT_EQ(set.size(), 8u);
        // Multisets keep repeats, so a letter dealt twice on one side and once on the other would
        // show up as a difference.
        std::multiset<int> first, second;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(set[i].number, generator->randomIndexList[part * 4 + i]) << "in deal order";
            first.insert(set[i].number);
            second.insert(set[4 + i].number);
        }
        EXPECT_EQ(first, second);
        for (int j = 4; j < 8; ++j) {
            // The second side may come in another order than the first, so the partner is looked
            // up by letter number, not by position.
            const auto partner =
                std::find_if(set.begin(), set.begin() + 4,
                             [&](const CardColorSet& r) { return r.number == set[j].number; });
            // The belt colour alone identifies the palette entry because the three belts differ.
            const auto entry = std::find_if(palette.begin(), palette.end(), [&](const Levels& l) {
                return l.beltColor == partner->cardColor;
            });
            ASSERT_NE(entry, palette.end()) << "the first side carries a belt colour";
            EXPECT_EQ(set[j].cardColor, entry->MedalColor) << "its twin that entry's medal colour";
        }
        // Asked right after each set is fetched, in rising order: with 4 letters it must be false
        // for parts 0 to 5 and true for part 6.
        EXPECT_EQ(generator->IsWholeSetComplete(), part == generator->totalPart - 1);
    }
}

// Every position swaps with any position of the list: of the 27 equally
// likely draw sequences for three letters, three orders come from five each
// and three from four, unlike a uniform shuffle.
TEST_F(RandomLetterGeneratorTest, TheShuffleSwapsEachPositionWithAnyPosition) {
    // Counts how many draw sequences lead to each order. Draws 1, 1, 1, for example, turn 0 1 2
    // into 1 0 2, leave that as it is, then give 1 2 0.
    std::map<std::vector<int>, int> expected;
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            for (int c = 0; c < 3; ++c) {
                std::vector<int> order{0, 1, 2};
                std::swap(order[0], order[a]);
                std::swap(order[1], order[b]);
                std::swap(order[2], order[c]);
                ++expected[order];
            }
    Random::Seed(11);
    // A thousand deals per draw sequence, so an order is expected 5000 or 4000 times. A uniform
    // shuffle would give about 4500 for each, well outside the tolerance of 200.
    const int deals = 27000;
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < deals; ++i) {
        // Three letters in one set need no filler, so the list is the bare shuffle. The expected
        // counts also rely on every deal starting from 0 1 2; shuffling the previous order further
        // would even them out.
        generator->CreateRandomIndexArray(3, 3);
        ++seen[generator->randomIndexList];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, ways] : expected)
        EXPECT_NEAR(seen[order], deals * ways / 27.0, 200) << order[0] << order[1] << order[2];
}

} // namespace
