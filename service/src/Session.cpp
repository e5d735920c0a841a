/*
 * Runs one HTTP connection as a chain of asynchronous steps: read the header, read the body,
 * answer, write, then start again or close. Each completion handler holds a shared pointer to the
 * session, which keeps it alive until its last operation ends. The steps share the parser, the
 * buffer and the response, and each step starts the next only when it is done, so they need no
 * lock. Read errors leave the chain through OnReadError, which closes, with or without sending a
 * refusal first.
 */
#include "Session.h"

#include "ClientAddress.h"
#include "Log.h"
#include "Metrics.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

namespace {

// A request, headers and body, must arrive within this time, and so must the next one on a
// kept-alive connection; a slow or silent client cannot hold a connection for ever.
constexpr std::chrono::seconds kRequestTimeout{30};
// A client that does not take its answer within this time makes the write fail, and OnWrite then
// closes.
constexpr std::chrono::seconds kWriteTimeout{30};
// How long a closing connection waits for the client to stop sending.
constexpr std::chrono::seconds kDrainTimeout{1};
// Headers are a few hundred bytes for the game.
constexpr std::uint32_t kMaxHeaderBytes = 8192;

// True when the bytes received are not HTTP; false when the client only went away.
bool IsMalformed(boost::beast::error_code error) {
    // One known HTTP error serves to get the category of them all. The two errors left out mean
    // that the connection ended between requests or in the middle of one.
    return error.category() == http::make_error_code(http::error::end_of_stream).category() &&
           error != http::error::end_of_stream && error != http::error::partial_message;
}

} // namespace

// The handler and the settings are kept by reference and must outlive the session.
Session::Session(asio::ip::tcp::socket socket, const asio::ip::address& peer,
                 RequestHandler& handler, const SessionSettings& settings,
                 ConnectionLimit::Place place)
    : stream(std::move(socket)), handler(handler), settings(settings), place(std::move(place)),
      peer(peer), fromProxy(settings.trustedProxy && peer == *settings.trustedProxy) {}

void Session::Start() {
    // Moves the first read onto the connection's strand. shared_from_this needs a shared pointer
    // that already owns the session, so this cannot be done in the constructor.
    asio::dispatch(stream.get_executor(), [self = shared_from_this()] { self->ReadHeader(); });
}

void Session::Stop() {
    asio::post(stream.get_executor(), [self = shared_from_this()] {
        self->stopping = true;
        // Cancelling makes the pending header read fail, and OnReadError closes. If part of a
        // request has come, the read goes on, and Answer then ends the connection after its reply.
        if (self->waiting && !self->parser->got_some() && self->NothingArrived())
            self->stream.cancel();
    });
}

bool Session::NothingArrived() {
    // The buffer can hold the start of a next request, read together with the last one. If the
    // socket cannot be asked, it counts as having nothing.
    error_code ignored;
    return buffer.size() == 0 && stream.socket().available(ignored) == 0;
}

void Session::ReadHeader() {
    // Stop may have run while an answer promising keep-alive was being written. A request that has
    // come since is still read and answered.
    if (stopping && NothingArrived()) return Close();
    // A parser serves a single message, so each request gets a new one. The buffer is kept, as it
    // may already hold bytes of this request.
    parser.emplace();
    parser->header_limit(kMaxHeaderBytes);
    parser->body_limit(RequestHandler::kMaxBodyBytes);
    waiting = true;
    // Set once for header, go-ahead and body together; setting it again in ReadBody would give a
    // slow client more time.
    stream.expires_after(kRequestTimeout);
    http::async_read_header(
        stream, buffer, *parser,
        [self = shared_from_this()](error_code error, std::size_t) { self->OnHeader(error); });
}

void Session::OnHeader(error_code error) {
    waiting = false;
    // Taken when the header read ends, so the idle wait between requests is not counted as time
    // spent. It comes before the error check because refusals report their time too.
    started = std::chrono::steady_clock::now();
    if (error) return OnReadError(error);
    // Such a client holds its body back until told to go on, so reading at once would leave both
    // sides waiting. goAhead is a member because it must last until the write completes.
    if (beast::iequals(parser->get()[http::field::expect], "100-continue")) {
        goAhead = {http::status::continue_, parser->get().version()};
        http::async_write(stream, goAhead,
                          [self = shared_from_this()](error_code error, std::size_t) {
                              if (error) return self->Close();
                              self->ReadBody();
                          });
        return;
    }
    ReadBody();
}

void Session::ReadBody() {
    http::async_read(
        stream, buffer, *parser,
        [self = shared_from_this()](error_code error, std::size_t) { self->OnBody(error); });
}

void Session::OnBody(error_code error) {
    if (error) return OnReadError(error);
    Answer();
}

