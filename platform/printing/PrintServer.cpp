#include "platform/printing/PrintServer.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>

#include <sys/socket.h>

using namespace std::chrono_literals;

namespace {

using Kind = ServerAnswer::Kind;

// How often a wait on the server looks at the clock.
constexpr double kClockLookSeconds = 0.1;

// The most an answer may hold: the printer's description that the program
// asks for, the largest answer it gets, takes a few kilobytes.
constexpr qsizetype kLongestAnswer = 1 << 20;

// How long a request with a document waits for the server's word to go on
// before it sends the document all the same.
constexpr std::chrono::milliseconds kContinueWait = 1s;

// A request is made at most this often: again with the credentials that
// the server asks for, or again without waiting for the word to go on
// where the server does not give it.
constexpr int kMostTries = 3;

ServerAnswer answerOfKind(Kind kind)
{
    ServerAnswer answer;
    answer.kind = kind;
    return answer;
}

// The IPP message that the bytes hold whole; none where they hold no
// message or only the start of one.
IppMessage ippMessage(const QByteArray& bytes)
{
    struct Unread {
        const QByteArray& bytes;
        qsizetype from = 0;
    } unread{bytes};
    const auto read = [](void* source, ipp_uchar_t* buffer, size_t wanted) -> ssize_t {
        auto& rest = *static_cast<Unread*>(source);
        const qsizetype count = std::min(static_cast<qsizetype>(wanted), rest.bytes.size() - rest.from);
        std::memcpy(buffer, rest.bytes.constData() + rest.from, static_cast<size_t>(count));
        rest.from += count;
        return count;
    };
    IppMessage message(ippNew());
    if (ippReadIO(&unread, read, 1, nullptr, message.get()) != IPP_STATE_DATA)
        return {};
    return message;
}

bool interim(http_status_t status)
{
    return status >= HTTP_STATUS_CONTINUE && status < HTTP_STATUS_OK;
}

// Whether the server has ended the connection and nothing it sent is left
// to read.
bool ended(http_t* http)
{
    char byte;
    return httpGetReady(http) == 0 && ::recv(httpGetFd(http), &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

}  // namespace

bool ServerAnswer::succeeded() const
{
    // IPP keeps the statuses from 0x0000 to 0x00FF for success.
    return kind == Kind::Answered && ippGetStatusCode(message.get()) < 0x0100;
}

bool ServerAnswer::failedWithoutAnswer() const
{
    return kind == Kind::Lost || kind == Kind::HttpError || kind == Kind::Invalid;
}

bool ServerAnswer::mayHaveBeenDone() const
{
    return failedWithoutAnswer() || kind == Kind::Late;
}

PrintServer::PrintServer(std::chrono::milliseconds silence, PrintClock::time_point deadline)
    : silence_(silence), deadline_(deadline), ending_(deadline)
{
}

void PrintServer::CloseConnection::operator()(http_t* http) const
{
    deadline->watch(-1);
    httpClose(http);
}

std::chrono::milliseconds PrintServer::timeLeft() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - PrintClock::now());
}

PrintServer::Connection PrintServer::connect()
{
    const auto wait = std::min(silence_, timeLeft());
    if (wait <= 0ms)
        return Connection(nullptr, {&ending_});
    Connection http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                 static_cast<int>(wait.count()), nullptr),
                    {&ending_});
    if (http) {
        httpSetTimeout(http.get(), kClockLookSeconds, keepWaiting, this);
        ending_.watch(httpGetFd(http.get()));
    }
    return http;
}

bool PrintServer::late() const
{
    return gaveUp_ || ending_.passed();
}

// Called by libcups after each short wait without a byte from the server:
// 1 to wait on, 0 to give up. The deadline needs no look here: it ends the
// connection itself.
int PrintServer::keepWaiting(http_t* http, void* server)
{
    auto& self = *static_cast<PrintServer*>(server);
    // libcups notes the time of the server's last word in whole seconds.
    const std::chrono::seconds silent(static_cast<long>(std::difftime(std::time(nullptr), httpGetActivity(http))));
    if (silent <= std::chrono::duration_cast<std::chrono::seconds>(self.silence_))
        return 1;
    self.gaveUp_ = true;
    return 0;
}

ServerAnswer PrintServer::ask(const IppMessage& request, const std::string& resource, const QByteArray& document)
{
    bool askToContinue = !document.isEmpty();
    for (int tries = 1;; ++tries) {
        gaveUp_ = false;
        if (timeLeft() <= 0ms)
            return answerOfKind(Kind::Late);
        const Connection http = connect();
        if (!http)
            return answerOfKind(Kind::Unreachable);
        const Reply reply = exchange(http.get(), request, resource, document, askToContinue);
        if (tries < kMostTries) {
            if (reply.status == HTTP_STATUS_UNAUTHORIZED && authenticate(http.get(), resource))
                continue;
            if (reply.status == HTTP_STATUS_EXPECTATION_FAILED && askToContinue) {
                askToContinue = false;
                continue;
            }
        }
        return answerTo(http.get(), reply);
    }
}

