#include "platform/printing/WindowPrinter.h"

#include <QCoreApplication>
#include <QImage>
#include <QUuid>

#include "platform/printing/ChosenDefaultPrinter.h"
#include "platform/printing/JobWithdrawal.h"
#include "platform/printing/PrintRequests.h"
#include "platform/printing/PrinterPaper.h"
#include "platform/printing/WindowPdf.h"

namespace {

using Kind = ServerAnswer::Kind;
using Result = PrintOutcome::Result;

const char* const kNoDefaultPrinter = "принтер по умолчанию не найден.";
const char* const kInvalidAnswer = "сервер печати сообщил об ошибке (неверный ответ).";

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
    case Kind::Unreachable:
        return QStringLiteral("сервер печати недоступен.");
    case Kind::Refused:
        return QStringLiteral("сервер печати отказал в доступе или запросил пароль.");
    case Kind::HttpError:
        return QStringLiteral("сервер печати сообщил об ошибке (HTTP %1).").arg(answer.httpStatus);
    case Kind::Invalid:
        return QString::fromUtf8(kInvalidAnswer);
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
    // Success that names no job is no answer that a print server gives.
    if (answer.succeeded())
        return QString::fromUtf8(kInvalidAnswer);
    if (answer.kind == Kind::Answered
        && ippGetStatusCode(answer.message.get()) == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
        return QStringLiteral("принтер «%1» не принимает задания.").arg(printer.name);
    return whyNot(answer);
}

// A job that the print may have opened without learning its number is
// found by the print's own identifier, and cancelled where it waits for its
// document.
void withdrawUnansweredJob(JobWithdrawal withdrawal, const std::string& identifier)
{
    if (const int job = withdrawal.findJob(identifier))
        withdrawal.withdraw(job);
}

// What became of a job whose document the server has not answered with
// success, learnt from the server itself. A job that has its page keeps it;
// a job left waiting for its document is cancelled. Where the server cannot
// say, the page may have come out if the document may have reached it.
PrintOutcome settle(JobWithdrawal withdrawal, int job, const ServerAnswer& sent)
{
    const QString reason = whyNot(sent);
    const JobWithdrawal::Withdrawn withdrawn = withdrawal.withdraw(job);
    if (!withdrawn.state)
        return {sent.mayHaveBeenDone() ? Result::Unknown : Result::NotPrinted, reason};
    switch (*withdrawn.state) {
    case JobState::HasPage:
        // A cancel that the server did not confirm may yet stop the page.
        if (withdrawn.cancelFailed)
            return {Result::Unknown, reason};
        return {};
    case JobState::Printed:
        return {};
    case JobState::Waiting:
    case JobState::Ended:
        break;
    }
    return notPrinted(reason);
}

// A new identifier for a job, as IPP writes one.
std::string newJobIdentifier()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).prepend("urn:uuid:").toStdString();
}

}  // namespace

PrintOutcome QtWindowPrinter::print(const QImage& image)
{
    // Never ask for a password on a terminal the user may not see.
    cupsSetPasswordCB2([](const char*, http_t*, const char*, const char*, void*) -> const char* { return nullptr; },
                       nullptr);
    const PrintClock::time_point start = PrintClock::now();
    PrintServer server(limits_.silence, start + limits_.whole - limits_.withdrawal);
    // What is left to do once the print has failed part-way gets the time
    // kept for it.
    const auto withdrawal = [&](const Printer& jobsPrinter) {
        return JobWithdrawal(jobsPrinter, limits_.silence, start + limits_.whole);
    };

    const ServerAnswer described = server.ask(printerRequest(chosenDefaultPrinter()), "/");
    const std::optional<Printer> printer =
        described.succeeded() ? describedPrinter(described.message.get()) : std::nullopt;
    if (!printer)
        return notPrinted(described.succeeded() ? QString::fromUtf8(kNoDefaultPrinter) : whyNot(described));
    const PrinterPaper paper = defaultPaper(described.message.get());
    const QByteArray pdf = windowPdf(image, paper.layout);
    if (pdf.isEmpty())
        return notPrinted(QStringLiteral("не удалось подготовить страницу к печати."));

    const std::string identifier = newJobIdentifier();
    const ServerAnswer opened = server.ask(
        createJobRequest(*printer, QCoreApplication::applicationName(), paper.name, identifier), printer->resource);
    const int job = opened.succeeded() ? openedJob(opened.message.get()) : 0;
    if (job <= 0) {
        if (opened.succeeded() || opened.mayHaveBeenDone())
            withdrawUnansweredJob(withdrawal(*printer), identifier);
        return notPrinted(whyNoJob(opened, *printer));
    }
    const ServerAnswer sent = server.ask(sendDocumentRequest(*printer, job), printer->resource, pdf);
    if (sent.succeeded())
        return {};
    return settle(withdrawal(*printer), job, sent);
}
