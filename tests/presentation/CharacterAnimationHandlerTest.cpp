/*
 * Checks the avatar handler by running a menu scene in 1/60 s frames and comparing animation
 * names, positions, scales, effects and sounds at chosen times. Scene fills in the record, builds
 * the avatars, effects and sound manager and wires the handler to them; Run then moves time on,
 * and Sounded returns what was played since it was last called. The expected times rest on the
 * handler's own timers, so many checks sit shortly before or after the moment when a timer runs
 * out. The record and material are shared with the handler, so a test can change a counter or read
 * the belt's texture directly.
 */
#include "presentation/CharacterAnimationHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Material.h"
#include "presentation/SoundList.h"
#include "presentation/SoundManager.h"
#include "presentation/TextureChange.h"

namespace {

constexpr float frame = 1 / 60.f;
using Kind = CharacterAnimationPosition;

// Every sound group with one silent clip named after the group.
std::shared_ptr<SoundList> Sounds() {
    auto list = std::make_shared<SoundList>();
    for (const std::string& name : SoundList::groupNames) {
        // emplace_back returns the new element. The reference is used within this pass alone,
        // since the next emplace_back may move the groups.
        SoundGroup& group = list->listOfGroups.emplace_back();
        group.name = name;
        // Clip and group share one name, so the clip names returned by Sounded also tell which
        // group was played.
        auto clip = AudioClip::Silent(name, 0.5);
        clip->group = name;
        group.groupSoundList.push_back(clip);
    }
    return list;
}

// A menu-like scene: avatar 0 the girl and avatar 1 the boy, the big
// ceremony avatar (hidden), three ceremony effects, the costume changer on
// the avatar's material, a sound manager, and the handler wired to them.
class CharacterAnimationHandlerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        Audio::Open(false);
        Audio::ClearPlayLog();
    }
    void TearDown() override {
        Audio::Close();
        Audio::ClearPlayLog();
    }

    CharacterAnimationHandler* Scene(Gender gender, int progress) {
        // Gender and progress are in place before the handler exists, so it finds them from its
        // first moment on.
        record.gender = gender;
        record.LevelList = progress;
        world.Instantiate(
            [&](GameObject& root) {
                auto* effects = world.CreateObject("Effects", &root)->AddComponent<AudioSource>();
                auto* music = world.CreateObject("Music", &root)->AddComponent<AudioSource>();
                auto* clap = world.CreateObject("Clap", &root)->AddComponent<AudioSource>();
                auto* sound = root.AddComponent<SoundManager>();
                sound->soundList = Sounds();
                sound->audioSource = effects;
                sound->backgroundAudio = music;
                sound->clapAudioSource = clap;

                girl = Avatar("Girl", "avatars/girl.json", {-3, -1, 0}, &root);
                boy = Avatar("Boy", "avatars/boy.json", {3, -1, 0}, &root);
                // Any gender but GIRL gets the boy's skeleton, in line with the animation tables,
                // where NONE uses the boy's names.
                big =
                    Avatar("Big", gender == Gender::GIRL ? "avatars/girl.json" : "avatars/boy.json",
                           {}, &root);
                big->gameObject->SetActive(false);
                // The same material object goes to the costume changer, and the tests pass it to
                // OnBeltLevelChange, so a new belt texture shows on the big avatar too.
                big->material = material;
                for (int i = 0; i < 3; ++i) {
                    auto* effect =
                        world.CreateObject("Effect", &root)->AddComponent<ParticleSystem>();
                    // A looping effect goes on emitting until it is stopped, so the ceremony can
                    // still find it on after 60 s.
                    effect->looping = true;
                    effectsShown.push_back(effect);
                }
                costume = root.AddComponent<TextureChange>();
                costume->materialFile = material;

                handler = root.AddComponent<CharacterAnimationHandler>();
                handler->skeletonAnimations = {girl, boy};
                handler->UIAnimation = big;
                handler->UIAnimationPartilces = effectsShown;
                handler->textureChange = costume;
                // A pointer to the fixture's record, not a copy: tests may change counters after
                // the scene is built. The record is declared before the world and so outlives it.
                handler->gameSubscription = &record;
                handler->characterParticles =
                    world.CreateObject("Burst", &root)->AddComponent<ParticleSystem>();
            },
            "Menu");
        return handler;
    }
    SkeletonAnimation* Avatar(const char* name, const char* file, Vector3 at, GameObject* parent) {
        auto* avatar = world.CreateObject(name, parent)->AddComponent<SkeletonAnimation>();
        avatar->skeletonData = SkeletonData::Load(file);
        avatar->transform().localPosition = at;
        return avatar;
    }
    void Run(double seconds) {
        // Rounds to whole frames: 0.72 s is 43.2 frames and runs 43, while 0.03 s is 1.8 and runs
        // 2.
        for (int i = 0; i < std::lround(seconds / frame); ++i)
            world.Frame(frame);
    }
    // The groups (or clip names) played since the last call.
    std::vector<std::string> Sounded() {
        std::vector<std::string> out;
        // Starts at the first entry not yet reported and leaves out the background music. The mark
        // then moves past skipped entries too, so a second call without new plays returns nothing.
        for (size_t i = heard; i < Audio::PlayLog().size(); ++i)
            if (Audio::PlayLog()[i].group != "Background") out.push_back(Audio::PlayLog()[i].clip);
        heard = Audio::PlayLog().size();
        return out;
    }

    GameSubscriptionStatus record;
    std::shared_ptr<Material> material = std::make_shared<Material>(Texture::Filled(2, 2, {}));
    World world;
    CharacterAnimationHandler* handler = nullptr;
    SkeletonAnimation *girl = nullptr, *boy = nullptr, *big = nullptr;
    std::vector<ParticleSystem*> effectsShown;
    TextureChange* costume = nullptr;
    size_t heard = 0;
};

