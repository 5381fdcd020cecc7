#pragma once

#include <QString>

#include <chrono>

class QImage;

// What became of a print: printed, or why not, in Russian for the user.
struct PrintOutcome {
    QString failure;  // empty when the printing system has taken the job

    bool printed() const { return failure.isEmpty(); }
};

// Prints an image of the window.
class WindowPrinter {
public:
    virtual ~WindowPrinter() = default;
    virtual PrintOutcome print(const QImage& image) = 0;
};

// Draws the image with Qt into one PDF page and hands it through libcups to
// the default printer of the CUPS print server, waiting for the server's
// answer on the caller's thread. Each wait on the server gives up after the
// given time of silence.
class QtWindowPrinter final : public WindowPrinter {
public:
    static constexpr std::chrono::milliseconds kSilenceLimit = std::chrono::seconds(30);

    explicit QtWindowPrinter(std::chrono::milliseconds silenceLimit = kSilenceLimit)
        : silenceLimit_(silenceLimit)
    {
    }
    PrintOutcome print(const QImage& image) override;

private:
    std::chrono::milliseconds silenceLimit_;
};
