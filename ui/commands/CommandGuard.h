#pragma once
/// Keeps the user's commands from running while a command of the main window
/// draws, Cancel Draw and the graphing image (turning by hand) excepted.
///
/// The commands show disabled only once a drawing has lasted a moment: an
/// arrow press or a drag redraws in a few hundredths of a second, and greying
/// every menu, button and open window for that long would only make them
/// flash. Until then the user's clicks, keys, wheel turns and shortcuts aimed
/// at them are dropped, so nothing can start inside the drawing either way.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <vector>

class QAction;
class QWidget;

namespace vemlo {

class TVemloScrn1;

class CommandGuard : public QObject {
    Q_OBJECT
public:
    explicit CommandGuard(TVemloScrn1& w);

    /// Starts guarding; the commands show disabled after the delay.
    void lock();
    /// Ends guarding and enables exactly what was disabled.
    void unlock();
    /// Leaves the controls inside w usable during the next drawing (until
    /// unlock): a drawing started by one of them takes its further input.
    void allow(QWidget* w) { allowed_ = w; }
    /// How long a drawing runs before its commands show disabled, in
    /// milliseconds; 0 disables them at once.
    void setDelay(int ms) { delayMs_ = ms; }
    int delay() const { return delayMs_; }
    /// Whether the commands show disabled now.
    bool shown() const { return shown_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    /// Disables every enabled command of the main window and every window
    /// that was open when the drawing began.
    void disable();
    bool blocks(QObject* o) const;
    /// An action of the main window's own, not of a dialog it holds.
    bool ownAction(const QAction* a) const;

    TVemloScrn1& w_;
    int delayMs_ = 150;
    bool shown_ = false;
    QTimer timer_;
    std::vector<QPointer<QWidget>> windows_;  ///< other windows open when the drawing began
    std::vector<QPointer<QObject>> disabled_;
    QPointer<QWidget> allowed_;
    // The control that had the focus when it was disabled: it gets the focus
    // back when the command is done (a compass arrow pressed by Space keeps it).
    QPointer<QWidget> focus_;
};

}  // namespace vemlo
