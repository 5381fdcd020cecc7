#pragma once

#include <QObject>

#include <cstdint>

// Counts every paint event of the application while it lives.
class PaintCounter final : public QObject {
public:
    PaintCounter();
    ~PaintCounter() override;

    std::int64_t paints() const { return paints_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::int64_t paints_ = 0;
};

// Lets the event loop run until it has painted and has nothing more to
// paint, as it does after a click before the user sees the result; false if
// nothing was painted.
bool finishPainting(const PaintCounter& counter);
