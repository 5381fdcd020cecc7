#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

// What a real message box showed while it was up.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::StandardButtons buttons;
    QString okText;
    QString cancelText;
    const QWidget* owner = nullptr;
    const QWindow* keptAbove = nullptr;  // the window it stays in front of
    QPoint centre;
};

// Once the next real modal message box is up, reads it into `seen` and
// presses one of its buttons or the Escape key. Call it just before the
// step that opens the box.
inline void answerWhenUp(QMessageBox::StandardButton press, SeenBox& seen)
{
    QTimer::singleShot(0, [press, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const auto buttonText = [box](QMessageBox::StandardButton which) {
            return box->button(which) ? box->button(which)->text() : QString();
        };
        seen = {box->windowTitle(),
                box->text(),
                box->icon(),
                box->textFormat(),
                box->standardButtons(),
                buttonText(QMessageBox::Ok),
                buttonText(QMessageBox::Cancel),
                box->parentWidget(),
                box->windowHandle() ? box->windowHandle()->transientParent() : nullptr,
                box->frameGeometry().center()};
        if (press == QMessageBox::Escape)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(press)->click();
    });
}
