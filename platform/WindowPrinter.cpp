#include "platform/WindowPrinter.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

bool QtWindowPrinter::print(const QImage& image)
{
    QPrinter printer(QPrinter::HighResolution);
    if (pdfFile_.isEmpty()) {
        const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
        if (defaultPrinter.isNull())
            return false;
        printer.setPrinterName(defaultPrinter.printerName());
    } else {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfFile_);
    }

    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The window's image at its own size on screen, from the top left corner
    // of the printable area, shrunk only where the page is too small.
    const QRect page = painter.viewport();
    const double screenScale = printer.resolution() / 96.0;
    QSize size = image.size() * screenScale;
    if (size.width() > page.width() || size.height() > page.height())
        size.scale(page.size(), Qt::KeepAspectRatio);
    painter.drawImage(QRect(QPoint(0, 0), size), image);
    return painter.end();
}
