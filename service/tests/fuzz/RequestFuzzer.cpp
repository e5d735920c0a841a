// libFuzzer program over the service's request reading and handling. Each input is used twice:
// as the bytes of an HTTP request, read by the same parser and limits as the server's and then
// answered, and, after its first byte has chosen one of the three calls, as that call's form
// body. Answers are checked as the game relies on them; a broken rule aborts, which the fuzzer
// reports like a crash.
#include "RequestHandler.h"
#include "SqliteStorage.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace http = boost::beast::http;
using nlohmann::json;

namespace {

// A fresh in-memory store now and then, so that memory stays bounded over a long run.
constexpr int kRunsPerStore = 20000;

void Require(bool condition, const char* rule, const HttpResponse& answer) {
    if (condition) return;
    std::fprintf(stderr, "broken rule: %s\nanswer %d: %s\n", rule, answer.status,
                 answer.body.c_str());
    std::abort();
}

void Check(const std::string& path, const HttpResponse& answer) {
    if (path.rfind("/healthz", 0) == 0 && answer.contentType == "text/plain") return;
    const json reply = json::parse(answer.body, nullptr, false);
    Require(reply.is_object() && reply.contains("status") && reply["status"].is_boolean() &&
                reply.contains("message") && reply["message"].is_string() &&
                reply.contains("data") && reply["data"].is_object(),
            "the answer is a JSON object with status, message and data", answer);
    Require(reply["status"] == (answer.status == 200), "status is true exactly on 200", answer);
    if (answer.status != 200) return;

    const json& data = reply["data"];
    if (path.rfind("/user/leaderboard", 0) == 0) {
        const json& rows = data["levelData"];
        Require(rows.is_array() && rows.size() <= RequestHandler::kLeaderboardRows,
                "at most 100 rows", answer);
        double last = -1e300;
        for (const json& row : rows) {
            const double score = std::stod(row["score"].get<std::string>());
            Require(score >= last, "rows are lowest first", answer);
            last = score;
        }
    }
}

// A player whose secret the fuzzer cannot guess: "@@" in a form stands for it, so that scores
// are really stored and ranked.
struct Store {
    SqliteStorage storage{":memory:", 1, 1 << 20};
    std::string secret = storage.Login("fuzzing device").userId;
};

HttpResponse Answer(RequestHandler& handler, const HttpRequest& request) {
    HttpResponse answer = handler.Handle(request);
    Check(request.target, answer);
    // Logging in again gives the same user id.
    if (answer.status == 200 && request.target.rfind("/user/login", 0) == 0) {
        const HttpResponse again = handler.Handle(request);
        Check(request.target, again);
        Require(json::parse(again.body)["data"]["userId"] ==
                    json::parse(answer.body)["data"]["userId"],
                "a device keeps its user id", again);
    }
    return answer;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::unique_ptr<Store> store;
    static int runs = 0;
    if (!store || ++runs % kRunsPerStore == 0) store = std::make_unique<Store>();
    RequestHandler handler(store->storage);
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // The bytes as a request on the wire.
    http::request_parser<http::string_body> parser;
    parser.header_limit(8192);
    parser.body_limit(RequestHandler::kMaxBodyBytes);
    boost::beast::error_code error;
    boost::asio::const_buffer rest(bytes.data(), bytes.size());
    while (rest.size() > 0 && !parser.is_done()) {
        rest += parser.put(rest, error);
        if (error) break;
    }
    if (parser.is_done()) {
        const auto& request = parser.get();
        Answer(handler, {std::string(request.method_string()), std::string(request.target()),
                         std::string(request[http::field::content_type]), request.body()});
    }

    // The bytes as the form of one of the three calls.
    if (size > 0) {
        static const char* const kPaths[] = {"/user/login", "/user/update-level",
                                             "/user/leaderboard"};
        std::string body = bytes.substr(1);
        for (std::size_t at = body.find("@@"); at != std::string::npos; at = body.find("@@", at))
            body.replace(at, 2, store->secret);
        Answer(handler, {"POST", kPaths[data[0] % 3], "application/x-www-form-urlencoded", body});
    }
    return 0;
}