// Compares addresses, since the function returns one of the tables by reference. Progress 5 still
// gives the plain names and 6 the medal names, and NONE follows the boy on both sides of that
// limit.
TEST(CharacterAnimationTables, GenderAndProgressChooseTheTable) {
    const struct {
        Gender gender;
        int progress;
        const Constants::AnimationTable* table;
    } cases[] = {
        {Gender::BOY, 5, &Constants::boycharacterAnimations},
        {Gender::BOY, 6, &Constants::boycharacterAnimationswithMedal},
        {Gender::GIRL, 5, &Constants::girlcharacterAnimations},
        {Gender::GIRL, 8, &Constants::girlcharacterAnimationswithMedal},
        {Gender::NONE, 0, &Constants::boycharacterAnimations},
        {Gender::NONE, 6, &Constants::boycharacterAnimationswithMedal},
    };
    for (const auto& c : cases)
        EXPECT_EQ(&CharacterAnimationHandler::AnimationTableFor(c.gender, c.progress), c.table)
            << static_cast<int>(c.gender) << " at " << c.progress;
}

TEST_F(CharacterAnimationHandlerTest, PlaysTheKindOfItsTableOnTheAvatarModuloTheirNumber) {
    Scene(Gender::GIRL, 6);
    EXPECT_EQ(CharacterAnimationHandler::instance, handler);
    handler->PlayAnimation(Kind::Clapping, 2); // 2 modulo 2 avatars: the girl
    EXPECT_EQ(girl->AnimationName(), "girl clapping with medal");
    // Half a second into the clap, so the time of 0 found after the second request can come from a
    // restart alone.
    Run(0.5);
    // Asking again restarts it: the idle name comes first.
    handler->PlayAnimation(Kind::Clapping, 0);
    EXPECT_EQ(girl->AnimationTime(), 0);
    Run(1);
    EXPECT_EQ(girl->AnimationName(), "girl idle with medal");
    // A literal name plays without a timer.
    handler->PlayAnimation("girl win", 0);
    // Longer than the clap needed to fall back to idle, so the literal name would have been
    // replaced by now if it had a timer.
    Run(3);
    EXPECT_EQ(girl->AnimationName(), "girl win");

    world.Destroy(handler);
    world.Frame(frame);
    EXPECT_EQ(CharacterAnimationHandler::instance, nullptr);
}

