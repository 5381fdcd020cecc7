#include <QLabel>
#include <QToolButton>

#include <functional>

#include "tests/RealMessageBox.h"
#include "tests/ScreenReader.h"
#include "tests/TestSupport.h"

namespace {

// Every text that assistive technology can read of one object: its name,
// description, value and help, and the text of its text interface.
QStringList readableTexts(QAccessibleInterface* object)
{
    QStringList texts;
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
        texts << object->text(kind);
    if (QAccessibleTextInterface* text = object->textInterface())
        texts << text->text(0, text->characterCount());
    return texts;
}

// A box as the user saw it and as a screen reader heard it.
struct SeenMessage {
    MessageRequest designed;  // what the window asked to show
    // Shown: the box's text, the texts of its labels that show one, and
    // the box on the screen.
    QString boxText;
    QStringList labels;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QImage picture;
    // Heard: the box's role, name and value, the accessible names of those
    // labels, and every text of the box and its parts.
    QAccessible::Role boxRole = QAccessible::NoRole;
    QString boxName;
    QString boxValue;
    QStringList spoken;
    QStringList readable;
};

SeenMessage readBox(QMessageBox* box, const MessageRequest& designed)
{
    SeenMessage seen;
    seen.designed = designed;
    seen.boxText = box->text();
    seen.icon = box->icon();
    seen.buttons = box->standardButtons();
    seen.picture = box->grab().toImage();
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text().isEmpty())
            continue;
        seen.labels << label->text();
        seen.spoken << QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    seen.boxRole = accessible->role();
    seen.boxName = accessible->text(QAccessible::Name);
    seen.boxValue = accessible->text(QAccessible::Value);
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* object) {
        seen.readable << readableTexts(object);
        for (int i = 0; i < object->childCount(); ++i)
            walk(object->child(i));
    };
    walk(accessible);
    return seen;
}

// Qt's own box with the same icon, title, buttons and owner showing the
// designed text: how the box looks with nothing of the program's own.
QImage qtsOwnBox(const SeenMessage& seen, QWidget* owner)
{
    QMessageBox box(seen.icon, seen.designed.title, seen.designed.text, seen.buttons, owner);
    box.setTextFormat(Qt::PlainText);
    box.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&box));
    return box.grab().toImage();
}

// The real boxes of the program: each one, while it is up, is read as the
// user sees it and as a screen reader hears it, and then its OK pressed.
class ReadBoxes final : public MessageBoxes {
public:
    MessageAnswer show(QWidget* owner, const MessageRequest& request) override
    {
        QTimer::singleShot(0, [this, request] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen.push_back(readBox(box, request));
            box->button(QMessageBox::Ok)->click();
        });
        return QtMessageBoxes().show(owner, request);
    }

    std::vector<SeenMessage> seen;
};

}  // namespace

// A screen reader drops a lone carriage return and runs the last word of a
// line into the first word of the next; the boxes show their lines joined
// by one, and tell assistive technology of a line feed between them.
TEST(MessageLines, EachBoxIsHeardLineByLineAndShownAsDesigned)
{
    ScreenReader reader;
    FakePlatform fakes;
    std::unique_ptr<Form1> window;
    ReadBoxes* boxes = nullptr;
    const auto start = [&](bool anotherCopyRunning) {
        PlatformServices services = fakes.services(anotherCopyRunning);
        auto realBoxes = std::make_unique<ReadBoxes>();
        boxes = realBoxes.get();
        services.messages = std::move(realBoxes);
        window = std::make_unique<Form1>(std::move(services));
        window->Form_Load();
    };
    const auto showPage = [&](int page) {
        window->CurrentPage = page;
        window->ShowPage();
    };
    const struct {
        const char* what;
        std::function<void()> run;
        std::vector<int> lines;  // of each box the step shows
    } cases[] = {
        {"help", [&] { QTest::mouseClick(window->Command6, Qt::LeftButton); }, {25}},
        {"About", [&] { QTest::mouseClick(window->Command7, Qt::LeftButton); }, {10}},
        {"<< on page 15", [&] { QTest::mouseClick(window->Command2, Qt::LeftButton); }, {9}},
        {">> on page 138",
         [&] {
             showPage(138);
             QTest::mouseClick(window->Command3, Qt::LeftButton);
         },
         {12}},
        {"a flow of row 18",
         [&] {
             showPage(40);
             QTest::mouseClick(window->QCells[4][18], Qt::LeftButton);
         },
         {2}},
        {"a flow of row 19",
         [&] {
             showPage(120);
             QTest::mouseClick(window->QCells[6][19], Qt::LeftButton);
         },
         {2}},
        {"interpolation with nothing picked", [&] { pressEnter(window->Text1); }, {2}},
        {"a print that fails",
         [&] {
             fakes.printer->outcome = {PrintOutcome::Result::NotPrinted, "принтер по умолчанию не найден."};
             QTest::mouseClick(window->Command8, Qt::LeftButton);
         },
         {1, 1}},
        {"a second copy", [&] { start(true); }, {1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start(false);

        c.run();

        ASSERT_EQ(boxes->seen.size(), c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            const SeenMessage& seen = boxes->seen[i];
            const QStringList lines = seen.designed.text.split(u'\r');
            EXPECT_EQ(lines.size(), c.lines[i]);
            const QString heard = lines.join(u'\n');

            EXPECT_EQ(seen.boxText, seen.designed.text);
            EXPECT_EQ(seen.labels, QStringList{seen.designed.text});
            EXPECT_EQ(seen.picture, qtsOwnBox(seen, window.get())) << "the box looks as Qt shows the designed text";

            EXPECT_EQ(seen.boxRole, QAccessible::AlertMessage);
            EXPECT_EQ(seen.boxName, seen.designed.title);
            EXPECT_EQ(seen.spoken, QStringList{heard});
            EXPECT_EQ(seen.boxValue, heard);
            for (const QString& text : seen.readable)
                EXPECT_FALSE(text.contains(u'\r')) << text.toStdString();
        }
    }
}
