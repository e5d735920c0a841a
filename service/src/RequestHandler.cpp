/*
 * Turns one parsed HTTP request into one answer. Handle cuts the query off the target, Route picks
 * the metrics, the health check or a call, and Call checks the body's size, media type and form
 * encoding before the method for that call reads its fields. A failed check returns its refusal at
 * once, so the order of the checks decides which message a client sees. The call methods share the
 * storage, and exceptions they let out become a 500 in Route.
 */
#include "RequestHandler.h"

#include "Fields.h"
#include "Log.h"
#include "Secret.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <optional>

using nlohmann::json;

namespace {

// dump() throws on strings that are not UTF-8, so text from a client must be checked before it is
// put in `data`.
HttpResponse Reply(int status, bool ok, std::string_view message, json data) {
    const json body = {{"status", ok}, {"message", message}, {"data", std::move(data)}};
    return {status, "application/json", body.dump(), {}};
}

HttpResponse Refuse(int status, std::string_view message) {
    return Reply(status, false, message, json::object());
}

HttpResponse Missing(std::string_view name) {
    return Refuse(400, "missing " + std::string(name));
}

// True for the form media type, whatever its case and parameters ("; charset=UTF-8").
bool IsFormType(std::string_view contentType) {
    // Without a ';' find gives npos, and substr then keeps the whole value.
    std::string_view type = contentType.substr(0, contentType.find(';'));
    while (!type.empty() && (type.back() == ' ' || type.back() == '\t'))
        type.remove_suffix(1);
    constexpr std::string_view kForm = "application/x-www-form-urlencoded";
    // Equal sizes are what make indexing kForm with i valid below.
    if (type.size() != kForm.size()) return false;
    for (std::size_t i = 0; i < type.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(type[i])) != kForm[i]) return false;
    return true;
}

bool IsCall(std::string_view path) {
    return path == "/user/login" || path == "/user/update-level" || path == "/user/leaderboard";
}

HttpResponse TooMany(int seconds) {
    HttpResponse answer = Refuse(429, "too many requests; try again later");
    answer.headers.emplace_back("Retry-After", std::to_string(seconds));
    return answer;
}

} // namespace

// The limiters read this->rules because the parameter of the same name has been moved from by
// then. The member must stay declared before them, since members are built in the order of
// declaration.
RequestHandler::RequestHandler(Storage& storage, CallRules rules)
    : storage(storage), rules(std::move(rules)), logins(this->rules.loginsPerMinute),
      updates(this->rules.updatesPerMinute) {}

HttpResponse RequestHandler::Handle(const HttpRequest& request) {
    const std::string_view target = request.target;
    // "/healthz?x=1" is routed as "/healthz".
    const std::string_view path = target.substr(0, target.find('?'));
    HttpResponse answer = Route(request, path);
    // Browsers let a page's script read an answer only when the service names its origin.
    if (!rules.allowedOrigins.empty() && IsCall(path)) {
        // Sent even when the origin is not allowed: a cache that kept such an answer could
        // otherwise hand it, without the header below, to a page that is allowed.
        answer.headers.emplace_back("Vary", "Origin");
        if (AllowsOrigin(request.origin))
            answer.headers.emplace_back("Access-Control-Allow-Origin", request.origin);
    }
    return answer;
}

HttpResponse RequestHandler::Route(const HttpRequest& request, std::string_view path) {
    // An asker without the right to the metrics falls through and gets the same 404 as for an
    // unknown path.
    if (path == "/metrics" && request.metricsAllowed) {
        if (request.method != "GET") return {405, "text/plain", "GET only\n", {}};
        return {200,
                "text/plain; version=0.0.4; charset=utf-8",
                metrics.Text(connections ? connections->Open() : 0, storage.WalBytes()),
                {}};
    }
    // Must come before the health check and the calls, which an address for metrics alone does not
    // serve.
    if (request.metricsOnly) return {404, "text/plain", "only /metrics here\n", {}};

    if (path == "/healthz") {
        if (request.method != "GET") return {405, "text/plain", "GET only\n", {}};
        if (!storage.Ping()) return {503, "text/plain", "database unavailable\n", {}};
        return {200, "text/plain", "ok\n", {}};
    }
    if (!IsCall(path)) return Refuse(404, "no such call");
    // Answered before the rate limiters, so a browser's preflight does not use up its client's
    // calls. OPTIONS without a preflight method gets the 405 below.
    if (request.method == "OPTIONS" && !request.preflightMethod.empty()) return Preflight(request);
    if (request.method != "POST") return Refuse(405, "calls are form posts");

    // Logins and updates have limiters of their own, and the leaderboard has none. The limiter is
    // asked before the body is looked at, so malformed calls go through it too. A positive result
    // is the number of seconds sent in Retry-After.
    const int wait = path == "/user/login"          ? logins.Take(request.client)
                     : path == "/user/update-level" ? updates.Take(request.client)
                                                    : 0;
    if (wait > 0) return TooMany(wait);
    try {
        return Call(request, path);
    } catch (const std::exception& e) {
        // The cause goes to the log alone; the client gets a general message.
        metrics.CountDatabaseError();
        LogLine(std::string("storage error: ") + e.what());
        return Refuse(500, "storage unavailable");
    }
}