TEST_F(CharacterAnimationHandlerTest, AnEarlierIdleTimerCutsALaterAnimationShort) {
    Scene(Gender::BOY, 0);
    handler->PlayAnimation(Kind::Dance, 1);
    Run(1);
    handler->PlayAnimation(Kind::Clapping, 1);
    EXPECT_EQ(boy->AnimationName(), "CLAPPING");
    // 60 + 43 frames are 1.717 s, just short of the dance's 1.74 s. Two more frames make 1.75 s,
    // past that limit, while the clap alone would have lasted until 1.84 s.
    Run(0.72); // 1.72 s
    EXPECT_EQ(boy->AnimationName(), "CLAPPING");
    Run(0.03); // the dance's 1.74 s are up, before the clap's 0.84 s
    EXPECT_EQ(boy->AnimationName(), "idle");
    // Idle has only just begun, which ties its start to the dance's timer.
    EXPECT_LT(boy->AnimationTime(), 0.05f);
}

TEST_F(CharacterAnimationHandlerTest, TheChosenAvatarGlidesToTheMiddleInOneAndAHalfSeconds) {
    Scene(Gender::NONE, 0);
    handler->OnAvatarSelect(1, 0);
    EXPECT_FALSE(girl->gameObject->ActiveSelf());
    EXPECT_EQ(girl->AnimationName(), "idle");
    // Half of the 1.5 s, so the boy has gone half way from x = 3 to 0. After 1.75 s he must stand
    // at 0 without running past it, his height unchanged.
    Run(0.75);
    EXPECT_NEAR(boy->Position().x, 1.5f, 0.05f);
    Run(1);
    EXPECT_NEAR(boy->Position().x, 0, 1e-4f);
    EXPECT_NEAR(boy->Position().y, -1, 1e-4f);
}

TEST_F(CharacterAnimationHandlerTest, ShowingHidingAndEffects) {
    Scene(Gender::BOY, 0);
    handler->AnimationStateChanger(1, false);
    EXPECT_FALSE(boy->gameObject->ActiveSelf());
    handler->AnimationStateChanger(1, true);
    EXPECT_TRUE(boy->gameObject->ActiveSelf());
    EXPECT_EQ(boy->AnimationName(), "idle");

    handler->UIParticlesAllStatus(true);
    for (ParticleSystem* effect : effectsShown)
        EXPECT_TRUE(effect->IsEmitting());
    // The big avatar starts hidden, so it is switched on first; otherwise its being hidden
    // afterwards would prove nothing.
    big->gameObject->SetActive(true);
    handler->DisableCharacter();
    EXPECT_FALSE(girl->gameObject->ActiveSelf());
    EXPECT_FALSE(big->gameObject->ActiveSelf());
    for (ParticleSystem* effect : effectsShown)
        EXPECT_FALSE(effect->IsEmitting());

    handler->PlayParticle();
    EXPECT_TRUE(handler->characterParticles->IsEmitting());
}

TEST_F(CharacterAnimationHandlerTest, LetterUnlockCountsTheCounterOfTheLevelKind) {
    Scene(Gender::BOY, 0);
    // Four different values, so a mix-up shows: for each kind, letter counter - 1 must be open and
    // letter counter closed, and just one counter value satisfies both.
    record.readingCapitalAlphabetIndex = 1;
    record.readingSmallAlphabetIndex = 2;
    record.writingCapitalAlphabetIndex = 3;
    record.writingSmallAlphabetIndex = 4;
    const struct {
        bool writing, small;
        int counter;
    } kinds[] = {{false, false, 1}, {false, true, 2}, {true, false, 3}, {true, true, 4}};
    for (const auto& k : kinds) {
        EXPECT_TRUE(handler->CheckLetterUnlockStatus(k.counter - 1, k.writing, k.small));
        EXPECT_FALSE(handler->CheckLetterUnlockStatus(k.counter, k.writing, k.small));
    }
    // Index 27 is letter 1 (B): open with two small letters read, not with one.
    EXPECT_TRUE(handler->CheckLetterUnlockStatus(27, false, true));
    record.readingSmallAlphabetIndex = 1;
    EXPECT_FALSE(handler->CheckLetterUnlockStatus(27, false, true));
    // With nothing read, no letter is open, and 26 counts as letter 0 and stays closed as well.
    record.readingSmallAlphabetIndex = 0;
    for (int index : {0, 25, 26})
        EXPECT_FALSE(handler->CheckLetterUnlockStatus(index, false, true)) << index;
}

