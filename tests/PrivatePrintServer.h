#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <cups/cups.h>

// Environment variables set (or, without a value, unset) for the object's
// lifetime; then what was there is put back. libcups is made to read its
// print server afresh each time. It reads HOME and CUPS_SERVERROOT, where
// the user's and the system's printer settings are, only at its first use
// in a thread: the printing tests are kept apart from those settings when
// each runs in its own process, as ctest runs them.
class ScopedEnvironment {
public:
    using Values = std::map<QByteArray, std::optional<QString>>;

    explicit ScopedEnvironment(const Values& values)
    {
        for (const auto& [name, value] : values) {
            saved_[name] = qEnvironmentVariableIsSet(name.constData()) ? std::optional(qgetenv(name.constData()))
                                                                      : std::nullopt;
            put(name, value ? std::optional(value->toLocal8Bit()) : std::nullopt);
        }
        cupsSetServer(nullptr);
    }

    ~ScopedEnvironment()
    {
        for (const auto& [name, value] : saved_)
            put(name, value);
        cupsSetServer(nullptr);
    }

    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    static void put(const QByteArray& name, const std::optional<QByteArray>& value)
    {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }

    std::map<QByteArray, std::optional<QByteArray>> saved_;
};

// A printer description for one size of paper, with the name a printer
// description gives it ("A4", "Letter"), its size and the margin all round
// that the printer cannot print on, in points; the printer takes PDF as it
// is.
inline QString printerDescription(const QString& paper, QSize size, int margin)
{
    const QString dimensions = QStringLiteral("%1 %2").arg(size.width()).arg(size.height());
    const QString option = QStringLiteral("*%1 %2/%2: \"<</PageSize[%3]>>setpagedevice\"\n").arg("%1", paper, dimensions);
    return QStringLiteral("*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
                          "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"TEST.PPD\"\n"
                          "*Manufacturer: \"Test\"\n*Product: \"(%1)\"\n*ModelName: \"%1\"\n"
                          "*ShortNickName: \"%1\"\n*NickName: \"%1\"\n*PSVersion: \"(3010.000) 0\"\n"
                          "*LanguageLevel: \"3\"\n*ColorDevice: True\n*DefaultColorSpace: RGB\n*FileSystem: False\n"
                          "*Throughput: \"1\"\n*LandscapeOrientation: Plus90\n*TTRasterizer: Type42\n"
                          "*cupsFilter2: \"application/pdf application/vnd.cups-pdf 0 -\"\n")
               .arg(paper)
        + QStringLiteral("*OpenUI *PageSize/Media Size: PickOne\n*OrderDependency: 10 AnySetup *PageSize\n"
                         "*DefaultPageSize: %1\n")
              .arg(paper)
        + option.arg("PageSize") + QStringLiteral("*CloseUI: *PageSize\n")
        + QStringLiteral("*OpenUI *PageRegion/Media Size: PickOne\n*OrderDependency: 10 AnySetup *PageRegion\n"
                         "*DefaultPageRegion: %1\n")
              .arg(paper)
        + option.arg("PageRegion") + QStringLiteral("*CloseUI: *PageRegion\n")
        + QStringLiteral("*DefaultImageableArea: %1\n*ImageableArea %1/%1: \"%2 %2 %3 %4\"\n"
                         "*DefaultPaperDimension: %1\n*PaperDimension %1/%1: \"%5\"\n")
              .arg(paper)
              .arg(margin)
              .arg(size.width() - margin)
              .arg(size.height() - margin)
              .arg(dimensions);
}

// A connection to the print server on the socket; none where it does not
// take one within 5 s.
inline http_t* connectToServer(const QString& serverSocket)
{
    return httpConnect2(serverSocket.toLocal8Bit().constData(), ippPort(), nullptr, AF_UNSPEC,
                        HTTP_ENCRYPTION_IF_REQUESTED, 1, 5000, nullptr);
}

// The numbers of the jobs of the print server on the socket that are in
// one of the states.
inline std::vector<int> jobsIn(const QString& serverSocket, std::initializer_list<ipp_jstate_t> states)
{
    http_t* http = connectToServer(serverSocket);
    cups_job_t* jobs = nullptr;
    const int count = http ? std::max(cupsGetJobs2(http, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL), 0) : 0;
    std::vector<int> found;
    for (int i = 0; i < count; ++i)
        if (std::find(states.begin(), states.end(), jobs[i].state) != states.end())
            found.push_back(jobs[i].id);
    cupsFreeJobs(count, jobs);
    httpClose(http);
    return found;
}

