#include "leaderboard/APIManager.h"

#include <cstdlib>
#include <utility>

#include "core/ScoreManager.h"
#include "core/UIDataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/DeviceIdentifier.h"
#include "engine/store/Store.h"
#include "parent/ChildProfiles.h"

namespace {
// The key of this game's device identifier: the same machine gives other
// programs other identifiers.
const char* const applicationKey = "lettertrain leaderboard device 2f9c41d7";
// Where a machine without an id of its own keeps the random one made for it.
const char* const deviceIdKey = "DeviceId";
const char* const defaultAddress = "http://127.0.0.1:8087/";
} // namespace

// The "off" test comes after the fallback, so the command line and the environment can both switch
// the client off. An environment variable that is set but empty counts as not set.
std::string APIManager::LeaderboardAddress(const std::string& commandLine) {
    std::string address = commandLine;
    if (address.empty()) {
        const char* fromEnvironment = std::getenv("LETTERTRAIN_LEADERBOARD_URL");
        address = fromEnvironment && *fromEnvironment ? fromEnvironment : defaultAddress;
    }
    if (address == "off") return "";
    if (!address.ends_with('/')) address += '/';
    return address;
}

std::string APIManager::DeviceId() {
    // Each child of the device is a player of their own: the first keeps
    // the device's identifier (and so the ranking it had), the others add
    // their place to it.
    const std::string device =
        DeviceIdentifier::ForApplication(applicationKey, Store::Shared(), deviceIdKey);
    const int child = ChildProfiles::Active(Store::Shared());
    return child == 1 ? device : device + "-" + std::to_string(child);
}

// The first instance prefixes its paths here, so a second run on the same object would prefix them
// twice. A duplicate returns before that and leaves `instance` alone, and its OnDestroy does not
// clear the pointer because it belongs to the other object.
void APIManager::Awake() {
    if (instance && instance != this) {
        world().Destroy(gameObject);
        return;
    }
    instance = this;
    world().DontDestroyOnLoad(gameObject);
    loginURL = serverURL + loginURL;
    leaderboardURL = serverURL + leaderboardURL;
    updateURL = serverURL + updateURL;
}

template <class Message>
void APIManager::Send(const std::string& url, const FormFields& fields,
                      std::function<void(const Message&)> callback, const Failure& onFailure) {
    // With the client off, onFailure runs before Send returns, so a caller must have its own state
    // ready before it makes the request.
    if (serverURL.empty()) {
        if (onFailure) onFailure();
        return;
    }
    // The reply arrives after this call has returned, so the lambda keeps its own copies of the
    // address and of onFailure, which came in as references.
    auto onReply = [url, callback = std::move(callback), onFailure](const std::string& body) {
        Message message;
        // Both the parsing and the reading into the record can throw. The callback is called
        // outside the try, so a JSON exception of its own is not taken for an unreadable reply.
        try {
            nlohmann::json::parse(body).get_to(message);
        } catch (const nlohmann::json::exception& e) {
            Log::Info("Unreadable reply from " + url + ": " + e.what());
            if (onFailure) onFailure();
            return;
        }
        if (callback) callback(message);
    };
    HttpClient::PostForm(url, fields, std::move(onReply), onFailure);
}

void APIManager::Login(std::function<void(const LoginMessage&)> callback,
                       const std::string& deviceId) {
    // A reply without a user id is no login: nothing of it may replace the
    // id stored from an earlier one.
    auto checked = [callback = std::move(callback), url = loginURL](const LoginMessage& reply) {
        if (reply.data.userId.empty()) {
            Log::Info("Reply from " + url + " without a user id");
            return;
        }
        if (callback) callback(reply);
    };
    Send<LoginMessage>(loginURL, {{deviceIdString, deviceId}}, std::move(checked), {});
}

void APIManager::UpdateScore(std::function<void(const UpdateMessage&)> callback, int levelValue,
                             float scoreValue) {
    const std::string userId = Store::Shared().GetString(UIDataManager::userId, "");
    if (userId.empty()) return;
    Send<UpdateMessage>(updateURL,
                        {{userIDString, userId},
                         {levelString, std::to_string(levelValue)},
                         {scoreString, ScoreManager::FormatScore(scoreValue)}},
                        std::move(callback), {});
}

// Needs no stored user id, unlike UpdateScore, so a ranking can be fetched before any login.
void APIManager::GetLeaderboard(std::function<void(const LeaderboardMessage&)> callback,
                                int levelValue, const Failure& onFailure) {
    Send<LeaderboardMessage>(leaderboardURL, {{levelString, std::to_string(levelValue)}},
                             std::move(callback), onFailure);
}
