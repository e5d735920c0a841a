#pragma once
#include "Storage.h"

#include <cstddef>
#include <string>

// What the handler needs of an HTTP request.
struct HttpRequest {
    std::string method;
    std::string target;
    std::string contentType; // the Content-Type header, empty when absent
    std::string body;
};

struct HttpResponse {
    int status = 200;
    std::string contentType = "application/json";
    std::string body;
};

// Answers the game's three form posts and the health check. Every answer to a call is a JSON
// object with "status", "message" and "data"; a refused call has "status" false, a short
// "message", an empty "data" and changes nothing. Safe to use from several threads at once.
class RequestHandler {
  public:
    // Larger bodies are refused; the game's forms are a few dozen bytes.
    static constexpr std::size_t kMaxBodyBytes = 4096;
    // Rows in a ranking.
    static constexpr int kLeaderboardRows = 100;

    explicit RequestHandler(Storage& storage) : storage(storage) {}

    HttpResponse Handle(const HttpRequest& request);

    // The answer to a refused call, for refusals made before a request reaches Handle.
    static HttpResponse Refusal(int status, const std::string& message);

  private:
    Storage& storage;
};
