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
#include <thread>
#include <vector>

#include <cups/cups.h>

#include "tests/PrivatePrintServer.h"

// A print server in front of another: it passes the bytes on both ways,
// but for the one fault it is made to have. It listens on a socket of its
// own, or on a port of the loopback interface for the fault that needs
// TCP, and runs on a thread of its own, which looks at least every 50 ms
// whether it is to end.
class FaultyPrintServer {
public:
    enum class Fault {
        // The first request is answered by the faulty server itself.
        AskForPasswordFirst,   // with HTTP 401, asking for a password
        FailFirst,             // with HTTP 500
        AnswerNotHttpFirst,    // with a line of another protocol
        AnswerNotIppFirst,     // with a web page
        AnswerEndlesslyFirst,  // with an IPP answer that never ends
        EndlessHeaderFirst,    // with a header that never ends
        // The server's answers are passed on, but not as the server sent them.
        Trickle,                     // one byte a second
        NoContinue,                  // without the interim "100 Continue"
        LateContinue,                // each "100 Continue", and what follows it, 1.5 s late
        SlowAnswerThenNoConnection,  // on TCP: the first answer a header line each 0.3 s, with
                                     // "Connection: close"; then no connection is taken
        GoneAfterDescription,   // the first answer whole; then the connection ends and no other is taken
        DropAnswerToCreateJob,  // the connection ends as the server answers Create-Job
        DropAnswerToDocument,   // the connection ends as the server answers the document
        BadGatewayForDocument,  // once the server has printed the document, HTTP 502 in place of its answer
        // Requests are kept from the server, or answered in its place.
        DropDocument,          // the document; then the connection ends
        DropDocumentAndStop,   // the same, and from then on no connection is taken
        DocumentLate,          // the document, and the connection ends; it is delivered, and the job
                               // printed, just before a Cancel-Job is passed on
        ExpectationFailed,     // every request that asks for "100 Continue" is answered with HTTP 417
        AnswerBeforeDocument,  // Send-Document is answered with success before the document comes
    };

