#pragma once
#include "CallRules.h"
#include "ConnectionLimit.h"
#include "Form.h"
#include "Metrics.h"
#include "RateLimiter.h"
#include "ReadyRankings.h"
#include "Storage.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the handler needs of an HTTP request.
struct HttpRequest {
    std::string method;
    std::string target;
    std::string contentType; // the Content-Type header, empty when absent
    std::string body;
    std::string client{};          // the client's key for rate limits (ClientKey)
    std::string origin{};          // the Origin header of a browser's request
    std::string preflightMethod{}; // Access-Control-Request-Method, in a browser's preflight
    bool metricsAllowed = false;   // the asker may read /metrics
    bool metricsOnly = false;      // the address asked serves /metrics alone
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "application/json"; // none when empty
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers{}; // further headers
};

// Answers the game's three form posts, the health check and the metrics. Every answer to a call
// is a JSON object with "status", "message" and "data"; a refused call has "status" false, a
// short "message", an empty "data" and changes nothing. Safe to use from several threads at
// once.
class RequestHandler {
  public:
    // Larger bodies are refused; the game's forms are a few dozen bytes.
    static constexpr std::size_t kMaxBodyBytes = 4096;
    // Rows in a ranking.
    static constexpr int kLeaderboardRows = 100;

    explicit RequestHandler(Storage& storage, CallRules rules = {});

    HttpResponse Handle(const HttpRequest& request);

    // The answer to a refused call, for refusals made before a request reaches Handle.
    static HttpResponse Refusal(int status, const std::string& message);

    Metrics& Counters() { return metrics; }
    // The caps whose open connections /metrics reports.
    void ReportConnections(const ConnectionLimit& limit) { connections = &limit; }

  private:
    HttpResponse Route(const HttpRequest& request, std::string_view path);
    HttpResponse Call(const HttpRequest& request, std::string_view path);
    HttpResponse Preflight(const HttpRequest& request);
    HttpResponse Login(const Form& form);
    HttpResponse UpdateLevel(const Form& form);
    HttpResponse Leaderboard(const Form& form);
    std::string RankingBody(int level);
    bool AllowsOrigin(std::string_view origin) const;

    Storage& storage;
    const CallRules rules;
    RateLimiter logins;
    RateLimiter updates;
    ReadyRankings rankings;
    Metrics metrics;
    const ConnectionLimit* connections = nullptr;
};
