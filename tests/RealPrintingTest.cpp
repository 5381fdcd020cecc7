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

using Fault = FaultyPrintServer::Fault;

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
        Fault fault;
        QString report;  // none when the page is printed
        MessageIcon icon = MessageIcon::Error;
        bool serverAnswers = true;  // the program can still reach the server afterwards
        // The program stops reading an answer for its length: the lines of a
        // header are read and let go until the time runs out.
        bool cutShort = true;
    };

    // Prints through the faulty server and checks what the user is told,
    // that the print keeps to its time, and what the server is left with.
    void printThroughFaultyServer(const FaultCase& c)
    {
        SCOPED_TRACE(c.what);
        // The whole print keeps to its time even where the server is never
        // silent for long.
        constexpr PrintTimeLimits limits{10s, 5s, 1s};
        if (!printServerUp())
            return;
        ASSERT_EQ(server->addDefaultPrinter("Trubomer"), "");
        FaultyPrintServer faulty(server->socketPath(), c.fault);
        {
            const ScopedEnvironment environment({{"CUPS_SERVER", faulty.address()}});
            overrun(std::string("the print with ") + c.what, [&] {
                printTheWindow(std::make_unique<QtWindowPrinter>(limits));
                return true;
            });
        }

        if (c.report.isEmpty())
            EXPECT_TRUE(reports().empty()) << reports().front().text.toStdString();
        else
            expectReport(c.report, c.icon);
        EXPECT_LT(waited, limits.whole + 1s);
        if (c.cutShort) {
            EXPECT_LT(faulty.bytesAnswered(), 4 << 20) << "the program reads no answer without end";
        }
        if (c.serverAnswers) {
            EXPECT_EQ(server->printedJobs().size(), c.report.isEmpty() ? 1 : 0);
            EXPECT_EQ(server->unfinishedJobs(), "") << "no job is left waiting";
        }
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
    EXPECT_EQ(server->jobPaper(1), "iso_a4_210x297mm");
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
        EXPECT_EQ(server->jobPaper(1), c.paperName) << "the server is told which paper the page is for";
        server.reset();
    }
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
        EXPECT_EQ(server->unfinishedJobs(), "");
        EXPECT_TRUE(server->printedJobs().empty());
        server.reset();
    }
}

TEST_F(RealPrinting, APrintServerThatFailsPartWayIsReportedAsItIsWithinTheTimeLimit)
{
    const QString serverError = kNotPrinted + "сервер печати сообщил об ошибке (неверный ответ).";
    const FaultCase cases[] = {
        {"HTTP 401 on the first request", Fault::AskForPasswordFirst,
         kNotPrinted + "сервер печати отказал в доступе или запросил пароль."},
        {"HTTP 500 on the first request", Fault::FailFirst, kNotPrinted + "сервер печати сообщил об ошибке (HTTP 500)."},
        {"an answer that is not HTTP", Fault::AnswerNotHttpFirst, serverError},
        {"an answer that is not IPP", Fault::AnswerNotIppFirst, serverError},
        {"an answer without end", Fault::AnswerEndlesslyFirst, serverError},
        {"a header without end", Fault::EndlessHeaderFirst, kNotPrinted + "сервер печати не ответил вовремя.",
         MessageIcon::Error, true, false},
        {"an answer trickling in a byte a second", Fault::Trickle, kNotPrinted + "сервер печати не ответил вовремя."},
        {"the connection closed after the document is sent", Fault::DropDocument,
         kNotPrinted + "связь с сервером печати прервалась."},
        {"the connection closed after the document is sent, and the server gone", Fault::DropDocumentAndStop,
         "Неизвестно, напечатана ли страница: связь с сервером печати прервалась.", MessageIcon::Exclamation,
         false},
        {"the answer to the document lost on its way", Fault::DropAnswerToDocument, ""},
    };
    for (const FaultCase& c : cases)
        printThroughFaultyServer(c);
}

TEST_F(RealPrinting, APrintServerThatBendsTheProtocolOrGoesAwayMidPrintIsReportedAsItIsWithinTheTimeLimit)
{
    const FaultCase cases[] = {
        {"no \"100 Continue\"", Fault::NoContinue, ""},
        {"a \"100 Continue\" that comes after the document", Fault::LateContinue, ""},
        {"HTTP 417 to a request that waits for \"100 Continue\"", Fault::ExpectationFailed, ""},
        {"success for the document before the document is sent", Fault::AnswerBeforeDocument,
         kNotPrinted + "сервер печати сообщил об ошибке (неверный ответ)."},
        {"the server gone after describing the printer", Fault::GoneAfterDescription,
         kNotPrinted + "сервер печати недоступен."},
        {"a slow first answer with \"Connection: close\", and then no connection taken",
         Fault::SlowAnswerThenNoConnection, kNotPrinted + "сервер печати недоступен."},
        {"the answer to Create-Job lost on its way", Fault::DropAnswerToCreateJob,
         kNotPrinted + "связь с сервером печати прервалась."},
        {"HTTP 502 for the document, which the server has printed", Fault::BadGatewayForDocument, ""},
        {"the document delivered late, so that the cancel comes after it has printed", Fault::DocumentLate, ""},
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

    printTheWindow(std::make_unique<QtWindowPrinter>(PrintTimeLimits{1s, 6s, 2s}));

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
