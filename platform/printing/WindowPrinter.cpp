#include "platform/printing/WindowPrinter.h"

#include <QCoreApplication>
#include <QImage>

#include "platform/printing/ChosenDefaultPrinter.h"
#include "platform/printing/PrintRequests.h"
#include "platform/printing/PrinterPaper.h"
#include "platform/printing/WindowPdf.h"

namespace {

using Kind = ServerAnswer::Kind;
using Result = PrintOutcome::Result;

const char* const kNoDefaultPrinter = "принтер по умолчанию не найден.";

PrintOutcome notPrinted(const QString& reason)
{
    return {Result::NotPrinted, reason};
}

// Why the server did not do what it was asked, from what came of asking.
QString whyNot(const ServerAnswer& answer)
{
    switch (answer.kind) {
    case Kind::Answered:
        if (ippGetStatusCode(answer.message.get()) == IPP_STATUS_ERROR_NOT_FOUND)
            return QString::fromUtf8(kNoDefaultPrinter);
        return QStringLiteral("сервер печати сообщил об ошибке (%1).")
            .arg(QString::fromUtf8(ippErrorString(ippGetStatusCode(answer.message.get()))));
    case Kind::Refused:
        return QStringLiteral("сервер печати отказал в доступе или запросил пароль.");
    case Kind::HttpError:
        return QStringLiteral("сервер печати сообщил об ошибке (HTTP %1).").arg(answer.httpStatus);
    case Kind::Invalid:
        return QStringLiteral("сервер печати сообщил об ошибке (неверный ответ).");
    case Kind::Lost:
        return QStringLiteral("связь с сервером печати прервалась.");
    case Kind::Late:
        break;
    }
    return QStringLiteral("сервер печати не ответил вовремя.");
}

// Why the server opened no job.
QString whyNoJob(const ServerAnswer& answer, const Printer& printer)
{
    if (answer.kind == Kind::Answered
        && ippGetStatusCode(answer.message.get()) == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
        return QStringLiteral("принтер «%1» не принимает задания.").arg(printer.name);
    return whyNot(answer);
}

// What became of a job whose document the server has not answered with
// success, learnt on a connection of its own within the time kept for it. A
// job left waiting for its document is cancelled. Where the server said no
// to the document, the page is not printed; where its answer never came,
// the server is asked whether it has the document.
PrintOutcome withdraw(const Printer& printer, int job, const ServerAnswer& sent, const PrintTimeLimits& limits,
                      PrintClock::time_point start)
{
    const QString reason = whyNot(sent);
    const bool saidNo = sent.kind == Kind::Answered || sent.kind == Kind::Refused || sent.kind == Kind::HttpError;
    PrintServerConnection server(limits.silence, start + limits.whole);
    if (!saidNo) {
        if (!server.connected())
            return {Result::Unknown, reason};
        const ServerAnswer state = server.ask(jobStateRequest(printer, job), printer.resource);
        if (!state.succeeded())
            return {Result::Unknown, reason};
        if (holdsItsDocument(state.message.get()))
            return {};
    }
    if (server.connected())
        server.ask(cancelJobRequest(printer, job), printer.resource);
    return notPrinted(reason);
}

}  // namespace

PrintOutcome QtWindowPrinter::print(const QImage& image)
{
    // Never ask for a password on a terminal the user may not see.
    cupsSetPasswordCB2([](const char*, http_t*, const char*, const char*, void*) -> const char* { return nullptr; },
                       nullptr);
    const PrintClock::time_point start = PrintClock::now();
    PrintServerConnection server(limits_.silence, start + limits_.whole - limits_.withdrawal);
    if (!server.connected())
        return notPrinted(QStringLiteral("сервер печати недоступен."));

    const ServerAnswer described = server.ask(printerRequest(chosenDefaultPrinter()), "/");
    const std::optional<Printer> printer =
        described.succeeded() ? describedPrinter(described.message.get()) : std::nullopt;
    if (!printer)
        return notPrinted(described.succeeded() ? QString::fromUtf8(kNoDefaultPrinter) : whyNot(described));
    const PrinterPaper paper = defaultPaper(described.message.get());
    const QByteArray pdf = windowPdf(image, paper.layout);
    if (pdf.isEmpty())
        return notPrinted(QStringLiteral("не удалось подготовить страницу к печати."));

    const ServerAnswer opened = server.ask(
        createJobRequest(*printer, QCoreApplication::applicationName(), paper.name), printer->resource);
    const int job = opened.succeeded() ? openedJob(opened.message.get()) : 0;
    if (job <= 0)
        return notPrinted(whyNoJob(opened, *printer));
    const ServerAnswer sent = server.ask(sendDocumentRequest(*printer, job), printer->resource, pdf);
    if (sent.succeeded())
        return {};
    // The server gives up on a request whose connection has ended.
    server.close();
    return withdraw(*printer, job, sent, limits_, start);
}
