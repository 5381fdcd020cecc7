#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QToolButton>

#include <chrono>

#include "platform/printing/WindowPrinter.h"
#include "tests/FaultyPrintServer.h"
#include "tests/Painting.h"
#include "tests/PrivatePrintServer.h"
#include "tests/TestSupport.h"
#include "tests/Watchdog.h"

using namespace std::chrono_literals;

namespace {

using Faulty = FaultyPrintServer;
using What = FaultyPrintServer::What;
using Mishap = FaultyPrintServer::Mishap;

// The requests of a print, by their IPP operations.
constexpr int kDescribe = IPP_OP_CUPS_GET_DEFAULT;
constexpr int kOpen = IPP_OP_CREATE_JOB;
constexpr int kDocument = IPP_OP_SEND_DOCUMENT;
constexpr int kState = IPP_OP_GET_JOB_ATTRIBUTES;
constexpr int kCancel = IPP_OP_CANCEL_JOB;
constexpr int kMyJobs = IPP_OP_GET_JOBS;

const QString kNotPrinted = "Страница не напечатана: ";

// The private print server answers at once: short limits are plenty.
constexpr PrintTimeLimits kShortLimits{2s, 6s, 2s};

QString popplerTool(const QString& name)
{
    return QStandardPaths::findExecutable(name);
}

// The page of a PDF file as an image at the screen's 96 pixels per inch.
QImage pageAtScreenResolution(const QString& pdf)
{
    QProcess render;
    render.start(popplerTool("pdftoppm"), {"-r", "96", "-png", "-singlefile", pdf, pdf});
    render.waitForFinished(30000);
    return QImage(pdf + ".png").convertToFormat(QImage::Format_RGB32);
}

// The one image a PDF file holds, with its own pixels.
QImage embeddedImage(const QString& pdf)
{
    QProcess extract;
    extract.start(popplerTool("pdfimages"), {"-png", pdf, pdf});
    extract.waitForFinished(30000);
    return QImage(pdf + "-000.png").convertToFormat(QImage::Format_RGB32);
}

// The smallest rectangle that holds every pixel of the page that is not white.
QRect printedArea(const QImage& page)
{
    QRect area;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255))
                area |= QRect(x, y, 1, 1);
    return area;
}

}  // namespace

// The window with its real printer: a click on the print button, OK on the
// question, and whatever the printer then reports.
class RealPrinting : public ::testing::Test {
protected:
    // Starts a private print server; false when the test is skipped for
    // want of one, or failed.
    bool printServerUp(const QString& serverConfiguration = {})
    {
        if (const QString why = PrivatePrintServer::whyUnavailable(); !why.isEmpty()) {
            skip(why);
            return false;
        }
        server = std::make_unique<PrivatePrintServer>(serverConfiguration);
        EXPECT_TRUE(server->running()) << server->log().toStdString();
        return server->running();
    }

    void skip(const QString& why) { GTEST_SKIP() << why.toStdString(); }

    void printTheWindow(std::unique_ptr<WindowPrinter> printer = std::make_unique<QtWindowPrinter>(kShortLimits))
    {
        PlatformServices services = fakes.services();
        services.printer = std::move(printer);
        fakes.printer = nullptr;
        window = std::make_unique<Form1>(std::move(services));
        window->Form_Load();
        window->CurrentPage = 31;
        window->ShowPage();
        window->SelectCellPair(2, 9);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(window->Command8, Qt::LeftButton);
        waited = std::chrono::milliseconds(clock.elapsed());
    }

    // The boxes shown after the print question.
    std::vector<MessageRequest> reports() const
    {
        const auto& shown = fakes.messages->shown;
        EXPECT_FALSE(shown.empty());
        return shown.empty() ? shown : std::vector<MessageRequest>(shown.begin() + 1, shown.end());
    }

    void expectReport(const QString& text, MessageIcon icon) const
    {
        const std::vector<MessageRequest> boxes = reports();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Вывод на принтер");
        EXPECT_EQ(boxes[0].text, text);
        EXPECT_EQ(boxes[0].icon, icon);
        EXPECT_EQ(boxes[0].buttons, MessageButtons::Ok);
    }

    void expectNotPrinted(const QString& reason) const
    {
        expectReport(kNotPrinted + reason, MessageIcon::Error);
    }