// One request on its connection, up to the header of the final answer. A
// request with a document asks the server for the word to go on before it
// sends the document, so that a server that will not take it can say so
// first; a server that says nothing within a second gets the document all
// the same.
PrintServer::Reply PrintServer::exchange(http_t* http, const IppMessage& request, const std::string& resource,
                                         const QByteArray& document, bool askToContinue)
{
    httpClearFields(http);
    httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
    if (!credentials_.empty())
        httpSetField(http, HTTP_FIELD_AUTHORIZATION, credentials_.c_str());
    httpSetLength(http, ippLength(request.get()) + static_cast<size_t>(document.size()));
    if (askToContinue)
        httpSetExpect(http, HTTP_STATUS_CONTINUE);
    if (httpPost(http, resource.c_str()) != 0)
        return {};
    ippSetState(request.get(), IPP_STATE_IDLE);
    // A server that turns a request down may answer before it has the
    // whole of it, and hang up: its answer is read all the same.
    if (ippWrite(http, request.get()) != IPP_STATE_DATA || document.isEmpty())
        return finalAnswer(http, HTTP_STATUS_CONTINUE);
    const auto wait = std::min(kContinueWait, timeLeft());
    if (askToContinue && wait > 0ms && httpWait(http, static_cast<int>(wait.count()))) {
        const http_status_t status = httpUpdate(http);
        if (status != HTTP_STATUS_CONTINUE) {
            Reply early = finalAnswer(http, status);
            early.sentWhole = false;  // the document has not gone out
            return early;
        }
    }
    httpWrite2(http, document.constData(), static_cast<size_t>(document.size()));
    return finalAnswer(http, HTTP_STATUS_CONTINUE);
}

// Reads the headers of answers until the final one: any number of interim
// answers may come first, or none. libcups notes an error where a write of
// the request failed.
PrintServer::Reply PrintServer::finalAnswer(http_t* http, http_status_t status)
{
    const bool sentWhole = httpFlushWrite(http) >= 0 && httpError(http) == 0;
    while (interim(status)) {
        // libcups gives the last interim answer again and again, without
        // waiting, once the connection has ended after it; the deadline
        // ends the connection too.
        if (ended(http))
            return {HTTP_STATUS_ERROR, sentWhole};
        status = httpUpdate(http);
    }
    return {status, sentWhole};
}

// Takes the credentials that the server asks for, where the program has
// them without asking the user, as on the server's own machine, where the
// system vouches for the user. They go with every later request.
bool PrintServer::authenticate(http_t* http, const std::string& resource)
{
    if (cupsDoAuthentication(http, "POST", resource.c_str()) != 0)
        return false;
    const char* credentials = httpGetAuthString(http);
    credentials_ = credentials ? credentials : "";
    return !credentials_.empty();
}

ServerAnswer PrintServer::answerTo(http_t* http, const Reply& reply)
{
    switch (reply.status) {
    case HTTP_STATUS_OK: {
        // libcups takes the end of the connection in a header for its end.
        if (reply.sentWhole && httpError(http) != 0)
            return answerOfKind(late() ? Kind::Late : Kind::Lost);
        ServerAnswer answer = readAnswer(http, reply.sentWhole);
        // No print server tells of success for a request, or its document,
        // that it has not had whole.
        if (answer.succeeded() && !reply.sentWhole)
            return answerOfKind(Kind::Invalid);
        return answer;
    }
    case HTTP_STATUS_UNAUTHORIZED:
    case HTTP_STATUS_FORBIDDEN:
        return answerOfKind(Kind::Refused);
    case HTTP_STATUS_ERROR:
        if (late())
            return answerOfKind(Kind::Late);
        // A status line that is not HTTP leaves its own mark.
        return answerOfKind(httpError(http) == EINVAL ? Kind::Invalid : Kind::Lost);
    default:
        ServerAnswer answer = answerOfKind(Kind::HttpError);
        answer.httpStatus = reply.status;
        return answer;
    }
}

ServerAnswer PrintServer::readAnswer(http_t* http, bool sentWhole)
{
    // The length the server gave, if any.
    const off_t announced = httpGetLength2(http);
    QByteArray body;
    char buffer[32768];
    for (;;) {
        const ssize_t count = httpRead2(http, buffer, sizeof buffer);
        if (count <= 0 && late())
            return answerOfKind(Kind::Late);
        if (count < 0)
            return answerOfKind(Kind::Lost);
        if (count == 0)
            break;
        body.append(buffer, count);
        if (body.size() > kLongestAnswer)
            return answerOfKind(Kind::Invalid);
    }
    // libcups takes the end of the connection before the last chunk of an
    // answer in chunks for its end, and notes the error.
    if ((sentWhole && httpError(http) != 0) || (announced < INT_MAX && body.size() < announced))
        return answerOfKind(Kind::Lost);
    IppMessage message = ippMessage(body);
    if (!message)
        return answerOfKind(Kind::Invalid);
    ServerAnswer answer = answerOfKind(Kind::Answered);
    answer.message = std::move(message);
    return answer;
}
