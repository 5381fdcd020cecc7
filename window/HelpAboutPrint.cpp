/*
 * Shows the help and About boxes and prints the window. The help text joins the note on page
 * numbers and the book reference with a worked example of the flow calculator. Printing asks for
 * confirmation first. It then grabs the window as it is on screen and sends that image to the
 * printer service under a busy cursor. When printing fails or its outcome is unknown, it reports
 * this in a message box. All messages go through the services passed to the window, so they can be
 * replaced as a whole.
 */
#include "window/BookReference.h"
#include "window/Form1.h"
#include "window/WaitCursor.h"

namespace {

// The reference lines come first, then the calculator example: 18.5 l/s lies between the table
// values 17.6 and 20.7, so the user clicks 17.6, types 18.5 and interpolates. The empty QString
// items give blank lines between paragraphs.
QString helpText()
{
    return messageText(
        pageNumbersMatchTheBook() + bookReference()
        + QStringList{QString(),
                      QStringLiteral("В программе имеется калькулятор, "),
                      QStringLiteral("позволяющий определить наполнение и скорость"),
                      QStringLiteral("для промежуточных значений q "),
                      QString(),
                      QStringLiteral("например, требуется определить наполнение и скорость"),
                      QStringLiteral("для расхода 18.5л/сек при d=250мм, i=0,004 . "),
                      QString(),
                      QStringLiteral("расход 18.5л/сек находится между 17.6 и 20.7л/сек"),
                      QStringLiteral("кликните по значению 17.6, затем введите значение 18.5 "),
                      QStringLiteral("нажмите <интерполировать>"),
                      QStringLiteral("получите значения скорости 0,729м/сек и наполнения 0,515d"),
                      QStringLiteral("если навести курсор мыши на окно расчетного наполнения"),
                      QStringLiteral("в оперативной подсказке получите значение наполнения "),
                      QStringLiteral("129мм или 0,129м"),
                      QString(),
                      QStringLiteral("кнопки, окна ввода и вывода информации, значения уклонов,"),
                      QStringLiteral("оснащены всплывающими оперативными подсказками")});
}

// The lines are passed to messageText in this order; each empty QString gives a blank line.
QString aboutText()
{
    return messageText({QStringLiteral("Таблицы Трубомер   версия 2.0 "),
                        QString(),
                        QStringLiteral("Разработчик: студент учебной группы"),
                        QString(),
                        QStringLiteral("Консультант: доцент кафедры"),
                        QStringLiteral("Руководитель: профессор кафедры, доктор технических наук"),
                        QStringLiteral("Государственный архитектурно-строительный"),
                        QStringLiteral("      университет, кафедра водоснабжения и водоотведения"),
                        QString(),
                        QStringLiteral("      декабрь 2026 г.")});
}

}  // namespace

// The help box has only an OK button, and its answer is not used.
void Form1::Command6_Click()
{
    services_.messages->show(this, {QStringLiteral("Информация пользователю"), helpText(), MessageIcon::Question,
                                    MessageButtons::Ok});
}

void Form1::Command7_Click()
{
    services_.messages->show(this, {QStringLiteral("О программе"), aboutText(), MessageIcon::Information,
                                    MessageButtons::Ok});
}

void Form1::Command8_Click()
{
    const QString title = QStringLiteral("Вывод на принтер");
    // Any answer other than Ok returns at once, and nothing is grabbed or printed.
    const MessageAnswer answer = services_.messages->show(
        this, {title, QStringLiteral("Вам действительно необходимо рапечатать текущую страницу?"),
               MessageIcon::Question, MessageButtons::OkCancel});
    if (answer != MessageAnswer::Ok)
        return;
    // The lambda keeps WaitCursor alive only for the grab and the print call. The busy cursor
    // therefore ends before any message box opens. grab() renders the window with the page
    // currently on view.
    const PrintOutcome outcome = [&] {
        const WaitCursor busy;
        return services_.printer->print(grab().toImage());
    }();
    // Printed ends silently. NotPrinted gives an error box that says the page was not printed. Any
    // other result gives an exclamation box that says it is unknown whether the page was printed.
    // In both boxes the service's reason follows the prefix.
    if (outcome.result == PrintOutcome::Result::Printed)
        return;
    // Where the page may or may not come out, the box says just that.
    const bool notPrinted = outcome.result == PrintOutcome::Result::NotPrinted;
    services_.messages->show(this, {title,
                                    (notPrinted ? QStringLiteral("Страница не напечатана: ")
                                                : QStringLiteral("Неизвестно, напечатана ли страница: "))
                                        + outcome.reason,
                                    notPrinted ? MessageIcon::Error : MessageIcon::Exclamation, MessageButtons::Ok});
}