    // A print through a faulty print server in front of the private one.
    struct FaultCase {
        const char* what;
        std::vector<Mishap> mishaps;
        QString report;  // none when the page is printed
        MessageIcon icon = MessageIcon::Error;
        bool pagePrinted = false;  // the page comes out although a box was shown
        bool jobLeft = false;      // the server keeps the print's job: it could not be withdrawn
        // The program stops reading an answer for its length: the lines of a
        // header are read and let go until the time runs out.
        bool cutShort = true;
        // The whole print keeps to its time even where the server is never
        // silent for long.
        PrintTimeLimits limits{10s, 5s, 1s};
        std::chrono::milliseconds endsBy{};  // by when the print is over; where none, its whole time and a second
        bool printerPaused = false;  // the printer holds its jobs until the print is over
        bool othersWaiting = false;  // the user has two other jobs on the printer, waiting for their documents
    };

    // Prints through the faulty server and checks what the user is told,
    // that the print keeps to its time, and what the server is left with.
    void printThroughFaultyServer(const FaultCase& c)
    {
        SCOPED_TRACE(c.what);
        if (!printServerUp())
            return;
        ASSERT_EQ(server->addDefaultPrinter("Trubomer"), "");
        std::vector<int> others;
        // Listed among the user's jobs before the print's own job, and after it.
        for (int priority : {100, 1})
            if (c.othersWaiting)
                others.push_back(server->openJobWithoutDocument("Trubomer", priority));
        if (c.printerPaused) {
            ASSERT_EQ(server->run("cupsdisable", {"Trubomer"}), "");
        }
        {
            FaultyPrintServer faulty(server->socketPath(), c.mishaps);
            const ScopedEnvironment environment({{"CUPS_SERVER", faulty.address()}});
            overrun(std::string("the print with ") + c.what, [&] {
                printTheWindow(std::make_unique<QtWindowPrinter>(c.limits));
                return true;
            });
            if (c.cutShort) {
                EXPECT_LT(faulty.bytesAnswered(), 4 << 20) << "the program reads no answer without end";
            }
        }
        if (c.printerPaused) {
            ASSERT_EQ(server->run("cupsenable", {"Trubomer"}), "");
        }

        if (c.report.isEmpty())
            EXPECT_TRUE(reports().empty()) << reports().front().text.toStdString();
        else
            expectReport(c.report, c.icon);
        EXPECT_LT(waited, c.endsBy > 0ms ? c.endsBy : c.limits.whole + 1s);
        EXPECT_EQ(server->printedJobs().size(), c.report.isEmpty() || c.pagePrinted ? 1 : 0);
        std::vector<int> left = server->unfinishedJobs();
        for (int other : others) {
            const auto at = std::find(left.begin(), left.end(), other);
            EXPECT_NE(at, left.end()) << "another print's job " << other << " is left as it was";
            if (at != left.end())
                left.erase(at);
        }
        EXPECT_EQ(left.size(), c.jobLeft ? 1u : 0u)
            << (c.jobLeft ? "the print's job is left, with no way to withdraw it" : "no job is left waiting");
        server.reset();
    }

    FakePlatform fakes;
    std::unique_ptr<Form1> window;
    std::unique_ptr<PrivatePrintServer> server;
    std::chrono::milliseconds waited{};
    // A print that overruns its time by far ends the test run, rather than
    // holding it up.
    Watchdog overrun{20s};
};

TEST_F(RealPrinting, AnAcceptingPrinterGetsOneJobWithTheWindowAtItsSizeOnScreen)
{
    if (popplerTool("pdfimages").isEmpty() || popplerTool("pdftoppm").isEmpty())
        GTEST_SKIP() << "pdfimages and pdftoppm are not installed (Debian package poppler-utils)";
    if (!printServerUp())
        return;
    ASSERT_EQ(server->addDefaultPrinter("Trubomer"), "");

    printTheWindow();

    EXPECT_TRUE(reports().empty()) << "an accepted job is not reported";
    const QStringList jobs = server->printedJobs();
    ASSERT_EQ(jobs.size(), 1) << server->log().toStdString();
    const QImage windowImage = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage printed = embeddedImage(jobs[0]);
    ASSERT_EQ(printed.size(), windowImage.size()) << "the window's own pixels";
    EXPECT_EQ(printed, windowImage) << "the window's pixels, unchanged by compression";
    // A printer that names no paper gets A4, with the window at its size on
    // screen at the top left corner of what office printers can print (4 mm in).
    const QImage page = pageAtScreenResolution(jobs[0]);
    EXPECT_NEAR(page.width(), 794, 1) << "A4";
    const QRect area = printedArea(page);
    EXPECT_NEAR(area.left(), 15, 1);
    EXPECT_NEAR(area.top(), 15, 1);
    EXPECT_NEAR(area.width(), windowImage.width(), 2);
    EXPECT_NEAR(area.height(), windowImage.height(), 2);
    EXPECT_EQ(server->jobAttribute(1, "media"), "iso_a4_210x297mm");
}

