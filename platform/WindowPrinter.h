#pragma once

#include <QString>

class QImage;

// Prints an image of the window; false when nothing could be printed.
class WindowPrinter {
public:
    virtual ~WindowPrinter() = default;
    virtual bool print(const QImage& image) = 0;
};

// Prints on the default printer, or into a PDF file when one is named.
class QtWindowPrinter final : public WindowPrinter {
public:
    QtWindowPrinter() = default;
    explicit QtWindowPrinter(QString pdfFile) : pdfFile_(std::move(pdfFile)) {}
    bool print(const QImage& image) override;

private:
    QString pdfFile_;
};
