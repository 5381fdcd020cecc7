#include "platform/printing/ChosenDefaultPrinter.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

// What the Default line of an lpoptions file names.
QString defaultIn(const QString& lpoptions)
{
    QFile file(lpoptions);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression defaultLine(QStringLiteral(R"(^\s*default\s+(\S+))"),
                                                QRegularExpression::CaseInsensitiveOption);
    while (!file.atEnd()) {
        const QRegularExpressionMatch match = defaultLine.match(QString::fromUtf8(file.readLine()));
        if (match.hasMatch())
            return match.captured(1);
    }
    return {};
}

}  // namespace

QString chosenDefaultPrinter()
{
    QString chosen = qEnvironmentVariable("LPDEST");
    if (const QString printer = qEnvironmentVariable("PRINTER"); chosen.isEmpty() && printer != "lp")
        chosen = printer;
    if (chosen.isEmpty())
        chosen = defaultIn(QDir::homePath() + "/.cups/lpoptions");
    if (chosen.isEmpty())
        chosen = defaultIn(qEnvironmentVariable("CUPS_SERVERROOT", QStringLiteral("/etc/cups")) + "/lpoptions");
    // A printer's instance, after a slash, is a set of the user's options
    // for the same printer.
    return chosen.section('/', 0, 0);
}