TEST_F(RealPrinting, OnThePrintersDefaultPaperThePageHasItsSizeAndTheWindowItsSizeOnScreen)
{
    if (popplerTool("pdftoppm").isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed (Debian package poppler-utils)";
    const struct {
        const char* what;
        const char* paper;
        QSize points;
        int margin;  // in points
        const char* paperName;
        QSize page;        // at 96 pixels per inch
        int printedWidth;  // of the window's 758 pixels
    } cases[] = {
        {"A4 with a sixth of an inch it cannot print on", "A4", {595, 842}, 12, "iso_a4_210x297mm", {794, 1123}, 758},
        {"Letter with a quarter inch", "Letter", {612, 792}, 18, "na_letter_8.5x11in", {816, 1056}, 758},
        // 7.5 inches of the paper's width are printable: 720 pixels.
        {"Letter with half an inch", "Letter", {612, 792}, 36, "na_letter_8.5x11in", {816, 1056}, 720},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!printServerUp())
            return;
        ASSERT_EQ(server->addDefaultPrinter(c.paper, printerDescription(c.paper, c.points, c.margin)), "");

        printTheWindow();

        EXPECT_TRUE(reports().empty());
        const QStringList jobs = server->printedJobs();
        ASSERT_EQ(jobs.size(), 1) << server->log().toStdString();
        const QImage page = pageAtScreenResolution(jobs[0]);
        EXPECT_EQ(page.size(), c.page);
        const QRect area = printedArea(page);
        EXPECT_NEAR(area.left(), c.margin * 96 / 72, 1);
        EXPECT_NEAR(area.top(), c.margin * 96 / 72, 1);
        EXPECT_NEAR(area.width(), c.printedWidth, 2);
        EXPECT_NEAR(area.height(), 626 * c.printedWidth / 758, 2);
        EXPECT_EQ(server->jobAttribute(1, "media"), c.paperName) << "the server is told which paper the page is for";
        server.reset();
    }
}

TEST_F(RealPrinting, ThePrinterThatTheUserChoseGetsThePageRatherThanTheServersDefault)
{
    if (!printServerUp())
        return;
    ASSERT_EQ(server->addDefaultPrinter("Trubomer"), "");
    ASSERT_EQ(server->addPrinter("Office"), "");
    const ScopedEnvironment environment({{"LPDEST", QStringLiteral("Office")}});

    printTheWindow();

    EXPECT_TRUE(reports().empty());
    EXPECT_EQ(server->printedJobs().size(), 1);
    EXPECT_TRUE(server->jobAttribute(1, "job-printer-uri").endsWith("/printers/Office"))
        << server->jobAttribute(1, "job-printer-uri").toStdString();
}

TEST_F(RealPrinting, APrintNeedsNoTemporaryFile)
{
    if (!printServerUp())
        return;
    ASSERT_EQ(server->addDefaultPrinter("Trubomer"), "");
    const ScopedEnvironment environment({{"TMPDIR", server->path("no-such-folder")}});

    printTheWindow();

    EXPECT_TRUE(reports().empty());
    EXPECT_EQ(server->printedJobs().size(), 1);
}

TEST_F(RealPrinting, APrinterThatOnlyItsKnownUsersMayUseTakesThePageWithTheUsersOwnCredentials)
{
    // Every operation on the printer asks who is printing; on the server's
    // own machine the system vouches for the user.
    if (!printServerUp("DefaultAuthType Basic\n"
                       "<Policy known-users>\n  <Limit All>\n    AuthType Default\n    Require valid-user\n"
                       "    Order deny,allow\n  </Limit>\n</Policy>\n"))
        return;
    ASSERT_EQ(server->addDefaultPrinter("Trubomer"), "");
    ASSERT_EQ(server->run("lpadmin", {"-p", "Trubomer", "-o", "printer-op-policy=known-users"}), "");

    printTheWindow();

    EXPECT_TRUE(reports().empty()) << reports().front().text.toStdString();
    EXPECT_EQ(server->printedJobs().size(), 1) << server->log().toStdString();
}

