#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/http/HttpClient.h"
#include "leaderboard/LeaderboardMessages.h"

// The leaderboard service's client: logs the device in, sends the score of
// each finished level and fetches the ranking of a level kind, each as a
// form post that returns at once. Its reply, read into its record, reaches
// the callback on the main thread between frames. A request that fails (no
// connection, an error status, a time-out, a reply that is not the expected
// JSON) calls no callback; a caller that waits for the reply may pass
// `onFailure` to hear that it ended.
//
// The first one created lives for the whole run; a later one (the menu
// scene is built again) destroys its own object at once.
class APIManager : public Component {
  public:
    static inline APIManager* instance = nullptr;

    // Base address of the service, ending with "/"; empty: the client is off
    // and sends nothing. The scene sets it from LeaderboardAddress.
    std::string serverURL;

    const std::string userIDString = "userId";
    const std::string levelString = "level";
    const std::string scoreString = "score";
    const std::string deviceIdString = "deviceId";

    // The paths; on Awake each becomes the base address followed by it.
    std::string loginURL = "user/login";
    std::string leaderboardURL = "user/leaderboard";
    std::string updateURL = "user/update-level";

    using Failure = std::function<void()>;

    void Login(std::function<void(const LoginMessage&)> callback, const std::string& deviceId);
    // Sends nothing (and never calls back) while no user id is stored.
    void UpdateScore(std::function<void(const UpdateMessage&)> callback, int levelValue,
                     float scoreValue);
    void GetLeaderboard(std::function<void(const LeaderboardMessage&)> callback, int levelValue,
                        const Failure& onFailure = {});

    // The base address as the run asks for it: --leaderboard, else
    // $LETTERTRAIN_LEADERBOARD_URL, else the local service at
    // http://127.0.0.1:8087/. "off" gives an empty address; a "/" is added
    // when the address does not end with one.
    static std::string LeaderboardAddress(const std::string& commandLine);
    // This device's identifier for the service (never the machine's own id).
    static std::string DeviceId();

  protected:
    void Awake() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

  private:
    // Posts `fields` to `url` and reads the reply as a Message for `callback`.
    template <class Message>
    void Send(const std::string& url, const FormFields& fields,
              std::function<void(const Message&)> callback, const Failure& onFailure);
};