    FaultyPrintServer(const QString& serverSocket, Fault fault) : server_(serverSocket), fault_(fault)
    {
        if (fault_ == Fault::SlowAnswerThenNoConnection) {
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
        thread_ = std::thread([this] { run(); });
    }

    ~FaultyPrintServer()
    {
        ending_ = true;
        thread_.join();
        for (int fd : {listener_, filler_, late_.server})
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

    struct Link {
        int client = -1;
        int server = -1;
        bool first = false;         // the first connection taken
        QByteArray fromClient;      // all the program has sent
        qsizetype passedOn = 0;     // how much of it has gone on to the server
        QByteArray fromServer;      // what the server answered that is not yet a whole message
        std::size_t answers = 0;    // final answers the server has sent
        bool endless = false;       // answering without end
        std::deque<QByteArray> paced;  // pieces of answers that wait for their time
        Clock::time_point nextPiece;
        Clock::duration pace{};
        bool endWhenPaced = false;  // the connection ends once the paced pieces are out
    };

    // A request as far as it has come: its operation is known once its
    // header and the first bytes of its IPP message are there.
    struct Request {
        int operation = 0;
        bool asksToContinue = false;
    };

    struct Requests {
        std::vector<Request> known;
        qsizetype knownUpTo = 0;  // where a request starts whose operation is not known yet
    };

    // The document kept from the server, on its connection to the server.
    struct KeptDocument {
        int server = -1;
        QByteArray bytes;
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

    // The length of the HTTP message that starts at `from`, its header and
    // as many bytes as the header announces; -1 while it has not all come.
    static qsizetype messageLength(const QByteArray& bytes, qsizetype from = 0)
    {
        const qsizetype headerEnd = bytes.indexOf("\r\n\r\n", from);
        if (headerEnd < 0)
            return -1;
        const QByteArray header = bytes.mid(from, headerEnd - from).toLower();
        const qsizetype field = header.indexOf("content-length:");
        const qsizetype announced =
            field < 0 ? 0 : header.mid(field + 15, header.indexOf('\r', field) - field - 15).trimmed().toLongLong();
        const qsizetype length = headerEnd + 4 - from + announced;
        return bytes.size() - from >= length ? length : -1;
    }

    static Requests requestsIn(const QByteArray& bytes)
    {
        Requests requests;
        qsizetype at = 0;
        while (at < bytes.size()) {
            const qsizetype headerEnd = bytes.indexOf("\r\n\r\n", at);
            if (headerEnd < 0 || bytes.size() < headerEnd + 8)
                break;
            const QByteArray header = bytes.mid(at, headerEnd - at).toLower();
            requests.known.push_back({(static_cast<uchar>(bytes[headerEnd + 6]) << 8)
                                          | static_cast<uchar>(bytes[headerEnd + 7]),
                                      header.contains("\r\nexpect:")});
            const qsizetype length = messageLength(bytes, at);
            if (length < 0) {
                at = bytes.size();
                break;
            }
            at += length;
        }
        requests.knownUpTo = at;
        return requests;
    }

    bool answersFirstItself() const
    {
        return fault_ == Fault::AskForPasswordFirst || fault_ == Fault::FailFirst
            || fault_ == Fault::AnswerNotHttpFirst || fault_ == Fault::AnswerNotIppFirst
            || fault_ == Fault::AnswerEndlesslyFirst || fault_ == Fault::EndlessHeaderFirst;
    }

    QByteArray ownAnswer() const
    {
        switch (fault_) {
        case Fault::AskForPasswordFirst:
            return "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"CUPS\"\r\nContent-Length: 0\r\n\r\n";
        case Fault::FailFirst:
            return "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n";
        case Fault::AnswerNotHttpFirst:
            return "220 mail.example.org ESMTP ready\r\n";
        // Answers of success come, as the print server's do, after the
        // word to go on with the request.
        case Fault::AnswerNotIppFirst:
            return "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Type: text/html\r\n"
                   "Content-Length: 27\r\n\r\n<html>Not a printer</html>\n";
        case Fault::EndlessHeaderFirst:
            return "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n";
        default:
            // An IPP answer that announces two gigabytes and opens its
            // group of attributes.
            return QByteArray("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n"
                              "Content-Length: 2000000000\r\n\r\n")
                + QByteArray("\x02\x00\x00\x00\x00\x00\x00\x01\x04", 9);
        }
    }

    // One more value of a text attribute, or one more line of the header,
    // for an answer without end.
    QByteArray endlessPiece() const
    {
        if (fault_ == Fault::EndlessHeaderFirst)
            return "X-Note: x\r\n";
        static const QByteArray piece = [] {
            QByteArray bytes("\x41\x00\x04note\x10\x00", 9);
            return bytes + QByteArray(4096, 'x');
        }();
        return piece;
    }

    void take()
    {
        Link link;
        link.client = ::accept(listener_, nullptr, nullptr);
        if (link.client < 0)
            return;
        link.first = !tookOne_;
        tookOne_ = true;
        if (!(link.first && answersFirstItself())) {
            link.server = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const sockaddr_un address = unixSocketAddress(server_);
            ::connect(link.server, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        }
        links_.push_back(std::move(link));
    }

    // From then on a connection is refused, or on TCP never taken: the
    // queue of connections to be taken is cut to one, which is then filled.
    void stopTaking()
    {
        taking_ = false;
        if (fault_ != Fault::SlowAnswerThenNoConnection) {
            ::close(listener_);
            listener_ = -1;
            return;
        }
        ::listen(listener_, 0);
        sockaddr_in address{};
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        filler_ = ::socket(AF_INET, SOCK_STREAM, 0);
        ::connect(filler_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    }

    void toClient(Link& link, const QByteArray& bytes)
    {
        sendAll(link.client, bytes);
        answered_ += bytes.size();
    }

    // The last answer on the connection, which then ends.
    bool answerAndEnd(Link& link, const QByteArray& answer)
    {
        toClient(link, answer);
        return false;
    }

    // Reads what the program sent; false when the connection is to end.
    bool fromClient(Link& link)
    {
        if (!readOnto(link.client, link.fromClient))
            return false;
        if (link.server < 0) {
            if (!link.endless && messageLength(link.fromClient) >= 0) {
                toClient(link, ownAnswer());
                link.endless = fault_ == Fault::AnswerEndlesslyFirst || fault_ == Fault::EndlessHeaderFirst;
                return link.endless;
            }
            return true;
        }
        const Requests requests = requestsIn(link.fromClient);
        for (const Request& request : requests.known) {
            if (fault_ == Fault::ExpectationFailed && request.asksToContinue)
                return answerAndEnd(link, "HTTP/1.1 417 Expectation Failed\r\nContent-Length: 0\r\n"
                                           "Connection: close\r\n\r\n");
            if (fault_ == Fault::AnswerBeforeDocument && request.operation == IPP_OP_SEND_DOCUMENT)
                return answerAndEnd(link, QByteArray("HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n"
                                                      "Content-Length: 9\r\n\r\n")
                                               + QByteArray("\x02\x00\x00\x00\x00\x00\x00\x01\x03", 9));
            if (fault_ == Fault::DocumentLate && request.operation == IPP_OP_CANCEL_JOB)
                deliverKeptDocument();
        }
        const bool keepsDocument = fault_ == Fault::DropDocument || fault_ == Fault::DropDocumentAndStop
            || fault_ == Fault::DocumentLate;
        qsizetype passUpTo = requests.knownUpTo;
        if (keepsDocument && link.fromClient.contains("%PDF-"))
            passUpTo = link.fromClient.indexOf("%PDF-");
        sendAll(link.server, link.fromClient.mid(link.passedOn, passUpTo - link.passedOn));
        link.passedOn = std::max(link.passedOn, passUpTo);
        if (keepsDocument && link.fromClient.contains("%%EOF")) {
            if (fault_ == Fault::DropDocumentAndStop)
                stopTaking();
            if (fault_ == Fault::DocumentLate) {
                late_ = {link.server, link.fromClient.mid(link.passedOn)};
                link.server = -1;
            }
            return false;
        }
        return true;
    }

    // Hands the kept document to the server, waits for its answer and
    // until the server has printed it.
    void deliverKeptDocument()
    {
        if (late_.server < 0)
            return;
        sendAll(late_.server, late_.bytes);
        QByteArray answer;
        pollfd readable{late_.server, POLLIN, 0};
        for (;;) {
            while (answer.startsWith("HTTP/1.1 1") && messageLength(answer) >= 0)
                answer.remove(0, messageLength(answer));
            if (messageLength(answer) >= 0 || ::poll(&readable, 1, 10000) <= 0 || !readOnto(late_.server, answer))
                break;
        }
        ::close(late_.server);
        late_.server = -1;
        waitUntilServerHasPrinted();
    }

    // Waits, for at most 10 s, until the server behind has no job left to
    // print.
    void waitUntilServerHasPrinted() const
    {
        for (int i = 0; i < 200; ++i) {
            http_t* http = httpConnect2(server_.toLocal8Bit().constData(), ippPort(), nullptr, AF_UNSPEC,
                                        HTTP_ENCRYPTION_IF_REQUESTED, 1, 5000, nullptr);
            cups_job_t* jobs = nullptr;
            const int active = http ? cupsGetJobs2(http, &jobs, nullptr, 0, CUPS_WHICHJOBS_ACTIVE) : -1;
            cupsFreeJobs(std::max(active, 0), jobs);
            httpClose(http);
            if (active == 0)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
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
        const std::vector<Request> requests = requestsIn(link.fromClient).known;
        const int operation = link.answers < requests.size() ? requests[link.answers].operation : 0;
        if (!interim)
            ++link.answers;
        switch (fault_) {
        case Fault::Trickle:
            link.pace = std::chrono::seconds(1);
            for (char byte : answer)
                link.paced.emplace_back(1, byte);
            return true;
        case Fault::NoContinue:
            if (!interim)
                toClient(link, answer);
            return true;
        case Fault::LateContinue:
            if (interim)
                link.nextPiece = Clock::now() + std::chrono::milliseconds(1500);
            link.paced.push_back(answer);
            return true;
        case Fault::SlowAnswerThenNoConnection:
            if (!link.first || interim)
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
        case Fault::GoneAfterDescription:
            if (!link.first || interim)
                break;
            stopTaking();
            return answerAndEnd(link, answer);
        case Fault::DropAnswerToCreateJob:
            return interim || operation != IPP_OP_CREATE_JOB ? (toClient(link, answer), true) : false;
        case Fault::DropAnswerToDocument:
            return interim || operation != IPP_OP_SEND_DOCUMENT ? (toClient(link, answer), true) : false;
        case Fault::BadGatewayForDocument:
            if (interim || operation != IPP_OP_SEND_DOCUMENT)
                break;
            waitUntilServerHasPrinted();
            return answerAndEnd(link, "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        default:
            break;
        }
        if (link.paced.empty())
            toClient(link, answer);
        else
            link.paced.push_back(answer);
        return true;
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
                watched.push_back({link.client, static_cast<short>(POLLIN | (link.endless ? POLLOUT : 0)), 0});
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
                if (goesOn && link.server >= 0 && (server.revents & (POLLIN | POLLHUP | POLLERR)))
                    goesOn = fromServer(link);
                if (goesOn && link.endless && (client.revents & POLLOUT))
                    toClient(link, endlessPiece());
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
    Fault fault_;
    QString address_;
    int listener_ = -1;
    int filler_ = -1;  // the connection that fills the queue of connections to be taken
    bool taking_ = true;
    bool tookOne_ = false;
    KeptDocument late_;
    std::list<Link> links_;
    std::atomic<bool> ending_{false};
    std::atomic<qint64> answered_{0};
    std::thread thread_;
};