HttpResponse RequestHandler::Call(const HttpRequest& request, std::string_view path) {
    // A body of exactly 4096 bytes passes. Session's parser has the same limit, but this one also
    // holds for other callers of Handle.
    if (request.body.size() > kMaxBodyBytes) return Refuse(413, "the body is over 4096 bytes");
    if (!IsFormType(request.contentType))
        return Refuse(415, "the body must be a form (application/x-www-form-urlencoded)");
    const std::optional<Form> form = Form::Decode(request.body);
    if (!form) return Refuse(400, "malformed form");
    if (path == "/user/login") return Login(*form);
    if (path == "/user/update-level") return UpdateLevel(*form);
    // Route lets through only the paths IsCall knows, so what is left is the leaderboard. A new
    // call needs a branch here as well as its path in IsCall, or it would be answered as a
    // ranking.
    return Leaderboard(*form);
}

// A browser asks before a call it may not make unasked; only POST with a Content-Type is ever
// needed, for a page at an allowed origin.
HttpResponse RequestHandler::Preflight(const HttpRequest& request) {
    // The Access-Control-Allow-Origin header is not set here: Handle adds it to this answer as to
    // those of the calls.
    if (!AllowsOrigin(request.origin) || request.preflightMethod != "POST")
        return Refuse(403, "this origin may not call the service");
    // The empty content type makes Session leave that header out, as a 204 has no body. The
    // browser may reuse the permission for 86400 seconds, one day.
    return {204,
            "",
            "",
            {{"Access-Control-Allow-Methods", "POST"},
             {"Access-Control-Allow-Headers", "Content-Type"},
             {"Access-Control-Max-Age", "86400"}}};
}

// Origins are compared as whole strings, so scheme, port and case must match the configured entry.
bool RequestHandler::AllowsOrigin(std::string_view origin) const {
    return std::find(rules.allowedOrigins.begin(), rules.allowedOrigins.end(), origin) !=
           rules.allowedOrigins.end();
}

HttpResponse RequestHandler::Login(const Form& form) {
    const std::string* deviceId = form.Find("deviceId");
    if (!deviceId) return Missing("deviceId");
    // Checked before the storage is asked, and before the text is echoed in the reply.
    if (!IsValidDeviceId(*deviceId))
        return Refuse(400, "deviceId must be 1 to 128 characters of text without control "
                           "characters");
    const Player player = storage.Login(*deviceId);
    return Reply(200, true, "logged in", {{"userId", player.userId}, {"deviceId", *deviceId}});
}

// Missing fields are reported before malformed ones: a form with a bad userId and no score gets
// "missing score".
HttpResponse RequestHandler::UpdateLevel(const Form& form) {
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
    // The level serves as an index here, so this must stay after the check of ParseLevel's result.
    // A score equal to the floor is accepted.
    if (*score < rules.scoreFloors[static_cast<std::size_t>(*level)])
        return Refuse(400, "score is lower than this level can be played");

    const std::optional<StoredEntry> entry = storage.UpdateLevel(*userId, *level, *score);
    if (!entry) return Refuse(403, "unknown userId");
    // Told only after the storage has taken the score; a ranking rebuilt before that would lack
    // it.
    rankings.Changed(*level);
    return Reply(200, true, "score stored",
                 {{"levelId", std::to_string(entry->levelId)},
                  {"userId", *userId},
                  {"level", std::to_string(entry->level)},
                  {"score", FormatScore(entry->score)}});
}

HttpResponse RequestHandler::Leaderboard(const Form& form) {
    const std::string* levelText = form.Find("level");
    if (!levelText) return Missing("level");
    const std::optional<int> level = ParseLevel(*levelText);
    if (!level) return Refuse(400, "level must be a whole number from 0 to 7");
    // RankingBody is handed over as a function, so the storage is read only if Get calls it.
    const auto body = rankings.Get(*level, [this](int l) { return RankingBody(l); });
    return {200, "application/json", *body, {}};
}

// The ranking's rows hold only digits, signs and points, so its JSON is written directly
// rather than built as a tree.
std::string RequestHandler::RankingBody(int level) {
    // The part between player and score is the same in all rows, so it is built once. For level 3,
    // the row of player 12 starts {"userId":"12","level":"3","score":" and the formatted score
    // follows.
    const std::string rowLevel = R"(","level":")" + std::to_string(level) + R"(","score":")";
    std::string body = R"({"data":{"levelData":[)";
    // Empty for the first row, so that commas stand only between rows; with no rows, levelData is
    // an empty array.
    const char* separator = "";
    // The userId shown in a row is the player's number, not the secret id that UpdateLevel
    // accepts, since that would let readers post scores for others.
    for (const RankRow& row : storage.Leaderboard(level, kLeaderboardRows)) {
        body.append(separator).append(R"({"userId":")").append(std::to_string(row.player));
        body.append(rowLevel).append(FormatScore(row.score)).append(R"("})");
        separator = ",";
    }
    // The keys stand in the alphabetical order in which Reply's json object writes them, so both
    // kinds of answer look alike.
    body.append(R"(]},"message":"leaderboard","status":true})");
    return body;
}

HttpResponse RequestHandler::Refusal(int status, const std::string& message) {
    return Refuse(status, message);
}
