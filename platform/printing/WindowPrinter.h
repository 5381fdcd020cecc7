#pragma once

#include <QString>

#include <chrono>

class QImage;

// What became of a print, and why, in Russian for the user.
struct PrintOutcome {
    enum class Result {
        Printed,     // the printing system has taken the page
        NotPrinted,  // the page will not come out
        Unknown,     // the page may or may not come out: the program cannot tell
    };

    Result result = Result::Printed;
    QString reason;  // why not, or why it cannot be told; empty when printed
};

// Prints an image of the window.
class WindowPrinter {
public:
    virtual ~WindowPrinter() = default;
    virtual PrintOutcome print(const QImage& image) = 0;
};

// How long a print may keep the window waiting on the print server. The
// server may stay silent for at most `silence` (counted in whole seconds)
// at a time, and the whole print takes at most `whole`, of which the last
// `withdrawal` is kept for withdrawing a job that the server was left
// holding without its page.
struct PrintTimeLimits {
    std::chrono::milliseconds silence = std::chrono::seconds(30);
    std::chrono::milliseconds whole = std::chrono::seconds(60);
    std::chrono::milliseconds withdrawal = std::chrono::seconds(10);
};

// Draws the image with Qt into one PDF page on the default printer's own
// paper and hands it to the CUPS print server as a job, waiting on the
// caller's thread within the time limits for the server to take it.
class QtWindowPrinter final : public WindowPrinter {
public:
    explicit QtWindowPrinter(PrintTimeLimits limits = {}) : limits_(limits) {}
    PrintOutcome print(const QImage& image) override;

private:
    PrintTimeLimits limits_;
};
