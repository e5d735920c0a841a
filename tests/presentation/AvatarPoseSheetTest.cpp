#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "engine/OffscreenFrame.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/SkeletonPose.h"

namespace {

struct Avatar {
    const char* file;
    const Constants::AnimationTable* plain;
    const Constants::AnimationTable* medal;
};

const Avatar avatars[] = {
    {"avatars/boy.json", &Constants::boycharacterAnimations,
     &Constants::boycharacterAnimationswithMedal},
    {"avatars/girl.json", &Constants::girlcharacterAnimations,
     &Constants::girlcharacterAnimationswithMedal},
};

// The avatar's animations: its tables' names, each once, and "idle".
std::vector<std::string> NamesOf(const Avatar& avatar) {
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const auto* table : {avatar.plain, avatar.medal})
        for (const std::string& name : *table)
            if (seen.insert(name).second) names.push_back(name);
    if (seen.insert("idle").second) names.push_back("idle");
    return names;
}

bool InTable(const Constants::AnimationTable& table, const std::string& name) {
    for (const std::string& entry : table)
        if (entry == name) return true;
    return false;
}

Vector2 BoneAt(const SkeletonPose& pose, const SkeletonData& data, const char* bone) {
    return pose.BoneMatrix(data.BoneIndex(bone)).MultiplyPoint({0, 0}).xy();
}

TEST(AvatarData, EachAvatarHoldsEveryNameOfItsTablesAndIdle) {
    for (const Avatar& avatar : avatars) {
        SCOPED_TRACE(avatar.file);
        const auto data = SkeletonData::Load(avatar.file);
        ASSERT_FALSE(data->bones.empty());
        for (const auto* table : {avatar.plain, avatar.medal})
            for (const std::string& name : *table) EXPECT_TRUE(data->FindAnimation(name)) << name;
        EXPECT_TRUE(data->FindAnimation("idle"));
    }
}

// The medal shows in the with-medal animations only; every animation starts
// in the rest pose and ends there, so that the cut back to idle never jumps.
TEST(AvatarData, MedalOnlyWithTheMedalAndEveryMotionStartsAndEndsAtRest) {
    for (const Avatar& avatar : avatars) {
        const auto data = SkeletonData::Load(avatar.file);
        const int medal = data->SlotIndex("medal");
        SkeletonPose rest, pose;
        rest.Compute(*data, nullptr, 0);
        for (const std::string& name : NamesOf(avatar)) {
            SCOPED_TRACE(std::string(avatar.file) + " " + name);
            const SkeletonData::Animation* animation = data->FindAnimation(name);
            ASSERT_TRUE(animation);
            const bool medalOnly = InTable(*avatar.medal, name) && !InTable(*avatar.plain, name);
            for (float time : {0.0f, animation->length / 2, animation->length}) {
                pose.Compute(*data, animation, time);
                EXPECT_EQ(pose.SlotVisible(medal), medalOnly) << "at " << time;
                if (time == animation->length / 2) continue;
                for (const auto& bone : data->bones) {
                    const Vector2 moved = BoneAt(pose, *data, bone.name.c_str()) -
                                          BoneAt(rest, *data, bone.name.c_str());
                    EXPECT_LT(moved.Length(), 0.02f) << bone.name << " at " << time;
                }
            }
        }
    }
}

// Hands meet three or four times in a clap, feet never sink into the ground.
TEST(AvatarData, ClapsMeetAndFeetStayAboveTheGround) {
    for (const Avatar& avatar : avatars) {
        SCOPED_TRACE(avatar.file);
        const auto data = SkeletonData::Load(avatar.file);
        SkeletonPose pose;
        pose.Compute(*data, nullptr, 0);
        const float ankle = BoneAt(pose, *data, "footL").y;
        for (const std::string& name : NamesOf(avatar)) {
            const SkeletonData::Animation* animation = data->FindAnimation(name);
            int claps = 0;
            bool together = false;
            for (float t = 0; t <= animation->length; t += 1 / 120.f) {
                pose.Compute(*data, animation, t);
                for (const char* foot : {"footL", "footR"})
                    EXPECT_GT(BoneAt(pose, *data, foot).y, ankle - 0.02f) << name << " at " << t;
                const float apart =
                    (BoneAt(pose, *data, "handL") - BoneAt(pose, *data, "handR")).Length();
                if (!together && apart < 0.45f) ++claps;
                together = apart < 0.45f;
            }
            if (name == (*avatar.plain)[0] || name == (*avatar.medal)[0]) {
                EXPECT_GE(claps, 3) << name;
                EXPECT_LE(claps, 4) << name;
            }
        }
    }
}

