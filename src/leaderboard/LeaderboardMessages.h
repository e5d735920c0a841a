#pragma once
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// The records the leaderboard service's JSON replies are read into. Each
// field is read from the member of the same name; a member that is missing
// keeps the field's default, one of another JSON type makes the reply
// unreadable (the reader throws nlohmann::json::exception).

struct LoginClass {
    std::string userId;
    std::string deviceId;
};

struct UpdateClass {
    std::string levelId;
    std::string userId;
    std::string level;
    std::string score;
};

struct UserData {
    std::string userId;
    std::string level;
    std::string score;
};

struct LeaderboardClass {
    std::vector<UserData> levelData;
};

// The shape every reply shares; `data` must be there, as an object.
template <class Data> struct ReplyMessage {
    bool status = false;
    std::string message;
    Data data;
};
using LoginMessage = ReplyMessage<LoginClass>;
using UpdateMessage = ReplyMessage<UpdateClass>;
using LeaderboardMessage = ReplyMessage<LeaderboardClass>;

namespace LeaderboardJson {
template <class T> void Optional(const nlohmann::json& j, const char* name, T& field) {
    if (j.contains(name)) j.at(name).get_to(field);
}
// Records are read from JSON objects only.
inline void RequireObject(const nlohmann::json& j, const char* what) {
    if (!j.is_object())
        throw nlohmann::json::type_error::create(302, std::string(what) + " is not an object", &j);
}
} // namespace LeaderboardJson

inline void from_json(const nlohmann::json& j, LoginClass& d) {
    LeaderboardJson::Optional(j, "userId", d.userId);
    LeaderboardJson::Optional(j, "deviceId", d.deviceId);
}

inline void from_json(const nlohmann::json& j, UpdateClass& d) {
    LeaderboardJson::Optional(j, "levelId", d.levelId);
    LeaderboardJson::Optional(j, "userId", d.userId);
    LeaderboardJson::Optional(j, "level", d.level);
    LeaderboardJson::Optional(j, "score", d.score);
}

inline void from_json(const nlohmann::json& j, UserData& d) {
    LeaderboardJson::RequireObject(j, "a row");
    LeaderboardJson::Optional(j, "userId", d.userId);
    LeaderboardJson::Optional(j, "level", d.level);
    LeaderboardJson::Optional(j, "score", d.score);
}

inline void from_json(const nlohmann::json& j, LeaderboardClass& d) {
    LeaderboardJson::Optional(j, "levelData", d.levelData);
}

template <class Data> void from_json(const nlohmann::json& j, ReplyMessage<Data>& m) {
    LeaderboardJson::Optional(j, "status", m.status);
    LeaderboardJson::Optional(j, "message", m.message);
    LeaderboardJson::RequireObject(j.at("data"), "data");
    j.at("data").get_to(m.data);
}
