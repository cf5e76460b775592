/*
 * Adapts the engine's Host calls to Qt. processMessages throttles passes over the event loop: it
 * reads the clock only at every stride_-th call and adjusts the stride from the time between
 * reads. pause shares the same timers and resets the same counters after its pass. Listings go to
 * the sink as shared pointers, or wait in held_ while the hold is on.
 */
#include "ui/kit/QtHost.h"
#include "ui/kit/Translate.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace vemlo {

QtHost::QtHost(QWidget* window) : window_(window) {}

void QtHost::processMessages() {
    if (sinceEvents_.isValid()) {
        if (++skipped_ < stride_) return;
        skipped_ = 0;
        const qint64 ns = sinceEvents_.nsecsElapsed(), interval = eventMs_ * 1'000'000LL;
        const qint64 sinceRead = ns - lastReadNs_;
        lastReadNs_ = ns;
        // At most this many calls between reads, so that calls slower than
        // expected delay the events by little before the stride shrinks.
        constexpr int kMostSkipped = 64;
        // Example, with an interval of 8 ms: reads under 0.5 ms apart double the stride, up to 64.
        // Reads 4 ms apart with a stride of 32 shrink it to 32 * 8 / 16 = 16, so that reads come
        // about a quarter of an interval apart. Gaps between 0.5 and 2 ms keep the stride.
        if (sinceRead * 16 < interval)
            stride_ = std::min(stride_ * 2, kMostSkipped);
        else if (sinceRead * 4 > interval)
            stride_ = static_cast<int>(std::max<qint64>(1, stride_ * interval / (4 * sinceRead)));
        if (ns < interval) return;
    }
    constexpr int kRepaintMs = 40;
    // The first repaint comes at once; later ones come at least 40 ms apart.
    if (target_ && (!sinceRepaint_.isValid() || sinceRepaint_.elapsed() >= kRepaintMs)) {
        target_->update();
        sinceRepaint_.start();
    }
    QCoreApplication::processEvents();
    // Restarting the clock and zeroing the counters makes the next interval and the next read gap
    // count from this pass.
    sinceEvents_.start();
    lastReadNs_ = 0;
    skipped_ = 0;
}

void QtHost::pause(int ms, const bool& going) {
    QElapsedTimer since;
    since.start();
    if (target_) {
        target_->update();
        sinceRepaint_.start();
    }
    QCoreApplication::processEvents();
    sinceEvents_.start();
    lastReadNs_ = 0;
    skipped_ = 0;
    // Time spent on the first pass counts against ms.
    const qint64 left = ms - since.elapsed();
    if (left <= 0 || !going) return;
    // Ends at the time given, or at the first look after a button press
    // cleared the flag; the looks are a few milliseconds apart.
    constexpr int kLookMs = 5;
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer look;
    // `going` is a plain flag that raises no signal, so the look timer polls it; either timer
    // quits the nested loop.
    QObject::connect(&look, &QTimer::timeout, &loop, [&loop, &going] {
        if (!going) loop.quit();
    });
    end.start(static_cast<int>(left));
    look.start(kLookMs);
    loop.exec();
}

void QtHost::setCursor(CursorKind kind) {
    if (kind == CursorKind::Busy) {
        // Changing a cursor that is already overridden replaces the top of the stack instead of
        // pushing, so one restore would remove it; Default pops the whole stack anyway.
        if (QApplication::overrideCursor())
            QApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
        else
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        return;
    }
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}

void QtHost::setListing(ValueListing listing) {
    if (hold_) {
        held_ = std::move(listing);
        return;
    }
    if (sink_) sink_(std::make_shared<const ValueListing>(std::move(listing)));
}

void QtHost::progress(const std::string& what, double done) {
    if (progressSink_) progressSink_(what, done);
}

void QtHost::holdListings(bool hold) {
    hold_ = hold;
    // Ending the hold sends the last kept listing once and empties held_.
    if (hold || !held_) return;
    ValueListing listing = std::move(*held_);
    held_.reset();
    if (sink_) sink_(std::make_shared<const ValueListing>(std::move(listing)));
}

void QtHost::message(const std::string& text) {
    // The text goes through Tr before it is shown; exec blocks in a modal loop until OK is
    // pressed.
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(), vemlo::Tr(text),
                    QMessageBox::Ok, window_);
    box.exec();
}

}  // namespace vemlo
