#include <QDeadlineTimer>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "platform/MessageBoxes.h"
#include "tests/FakePlatform.h"
#include "tests/Painting.h"
#include "tests/TestSupport.h"
#include "tests/desktop/UserInput.h"
#include "tests/desktop/XServerView.h"
#include "tests/pages/StoredPageLookup.h"

namespace {

const QString kRefusal = QStringLiteral("Программа уже загружена. Не надо вызывать ее еще раз.");

// The screen's pixels of a window of any program.
QImage screenOf(xcb_window_t window)
{
    return QGuiApplication::primaryScreen()->grabWindow(window).toImage().convertToFormat(QImage::Format_RGB32);
}

// The refusal box as the program's message boxes show it, read while it is
// up: its size and, in its own pixels, where it shows its icon and text.
struct BoxAsShown {
    QSize size;
    QRect icon;
    QRect text;
    QImage image;
};

BoxAsShown refusalBoxAsShown(QWidget* owner)
{
    BoxAsShown shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown.size = box->size();
        shown.icon = box->findChild<QLabel*>("qt_msgboxex_icon_label")->geometry();
        shown.text = box->findChild<QLabel*>("qt_msgbox_label")->geometry();
        shown.image = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        box->button(QMessageBox::Ok)->click();
    });
    QtMessageBoxes().show(owner, {QStringLiteral("Ошибка"), kRefusal, MessageIcon::Error, MessageButtons::Ok});
    return shown;
}

// Whether the screen shows a box as the program's box with the refusal
// shows: of its size, with that text and that icon.
::testing::AssertionResult showsLike(const QImage& screen, const BoxAsShown& expected)
{
    if (screen.size() != expected.size)
        return ::testing::AssertionFailure() << "the box is " << screen.width() << "x" << screen.height();
    const std::pair<QRect, const char*> parts[] = {{expected.text, "text"}, {expected.icon, "icon"}};
    for (const auto& [part, name] : parts) {
        if (clearlyDifferentPixels(screen.copy(part), expected.image.copy(part), QRect(QPoint(), part.size())) != 0)
            return ::testing::AssertionFailure() << "the box shows another " << name;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace

// Real starts of the program, each with its single-copy lock in a runtime
// folder of the test's own, watched from outside on the X server: every
// window put on the screen is noted from before the start on.
class StartSeenFromOutside : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.connected());
        movePointerTo(server, {1270, 1010});  // off the windows, so that nothing is hovered
    }

    void TearDown() override
    {
        for (const auto& process : processes) {
            process->kill();
            process->waitForFinished();
        }
    }

    QProcess* start()
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_RUNTIME_DIR", runtime.path());
        environment.insert("TMPDIR", temp.path());
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(PROGRAM, QStringList());
        processes.push_back(std::move(process));
        return processes.back().get();
    }

    // Notes the windows put on the screen until `done` holds; false if it
    // does not within 20 seconds.
    bool watchUntil(const std::function<bool()>& done)
    {
        const QDeadlineTimer deadline(20000);
        for (;;) {
            QCoreApplication::processEvents();
            for (const XServerView::Window& window : server.newlyMapped())
                mapped.push_back(window);
            if (done())
                return true;
            if (deadline.hasExpired())
                return false;
            QThread::msleep(2);
        }
    }

    void watchFor(int milliseconds)
    {
        const QDeadlineTimer deadline(milliseconds);
        watchUntil([&] { return deadline.hasExpired(); });
    }

    // The windows put on the screen so far by a process.
    std::vector<XServerView::Window> windowsOf(const QProcess* process) const
    {
        std::vector<XServerView::Window> found;
        for (const XServerView::Window& window : mapped)
            if (window.pid == process->processId())
                found.push_back(window);
        return found;
    }

    // Whether the screen shows page 15's texts in the window, label by
    // label as the design draws them; `design` is a window with the
    // design's fonts, colours and places.
    ::testing::AssertionResult showsPage15(xcb_window_t window, const Form1& design)
    {
        const QImage screen = screenOf(window);
        if (screen.size() != design.size())
            return ::testing::AssertionFailure() << "the window is " << screen.width() << "x" << screen.height();
        const TablePage& page = storedPage(15);
        std::vector<std::pair<const Label*, QString>> texts = {
            {design.Label29, "d=50мм"}, {design.Label28, "Таблица 1."}, {design.Label26, "15"}};
        for (int k = 0; k < kSlopeColumns; ++k)
            texts.emplace_back(design.Label10[k], QString::fromUtf8(page.slopes[k]));
        for (int r = 0; r < kFillingRows; ++r) {
            texts.emplace_back(design.Label11[r], QString::fromUtf8(page.rows[r].filling));
            for (int k = 0; k < kSlopeColumns; ++k) {
                texts.emplace_back(design.QCells[k][r], QString::fromUtf8(page.rows[r].cells[k].q));
                texts.emplace_back(design.VCells[k][r], QString::fromUtf8(page.rows[r].cells[k].v));
            }
        }
        for (const auto& [label, text] : texts) {
            ::testing::AssertionResult shows = showsText(screen, &design, label, text, label->foreColor());
            if (!shows)
                return shows;
        }
        return ::testing::AssertionSuccess();
    }

    XServerView server;
    std::vector<XServerView::Window> mapped;  // every window put on the screen, in order
    QTemporaryDir runtime;  // mode 0700, as a runtime folder must be
    QTemporaryDir temp;
    std::vector<std::unique_ptr<QProcess>> processes;
};

