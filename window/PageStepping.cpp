/*
 * Steps the page on view back or forward by one and stops at the first and last table pages. When
 * a step goes past either end, an information box explains where the book's tables begin or end,
 * and the page is clamped back into range. Each step runs Command5_Click before changing the page
 * and calls ShowPage at the end.
 */
#include "window/BookReference.h"
#include "window/Form1.h"

namespace {

QString firstPageMessage()
{
    return messageText(QStringList{QStringLiteral("Номера страниц в программе полностью"),
                                   QStringLiteral("совпадают с номерами страниц в книге")}
                       + bookReference()
                       + QStringList{QString(), QStringLiteral("Таблицы в книге начинаются с 15-й страницы!")});
}

QString lastPageMessage()
{
    return messageText(QStringList{QStringLiteral("Таблицы 40...50 в данной версии  "),
                                   QStringLiteral("в программу не включены")}
                       + pageNumbersMatchTheBook() + bookReference()
                       + QStringList{QString(), QStringLiteral("Таблицы для расчета прямоугольных каналов "),
                                     QStringLiteral("в книге заканчиваются на 138-й страницы!")});
}

}  // namespace

void Form1::Command2_Click()
{
    Command5_Click();
    CurrentPage = CurrentPage - 1;
    writePageNumber();
    // Stepping back from FirstPage gives FirstPage - 1; the box is shown, CurrentPage returns to
    // FirstPage, and that page is drawn again.
    if (CurrentPage < FirstPage) {
        services_.messages->show(this, {QStringLiteral("Таблицы Трубомер"), firstPageMessage(),
                                        MessageIcon::Information, MessageButtons::Ok});
        CurrentPage = FirstPage;
    }
    writePageNumber();
    ShowPage();
}

void Form1::Command3_Click()
{
    Command5_Click();
    CurrentPage = CurrentPage + 1;
    // Stepping past LastPage likewise shows the box and stays on LastPage.
    if (CurrentPage > LastPage) {
        services_.messages->show(this, {QStringLiteral("Таблицы Трубомер"), lastPageMessage(),
                                        MessageIcon::Information, MessageButtons::Ok});
        CurrentPage = LastPage;
    }
    writePageNumber();
    ShowPage();
}