void Session::OnReadError(error_code error) {
    // A declared length over the limit is found with the headers, so such a body is refused
    // before it is sent; a chunked one is refused when it grows past the limit.
    if (error == http::error::body_limit) return RefuseAndClose(413, "the body is over 4096 bytes");
    if (error == http::error::header_limit) return RefuseAndClose(431, "headers too large");
    // The two limit errors belong to the same category as malformed input, so they must be tested
    // before this.
    if (IsMalformed(error)) return RefuseAndClose(400, "malformed request");
    Close(); // the client went away, fell silent, or the service stops
}

asio::ip::address Session::Client() const {
    if (!fromProxy) return peer;
    const std::string_view forwarded = parser->get()["X-Forwarded-For"];
    // Without a comma rfind gives npos, and npos + 1 is 0, so the whole value is taken. From "a,
    // b" this leaves " b", and the loops below trim it to "b".
    std::string_view last = forwarded.substr(forwarded.rfind(',') + 1);
    while (!last.empty() && (last.front() == ' ' || last.front() == '\t'))
        last.remove_prefix(1);
    while (!last.empty() && (last.back() == ' ' || last.back() == '\t'))
        last.remove_suffix(1);
    error_code error;
    const asio::ip::address client = asio::ip::make_address(last, error);
    // When the header is missing or holds no address, the request counts as the proxy's own.
    return error ? peer : client;
}

void Session::Answer() {
    const auto& request = parser->get();
    // The fields are copied out of the parser, which stays intact for the counters and the access
    // log in Write.
    HttpRequest asked{std::string(request.method_string()), std::string(request.target()),
                      std::string(request[http::field::content_type]), request.body()};
    asked.client = ClientKey(Client());
    asked.origin = request[http::field::origin];
    asked.preflightMethod = request[http::field::access_control_request_method];
    // A proxy on the same machine has a loopback address too, so requests through it must be ruled
    // out, or outside clients would pass as local.
    asked.metricsAllowed = settings.metrics == SessionSettings::Metrics::Only ||
                           (settings.metrics == SessionSettings::Metrics::Loopback &&
                            peer.is_loopback() && !fromProxy);
    asked.metricsOnly = settings.metrics == SessionSettings::Metrics::Only;
    Write(handler.Handle(asked), request.keep_alive() && !stopping);
}

void Session::Write(HttpResponse answer, bool keepAlive) {
    // A request that could not be read may have no version; such get HTTP/1.1.
    const unsigned version = parser->get().version() >= 10 ? parser->get().version() : 11;
    // Replacing the whole response drops the headers of the previous answer.
    response = {static_cast<http::status>(answer.status), version};
    if (!answer.contentType.empty()) response.set(http::field::content_type, answer.contentType);
    // set replaces a header of the same name, so of two such entries the last one stays.
    for (const auto& [name, value] : answer.headers)
        response.set(name, value);
    response.body() = std::move(answer.body);
    response.keep_alive(keepAlive);
    // Works out Content-Length from the body, so it must follow the body's assignment.
    response.prepare_payload();

    const std::string_view target = parser->get().target();
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    // Counted before the write, so answers that fail to reach the client are included.
    handler.Counters().CountRequest(Metrics::CallOf(target.substr(0, target.find('?'))),
                                    answer.status, took);
    if (settings.accessLog)
        LogLine(Client().to_string() + " " + std::string(parser->get().method_string()) + " " +
                std::string(target) + " " + std::to_string(answer.status) + " " +
                std::to_string(took.count()) + "us");
    stream.expires_after(kWriteTimeout);
    http::async_write(stream, response,
                      [self = shared_from_this(), keepAlive](error_code error, std::size_t) {
                          self->OnWrite(keepAlive, error);
                      });
}

void Session::OnWrite(bool keepAlive, error_code error) {
    if (error || !keepAlive) return Close();
    ReadHeader();
}

// The connection is not kept, because the unread rest of the request would be taken for the start
// of the next.
void Session::RefuseAndClose(int status, const std::string& message) {
    Write(RequestHandler::Refusal(status, message), false);
}

void Session::Close() {
    if (closing) return;
    closing = true;
    error_code ignored;
    // Only the sending side is shut: the client sees the end of the answer while its own data can
    // still be read.
    stream.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    // Set once for the whole drain, so a client that keeps sending cannot prolong it.
    stream.expires_after(kDrainTimeout);
    Drain();
}

void Session::Drain() {
    stream.async_read_some(asio::buffer(drained),
                           [self = shared_from_this()](error_code error, std::size_t) {
                               // Reading goes on until the client closes, the time is up or the
                               // connection fails; the last two arrive here as errors like the
                               // first.
                               if (!error) return self->Drain();
                               error_code ignored;
                               self->stream.socket().close(ignored);
                           });
}
