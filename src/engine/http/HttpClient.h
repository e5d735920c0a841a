#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// One field of a form post, in the order it is sent.
struct FormField {
    std::string name;
    std::string value;
};
using FormFields = std::vector<FormField>;

// Form posts over HTTP that never hold up a frame: each request starts at
// once, the transfers advance a little in Poll (once a frame, on the main
// thread) and each reply is handed to its handler from there, in the order
// the exchanges end.
//
// Only a whole reply with a 2xx status reaches onReply. A refused or broken
// connection, an error status, a time-out or a body over the size limit
// delivers nothing; onFailure (when given) is told that the exchange ended
// without a reply, so that a screen can stop waiting.
class HttpClient {
  public:
    using ReplyHandler = std::function<void(const std::string& body)>;
    using FailureHandler = std::function<void()>;

    struct Limits {
        long connectMilliseconds = 5000;   // to set up the connection
        long exchangeMilliseconds = 15000; // for the whole exchange, connection included
        size_t maxBodyBytes = 1 << 20;     // a longer reply counts as failed
    };

    // Starts a POST of `fields` to `url` as application/x-www-form-urlencoded.
    static void PostForm(const std::string& url, const FormFields& fields, ReplyHandler onReply,
                         FailureHandler onFailure = {});
    // Advances every transfer without waiting and runs the handlers of the
    // exchanges that ended.
    static void Poll();
    // Requests started and not yet ended.
    static size_t InFlight();
    // Drops every request in flight without calling a handler and puts the
    // limits back to their defaults; used as a run starts and ends.
    static void Reset();
    static void SetLimits(const Limits& limits);

    // The body of a form post: name=value pairs joined by '&', letters,
    // digits and "*-._" as they are, a space as '+', every other byte as %XX.
    static std::string EncodeForm(const FormFields& fields);
};
