/*
 * Sends form posts through libcurl's multi interface without blocking. PostForm builds a Request,
 * ties a new easy handle to it and adds that handle to the one shared multi handle. Poll then
 * drives the transfers, during which KeepBody collects the reply, and runs the handlers of those
 * that ended. The map in State owns each Request under its easy handle until the exchange ends or
 * Reset drops it. Nothing here takes a lock, so the calls belong on one thread.
 */
#include "engine/http/HttpClient.h"

#include <map>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/http/CurlLibrary.h"

namespace {

// libcurl holds bare pointers to the form text and to the request itself, so a request must stay
// at one heap address until its handle is cleaned up.
struct Request {
    std::string url;
    std::string form;
    std::string body;
    size_t maxBodyBytes = 0;
    HttpClient::ReplyHandler onReply;
    HttpClient::FailureHandler onFailure;
};

struct Transfers {
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Request>> requests;
    HttpClient::Limits limits;
};

Transfers& State() {
    static Transfers transfers;
    return transfers;
}

// The library, once it is loaded and started; null when it cannot be.
const CurlLibrary* Curl() {
    // A failed start is cached as null too, so every later PostForm then takes its failure path.
    static const CurlLibrary* curl = [] {
        const CurlLibrary* loaded = CurlLibrary::Get();
        return loaded && loaded->globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK ? loaded : nullptr;
    }();
    return curl;
}

CURLM* Multi() {
    Transfers& state = State();
    // Made for the first request and kept from then on, through Reset as well. If creation fails
    // it stays null and the next request tries again.
    if (!state.multi && Curl()) state.multi = Curl()->multiInit();
    return state.multi;
}

// Called for each chunk of a reply. With a limit of 10 and 8 bytes held, a chunk of 2 is kept,
// while one of 3 ends the transfer with an error that Poll treats as a failure.
size_t KeepBody(char* data, size_t size, size_t count, void* user) {
    auto* request = static_cast<Request*>(user);
    const size_t bytes = size * count;
    // Returning less than was given aborts the transfer.
    if (request->body.size() + bytes > request->maxBodyBytes) return 0;
    request->body.append(data, bytes);
    return bytes;
}

// Detaches the handle before freeing it, the order libcurl requires. The entry in the map is left
// to the caller.
void Forget(CURL* easy) {
    Curl()->multiRemoveHandle(State().multi, easy);
    Curl()->easyCleanup(easy);
}

} // namespace

std::string HttpClient::EncodeForm(const FormFields& fields) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    const auto encode = [&](const std::string& text) {
        for (const char c : text) {
            // Unsigned, since a negative char would give a negative index into the hex digits
            // below.
            const auto byte = static_cast<unsigned char>(c);
            if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                (byte >= '0' && byte <= '9') || c == '*' || c == '-' || c == '.' || c == '_') {
                out += c;
            } else if (c == ' ') {
                out += '+';
            } else {
                out += '%';
                // High four bits first: '&' is 0x26, so it becomes %26.
                out += hex[byte >> 4];
                out += hex[byte & 15];
            }
        }
    };
    for (const FormField& field : fields) {
        // Each field adds at least its '=', so the text is empty only before the first one.
        if (!out.empty()) out += '&';
        encode(field.name);
        out += '=';
        encode(field.value);
    }
    return out;
}

void HttpClient::PostForm(const std::string& url, const FormFields& fields, ReplyHandler onReply,
                          FailureHandler onFailure) {
    // Replies that came in since the last frame reach their handlers first thing.
    World::AddFrameService(&HttpClient::Poll);
    CURLM* multi = Multi();
    CURL* easy = multi ? Curl()->easyInit() : nullptr;
    if (!easy) {
        Log::Warn("No request to " + url + ": the HTTP library could not start");
        // Runs before PostForm returns, unlike failures found later by Poll.
        if (onFailure) onFailure();
        return;
    }
    Transfers& state = State();
    auto request = std::make_unique<Request>();
    request->url = url;
    request->form = EncodeForm(fields);
    // Copied per request, so SetLimits does not change the body limit of one already started.
    request->maxBodyBytes = state.limits.maxBodyBytes;
    request->onReply = std::move(onReply);
    request->onFailure = std::move(onFailure);

    // The option call is variadic and converts nothing, so numbers must be passed as long.
    const auto set = [&](CURLoption option, auto value) {
        Curl()->easySetopt(easy, option, value);
    };
    set(CURLOPT_URL, request->url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_POSTFIELDS, request->form.c_str());
    set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request->form.size()));
    set(CURLOPT_CONNECTTIMEOUT_MS, state.limits.connectMilliseconds);
    set(CURLOPT_TIMEOUT_MS, state.limits.exchangeMilliseconds);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_USERAGENT, "lettertrain/" LETTERTRAIN_VERSION);
    set(CURLOPT_WRITEFUNCTION, KeepBody);
    set(CURLOPT_WRITEDATA, request.get());

    if (Curl()->multiAddHandle(multi, easy) != CURLM_OK) {
        Curl()->easyCleanup(easy);
        Log::Warn("No request to " + url + ": the HTTP library refused it");
        if (request->onFailure) request->onFailure();
        return;
    }
    if (Log::Enabled(LogLevel::Debug)) {
        std::string names;
        for (const FormField& field : fields)
            names += (names.empty() ? "" : ", ") + field.name;
        Log::Debug("Request to " + url + " sent with the fields " + names);
    }
    // Moves only the ownership; the request stays where it is and the pointers given to libcurl
    // remain valid.
    state.requests.emplace(easy, std::move(request));
}

void HttpClient::Poll() {
    Transfers& state = State();
    // Also keeps Poll from using the library when it could not be loaded, as no request is stored
    // then.
    if (state.requests.empty()) return;
    int running = 0;
    Curl()->multiPerform(state.multi, &running);

    // The ended exchanges are taken out first: a handler may start a new
    // request or reset the client.
    std::vector<std::pair<std::unique_ptr<Request>, bool>> ended;
    int left = 0;
    while (CURLMsg* message = Curl()->multiInfoRead(state.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        long status = 0;
        Curl()->easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // Copied now because the message is no longer valid once Forget removes its handle.
        const CURLcode result = message->data.result;
        auto found = state.requests.find(easy);
        std::unique_ptr<Request> request = std::move(found->second);
        state.requests.erase(found);
        Forget(easy);
        // CURLE_OK only means that the exchange completed: a 404 arrives with it and still counts
        // as a failure.
        const bool replied = result == CURLE_OK && status >= 200 && status < 300;
        if (replied)
            Log::Debug("Request to " + request->url + " answered: status " +
                       std::to_string(status) + ", " + std::to_string(request->body.size()) +
                       " bytes");
        else
            Log::Info("Request to " + request->url + " failed: " +
                      (result == CURLE_OK ? "status " + std::to_string(status)
                                          : std::string(Curl()->easyStrerror(result))));
        ended.emplace_back(std::move(request), replied);
    }
    // These requests have left the map, so InFlight no longer counts them, and a Reset made by one
    // handler does not stop the handlers after it.
    for (auto& [request, replied] : ended) {
        if (replied)
            request->onReply(request->body);
        else if (request->onFailure)
            request->onFailure();
    }
}

size_t HttpClient::InFlight() {
    return State().requests.size();
}

void HttpClient::Reset() {
    Transfers& state = State();
    // The handles go first, as they still point into the requests that the clear frees.
    for (auto& entry : state.requests)
        Forget(entry.first);
    state.requests.clear();
    state.limits = Limits{};
}

void HttpClient::SetLimits(const Limits& limits) {
    State().limits = limits;
}