TEST_F(RealPrinting, WhatThePrintServerRefusesIsReportedAndNothingIsLeftToPrint)
{
    const auto defaultPrinter = [](PrivatePrintServer& server) {
        ASSERT_EQ(server.addDefaultPrinter("Trubomer"), "");
    };
    const struct {
        const char* what;
        QString serverConfiguration;
        std::function<void(PrivatePrintServer&)> setUp;
        QString reason;
    } cases[] = {
        {"a printer that rejects jobs", "",
         [&](PrivatePrintServer& server) {
             defaultPrinter(server);
             ASSERT_EQ(server.run("cupsreject", {"Trubomer"}), "");
         },
         "принтер «Trubomer» не принимает задания."},
        {"no default printer", "", [](PrivatePrintServer& server) { ASSERT_EQ(server.addPrinter("Trubomer"), ""); },
         "принтер по умолчанию не найден."},
        {"no printer at all", "", [](PrivatePrintServer&) {}, "принтер по умолчанию не найден."},
        {"a printer that the user chose and the server does not have", "",
         [&](PrivatePrintServer& server) {
             defaultPrinter(server);
             QDir().mkpath(server.path(".cups"));
             QFile lpoptions(server.path(".cups/lpoptions"));
             ASSERT_TRUE(lpoptions.open(QIODevice::WriteOnly));
             lpoptions.write("Default Gone\n");
         },
         "принтер по умолчанию не найден."},
        {"a printer that the user may not print on", "",
         [&](PrivatePrintServer& server) {
             defaultPrinter(server);
             ASSERT_EQ(server.run("lpadmin", {"-p", "Trubomer", "-u", QStringLiteral("deny:") + cupsUser()}), "");
         },
         "сервер печати сообщил об ошибке (client-error-not-authorized)."},
        {"a server that takes no document this large", "LimitRequestBody 4096", defaultPrinter,
         "сервер печати сообщил об ошибке (HTTP 413)."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!printServerUp(c.serverConfiguration))
            return;
        c.setUp(*server);

        printTheWindow();

        expectNotPrinted(c.reason);
        EXPECT_TRUE(server->unfinishedJobs().empty());
        EXPECT_TRUE(server->printedJobs().empty());
        server.reset();
    }
}

