#pragma once

#include <QLocale>
#include <QString>
#include <QTest>

#include <memory>
#include <ostream>

#include <gtest/gtest.h>

#include "tests/FakePlatform.h"
#include "window/Form1.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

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