TEST_F(StartSeenFromOutside, ANormalStartShowsOneWindowWithPage15)
{
    FakePlatform fakes;
    const Form1 design(fakes.services());

    QProcess* program = start();
    ASSERT_TRUE(watchUntil([&] { return !windowsOf(program).empty(); })) << "no window came";
    const xcb_window_t window = windowsOf(program).front().id;
    // Once it has painted, the window stays as the first sight shows it.
    watchUntil([&] {
        return showsText(screenOf(window), &design, design.Label29, "d=50мм", design.Label29->foreColor());
    });
    EXPECT_TRUE(showsPage15(window, design));
    watchFor(500);

    ASSERT_EQ(windowsOf(program).size(), 1u);
    EXPECT_EQ(windowsOf(program).front().title, QStringLiteral("Таблицы Трубомер"));
    EXPECT_EQ(mapped.size(), 1u);
    EXPECT_TRUE(server.isViewable(window));
    EXPECT_EQ(program->state(), QProcess::Running);
}

TEST_F(StartSeenFromOutside, ARefusedSecondCopyShowsItsBoxAndNeverItsWindow)
{
    FakePlatform fakes;
    Form1 design(fakes.services());
    const BoxAsShown expected = refusalBoxAsShown(&design);

    const struct {
        const char* way;
        std::function<void(XServerView&, xcb_window_t)> close;
    } closings[] = {
        {"the close request of the frame", [](XServerView& x, xcb_window_t box) { x.askToClose(box); }},
        {"Enter", [](XServerView&, xcb_window_t) { pressKeys("Return"); }},
    };

    QProcess* first = start();
    ASSERT_TRUE(watchUntil([&] { return !windowsOf(first).empty(); }));
    const xcb_window_t firstWindow = windowsOf(first).front().id;

    for (const auto& closing : closings) {
        SCOPED_TRACE(closing.way);
        mapped.clear();
        QProcess* second = start();
        // Every window but the first copy's is the second copy's, even one
        // gone before it could be asked whose it was.
        const auto ofSecond = [&] {
            std::vector<XServerView::Window> found;
            for (const XServerView::Window& window : mapped)
                if (window.pid != first->processId())
                    found.push_back(window);
            return found;
        };
        const auto boxOfSecond = [&] {
            for (const XServerView::Window& window : ofSecond())
                if (window.title == QStringLiteral("Ошибка"))
                    return window;
            return XServerView::Window();
        };
        ASSERT_TRUE(watchUntil([&] { return boxOfSecond().id != 0; })) << "no box came";
        const XServerView::Window box = boxOfSecond();
        watchUntil([&] { return bool(showsLike(screenOf(box.id), expected)); });
        EXPECT_TRUE(showsLike(screenOf(box.id), expected));

        closing.close(server, box.id);
        EXPECT_TRUE(watchUntil([&] { return second->state() == QProcess::NotRunning; }))
            << "the second copy did not end when its box was closed";
        watchFor(200);

        std::vector<QString> titles;
        for (const XServerView::Window& window : ofSecond())
            titles.push_back(window.title);
        EXPECT_EQ(titles, std::vector<QString>{QStringLiteral("Ошибка")}) << "the second copy showed more than its box";
        EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(first->state(), QProcess::Running);
        EXPECT_TRUE(server.isViewable(firstWindow));
    }
}