// Waits, for at most the time given, until the print server on the socket
// has no job left to print or printing.
inline void waitUntilPrinted(const QString& serverSocket, std::chrono::milliseconds atMost)
{
    const auto end = std::chrono::steady_clock::now() + atMost;
    while (!jobsIn(serverSocket, {IPP_JSTATE_PENDING, IPP_JSTATE_PROCESSING}).empty()
           && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

inline QString cupsTool(const QString& name)
{
    return QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin", "/sbin", "/bin"});
}

// A print server of the test's own: cupsd with its configuration, spool,
// logs and socket in a temporary folder, and a backend that writes each
// job it prints into the folder jobs/ as job-N.pdf. The test process talks
// to it alone while the server lives: no user's or system's printer
// settings are read.
class PrivatePrintServer {
public:
    // Empty when a private server can run here, else why not.
    static QString whyUnavailable()
    {
        if (cupsTool("cupsd").isEmpty())
            return "cupsd is not installed (Debian package cups-daemon)";
        for (const char* tool : {"lpadmin", "cupsreject", "cupsdisable", "cupsenable"})
            if (cupsTool(tool).isEmpty())
                return QStringLiteral("%1 is not installed (Debian package cups-client)").arg(tool);
        return {};
    }

    // Further lines of cupsd.conf may set limits of the server.
    explicit PrivatePrintServer(const QString& furtherConfiguration = {})
    {
        QDir root(folder_.path());
        for (const char* sub : {"conf", "bin/backend", "cache", "spool", "temp", "state", "log", "jobs"})
            root.mkpath(sub);
        for (const char* shared : {"daemon", "filter", "notifier", "monitor", "cgi-bin"})
            if (QFileInfo::exists(QStringLiteral("/usr/lib/cups/") + shared))
                QFile::link(QStringLiteral("/usr/lib/cups/") + shared, path("bin/") + shared);
        write("conf/cupsd.conf", QStringLiteral("Listen %1\n"
                                                "LogLevel warn\n"
                                                "Browsing No\n"
                                                "WebInterface No\n"
                                                "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                                "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                                "  </Limit>\n</Policy>\n%2\n")
                                     .arg(socketPath(), furtherConfiguration));
        write("conf/cups-files.conf", QStringLiteral("ServerRoot %1\nServerBin %2\nCacheDir %3\n"
                                                     "RequestRoot %4\nTempDir %5\nStateDir %6\n"
                                                     "AccessLog %7/access_log\nErrorLog %7/error_log\n"
                                                     "PageLog %7/page_log\n")
                                          .arg(path("conf"), path("bin"), path("cache"), path("spool"),
                                               path("temp"), path("state"), path("log")));
        // cupsd runs a backend that others may not run as root, not as the
        // print user; a cupsd that is not root runs it as its own user.
        // Either way it may write into the test's private folder.
        write("bin/backend/capture",
              QStringLiteral("#!/bin/sh\n"
                             "[ $# -eq 0 ] && exit 0\n"
                             "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi > %1/.job-$1 || exit 1\n"
                             "mv %1/.job-$1 %1/job-$1.pdf\n")
                  .arg(path("jobs")));
        QFile::setPermissions(path("bin/backend/capture"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        cupsd_.setProcessChannelMode(QProcess::MergedChannels);
        cupsd_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        // A copy of cupsd runs outside the AppArmor profile that keeps
        // /usr/sbin/cupsd to the system's own printing folders.
        QFile::copy(cupsTool("cupsd"), path("cupsd"));
        cupsd_.start(path("cupsd"),
                     {"-f", "-c", path("conf/cupsd.conf"), "-s", path("conf/cups-files.conf")});
        // The process counts as running only once its start has been taken
        // in, which a quick server's socket can come before.
        cupsd_.waitForStarted();
        for (int i = 0; i < 200 && !QFileInfo::exists(socketPath()); ++i) {
            if (cupsd_.waitForFinished(50))
                break;
        }
    }

    ~PrivatePrintServer()
    {
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(10000))
            cupsd_.kill();
        cupsd_.waitForFinished();
    }

    PrivatePrintServer(const PrivatePrintServer&) = delete;
    PrivatePrintServer& operator=(const PrivatePrintServer&) = delete;

    bool running() const { return cupsd_.state() == QProcess::Running && QFileInfo::exists(socketPath()); }
    QString socketPath() const { return path("cups.sock"); }
    QString path(const QString& relative) const { return folder_.filePath(relative); }

    // What the server said, for a failed test.
    QString log()
    {
        QFile errors(path("log/error_log"));
        errors.open(QIODevice::ReadOnly);
        return QString::fromLocal8Bit(cupsd_.readAll() + errors.readAll());
    }

    // Runs lpadmin, cupsreject or another client tool against this server;
    // its output when it fails.
    QString run(const QString& tool, const QStringList& arguments)
    {
        QProcess process;
        process.setProcessEnvironment(toolEnvironment());
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(cupsTool(tool), arguments);
        if (!process.waitForFinished(30000) || process.exitCode() != 0)
            return tool + ": " + QString::fromLocal8Bit(process.readAll()) + process.errorString();
        return {};
    }

    // A printer that takes PDF as it is and hands it to the backend; the
    // printer description names its paper, if any.
    QString addPrinter(const QString& name, const QString& printerDescription = {})
    {
        QStringList arguments{"-p", name, "-E", "-v", "capture:/" + name};
        if (printerDescription.isEmpty()) {
            arguments << "-m" << "raw";
        } else {
            write("conf/" + name + "-source.ppd", printerDescription);
            arguments << "-P" << path("conf/" + name + "-source.ppd");
        }
        return run("lpadmin", arguments);
    }

    // The same, made the server's default printer.
    QString addDefaultPrinter(const QString& name, const QString& printerDescription = {})
    {
        const QString failure = addPrinter(name, printerDescription);
        return failure.isEmpty() ? run("lpadmin", {"-d", name}) : failure;
    }

    // Opens a job of the user's on the printer, at the priority (1 to 100),
    // that waits for its document; its number.
    int openJobWithoutDocument(const QString& printer, int priority) const
    {
        http_t* http = connectToServer(socketPath());
        cups_option_t* options = nullptr;
        const int count = cupsAddOption("job-priority", QByteArray::number(priority).constData(), 0, &options);
        const int job = cupsCreateJob(http, printer.toUtf8().constData(), "another print", count, options);
        cupsFreeOptions(count, options);
        httpClose(http);
        return job;
    }

    // The jobs that the server has yet to finish, also those held without
    // their document.
    std::vector<int> unfinishedJobs() const
    {
        return jobsIn(socketPath(), {IPP_JSTATE_PENDING, IPP_JSTATE_HELD, IPP_JSTATE_PROCESSING, IPP_JSTATE_STOPPED});
    }

    // What the server has noted for the job of that number under the
    // attribute's name, such as its paper ("media").
    QString jobAttribute(int job, const char* name) const
    {
        http_t* http = connectToServer(socketPath());
        ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr,
                     QStringLiteral("ipp://localhost/jobs/%1").arg(job).toUtf8().constData());
        ipp_t* answer = cupsDoRequest(http, request, "/");
        const QString value =
            QString::fromUtf8(ippGetString(ippFindAttribute(answer, name, IPP_TAG_ZERO), 0, nullptr));
        ippDelete(answer);
        httpClose(http);
        return value;
    }

    // The jobs the backend has written, once the server has no job left
    // to print (at most 20 s).
    QStringList printedJobs()
    {
        waitUntilPrinted(socketPath(), std::chrono::seconds(20));
        QStringList jobs;
        for (const QString& name : QDir(path("jobs")).entryList({"job-*.pdf"}, QDir::Files))
            jobs << path("jobs/" + name);
        return jobs;
    }

private:
    // The client tools speak to this server, also while the test process
    // is pointed at another.
    QProcessEnvironment toolEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("CUPS_SERVER", socketPath());
        return environment;
    }

    void write(const QString& relative, const QString& text)
    {
        QFile file(path(relative));
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
    }

    QTemporaryDir folder_{QDir::tempPath() + "/print-server-XXXXXX"};
    // This process and the tools it runs speak to this server only.
    ScopedEnvironment environment_{{{"CUPS_SERVER", path("cups.sock")},
                                    {"CUPS_SERVERROOT", path("conf")},
                                    {"HOME", folder_.path()},
                                    {"LPDEST", std::nullopt},
                                    {"PRINTER", std::nullopt}}};
    QProcess cupsd_;
};

inline sockaddr_un unixSocketAddress(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.toLocal8Bit().constData(), sizeof address.sun_path - 1);
    return address;
}

// A print server that takes the connection and then never answers, for a
// minute: then it closes, so that a printer that waits on and on fails the
// test in place of hanging it.
class SilentPrintServer {
public:
    SilentPrintServer()
    {
        const sockaddr_un address = unixSocketAddress(socketPath());
        socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        ::listen(socket_, 8);
        closer_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            ended_.wait_for(lock, std::chrono::minutes(1), [this] { return ending_; });
            ::close(socket_);
        });
    }

    ~SilentPrintServer()
    {
        {
            std::lock_guard lock(mutex_);
            ending_ = true;
        }
        ended_.notify_one();
        closer_.join();
    }

    SilentPrintServer(const SilentPrintServer&) = delete;
    SilentPrintServer& operator=(const SilentPrintServer&) = delete;

    QString socketPath() const { return folder_.filePath("silent.sock"); }

private:
    QTemporaryDir folder_{QDir::tempPath() + "/silent-server-XXXXXX"};
    int socket_ = -1;
    std::mutex mutex_;
    std::condition_variable ended_;
    bool ending_ = false;
    std::thread closer_;
};
