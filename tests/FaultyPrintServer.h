#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <list>
#include <thread>
#include <vector>

#include "tests/PrivatePrintServer.h"

// A print server in front of another, on a socket of its own: it passes the
// bytes on both ways, but for the one fault it is made to have. It runs on
// a thread of its own, which looks at least every 50 ms whether it is to end.
class FaultyPrintServer {
public:
    enum class Fault {
        AskForPasswordFirst,  // answers the first request with HTTP 401, asking for a password
        FailFirst,            // answers the first request with HTTP 500
        AnswerNotHttpFirst,   // answers the first request with a line of another protocol
        AnswerNotIppFirst,    // answers the first request with a web page
        AnswerEndlesslyFirst,  // answers the first request with an IPP answer that never ends
        EndlessHeaderFirst,   // answers the first request with a header that never ends
        Trickle,              // passes the server's answers on one byte a second
        DropDocument,         // keeps the document from the server, then ends the connection
        DropDocumentAndStop,  // the same, and from then on takes no connection
        DropAnswerToDocument,  // passes the document on, and ends the connection as the server answers it
    };

    FaultyPrintServer(const QString& serverSocket, Fault fault) : server_(serverSocket), fault_(fault)
    {
        listener_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = unixSocketAddress(socketPath());
        ::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        ::listen(listener_, 8);
        thread_ = std::thread([this] { run(); });
    }

    ~FaultyPrintServer()
    {
        ending_ = true;
        thread_.join();
        ::close(listener_);
    }

    FaultyPrintServer(const FaultyPrintServer&) = delete;
    FaultyPrintServer& operator=(const FaultyPrintServer&) = delete;

    QString socketPath() const { return folder_.filePath("faulty.sock"); }

    // How many bytes of answers it has written to the program.
    qint64 bytesAnswered() const { return answered_; }

private:
    struct Link {
        int client = -1;
        int server = -1;
        bool first = false;         // the first connection taken
        QByteArray fromClient;      // all the program has sent
        qsizetype passedOn = 0;     // how much of it has gone on to the server
        QByteArray toClient;        // what waits to be passed on to the program
        bool documentSent = false;  // the program has sent the whole document
        bool endless = false;       // answering without end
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

    // The first request whole: its header and as many bytes as the header
    // announces.
    static bool wholeRequest(const QByteArray& bytes)
    {
        const qsizetype headerEnd = bytes.indexOf("\r\n\r\n");
        if (headerEnd < 0)
            return false;
        const QByteArray header = bytes.left(headerEnd).toLower();
        const qsizetype field = header.indexOf("content-length:");
        const qsizetype length =
            field < 0 ? 0 : header.mid(field + 15, header.indexOf('\r', field) - field - 15).trimmed().toLongLong();
        return bytes.size() >= headerEnd + 4 + length;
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

    // Connections to its socket are refused from then on.
    void stopTaking()
    {
        ::close(listener_);
        listener_ = -1;
    }

    // Reads what the program sent; false when it has gone.
    bool fromClient(Link& link)
    {
        char buffer[65536];
        const ssize_t count = ::read(link.client, buffer, sizeof buffer);
        if (count <= 0)
            return false;
        link.fromClient.append(buffer, count);
        if (link.server < 0) {
            if (!link.endless && wholeRequest(link.fromClient)) {
                sendAll(link.client, ownAnswer());
                answered_ += ownAnswer().size();
                link.endless = fault_ == Fault::AnswerEndlesslyFirst || fault_ == Fault::EndlessHeaderFirst;
                return link.endless;
            }
            return true;
        }
        const bool dropsDocument = fault_ == Fault::DropDocument || fault_ == Fault::DropDocumentAndStop;
        qsizetype passUpTo = link.fromClient.size();
        if (dropsDocument && link.fromClient.contains("%PDF-"))
            passUpTo = link.fromClient.indexOf("%PDF-");
        sendAll(link.server, link.fromClient.mid(link.passedOn, passUpTo - link.passedOn));
        link.passedOn = std::max(link.passedOn, passUpTo);
        link.documentSent = link.fromClient.contains("%%EOF");
        if (dropsDocument && link.documentSent) {
            if (fault_ == Fault::DropDocumentAndStop)
                stopTaking();
            return false;
        }
        return true;
    }

    // Reads what the server answered; false when the link is to end.
    bool fromServer(Link& link)
    {
        char buffer[65536];
        const ssize_t count = ::read(link.server, buffer, sizeof buffer);
        if (count <= 0)
            return false;
        const QByteArray bytes(buffer, count);
        if (fault_ == Fault::DropAnswerToDocument && link.documentSent && !bytes.startsWith("HTTP/1.1 100"))
            return false;
        if (fault_ == Fault::Trickle) {
            link.toClient += bytes;
        } else {
            sendAll(link.client, bytes);
            answered_ += count;
        }
        return true;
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
        auto nextTrickle = std::chrono::steady_clock::now();
        while (!ending_) {
            std::vector<pollfd> watched{{listener_, POLLIN, 0}};
            for (const Link& link : links_) {
                watched.push_back({link.client, static_cast<short>(POLLIN | (link.endless ? POLLOUT : 0)), 0});
                watched.push_back({link.server, POLLIN, 0});
            }
            ::poll(watched.data(), watched.size(), 50);
            if (watched[0].revents & POLLIN)
                take();
            const bool trickleNow = std::chrono::steady_clock::now() >= nextTrickle;
            if (trickleNow)
                nextTrickle = std::chrono::steady_clock::now() + std::chrono::seconds(1);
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
                if (goesOn && link.endless && (client.revents & POLLOUT)) {
                    sendAll(link.client, endlessPiece());
                    answered_ += endlessPiece().size();
                }
                if (goesOn && trickleNow && !link.toClient.isEmpty()) {
                    sendAll(link.client, link.toClient.left(1));
                    answered_ += 1;
                    link.toClient.remove(0, 1);
                }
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
    int listener_ = -1;
    bool tookOne_ = false;
    std::list<Link> links_;
    std::atomic<bool> ending_{false};
    std::atomic<qint64> answered_{0};
    std::thread thread_;
};
