#include "platform/printing/WindowPdf.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {

// The desktop's logical pixels per inch.
constexpr double kScreenDpi = 96.0;

}  // namespace

QByteArray windowPdf(const QImage& image, const QPageLayout& layout)
{
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setPageLayout(layout);
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        const QRect printable = painter.viewport();
        QSizeF size = image.deviceIndependentSize() * (writer.resolution() / kScreenDpi);
        if (size.width() > printable.width() || size.height() > printable.height())
            size.scale(printable.size(), Qt::KeepAspectRatio);
        // The table's thin digits and rules come out on paper as they stand
        // on the screen, with no blur of lossy compression around them.
        painter.setRenderHint(QPainter::LosslessImageRendering);
        painter.drawImage(QRectF(QPointF(0, 0), size), image);
        if (!painter.end())
            return {};
    }
    return pdf.data();
}
