#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <list>
#include <map>
#include <optional>
#include <thread>
#include <vector>

#include <cups/cups.h>

#include "tests/PrivatePrintServer.h"

// A print server in front of another: it passes each request and its answer
// on, but for the mishaps it is made to have. Each mishap befalls the
// requests of one IPP operation, or of any, either every one of them or
// the nth (counted over the whole print: the program makes one request a
// connection). It listens on a socket of its own, or on a port of the
// loopback interface for the mishaps that need TCP, and runs on a thread of
// its own, which looks at least every 50 ms whether it is to end.
class FaultyPrintServer {
public:
    enum class What {
        // What comes back in place of the server's answer: where the request
        // is kept from the server, or where the server has done it.
        Unchanged,      // the server's own answer
        NoAnswer,       // none: the connection ends
        Silence,        // none, and the connection stays open
        AskForPassword, // HTTP 401, asking for a password
        Forbidden,      // HTTP 403
        InternalError,  // HTTP 500
        BadGateway,     // HTTP 502
        NotHttp,        // a line of another protocol
        NotIpp,         // a web page
        Endless,        // an IPP answer that announces two gigabytes and never ends
        EndlessHeader,  // a header that never ends
        CutInHeader,    // the connection ends in the header
        CutAnnounced,   // the connection ends in an IPP answer whose length the header announced
        CutChunked,     // the connection ends in an IPP answer sent in chunks
        InterimAlone,   // an interim "102 Processing" alone, and the connection ends
        Success,        // an IPP answer of success that names nothing
        // The request is kept from the server, and answered in its place:
        SuccessForContinue,     // with success in place of the word to go on
        ExpectationFailed,      // with HTTP 417 where it asks for "100 Continue" (others pass)
        KeepDocument,           // not at all: the connection ends, and the request waits for
                                // a DeliverDocument to be passed on
        // Before the request goes on, the kept document goes to the server ...
        DeliverDocument,         // ... which answers it
        DeliverPrintedDocument,  // ... and prints it
        // The server's answers are passed on, but not as the server sent them:
        Trickle,          // one byte a second
        TrickleBody,      // the header at once, and then one byte a second
        NoContinue,       // without the interim "100 Continue"
        LateContinue,     // each "100 Continue", and what follows it, 1.5 s late
        TwoContinues,     // each "100 Continue" twice
        Processing,       // each final answer after an interim "102 Processing"
        OtherSuccess,     // each answer of success with the IPP status `status`
        WithoutJobNumber, // each answer with its "job-id" under another name
        SlowlyThenGone,   // on TCP: a header line each 0.3 s, with "Connection: close"; then no
                          // connection is taken
        // On TCP: no connection is taken, from the start.
        NoConnection,
    };

    struct Mishap {
        What what;
        int operation = 0;          // the IPP operation of the requests it befalls; 0 for any
        int nth = 0;                // which of those requests, from 1; 0 for every one
        bool serverDoesIt = false;  // the request goes to the server, and what comes back is the mishap
        bool thenGone = false;      // once it has befallen, no connection is taken
        int status = 0;             // the IPP status of OtherSuccess
        // A request kept from the server is answered as soon as it is known,
        // after the word to go on where it asks for it, and without reading
        // the rest of it: its document can no longer be sent.
        bool atOnce = false;

        // The same, after which no connection is taken.
        Mishap gone() const
        {
            Mishap then = *this;
            then.thenGone = true;
            return then;
        }

        // The same, answered at once.
        Mishap rightAway() const
        {
            Mishap then = *this;
            then.atOnce = true;
            return then;
        }
    };

    // The nth request of the operation is kept from the server and answered
    // in its place as `what` says.
    static Mishap request(int operation, What what, int nth = 1) { return {what, operation, nth}; }
    // The server does the nth request of the operation, and its answer is
    // replaced as `what` says.
    static Mishap answerTo(int operation, What what, int nth = 1) { return {what, operation, nth, true}; }
    // What befalls every request, or every answer.
    static Mishap every(What what, int status = 0) { return {what, 0, 0, false, false, status}; }

