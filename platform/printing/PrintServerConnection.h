#pragma once

#include <QByteArray>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <cups/cups.h>

#include "platform/printing/ConnectionDeadline.h"

struct DeleteIppMessage {
    void operator()(ipp_t* message) const { ippDelete(message); }
};
using IppMessage = std::unique_ptr<ipp_t, DeleteIppMessage>;

// What came of one request to the print server.
struct ServerAnswer {
    enum class Kind {
        Answered,   // an IPP answer, in `message`
        Refused,    // HTTP 401 or 403: the server refused, or asked for a password
        HttpError,  // another HTTP status, in `httpStatus`
        Invalid,    // an answer that is not HTTP, or not IPP, or far too long
        Lost,       // the connection ended before the whole answer came
        Late,       // the server fell silent, or the time for the print ran out
    };

    Kind kind = Kind::Lost;
    IppMessage message;
    int httpStatus = 0;

    // An IPP answer that tells of success.
    bool succeeded() const;
};

using PrintClock = std::chrono::steady_clock;

// A connection to the CUPS print server that libcups is set to, on which
// every wait ends within the time given: after `silence` without a byte
// from the server (counted in whole seconds), and at `deadline` at the
// latest, however the server answers: then the connection is ended. An answer is read whole into memory
// only up to a size that no real answer comes near.
class PrintServerConnection {
public:
    PrintServerConnection(std::chrono::milliseconds silence, PrintClock::time_point deadline);
    ~PrintServerConnection();
    PrintServerConnection(const PrintServerConnection&) = delete;
    PrintServerConnection& operator=(const PrintServerConnection&) = delete;

    // False when the server could not be reached in time, or once closed.
    bool connected() const { return http_ != nullptr; }
    void close();

    // Posts the request to the resource, followed by the document if any,
    // and reads the server's answer.
    ServerAnswer ask(const IppMessage& request, const std::string& resource, const QByteArray& document = {});

private:
    static int keepWaiting(http_t* http, void* connection);
    // The socket that libcups talks on now is ended at the deadline.
    void watchSocket();
    bool late() const;
    ServerAnswer answerTo(http_status_t status);
    ServerAnswer readAnswer();

    std::chrono::seconds silence_;
    PrintClock::time_point deadline_;
    bool gaveUp_ = false;
    http_t* http_ = nullptr;
    std::optional<ConnectionDeadline> ending_;
};
