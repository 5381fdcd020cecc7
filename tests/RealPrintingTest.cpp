#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QToolButton>

#include <chrono>

#include "platform/WindowPrinter.h"
#include "tests/Painting.h"
#include "tests/PrivatePrintServer.h"
#include "tests/TestSupport.h"

using namespace std::chrono_literals;

namespace {

// A printer description for US Letter paper with half an inch all round
// that the printer cannot print on; it takes PDF as it is.
const char* const kLetterPrinter = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "LETTER.PPD"
*Manufacturer: "Test"
*Product: "(Letter)"
*ModelName: "Letter"
*ShortNickName: "Letter"
*NickName: "Letter"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/pdf application/vnd.cups-pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: Letter
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: Letter
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: Letter
*ImageableArea Letter/US Letter: "36 36 576 756"
*DefaultPaperDimension: Letter
*PaperDimension Letter/US Letter: "612 792"
)ppd";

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

    // The private print server answers at once: two seconds of silence
    // are plenty.
    void printTheWindow(std::unique_ptr<WindowPrinter> printer = std::make_unique<QtWindowPrinter>(2s))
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

    void expectNotPrinted(const QString& reason) const
    {
        const std::vector<MessageRequest> boxes = reports();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Вывод на принтер");
        EXPECT_EQ(boxes[0].text, "Страница не напечатана: " + reason);
        EXPECT_EQ(boxes[0].icon, MessageIcon::Error);
        EXPECT_EQ(boxes[0].buttons, MessageButtons::Ok);
    }

    FakePlatform fakes;
    std::unique_ptr<Form1> window;
    std::unique_ptr<PrivatePrintServer> server;
    std::chrono::milliseconds waited{};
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
    // On A4 the window fits at its size on screen, at the top left corner
    // of what office printers can print (4 mm in).
    const QImage page = pageAtScreenResolution(jobs[0]);
    EXPECT_NEAR(page.width(), 794, 1) << "A4";
    const QRect area = printedArea(page);
    EXPECT_NEAR(area.left(), 15, 1);
    EXPECT_NEAR(area.top(), 15, 1);
    EXPECT_NEAR(area.width(), windowImage.width(), 2);
    EXPECT_NEAR(area.height(), windowImage.height(), 2);
}

TEST_F(RealPrinting, OnTheDefaultPaperOfThePrinterTheWindowIsShrunkIntoItsPrintableArea)
{
    if (popplerTool("pdftoppm").isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed (Debian package poppler-utils)";
    if (!printServerUp())
        return;
    ASSERT_EQ(server->addDefaultPrinter("Letter", kLetterPrinter), "");

    printTheWindow();

    EXPECT_TRUE(reports().empty());
    const QStringList jobs = server->printedJobs();
    ASSERT_EQ(jobs.size(), 1) << server->log().toStdString();
    const QImage page = pageAtScreenResolution(jobs[0]);
    EXPECT_EQ(page.size(), QSize(816, 1056)) << "US Letter";
    // 7.5 inches of the paper's width are printable: 720 of the window's 758 pixels.
    const QRect area = printedArea(page);
    EXPECT_NEAR(area.left(), 48, 1);
    EXPECT_NEAR(area.top(), 48, 1);
    EXPECT_NEAR(area.width(), 720, 2);
    EXPECT_NEAR(area.height(), 626 * 720 / 758, 2);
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
        {"a printer that the user may not print on", "",
         [&](PrivatePrintServer& server) {
             defaultPrinter(server);
             ASSERT_EQ(server.run("lpadmin", {"-p", "Trubomer", "-u", QStringLiteral("deny:") + cupsUser()}), "");
         },
         "сервер печати сообщил об ошибке (client-error-not-authorized)."},
        {"a server that takes no document this large", "LimitRequestBody 4096", defaultPrinter,
         "сервер печати сообщил об ошибке (client-error-request-value-too-long)."},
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

    printTheWindow(std::make_unique<QtWindowPrinter>(1s));

    expectNotPrinted("сервер печати не отвечает.");
    EXPECT_LT(waited, 1s + 3s);
}

TEST_F(RealPrinting, TheProgramsOwnPrinterGivesUpOnASilentPrintServerWithinHalfAMinute)
{
    SilentPrintServer silent;
    const ScopedEnvironment environment({{"CUPS_SERVER", silent.socketPath()}});

    printTheWindow(std::make_unique<QtWindowPrinter>());

    expectNotPrinted("сервер печати не отвечает.");
    EXPECT_GE(waited, 29s);
    EXPECT_LT(waited, 33s);
}