// Reaching progress 6: the ceremony dances with the plain names until the new
// belt is on, then with the medal names, and holds until released.
TEST_F(CharacterAnimationHandlerTest, TheBeltCeremonyRunsItsStepsAndHoldsUntilReleased) {
    Scene(Gender::BOY, 6);
    // Drops whatever was played while the scene was built, so the first step lists the ceremony's
    // sounds alone.
    Sounded();
    auto belt = Texture::Filled(2, 2, {1, 1, 0});
    handler->OnBeltLevelChange(material, belt, "Green", AudioClip::Silent("belt_green", 0.5));
    EXPECT_FALSE(girl->gameObject->ActiveSelf());
    EXPECT_TRUE(big->gameObject->ActiveSelf());
    EXPECT_EQ(big->AnimationName(), "silver medal dance2"); // set before the table goes back
    // The avatar grows from nothing to a scale of 3 in one second, so half way it stands near 1.5.
    Run(0.5);
    EXPECT_NEAR(big->transform().localScale.x, 1.5f, 0.06f);

    const struct {
        double at; // seconds after the start
        const char* animation;
        std::vector<std::string> sounds; // since the step before
        bool beltOn;
        bool effects[3];
    } steps[] = {
        {1.5, "boy dance 2", {"Clap"}, false, {false, false, false}},
        {3.5, "boy dance 2", {"CongoYouGot"}, false, {false, false, false}},
        {5.2, "boy dance 2", {"Clap"}, true, {true, true, false}},
        {6.0, "silver medal dance", {"belt_green"}, true, {true, true, true}},
        {8.0, "silver medal dance", {}, true, {true, true, true}},
        {9.5, "idle with medal", {}, true, {true, true, true}},
        {60, "idle with medal", {}, true, {true, true, true}},
    };
    // Half a second has already run above. Each step then runs just the difference to its own
    // time, so the times in the table count from the start of the ceremony.
    double now = 0.5;
    for (const auto& step : steps) {
        Run(step.at - now);
        now = step.at;
        SCOPED_TRACE("at " + std::to_string(step.at));
        EXPECT_EQ(big->AnimationName(), step.animation);
        // Called once per step, because each call moves the mark on and a second one would find
        // nothing.
        EXPECT_EQ(Sounded(), step.sounds);
        // Compares the pointers: the material must hold this very texture, not one that looks the
        // same.
        EXPECT_EQ(material->mainTexture == belt, step.beltOn);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(effectsShown[i]->IsEmitting(), step.effects[i]);
    }
    // Held: still on screen at full size.
    EXPECT_TRUE(big->gameObject->ActiveSelf());
    EXPECT_FLOAT_EQ(big->transform().localScale.x, 3);

    // Shrinks the avatar back over a second, passing 1.5 half way, and hides it once the fade is
    // over.
    handler->FadeOutCharacterAnimation();
    Run(0.5);
    EXPECT_NEAR(big->transform().localScale.x, 1.5f, 0.06f);
    Run(0.6);
    EXPECT_FALSE(big->gameObject->ActiveSelf());
}

TEST_F(CharacterAnimationHandlerTest, TheBeltsNameChoosesHowTheCeremonyCloses) {
    const struct {
        const char* belt;
        const char* closing; // 1 s into the closing step
        const char* after;   // once the closing step is over
    } cases[] = {
        {"BlackG", "girl win", "girl win"},
        {"Black", "girl showing of belt3", "girl idle with medal"},
        {"Brown", "silver girl dance", "girl idle with medal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.belt);
        Scene(Gender::GIRL, 8);
        handler->OnBeltLevelChange(material, Texture::Filled(1, 1, {}), c.belt,
                                   AudioClip::Silent("belt", 0.5));
        // The first check falls inside the closing step and the second, at 10.3 s, after it. "girl
        // win" is still playing by then, while the other two have gone back to the medal idle.
        Run(8.3);
        EXPECT_EQ(big->AnimationName(), c.closing);
        Run(2);
        EXPECT_EQ(big->AnimationName(), c.after);
        // The big avatar's parent is the scene's root, so this takes down the whole menu before
        // the next case builds its own.
        world.Destroy(big->gameObject->Parent());
        world.Frame(frame);
        // Scene appends to this list, so without the clear the next handler would also be given
        // pointers to the destroyed effects.
        effectsShown.clear();
    }
}

} // namespace
