#pragma once

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QString>
#include <QTest>

#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include "tests/FakePlatform.h"
#include "window/Form1.h"
#include "window/Label.h"
#include "window/TextBox.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

// Writes a file whole, with the folders it lies in.
inline void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Sets the locale whose decimal separator the window writes, for one test.
class ScopedLocale {
public:
    explicit ScopedLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(previous_); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    QLocale previous_ = QLocale();
};

inline QLocale russian()
{
    return QLocale(QLocale::Russian, QLocale::Russia);
}

// The window as the program starts it, with fake message boxes, printer
// and single-copy guard; the decimal point is "." unless a test says not.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = std::make_unique<Form1>(fakes.services());
        window->Form_Load();
    }

    // A control by its design name.
    template <typename Widget = QWidget>
    Widget* control(const QString& name) const
    {
        auto* found = window->findChild<Widget*>(name);
        if (!found)
            ADD_FAILURE() << "no control " << name.toStdString();
        return found;
    }

    void showPage(int page)
    {
        window->CurrentPage = page;
        window->ShowPage();
    }

    // The worked example of the help text: page 31, "17.6" in slope column 2.
    void pickWorkedExample()
    {
        showPage(31);
        QTest::mouseClick(window->QCells[2][9], Qt::LeftButton);
    }

    // What the worked example gives for 18.5, as the locale writes it.
    void expectWorkedExampleResults(bool comma) const
    {
        EXPECT_EQ(window->Text10->text(), comma ? "0,515" : "0.515");
        EXPECT_EQ(window->Text11->text(), comma ? "0,729" : "0.729");
    }

    const std::vector<MessageRequest>& shown() const { return fakes.messages->shown; }

    ScopedLocale pointLocale{QLocale::c()};
    FakePlatform fakes;
    std::unique_ptr<Form1> window;
};

// Types a text into a widget key by key, as the user would (QTest's own
// typing handles Latin-1 only).
inline void typeInto(QWidget* widget, const QString& text)
{
    for (QChar c : text) {
        const Qt::Key key = c == u' ' ? Qt::Key_Space : Qt::Key(c.toUpper().unicode());
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
    }
}

inline void pressEnter(QWidget* widget)
{
    QTest::keyClick(widget, Qt::Key_Return);
}

// The ways text gets into a field without being typed.
enum class PasteWay { CtrlV, ShiftInsert, ContextMenu, Drop };

inline const char* nameOf(PasteWay way)
{
    switch (way) {
    case PasteWay::CtrlV:
        return "Ctrl+V";
    case PasteWay::ShiftInsert:
        return "Shift+Insert";
    case PasteWay::ContextMenu:
        return "context menu";
    case PasteWay::Drop:
        return "drop";
    }
    return "";
}

inline constexpr PasteWay kPasteWays[] = {PasteWay::CtrlV, PasteWay::ShiftInsert, PasteWay::ContextMenu,
                                          PasteWay::Drop};

// Puts a text into a field as the user would without typing it: from the
// clipboard by a key or the field's own menu, or dropped at its end.
inline void pasteInto(QWidget* field, const QString& text, PasteWay way)
{
    const QPoint end(field->width() - 3, field->height() / 2);
    QApplication::clipboard()->setText(text);
    switch (way) {
    case PasteWay::CtrlV:
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    case PasteWay::ShiftInsert:
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case PasteWay::ContextMenu: {
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, end, field->mapToGlobal(end));
        QApplication::sendEvent(field, &menuKey);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (action->text().startsWith("&Paste"))
                action->trigger();
        menu->close();
        break;
    }
    case PasteWay::Drop: {
        QMimeData dragged;
        dragged.setText(text);
        QDragEnterEvent enter(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QDropEvent drop(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &drop);
        break;
    }
    }
}