    FaultyPrintServer(const QString& serverSocket, std::vector<Mishap> mishaps)
        : server_(serverSocket), mishaps_(std::move(mishaps))
    {
        const bool tcp = std::any_of(mishaps_.begin(), mishaps_.end(), [](const Mishap& mishap) {
            return mishap.what == What::SlowlyThenGone || mishap.what == What::NoConnection;
        });
        if (tcp) {
            listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            socklen_t length = sizeof address;
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
            address_ = QStringLiteral("127.0.0.1:%1").arg(ntohs(address.sin_port));
        } else {
            listener_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
            address_ = folder_.filePath("faulty.sock");
            const sockaddr_un address = unixSocketAddress(address_);
            ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        }
        ::listen(listener_, 8);
        if (std::any_of(mishaps_.begin(), mishaps_.end(),
                        [](const Mishap& mishap) { return mishap.what == What::NoConnection; }))
            stopTaking();
        thread_ = std::thread([this] { run(); });
    }

    ~FaultyPrintServer()
    {
        ending_ = true;
        thread_.join();
        for (int fd : {listener_, filler_})
            if (fd >= 0)
                ::close(fd);
    }

    FaultyPrintServer(const FaultyPrintServer&) = delete;
    FaultyPrintServer& operator=(const FaultyPrintServer&) = delete;

    // Where it listens, as CUPS_SERVER names a print server.
    QString address() const { return address_; }

    // How many bytes of answers it has written to the program.
    qint64 bytesAnswered() const { return answered_; }

private:
    using Clock = std::chrono::steady_clock;

    // A request once its header and the first bytes of its IPP message are
    // there.
    struct Request {
        int operation = 0;
        bool asksToContinue = false;
    };

    struct Link {
        int client = -1;
        int server = -1;
        QByteArray request;        // all the program has sent
        qsizetype passedOn = 0;    // how much of it has gone on to the server
        bool known = false;        // the request's operation is known, and what befalls it
        const Mishap* mishap = nullptr;
        bool kept = false;         // the request is kept from the server
        bool answered = false;     // a kept request has had its answer
        QByteArray fromServer;     // what the server answered that is not yet a whole message
        QByteArray endlessPiece;   // sent again and again, where the answer never ends
        std::deque<QByteArray> paced;  // pieces of answers that wait for their time
        Clock::time_point nextPiece;
        Clock::duration pace{};
        bool endWhenPaced = false;  // the connection ends once the paced pieces are out
    };

    static void sendAll(int fd, const QByteArray& bytes)
    {
        for (qsizetype sent = 0; sent < bytes.size();) {
            const ssize_t count = ::send(fd, bytes.constData() + sent, static_cast<size_t>(bytes.size() - sent),
                                         MSG_NOSIGNAL);
            if (count <= 0)
                return;
            sent += count;
        }
    }

