#include "platform/WindowPrinter.h"

#include <QCoreApplication>
#include <QImage>
#include <QPageLayout>

#include <cups/cups.h>

#include <memory>

#include "platform/WindowPdf.h"

namespace {

struct CloseConnection {
    void operator()(http_t* http) const { httpClose(http); }
};
struct FreeDestination {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
struct FreeDestinationInfo {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
using Connection = std::unique_ptr<http_t, CloseConnection>;
using Destination = std::unique_ptr<cups_dest_t, FreeDestination>;
using DestinationInfo = std::unique_ptr<cups_dinfo_t, FreeDestinationInfo>;

// The page the printer takes by default with its printable area; where the
// printer names none, A4 with a margin that office printers print within.
QPageLayout defaultPageLayout(http_t* http, cups_dest_t* dest, cups_dinfo_t* info)
{
    cups_size_t media{};
    if (!cupsGetDestMediaDefault(http, dest, info, 0, &media) || media.width <= 0 || media.length <= 0)
        return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(4, 4, 4, 4),
                           QPageLayout::Millimeter);
    // libcups measures in hundredths of a millimetre.
    const auto mm = [](int hundredths) { return hundredths / 100.0; };
    return QPageLayout(QPageSize(QSizeF(mm(media.width), mm(media.length)), QPageSize::Millimeter),
                       QPageLayout::Portrait,
                       QMarginsF(mm(media.left), mm(media.top), mm(media.right), mm(media.bottom)),
                       QPageLayout::Millimeter);
}

// The last answer of the server, named by its IPP status.
QString serverError()
{
    return QStringLiteral("сервер печати сообщил об ошибке (%1).")
        .arg(QString::fromUtf8(ippErrorString(cupsLastError())));
}

// Why the server turned the print down, from the last answer it gave.
QString serverRefusal(const cups_dest_t* dest)
{
    if (cupsLastError() == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)
        return QStringLiteral("принтер «%1» не принимает задания.").arg(QString::fromUtf8(dest->name));
    return serverError();
}

// Sends the one document of a job; true when the server took it.
bool sendDocument(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, int job, const QByteArray& title,
                  const QByteArray& pdf, const bool& silent)
{
    if (cupsStartDestDocument(http, dest, info, job, title.constData(), CUPS_FORMAT_PDF, 0, nullptr, 1)
        != HTTP_STATUS_CONTINUE)
        return false;
    const bool written =
        cupsWriteRequestData(http, pdf.constData(), static_cast<size_t>(pdf.size())) == HTTP_STATUS_CONTINUE;
    // The server's answer tells why, also when not all could be written.
    return !silent && cupsFinishDestDocument(http, dest, info) <= IPP_STATUS_OK_CONFLICTING && written;
}

// Sends the PDF as a job of one document; empty when the server took it.
// A job whose document the server refused is cancelled, unless the server
// has fallen silent.
QString submit(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, const QByteArray& pdf, const bool& silent)
{
    const QByteArray title = QCoreApplication::applicationName().toUtf8();
    int job = 0;
    if (cupsCreateDestJob(http, dest, info, &job, title.constData(), 0, nullptr) > IPP_STATUS_OK_CONFLICTING
        || job <= 0)
        return serverRefusal(dest);
    if (sendDocument(http, dest, info, job, title, pdf, silent))
        return {};
    const QString refusal = serverRefusal(dest);
    if (!silent)
        cupsCancelDestJob(http, dest, job);
    return refusal;
}

}  // namespace

PrintOutcome QtWindowPrinter::print(const QImage& image)
{
    // Never ask for a password on a terminal the user may not see.
    cupsSetPasswordCB2([](const char*, http_t*, const char*, const char*, void*) -> const char* { return nullptr; },
                       nullptr);

    const Connection http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                       static_cast<int>(silenceLimit_.count()), nullptr));
    if (!http)
        return {QStringLiteral("сервер печати недоступен.")};
    bool silent = false;
    httpSetTimeout(
        http.get(), std::chrono::duration<double>(silenceLimit_).count(),
        [](http_t*, void* silentFlag) {
            *static_cast<bool*>(silentFlag) = true;
            return 0;  // give up
        },
        &silent);
    const auto outcome = [&](QString failure) {
        return PrintOutcome{silent ? QStringLiteral("сервер печати не отвечает.") : std::move(failure)};
    };

    const Destination dest(cupsGetNamedDest(http.get(), nullptr, nullptr));
    if (!dest)
        return outcome(cupsLastError() <= IPP_STATUS_OK_CONFLICTING || cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND
                           ? QStringLiteral("принтер по умолчанию не найден.")
                           : serverError());
    const DestinationInfo info(cupsCopyDestInfo(http.get(), dest.get()));
    if (!info)
        return outcome(serverRefusal(dest.get()));

    const QByteArray pdf = windowPdf(image, defaultPageLayout(http.get(), dest.get(), info.get()));
    if (pdf.isEmpty())
        return {QStringLiteral("не удалось подготовить страницу к печати.")};
    return outcome(submit(http.get(), dest.get(), info.get(), pdf, silent));
}
