#pragma once

#include <QByteArray>

class QImage;
class QPageLayout;

// One PDF page that shows the window's image at its size on screen, from the
// top left corner of the printable area, shrunk only where the page is too
// small. Empty when the page could not be made.
QByteArray windowPdf(const QImage& image, const QPageLayout& layout);
