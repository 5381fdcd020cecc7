#pragma once

#include <QString>
#include <QStringList>

// The lines that name the source book of the tables, shared by the help text
// and the messages at the first and last page.
inline QStringList pageNumbersMatchTheBook()
{
    return {QStringLiteral("номера страниц в программе полностью совпадают"),
            QStringLiteral("с номерами страниц в книге")};
}

inline QStringList bookReference()
{
    return {QStringLiteral("Р.Т.Трубомер, Е.Т.Трубомер   Таблицы для"),
            QStringLiteral("            гидравлического расчета"),
            QStringLiteral("         канализационных сетей и дюкеров"),
            QStringLiteral("        по формуле акад.Н.Н.Павловского"),
            QStringLiteral("Изд.,4-е доп. М.,Стройиздат, 1974. 156с.")};
}

// Message lines are joined by a carriage return alone.
inline QString messageText(const QStringList& lines)
{
    return lines.join(QChar(u'\r'));
}
