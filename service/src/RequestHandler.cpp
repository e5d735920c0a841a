#include "RequestHandler.h"

#include "Fields.h"
#include "Form.h"
#include "Log.h"
#include "Secret.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <optional>
#include <string_view>

using nlohmann::json;

namespace {

HttpResponse Reply(int status, bool ok, std::string_view message, json data) {
    const json body = {{"status", ok}, {"message", message}, {"data", std::move(data)}};
    return {status, "application/json", body.dump()};
}

HttpResponse Refuse(int status, std::string_view message) {
    return Reply(status, false, message, json::object());
}

// True for the form media type, whatever its case and parameters ("; charset=UTF-8").
bool IsFormType(std::string_view contentType) {
    std::string_view type = contentType.substr(0, contentType.find(';'));
    while (!type.empty() && (type.back() == ' ' || type.back() == '\t'))
        type.remove_suffix(1);
    constexpr std::string_view kForm = "application/x-www-form-urlencoded";
    if (type.size() != kForm.size()) return false;
    for (std::size_t i = 0; i < type.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(type[i])) != kForm[i]) return false;
    return true;
}

// One of the three calls: checks the fields of its form and answers.
using Call = HttpResponse (*)(Storage&, const Form&);

HttpResponse Missing(std::string_view name) {
    return Refuse(400, "missing " + std::string(name));
}

HttpResponse Login(Storage& storage, const Form& form) {
    const std::string* deviceId = form.Find("deviceId");
    if (!deviceId) return Missing("deviceId");
    if (!IsValidDeviceId(*deviceId))
        return Refuse(400, "deviceId must be 1 to 128 characters of text without control "
                           "characters");
    const Player player = storage.Login(*deviceId);
    return Reply(200, true, "logged in", {{"userId", player.userId}, {"deviceId", *deviceId}});
}

HttpResponse UpdateLevel(Storage& storage, const Form& form) {
    const std::string* userId = form.Find("userId");
    if (!userId) return Missing("userId");
    const std::string* levelText = form.Find("level");
    if (!levelText) return Missing("level");
    const std::string* scoreText = form.Find("score");
    if (!scoreText) return Missing("score");
    if (!IsWellFormedSecret(*userId)) return Refuse(400, "malformed userId");
    const std::optional<int> level = ParseLevel(*levelText);
    if (!level) return Refuse(400, "level must be a whole number from 0 to 7");
    const std::optional<double> score = ParseScore(*scoreText);
    if (!score) return Refuse(400, "score must be a number from -10000000 to 10000000");

    const std::optional<StoredEntry> entry = storage.UpdateLevel(*userId, *level, *score);
    if (!entry) return Refuse(403, "unknown userId");
    return Reply(200, true, "score stored",
                 {{"levelId", std::to_string(entry->levelId)},
                  {"userId", *userId},
                  {"level", std::to_string(entry->level)},
                  {"score", FormatScore(entry->score)}});
}

HttpResponse Leaderboard(Storage& storage, const Form& form) {
    const std::string* levelText = form.Find("level");
    if (!levelText) return Missing("level");
    const std::optional<int> level = ParseLevel(*levelText);
    if (!level) return Refuse(400, "level must be a whole number from 0 to 7");

    // The ranking is the call made most often, and its rows hold only digits, signs and
    // points, so its JSON is written directly rather than built as a tree.
    const std::string rowLevel = R"(","level":")" + std::to_string(*level) + R"(","score":")";
    std::string body = R"({"data":{"levelData":[)";
    const char* separator = "";
    for (const RankRow& row : storage.Leaderboard(*level, RequestHandler::kLeaderboardRows)) {
        body.append(separator).append(R"({"userId":")").append(std::to_string(row.player));
        body.append(rowLevel).append(FormatScore(row.score)).append(R"("})");
        separator = ",";
    }
    body.append(R"(]},"message":"leaderboard","status":true})");
    return {200, "application/json", std::move(body)};
}

std::optional<Call> FindCall(std::string_view path) {
    if (path == "/user/login") return Login;
    if (path == "/user/update-level") return UpdateLevel;
    if (path == "/user/leaderboard") return Leaderboard;
    return std::nullopt;
}

} // namespace

HttpResponse RequestHandler::Handle(const HttpRequest& request) {
    const std::string_view target = request.target;
    const std::string_view path = target.substr(0, target.find('?'));

    if (path == "/healthz") {
        if (request.method != "GET") return {405, "text/plain", "GET only\n"};
        if (!storage.Ping()) return {503, "text/plain", "database unavailable\n"};
        return {200, "text/plain", "ok\n"};
    }

    const std::optional<Call> call = FindCall(path);
    if (!call) return Refuse(404, "no such call");
    if (request.method != "POST") return Refuse(405, "calls are form posts");
    if (request.body.size() > kMaxBodyBytes) return Refuse(413, "the body is over 4096 bytes");
    if (!IsFormType(request.contentType))
        return Refuse(415, "the body must be a form (application/x-www-form-urlencoded)");
    const std::optional<Form> form = Form::Decode(request.body);
    if (!form) return Refuse(400, "malformed form");

    try {
        return (*call)(storage, *form);
    } catch (const std::exception& e) {
        LogLine(std::string("storage error: ") + e.what());
        return Refuse(500, "storage unavailable");
    }
}

HttpResponse RequestHandler::Refusal(int status, const std::string& message) {
    return Refuse(status, message);
}