TEST_F(RealPrinting, APrintServerThatFailsPartWayIsReportedAsItIsWithinTheTimeLimit)
{
    const QString invalid = kNotPrinted + "сервер печати сообщил об ошибке (неверный ответ).";
    const QString refused = kNotPrinted + "сервер печати отказал в доступе или запросил пароль.";
    const QString late = kNotPrinted + "сервер печати не ответил вовремя.";
    const QString lost = kNotPrinted + "связь с сервером печати прервалась.";
    const QString unknown = "Неизвестно, напечатана ли страница: связь с сервером печати прервалась.";
    const FaultCase cases[] = {
        // Each kind of answer, to the first request.
        {"HTTP 401 on the first request", {Faulty::request(kDescribe, What::AskForPassword)}, refused},
        {"HTTP 403 on the first request", {Faulty::request(kDescribe, What::Forbidden)}, refused},
        {"HTTP 500 on the first request", {Faulty::request(kDescribe, What::InternalError)},
         kNotPrinted + "сервер печати сообщил об ошибке (HTTP 500)."},
        {"an answer that is not HTTP", {Faulty::request(kDescribe, What::NotHttp)}, invalid},
        {"an answer that is not IPP", {Faulty::request(kDescribe, What::NotIpp)}, invalid},
        {"an answer without end", {Faulty::request(kDescribe, What::Endless)}, invalid},
        {"the connection ended in the header", {Faulty::request(kDescribe, What::CutInHeader)}, lost},
        {"the connection ended in an answer of announced length", {Faulty::request(kDescribe, What::CutAnnounced)},
         lost},
        {"the connection ended in an answer sent in chunks", {Faulty::request(kDescribe, What::CutChunked)}, lost},
        {"\"102 Processing\" alone, and the connection ended", {Faulty::request(kDescribe, What::InterimAlone)},
         lost},
        // The whole print's time decides, not the silence limit.
        {.what = "a header without end",
         .mishaps = {Faulty::request(kDescribe, What::EndlessHeader)},
         .report = late,
         .cutShort = false,
         .endsBy = 4500ms},
        {.what = "an answer trickling in a byte a second",
         .mishaps = {Faulty::every(What::Trickle)},
         .report = late,
         .endsBy = 4500ms},
        {.what = "an answer trickling in a byte a second after its header",
         .mishaps = {Faulty::every(What::TrickleBody)},
         .report = late,
         .endsBy = 4500ms},
        // A job left without its page is withdrawn; one that may have its
        // page is kept.
        {"the connection closed as the document is sent", {Faulty::request(kDocument, What::NoAnswer)}, lost},
        {.what = "the connection closed as the document is sent, and the server gone",
         .mishaps = {Faulty::request(kDocument, What::NoAnswer).gone()},
         .report = unknown,
         .icon = MessageIcon::Exclamation,
         .jobLeft = true},
        {.what = "HTTP 403 for the document, and the server gone",
         .mishaps = {Faulty::request(kDocument, What::Forbidden).gone()},
         .report = refused,
         .jobLeft = true},
        {"the answer to the document lost on its way", {Faulty::answerTo(kDocument, What::NoAnswer)}, ""},
        {.what = "the answer to the document lost on its way, with the printer paused",
         .mishaps = {Faulty::answerTo(kDocument, What::NoAnswer)},
         .report = "",
         .printerPaused = true},
        // A second fault while the job is withdrawn.
        {"the document and then the first question for the job's state dropped",
         {Faulty::request(kDocument, What::NoAnswer), Faulty::request(kState, What::NoAnswer)},
         lost},
        {"the document dropped, and the first question for the job's state answered with HTTP 500",
         {Faulty::request(kDocument, What::NoAnswer), Faulty::request(kState, What::InternalError)},
         lost},
        {"the document and then the first cancel dropped",
         {Faulty::request(kDocument, What::NoAnswer), Faulty::request(kCancel, What::NoAnswer)},
         lost},
        {.what = "the document kept, the first cancel dropped, and the document delivered after it, with the "
                 "printer paused",
         .mishaps = {Faulty::request(kDocument, What::KeepDocument), Faulty::request(kCancel, What::NoAnswer),
                     Faulty::request(0, What::DeliverDocument, 6)},
         .report = unknown,
         .icon = MessageIcon::Exclamation,
         .pagePrinted = true,
         .printerPaused = true},
    };
    for (const FaultCase& c : cases)
        printThroughFaultyServer(c);
}

