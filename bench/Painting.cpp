#include "bench/Painting.h"

#include <QCoreApplication>
#include <QEvent>

PaintCounter::PaintCounter()
{
    QCoreApplication::instance()->installEventFilter(this);
}

PaintCounter::~PaintCounter()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool PaintCounter::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        ++paints_;
    return false;
}

bool finishPainting(const PaintCounter& counter)
{
    // A shown window is exposed and painted within a few rounds; a round
    // that paints nothing after some painting means it is all done.
    constexpr int kMostRounds = 100;
    const std::int64_t start = counter.paints();
    for (int round = 0; round < kMostRounds; ++round) {
        const std::int64_t before = counter.paints();
        QCoreApplication::processEvents();
        if (counter.paints() == before && before != start)
            return true;
    }
    return false;
}
