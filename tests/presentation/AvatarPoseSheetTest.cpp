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

#include <fstream>

#include <nlohmann/json.hpp>

#include "core/Constants.h"
#include "core/Enumerations.h"
#include "engine/OffscreenFrame.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonPose.h"
#include "engine/core/AssetFolder.h"
#include "engine/render/Assets.h"
#include "engine/render/Material.h"

namespace {

struct Avatar {
    const char* gender; // as the art's parts list names it
    const char* file;
    const Constants::AnimationTable* plain;
    const Constants::AnimationTable* medal;
};

const Avatar avatars[] = {
    {"boy", "avatars/boy.json", &Constants::boycharacterAnimations,
     &Constants::boycharacterAnimationswithMedal},
    {"girl", "avatars/girl.json", &Constants::girlcharacterAnimations,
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
            for (const std::string& name : *table)
                EXPECT_TRUE(data->FindAnimation(name)) << name;
        EXPECT_TRUE(data->FindAnimation("idle"));
        // The costume is the torso picture, drawn with the avatar's material.
        const int torso = data->SlotIndex("torso");
        ASSERT_GE(torso, 0);
        EXPECT_TRUE(data->slots[torso].material);
    }
}

// The skeleton is built from the art's parts list: a bone per part at its
// offset, each slot with the part's picture and pivot, in the art's drawing
// order (the far arm's front copies aside). When the art moves a part, the
// avatar files must follow it.
TEST(AvatarData, SkeletonsFollowTheArtsPartsList) {
    std::ifstream in(AssetFolder::Path("art/avatars/parts.json"));
    const auto parts = nlohmann::json::parse(in);
    for (const Avatar& avatar : avatars) {
        SCOPED_TRACE(avatar.file);
        const auto data = SkeletonData::Load(avatar.file);
        const auto& art = parts["genders"][avatar.gender];
        auto expectBone = [&](const std::string& name, const nlohmann::json& part) {
            const int bone = data->BoneIndex(name);
            ASSERT_GE(bone, 0) << name;
            const SkeletonData::Bone& b = data->bones[bone];
            EXPECT_EQ(data->bones[b.parent].name, part["parent"].get<std::string>()) << name;
            EXPECT_NEAR(b.x, part["offset"][0].get<float>() / 100, 1e-4f) << name;
            EXPECT_NEAR(b.y, part["offset"][1].get<float>() / 100, 1e-4f) << name;
        };
        for (const auto& [name, bone] : art["bones"].items())
            expectBone(name, bone);
        std::vector<std::string> drawn;
        for (const auto& slot : data->slots)
            if (!slot.name.ends_with("Front")) drawn.push_back(slot.name);
        EXPECT_EQ(drawn, parts["drawOrder"].get<std::vector<std::string>>());
        for (const auto& [name, part] : art["parts"].items()) {
            if (part["bone"] == name) expectBone(name, part);
            const int slot = data->SlotIndex(name);
            ASSERT_GE(slot, 0) << name;
            const SkeletonData::Slot& s = data->slots[slot];
            EXPECT_EQ(data->bones[s.bone].name, part["bone"].get<std::string>()) << name;
            EXPECT_EQ(s.picture, part["picture"].get<std::string>()) << name;
            const auto& pivot = part.contains("pivotOnBone") ? part["pivotOnBone"] : part["pivot"];
            EXPECT_NEAR(s.pivot.x, pivot[0].get<float>(), 1e-3f) << name;
            EXPECT_NEAR(s.pivot.y, pivot[1].get<float>(), 1e-3f) << name;
        }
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
            pose.Compute(*data, animation, animation->length / 2);
            EXPECT_EQ(pose.SlotVisible(medal), medalOnly) << "half way";
            for (float time : {0.0f, animation->length}) {
                pose.Compute(*data, animation, time);
                EXPECT_EQ(pose.SlotVisible(medal), medalOnly) << "at " << time;
                for (int slot = 0; slot < int(data->slots.size()); ++slot) {
                    if (slot == medal) continue;
                    EXPECT_EQ(pose.SlotVisible(slot), rest.SlotVisible(slot))
                        << data->slots[slot].name << " at " << time;
                }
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
// animations and a row of its with-medal ones in a blue belt, table order,
// each 40% in) and
// one strip per animation (six moments from start to end), and
// <avatar>_costumes.png, every costume at rest.
class AvatarPoseSheet : public ::testing::Test {
  protected:
    static constexpr int cellWidth = 260, cellHeight = 340;

    // One pose on a light background, 54 pixels a unit, the ground near the bottom.
    static std::vector<Uint8> DrawPose(const std::shared_ptr<const SkeletonData>& data,
                                       const std::string& animation, float time,
                                       std::shared_ptr<Material> costume = nullptr) {
        OffscreenFrame frame(cellWidth, cellHeight);
        World world;
        GameObject* eye = world.CreateObject("camera");
        eye->transform.localPosition = {0, 2.8f, -10};
        auto* camera = eye->AddComponent<Camera>();
        camera->orthographicSize = cellHeight / 2 / 54.0f;
        camera->backgroundColor = Color::Hex(0xdff3fb);
        auto* avatar = world.CreateObject("avatar")->AddComponent<SkeletonAnimation>();
        avatar->skeletonData = data;
        avatar->material = std::move(costume);
        avatar->SetAnimationName(animation);
        world.Frame(time);
        ::DrawFrame(world, frame.Draw());
        return frame.Pixels();
    }

    // Lays cells out in rows and writes them as one PNG.
    static void Save(const std::vector<std::vector<std::vector<Uint8>>>& rows,
                     const std::string& path) {
        const int columns = static_cast<int>(rows[0].size());
        SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(
            0, columns * cellWidth, int(rows.size()) * cellHeight, 32, SDL_PIXELFORMAT_RGBA32);
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c) {
                SDL_Surface* cell = SDL_CreateRGBSurfaceWithFormatFrom(
                    const_cast<Uint8*>(rows[r][c].data()), cellWidth, cellHeight, 32, cellWidth * 4,
                    SDL_PIXELFORMAT_RGBA32);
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
        // The medal row wears a belt through the avatar's material.
        const auto blueBelt = std::make_shared<Material>(
            Assets::LoadTexture("art/avatars/" + std::string(avatar.gender) + "/torso_blue.svg"));
        for (const auto* table : {avatar.plain, avatar.medal}) {
            poses.emplace_back();
            for (const std::string& name : *table)
                poses.back().push_back(DrawPose(data, name,
                                                0.4f * data->FindAnimation(name)->length,
                                                table == avatar.medal ? blueBelt : nullptr));
        }
        Save(poses, std::string(folder) + "/" + stem + "_poses.png");
        // Every costume at rest, from the first one (no belt yet) to the last belt.
        std::vector<std::vector<Uint8>> costumes;
        for (const char* costume :
             {"default", "white", "yellow", "orange", "green", "blue", "brown", "black", "blackg"})
            costumes.push_back(DrawPose(
                data, avatar.plain->at(static_cast<int>(CharacterAnimationPosition::Idle)), 0,
                std::make_shared<Material>(Assets::LoadTexture(
                    "art/avatars/" + std::string(avatar.gender) + "/torso_" + costume + ".svg"))));
        Save({costumes}, std::string(folder) + "/" + stem + "_costumes.png");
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