TEST_F(RealPrinting, APrintServerThatBendsTheProtocolOrGoesAwayMidPrintIsReportedAsItIsWithinTheTimeLimit)
{
    const QString late = kNotPrinted + "сервер печати не ответил вовремя.";
    const QString lost = kNotPrinted + "связь с сервером печати прервалась.";
    const QString unreachable = kNotPrinted + "сервер печати недоступен.";
    const QString invalid = kNotPrinted + "сервер печати сообщил об ошибке (неверный ответ).";
    const FaultCase cases[] = {
        {"no \"100 Continue\"", {Faulty::every(What::NoContinue)}, ""},
        {"a \"100 Continue\" that comes after the document", {Faulty::every(What::LateContinue)}, ""},
        {"two \"100 Continue\" in a row", {Faulty::every(What::TwoContinues)}, ""},
        {"\"102 Processing\" before each answer", {Faulty::every(What::Processing)}, ""},
        {"HTTP 417 to a request that waits for \"100 Continue\"", {Faulty::every(What::ExpectationFailed)}, ""},
        // IPP keeps the statuses up to 0x00FF for success.
        {"success with attributes ignored or substituted", {Faulty::every(What::OtherSuccess, 0x0001)}, ""},
        {"success with conflicting attributes", {Faulty::every(What::OtherSuccess, 0x0002)}, ""},
        {"success of the last kind there may be", {Faulty::every(What::OtherSuccess, 0x00FF)}, ""},
        // Success for a request that the server has not had whole.
        {"success for the document in place of \"100 Continue\"",
         {Faulty::request(kDocument, What::SuccessForContinue)}, invalid},
        {"\"100 Continue\" and at once success, before the document is sent",
         {Faulty::request(kDocument, What::Success).rightAway()}, invalid},
        {"\"100 Continue\" and at once an answer of announced length cut short, before the document is sent",
         {Faulty::request(kDocument, What::CutAnnounced).rightAway()}, lost},
        {"the server gone after describing the printer", {Faulty::answerTo(kDescribe, What::Unchanged).gone()},
         unreachable},
        // The connect waits for the time left, where that is less than the
        // silence limit ...
        {"a slow first answer with \"Connection: close\", and then no connection taken",
         {Faulty::request(kDescribe, What::SlowlyThenGone)}, unreachable},
        // ... and for the silence limit, where that is less.
        {.what = "no connection taken",
         .mishaps = {Faulty::every(What::NoConnection)},
         .report = unreachable,
         .limits = {1s, 8s, 2s},
         .endsBy = 2500ms},
        {"HTTP 502 for the document, which the server has printed", {Faulty::answerTo(kDocument, What::BadGateway)},
         ""},
        {"the document delivered late, so that the cancel comes after it has printed",
         {Faulty::request(kDocument, What::KeepDocument), Faulty::request(kCancel, What::DeliverPrintedDocument)},
         ""},
        // A job whose opening the server did not confirm is found and
        // withdrawn, also through a second fault; only the print's own.
        {"the answer to Create-Job lost on its way", {Faulty::answerTo(kOpen, What::NoAnswer)}, lost},
        {"HTTP 500 for Create-Job, which the server has done", {Faulty::answerTo(kOpen, What::InternalError)},
         kNotPrinted + "сервер печати сообщил об ошибке (HTTP 500)."},
        {"an answer without end to Create-Job", {Faulty::answerTo(kOpen, What::Endless)}, invalid},
        {"success for Create-Job that names no job", {Faulty::request(kOpen, What::WithoutJobNumber)}, invalid},
        {.what = "the answer to Create-Job lost, with two other jobs of the user's waiting for their documents",
         .mishaps = {Faulty::answerTo(kOpen, What::NoAnswer)},
         .report = lost,
         .othersWaiting = true},
        {"the answer to Create-Job lost, and the first list of the user's jobs dropped",
         {Faulty::answerTo(kOpen, What::NoAnswer), Faulty::request(kMyJobs, What::NoAnswer)},
         lost},
        {"the answer to Create-Job lost, and the first list of the user's jobs not IPP",
         {Faulty::answerTo(kOpen, What::NoAnswer), Faulty::request(kMyJobs, What::NotIpp)},
         lost},
        // The silence limit decides, and the withdrawal follows.
        {.what = "no answer to Create-Job",
         .mishaps = {Faulty::answerTo(kOpen, What::Silence)},
         .report = late,
         .limits = {1s, 8s, 2s},
         .endsBy = 3500ms},
        // The first part of the print uses up its time; the withdrawal has
        // its own.
        {.what = "a header without end for Create-Job",
         .mishaps = {Faulty::answerTo(kOpen, What::EndlessHeader)},
         .report = late,
         .cutShort = false,
         .endsBy = 5500ms},
        // The withdrawal ends with the print's whole time.
        {.what = "the answer to Create-Job lost, and no answer to the list of the user's jobs",
         .mishaps = {Faulty::answerTo(kOpen, What::NoAnswer), Faulty::request(kMyJobs, What::Silence)},
         .report = lost,
         .jobLeft = true,
         .endsBy = 5500ms},
    };
    for (const FaultCase& c : cases)
        printThroughFaultyServer(c);
}

TEST_F(RealPrinting, WithoutAPrintServerThePrintIsReported)
{
    QTemporaryDir folder;
    const ScopedEnvironment environment({{"CUPS_SERVER", folder.filePath("no-server.sock")}});

    printTheWindow();

    expectNotPrinted("сервер печати недоступен.");
}

TEST_F(RealPrinting, APrintServerThatNeverAnswersIsGivenUpAfterTheSilenceLimit)
{
    SilentPrintServer silent;
    const ScopedEnvironment environment({{"CUPS_SERVER", silent.socketPath()}});

    printTheWindow(std::make_unique<QtWindowPrinter>(PrintTimeLimits{1s, 10s, 2s}));

    expectNotPrinted("сервер печати не ответил вовремя.");
    EXPECT_LT(waited, 1s + 3s);
}

TEST_F(RealPrinting, TheProgramsOwnPrinterGivesUpOnASilentPrintServerWithinHalfAMinute)
{
    SilentPrintServer silent;
    const ScopedEnvironment environment({{"CUPS_SERVER", silent.socketPath()}});

    printTheWindow(std::make_unique<QtWindowPrinter>());

    expectNotPrinted("сервер печати не ответил вовремя.");
    EXPECT_GE(waited, 29s);
    EXPECT_LT(waited, 33s);
}
