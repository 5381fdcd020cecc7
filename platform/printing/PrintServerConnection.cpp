#include "platform/printing/PrintServerConnection.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ctime>

using namespace std::chrono_literals;

namespace {

// How often a wait on the server looks at the clock.
constexpr double kClockLookSeconds = 0.1;

// The most an answer may hold: the printer's description that the program
// asks for, the largest answer it gets, takes a few kilobytes.
constexpr qsizetype kLongestAnswer = 1 << 20;

ServerAnswer answerOfKind(ServerAnswer::Kind kind)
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

}  // namespace

bool ServerAnswer::succeeded() const
{
    return kind == Kind::Answered && ippGetStatusCode(message.get()) <= IPP_STATUS_OK_CONFLICTING;
}

PrintServerConnection::PrintServerConnection(std::chrono::milliseconds silence, PrintClock::time_point deadline)
    : silence_(std::chrono::duration_cast<std::chrono::seconds>(silence)), deadline_(deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - PrintClock::now());
    const auto wait = std::min(silence, left);
    if (wait <= 0ms)
        return;
    http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                         static_cast<int>(wait.count()), nullptr);
    if (!http_)
        return;
    httpSetTimeout(http_, kClockLookSeconds, keepWaiting, this);
    ending_.emplace(deadline);
}

PrintServerConnection::~PrintServerConnection()
{
    close();
}

void PrintServerConnection::close()
{
    ending_.reset();
    httpClose(http_);
    http_ = nullptr;
}

// libcups may open a new socket for the connection before a request.
void PrintServerConnection::watchSocket()
{
    if (ending_)
        ending_->watch(httpGetFd(http_));
}

bool PrintServerConnection::late() const
{
    return gaveUp_ || (ending_ && ending_->passed());
}

// Called by libcups after each short wait without a byte from the server:
// 1 to wait on, 0 to give up. It keeps to the deadline also on a socket that
// libcups opens in the middle of a request, which is not watched.
int PrintServerConnection::keepWaiting(http_t* http, void* connection)
{
    auto& self = *static_cast<PrintServerConnection*>(connection);
    // libcups notes the time of the server's last word in whole seconds.
    const std::chrono::seconds silent(static_cast<long>(std::difftime(std::time(nullptr), httpGetActivity(http))));
    if (silent <= self.silence_ && PrintClock::now() < self.deadline_)
        return 1;
    self.gaveUp_ = true;
    return 0;
}

ServerAnswer PrintServerConnection::ask(const IppMessage& request, const std::string& resource,
                                        const QByteArray& document)
{
    const size_t length = ippLength(request.get()) + static_cast<size_t>(document.size());
    watchSocket();
    http_status_t status = cupsSendRequest(http_, request.get(), resource.c_str(), length);
    watchSocket();
    if (status == HTTP_STATUS_CONTINUE && !document.isEmpty()) {
        status = cupsWriteRequestData(http_, document.constData(), static_cast<size_t>(document.size()));
        // A server that turns a document down may answer before it has the
        // whole of it, and hang up.
        if (status == HTTP_STATUS_ERROR && !late())
            status = HTTP_STATUS_CONTINUE;
    }
    while (status == HTTP_STATUS_CONTINUE)
        status = httpUpdate(http_);
    return answerTo(status);
}

ServerAnswer PrintServerConnection::answerTo(http_status_t status)
{
    using Kind = ServerAnswer::Kind;
    switch (status) {
    case HTTP_STATUS_OK:
        return readAnswer();
    case HTTP_STATUS_UNAUTHORIZED:
    case HTTP_STATUS_FORBIDDEN:
    case HTTP_STATUS_CUPS_AUTHORIZATION_CANCELED:
        return answerOfKind(Kind::Refused);
    case HTTP_STATUS_ERROR:
        if (late())
            return answerOfKind(Kind::Late);
        // A status line that is not HTTP leaves its own mark.
        return answerOfKind(httpError(http_) == EINVAL ? Kind::Invalid : Kind::Lost);
    default:
        ServerAnswer answer = answerOfKind(Kind::HttpError);
        answer.httpStatus = status;
        return answer;
    }
}

ServerAnswer PrintServerConnection::readAnswer()
{
    using Kind = ServerAnswer::Kind;
    // The length the server gave, if any.
    const off_t announced = httpGetLength2(http_);
    QByteArray body;
    char buffer[32768];
    for (;;) {
        if (PrintClock::now() >= deadline_)
            return answerOfKind(Kind::Late);
        const ssize_t count = httpRead2(http_, buffer, sizeof buffer);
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
    if (announced < INT_MAX && body.size() < announced)
        return answerOfKind(Kind::Lost);
    IppMessage message = ippMessage(body);
    if (!message)
        return answerOfKind(Kind::Invalid);
    ServerAnswer answer = answerOfKind(Kind::Answered);
    answer.message = std::move(message);
    return answer;
}
