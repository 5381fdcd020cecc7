#include "platform/printing/WindowPrinter.h"

#include <QCoreApplication>
#include <QImage>
#include <QUuid>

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
    case Kind::Unreachable:
        return QStringLiteral("сервер печати недоступен.");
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

// How far the job has come, as the server says; none where it says nothing.
std::optional<JobState> askJobState(PrintServer& server, const Printer& printer, int job)
{
    const ServerAnswer answer = server.ask(jobStateRequest(printer, job), printer.resource);
    return answer.succeeded() ? std::optional(jobState(answer.message.get())) : std::nullopt;
}

// A job that the print opened and whose answer was lost, found by the
// print's own identifier, is cancelled where it waits for its document.
void withdrawUnansweredJob(PrintServer server, const Printer& printer, const std::string& identifier)
{
    const ServerAnswer jobs = server.ask(myJobsRequest(printer), printer.resource);
    const int job = jobs.succeeded() ? jobWithIdentifier(jobs.message.get(), identifier) : 0;
    if (job > 0 && askJobState(server, printer, job) == JobState::Waiting)
        server.ask(cancelJobRequest(printer, job), printer.resource);
}

// What became of a job whose document the server has not answered with
// success, learnt from the server itself. A job that has its page keeps it;
// a job left waiting for its document is cancelled. Where the server cannot
// say, the page may have come out if the document may have reached it.
PrintOutcome settle(PrintServer server, const Printer& printer, int job, const ServerAnswer& sent)
{
    const QString reason = whyNot(sent);
    const PrintOutcome unknown{sent.mayHaveBeenDone() ? Result::Unknown : Result::NotPrinted, reason};
    std::optional<JobState> state = askJobState(server, printer, job);
    if (state == JobState::Waiting) {
        if (server.ask(cancelJobRequest(printer, job), printer.resource).succeeded())
            return notPrinted(reason);
        // The server would not cancel it, or its answer was lost: the job
        // may have got its page meanwhile, and our cancel may yet stop it.
        state = askJobState(server, printer, job);
        if (state == JobState::HasPage)
            return {Result::Unknown, reason};
    }
    if (!state)
        return unknown;
    switch (*state) {
    case JobState::HasPage:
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
    const auto withdrawal = [&] { return PrintServer(limits_.silence, start + limits_.whole); };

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
            withdrawUnansweredJob(withdrawal(), *printer, identifier);
        return notPrinted(whyNoJob(opened, *printer));
    }
    const ServerAnswer sent = server.ask(sendDocumentRequest(*printer, job), printer->resource, pdf);
    if (sent.succeeded())
        return {};
    return settle(withdrawal(), *printer, job, sent);
}