    // Reads what has come on the socket onto the bytes; false when the other
    // end has gone.
    static bool readOnto(int fd, QByteArray& bytes)
    {
        char buffer[65536];
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count <= 0)
            return false;
        bytes.append(buffer, count);
        return true;
    }

    // The length of the HTTP message at the start of the bytes, its header
    // and as many bytes as the header announces; -1 while it has not all
    // come.
    static qsizetype messageLength(const QByteArray& bytes)
    {
        const qsizetype headerEnd = bytes.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return -1;
        const QByteArray header = bytes.left(headerEnd).toLower();
        const qsizetype field = header.indexOf("content-length:");
        const qsizetype announced =
            field < 0 ? 0 : header.mid(field + 15, header.indexOf('\r', field) - field - 15).trimmed().toLongLong();
        const qsizetype length = headerEnd + 4 + announced;
        return bytes.size() >= length ? length : -1;
    }

    static std::optional<Request> requestIn(const QByteArray& bytes)
    {
        const qsizetype headerEnd = bytes.indexOf("\r\n\r\n");
        if (headerEnd < 0 || bytes.size() < headerEnd + 8)
            return std::nullopt;
        return Request{(static_cast<uchar>(bytes[headerEnd + 6]) << 8) | static_cast<uchar>(bytes[headerEnd + 7]),
                       bytes.left(headerEnd).toLower().contains("\r\nexpect:")};
    }

    static bool replacesAnswer(What what) { return what <= What::Success; }

    // The first mishap that befalls the request, counted among the print's
    // requests.
    const Mishap* befalling(const Request& request)
    {
        ++total_;
        const int ofOperation = ++counts_[request.operation];
        for (const Mishap& mishap : mishaps_) {
            const bool operation = mishap.operation == 0 || mishap.operation == request.operation;
            const int count = mishap.operation == 0 ? total_ : ofOperation;
            if (mishap.what != What::NoConnection && operation && (mishap.nth == 0 || mishap.nth == count))
                return &mishap;
        }
        return nullptr;
    }

    // The first bytes of an answer that never ends; the piece it goes on
    // with is endlessPiece().
    static QByteArray answerBytes(What what)
    {
        // The start of an IPP answer: version 2.0, success, request 1, and
        // the group of printer attributes opened.
        const QByteArray ippStart("\x02\x00\x00\x00\x00\x00\x00\x01\x04", 9);
        switch (what) {
        case What::AskForPassword:
            return "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"CUPS\"\r\nContent-Length: 0\r\n\r\n";
        case What::Forbidden:
            return "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n";
        case What::InternalError:
            return "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n";
        case What::BadGateway:
            return "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        case What::NotHttp:
            return "220 mail.example.org ESMTP ready\r\n";
        case What::NotIpp:
            return "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 27\r\n\r\n<html>Not a printer</html>\n";
        case What::Endless:
            return "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: 2000000000\r\n\r\n" + ippStart;
        case What::EndlessHeader:
            return "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n";
        case What::CutInHeader:
            return "HTTP/1.1 200 OK\r\nContent-Type: applic";
        case What::CutAnnounced:
            return "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: 200\r\n\r\n" + ippStart;
        case What::CutChunked:
            return "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nTransfer-Encoding: chunked\r\n\r\n9\r\n"
                + ippStart + "\r\n";
        case What::InterimAlone:
            return "HTTP/1.1 102 Processing\r\n\r\n";
        case What::Success:
        case What::SuccessForContinue:
            return "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: 9\r\n\r\n"
                + QByteArray("\x02\x00\x00\x00\x00\x00\x00\x01\x03", 9);
        case What::ExpectationFailed:
            return "HTTP/1.1 417 Expectation Failed\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        default:
            return {};
        }
    }

    // One more line of the header, or one more value of a text attribute,
    // for an answer without end.
    static QByteArray endlessPiece(What what)
    {
        if (what == What::EndlessHeader)
            return "X-Note: x\r\n";
        return QByteArray("\x41\x00\x04note\x10\x00", 9) + QByteArray(4096, 'x');
    }

    void take()
    {
        Link link;
        link.client = ::accept(listener_, nullptr, nullptr);
        if (link.client < 0)
            return;
        link.server = connectBehind();
        links_.push_back(std::move(link));
    }

    // A connection of its own to the server behind.
    int connectBehind() const
    {
        const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = unixSocketAddress(server_);
        ::connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        return server;
    }

    // From then on a connection is refused, or on TCP never taken: the
    // queue of connections to be taken is cut to one, which is then filled.
    void stopTaking()
    {
        if (!taking_)
            return;
        taking_ = false;
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        if (address.ss_family != AF_INET) {
            ::close(listener_);
            listener_ = -1;
            return;
        }
        ::listen(listener_, 0);
        filler_ = ::socket(AF_INET, SOCK_STREAM, 0);
        ::connect(filler_, reinterpret_cast<const sockaddr*>(&address), length);
    }

    void toClient(Link& link, const QByteArray& bytes)
    {
        sendAll(link.client, bytes);
        answered_ += bytes.size();
    }

    // Passes bytes of answers on in their turn, after those that wait for
    // their time.
    void pass(Link& link, const QByteArray& bytes)
    {
        if (link.paced.empty())
            toClient(link, bytes);
        else
            link.paced.push_back(bytes);
    }

    // Answers in the server's place as the mishap says; false when the
    // connection is to end.
    bool answerInstead(Link& link, What what)
    {
        if (link.mishap->thenGone)
            stopTaking();
        toClient(link, answerBytes(what));
        if (what == What::Endless || what == What::EndlessHeader)
            link.endlessPiece = endlessPiece(what);
        return what == What::Silence || !link.endlessPiece.isEmpty();
    }

    // What befalls the request once it is known; false when the connection
    // is to end.
    bool onRequest(Link& link, const Request& request)
    {
        link.mishap = befalling(request);
        if (!link.mishap)
            return true;
        const What what = link.mishap->what;
        switch (what) {
        case What::DeliverDocument:
        case What::DeliverPrintedDocument:
            deliverKeptDocument(what == What::DeliverPrintedDocument);
            return true;
        case What::ExpectationFailed:
            if (!request.asksToContinue) {
                link.mishap = nullptr;
                return true;
            }
            return answerInstead(link, what);
        case What::SuccessForContinue:
            return answerInstead(link, what);
        default:
            break;
        }
        link.kept = what == What::KeepDocument || (replacesAnswer(what) && !link.mishap->serverDoesIt);
        const bool atOnce = link.kept && link.mishap->atOnce;
        // The program's every write from now on finds the connection ended,
        // also one that follows the word to go on at once.
        if (atOnce)
            ::shutdown(link.client, SHUT_RD);
        // The word to go on comes, as from the server, to a kept request
        // that asks for it.
        if (link.kept && request.asksToContinue)
            toClient(link, "HTTP/1.1 100 Continue\r\n\r\n");
        if (!atOnce)
            return true;
        link.answered = true;
        return answerInstead(link, what);
    }

    // Reads what the program sent; false when the connection is to end.
    bool fromClient(Link& link)
    {
        if (!readOnto(link.client, link.request))
            return false;
        if (!link.known) {
            const std::optional<Request> request = requestIn(link.request);
            if (!request)
                return true;
            link.known = true;
            if (!onRequest(link, *request))
                return false;
        }
        if (!link.kept) {
            sendAll(link.server, link.request.mid(link.passedOn));
            link.passedOn = link.request.size();
            return true;
        }
        if (link.answered || messageLength(link.request) < 0)
            return true;
        link.answered = true;
        if (link.mishap->what != What::KeepDocument)
            return answerInstead(link, link.mishap->what);
        kept_ = link.request;
        return false;
    }

    // Hands the kept request with its document to the server on a
    // connection of its own, and waits for its answer, and until the server
    // has printed it where asked.
    void deliverKeptDocument(bool untilPrinted)
    {
        if (kept_.isEmpty())
            return;
        const int server = connectBehind();
        sendAll(server, kept_);
        kept_.clear();
        QByteArray answer;
        pollfd readable{server, POLLIN, 0};
        for (;;) {
            while (answer.startsWith("HTTP/1.1 1") && messageLength(answer) >= 0)
                answer.remove(0, messageLength(answer));
            if (messageLength(answer) >= 0 || ::poll(&readable, 1, 10000) <= 0 || !readOnto(server, answer))
                break;
        }
        ::close(server);
        if (untilPrinted)
            waitUntilPrinted(server_, std::chrono::seconds(10));
    }

    // Reads what the server answered; false when the connection is to end.
    bool fromServer(Link& link)
    {
        if (!readOnto(link.server, link.fromServer))
            return false;
        for (qsizetype length; (length = messageLength(link.fromServer)) >= 0;) {
            const QByteArray answer = link.fromServer.left(length);
            link.fromServer.remove(0, length);
            if (!onAnswer(link, answer))
                return false;
        }
        return true;
    }

    // What becomes of one whole answer of the server's; false when the
    // connection is to end.
    bool onAnswer(Link& link, QByteArray answer)
    {
        const bool interim = answer.startsWith("HTTP/1.1 1");
        const What what = link.mishap ? link.mishap->what : What::Unchanged;
        if (link.mishap && link.mishap->serverDoesIt && !interim) {
            if (what != What::Unchanged)
                return answerInstead(link, what);
            if (link.mishap->thenGone)
                stopTaking();
            toClient(link, answer);
            return false;
        }
        switch (what) {
        case What::Trickle:
            trickle(link, answer);
            return true;
        case What::TrickleBody:
            if (interim)
                break;
            pass(link, answer.left(answer.indexOf("\r\n\r\n") + 4));
            trickle(link, answer.mid(answer.indexOf("\r\n\r\n") + 4));
            return true;
        case What::NoContinue:
            if (!interim)
                pass(link, answer);
            return true;
        case What::LateContinue:
            if (interim)
                link.nextPiece = Clock::now() + std::chrono::milliseconds(1500);
            link.paced.push_back(answer);
            return true;
        case What::TwoContinues:
            if (interim)
                pass(link, answer);
            break;
        case What::Processing:
            if (!interim)
                pass(link, "HTTP/1.1 102 Processing\r\n\r\n");
            break;
        case What::OtherSuccess:
            if (const qsizetype body = answer.indexOf("\r\n\r\n") + 4;
                !interim && answer.size() >= body + 4 && answer[body + 2] == '\0') {
                answer[body + 2] = static_cast<char>(link.mishap->status >> 8);
                answer[body + 3] = static_cast<char>(link.mishap->status & 0xff);
            }
            break;
        case What::WithoutJobNumber:
            answer.replace(QByteArray("\x00\x06job-id", 8), QByteArray("\x00\x06job-ix", 8));
            break;
        case What::SlowlyThenGone:
            if (interim)
                break;
            link.pace = std::chrono::milliseconds(300);
            link.endWhenPaced = true;
            for (const QByteArray& line : answer.left(answer.indexOf("\r\n\r\n") + 2).split('\n')) {
                if (line.toLower().startsWith("connection:") || line.isEmpty())
                    continue;
                link.paced.push_back(line + '\n');
                if (line.startsWith("HTTP/"))
                    link.paced.push_back("Connection: close\r\n");
            }
            link.paced.push_back(answer.mid(answer.indexOf("\r\n\r\n") + 2));
            return true;
        default:
            break;
        }
        pass(link, answer);
        return true;
    }

    // Passes the bytes on one a second.
    static void trickle(Link& link, const QByteArray& bytes)
    {
        link.pace = std::chrono::seconds(1);
        for (char byte : bytes)
            link.paced.emplace_back(1, byte);
    }

    // Sends the next paced piece whose time has come; false when the
    // connection is to end.
    bool sendPaced(Link& link)
    {
        if (link.paced.empty() || Clock::now() < link.nextPiece)
            return true;
        if (link.endWhenPaced && link.paced.size() == 1)
            stopTaking();
        toClient(link, link.paced.front());
        link.paced.pop_front();
        link.nextPiece = Clock::now() + link.pace;
        return !(link.endWhenPaced && link.paced.empty());
    }

    void end(Link& link)
    {
        for (int fd : {link.client, link.server})
            if (fd >= 0)
                ::close(fd);
        link.client = link.server = -1;
    }

    void run()
    {
        while (!ending_) {
            std::vector<pollfd> watched{{taking_ ? listener_ : -1, POLLIN, 0}};
            for (const Link& link : links_) {
                const short events = POLLIN | (link.endlessPiece.isEmpty() ? 0 : POLLOUT);
                watched.push_back({link.client, events, 0});
                watched.push_back({link.server, POLLIN, 0});
            }
            ::poll(watched.data(), watched.size(), 50);
            if (watched[0].revents & POLLIN)
                take();
            std::size_t at = 1;
            for (Link& link : links_) {
                const pollfd client = at < watched.size() ? watched[at] : pollfd{};
                const pollfd server = at + 1 < watched.size() ? watched[at + 1] : pollfd{};
                at += 2;
                if (link.client < 0 || client.fd != link.client)
                    continue;
                bool goesOn = true;
                if (client.revents & (POLLIN | POLLHUP | POLLERR))
                    goesOn = fromClient(link);
                if (goesOn && !link.kept && (server.revents & (POLLIN | POLLHUP | POLLERR)))
                    goesOn = fromServer(link);
                if (goesOn && !link.endlessPiece.isEmpty() && (client.revents & POLLOUT))
                    toClient(link, link.endlessPiece);
                if (goesOn)
                    goesOn = sendPaced(link);
                if (!goesOn)
                    end(link);
            }
            links_.remove_if([](const Link& link) { return link.client < 0; });
        }
        for (Link& link : links_)
            end(link);
    }

    QTemporaryDir folder_{QDir::tempPath() + "/faulty-server-XXXXXX"};
    QString server_;
    std::vector<Mishap> mishaps_;
    QString address_;
    int listener_ = -1;
    int filler_ = -1;  // the connection that fills the queue of connections to be taken
    bool taking_ = true;
    int total_ = 0;                // requests known so far
    std::map<int, int> counts_;    // of them, those of each operation
    QByteArray kept_;              // a request kept from the server with its document
    std::list<Link> links_;
    std::atomic<bool> ending_{false};
    std::atomic<qint64> answered_{0};
    std::thread thread_;
};
