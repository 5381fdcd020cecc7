#pragma once

#include <QByteArray>

#include <chrono>
#include <memory>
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
        Answered,     // an IPP answer, in `message`
        Unreachable,  // no connection to the server could be made
        Refused,      // HTTP 401 or 403: the server refused, or asked for credentials the program has not
        HttpError,    // another HTTP status that the server sent, in `httpStatus`
        Invalid,      // an answer that is not HTTP, or not IPP, or far too long, or one that no
                      // print server gives, such as success for a document it did not get
        Lost,         // the connection ended before the whole answer came
        Late,         // the server fell silent, or the time for the print ran out
    };

    Kind kind = Kind::Lost;
    IppMessage message;
    int httpStatus = 0;

    // An IPP answer that tells of success, of whatever kind.
    bool succeeded() const;
    // The server was reached but gave no answer to go by: the connection
    // ended before the whole answer, an HTTP error, or an answer that is
    // not IPP.
    bool failedWithoutAnswer() const;
    // Whether the request may have reached the server and been done there
    // although no answer says so: its answer, or the whole of it, never came.
    bool mayHaveBeenDone() const;
};

using PrintClock = std::chrono::steady_clock;

// The CUPS print server that libcups is set to, asked within a deadline.
// Every request goes on a connection of its own that the program opens
// itself, within the time left, so that libcups never opens one in the
// middle of a request where no deadline reaches it. Every wait ends after
// `silence` without a byte from the server (counted in whole seconds), and
// at `deadline` at the latest, however the server answers: then the
// connection is ended. An answer is read whole into memory only up to a
// size that no real answer comes near.
class PrintServer {
public:
    PrintServer(std::chrono::milliseconds silence, PrintClock::time_point deadline);
    PrintServer(const PrintServer&) = delete;
    PrintServer& operator=(const PrintServer&) = delete;

    PrintClock::time_point deadline() const { return deadline_; }

    // Posts the request to the resource, followed by the document if any,
    // and reads the server's answer.
    ServerAnswer ask(const IppMessage& request, const std::string& resource, const QByteArray& document = {});

private:
    // Closes a connection, and ends its watch.
    struct CloseConnection {
        ConnectionDeadline* deadline;
        void operator()(http_t* http) const;
    };
    using Connection = std::unique_ptr<http_t, CloseConnection>;

    // What came back for one request before the body of its answer is read.
    struct Reply {
        http_status_t status = HTTP_STATUS_ERROR;
        // The whole request went out without an error, so that an error
        // that libcups notes from then on is the answer's own: the
        // connection ended before the answer did.
        bool sentWhole = false;
    };

    std::chrono::milliseconds timeLeft() const;
    Connection connect();
    static int keepWaiting(http_t* http, void* server);
    bool late() const;
    Reply exchange(http_t* http, const IppMessage& request, const std::string& resource, const QByteArray& document,
                   bool askToContinue);
    Reply finalAnswer(http_t* http, http_status_t status);
    bool authenticate(http_t* http, const std::string& resource);
    ServerAnswer answerTo(http_t* http, const Reply& reply);
    ServerAnswer readAnswer(http_t* http, bool sentWhole);

    std::chrono::milliseconds silence_;
    PrintClock::time_point deadline_;
    bool gaveUp_ = false;
    std::string credentials_;  // what the server last took as the user's credentials
    ConnectionDeadline ending_;
};