// Pose sheets for looking at the motions: with LETTERTRAIN_POSE_SHEETS set
// to a folder, writes for each avatar <avatar>_poses.png (a row of its plain
// animations and a row of its with-medal ones, table order, each 40% in) and
// one strip per animation (six moments from start to end).
class AvatarPoseSheet : public ::testing::Test {
  protected:
    static constexpr int cellWidth = 260, cellHeight = 340;

    // One pose on a light background, 54 pixels a unit, the ground near the bottom.
    static std::vector<Uint8> DrawPose(const std::shared_ptr<const SkeletonData>& data,
                                       const std::string& animation, float time) {
        OffscreenFrame frame(cellWidth, cellHeight);
        World world;
        GameObject* eye = world.CreateObject("camera");
        eye->transform.localPosition = {0, 2.8f, -10};
        auto* camera = eye->AddComponent<Camera>();
        camera->orthographicSize = cellHeight / 2 / 54.0f;
        camera->backgroundColor = Color::Hex(0xdff3fb);
        auto* avatar = world.CreateObject("avatar")->AddComponent<SkeletonAnimation>();
        avatar->skeletonData = data;
        avatar->SetAnimationName(animation);
        world.Frame(time);
        ::DrawFrame(world, frame.Draw());
        return frame.Pixels();
    }

    // Lays cells out in rows and writes them as one PNG.
    static void Save(const std::vector<std::vector<std::vector<Uint8>>>& rows,
                     const std::string& path) {
        const int columns = static_cast<int>(rows[0].size());
        SDL_Surface* sheet =
            SDL_CreateRGBSurfaceWithFormat(0, columns * cellWidth, int(rows.size()) * cellHeight,
                                           32, SDL_PIXELFORMAT_RGBA32);
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c) {
                SDL_Surface* cell = SDL_CreateRGBSurfaceWithFormatFrom(
                    const_cast<Uint8*>(rows[r][c].data()), cellWidth, cellHeight, 32,
                    cellWidth * 4, SDL_PIXELFORMAT_RGBA32);
                SDL_Rect at{int(c) * cellWidth, int(r) * cellHeight, cellWidth, cellHeight};
                SDL_BlitSurface(cell, nullptr, sheet, &at);
                SDL_FreeSurface(cell);
            }
        EXPECT_EQ(IMG_SavePNG(sheet, path.c_str()), 0) << path;
        SDL_FreeSurface(sheet);
    }
};

TEST_F(AvatarPoseSheet, WritesSheetsWhenAsked) {
    const char* folder = std::getenv("LETTERTRAIN_POSE_SHEETS");
    if (!folder) GTEST_SKIP() << "set LETTERTRAIN_POSE_SHEETS to a folder to get pose sheets";
    std::filesystem::create_directories(folder);
    for (const Avatar& avatar : avatars) {
        const auto data = SkeletonData::Load(avatar.file);
        const std::string stem = std::filesystem::path(avatar.file).stem().string();
        std::vector<std::vector<std::vector<Uint8>>> poses;
        for (const auto* table : {avatar.plain, avatar.medal}) {
            poses.emplace_back();
            for (const std::string& name : *table)
                poses.back().push_back(DrawPose(data, name, 0.4f * data->FindAnimation(name)->length));
        }
        Save(poses, std::string(folder) + "/" + stem + "_poses.png");
        for (const auto& [name, animation] : data->animations) {
            std::vector<std::vector<Uint8>> strip;
            for (int i = 0; i < 6; ++i)
                strip.push_back(DrawPose(data, name, i / 5.0f * animation.length));
            std::string file = stem + "_" + name + ".png";
            std::replace(file.begin(), file.end(), ' ', '_');
            Save({strip}, std::string(folder) + "/" + file);
        }
    }
}

} // namespace
