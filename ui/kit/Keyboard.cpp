/*
 * Supplies keyboard helpers for the program's own forms. Functions here handle '&' mnemonics in
 * captions and order the tab chain like reading, line by line from left to right. DrawFocusOutline
 * draws a two-tone frame. KeyboardAids is an event filter on the whole application. When one of
 * the program's own forms is shown, it applies high contrast if that is on and sets the tab order.
 * In dialogs it maps plain Escape and Enter to buttons when dialogKeys_ is on. When focusOutline_
 * is on, it paints the outline over the control that has the focus.
 */
#include "ui/kit/Keyboard.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "ui/kit/Contrast.h"
#include "ui/kit/Kit.h"

namespace vemlo {

// A doubled ampersand stays as one ampersand and a single one is dropped: "Save &As" gives "Save
// As", and "R&&D" gives "R&D".
QString WithoutMnemonic(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&')) {
                out += QLatin1Char('&');
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

QString LiteralAmpersands(const QString& text) {
    // Doubles each ampersand, so "R&D" is shown as written and marks no mnemonic.
    return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// Returns the upper-cased character after the first single ampersand: "&open" gives 'O'. "R&&D"
// and a trailing "&" give a null QChar.
QChar MnemonicOf(const QString& caption) {
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] != QLatin1Char('&')) return caption[i + 1].toUpper();
        ++i;
    }
    return QChar();
}

// ---- Tab order ------------------------------------------------------------------

namespace {

// A widget is a tab stop when its focus policy includes Tab focus; widgets whose object names
// start with "qt_" are skipped.
bool TakesTab(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) && !w->objectName().startsWith("qt_"); }

// The widgets sorted into lines (a widget whose top lies above the middle of
// the line's first widget joins that line), each line left to right.
void SortReading(std::vector<QWidget*>& ws) {
    std::stable_sort(ws.begin(), ws.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    for (std::size_t start = 0; start < ws.size();) {
        const QRect first = ws[start]->geometry();
        // For example, a first widget at top 48 that is 22 high gives middle 59: another widget at
        // y = 48 joins its line, one at y = 80 starts a new line. The max keeps at least the
        // widgets at the same top on a line with a widget 0 or 1 pixel high.
        const int middle = first.top() + std::max(1, first.height() / 2);
        std::size_t end = start + 1;
        while (end < ws.size() && ws[end]->y() < middle) ++end;
        std::stable_sort(ws.begin() + static_cast<std::ptrdiff_t>(start), ws.begin() + static_cast<std::ptrdiff_t>(end),
                         [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        start = end;
    }
}

void Collect(QWidget* parent, std::vector<QWidget*>& out) {
    std::vector<QWidget*> children;
    for (QObject* o : parent->children())
        if (o->isWidgetType() && !static_cast<QWidget*>(o)->isWindow()) children.push_back(static_cast<QWidget*>(o));
    SortReading(children);
    for (QWidget* c : children) {
        const bool stop = TakesTab(c);
        if (stop) out.push_back(c);
        // The children of a tab stop are not collected, except inside a scroll area, whose content
        // can hold tab stops of its own.
        if (!stop || qobject_cast<QAbstractScrollArea*>(c)) Collect(c, out);
    }
}

}  // namespace

std::vector<QWidget*> ReadingOrder(QWidget* form) {
    std::vector<QWidget*> out;
    Collect(form, out);
    return out;
}

void TabInReadingOrder(QWidget* form) {
    const std::vector<QWidget*> order = ReadingOrder(form);
    // Each widget is chained to the one before it, which gives the whole chain in reading order.
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

// Popups, tooltips, splash screens and the desktop are never own forms. A class whose name does
// not start with 'Q' is taken as the program's own. Of the Qt classes, only these four plain ones
// count, so for example a QMessageBox is left out.
bool IsOwnForm(const QWidget* window) {
    if (!window || !window->isWindow()) return false;
    switch (window->windowType()) {
        case Qt::Popup:
        case Qt::ToolTip:
        case Qt::SplashScreen:
        case Qt::Desktop:
            return false;
        default:
            break;
    }
    const QLatin1String name(window->metaObject()->className());
    if (!name.startsWith(QLatin1Char('Q'))) return true;
    return name == QLatin1String("QDialog") || name == QLatin1String("QWidget") ||
           name == QLatin1String("QMainWindow") || name == QLatin1String("QDockWidget");
}

// The outer 2-pixel band is black or white, whichever contrasts more with the ground, and a
// 1-pixel band of the other colour lies just inside it. That keeps the frame visible on light and
// on dark grounds.
void DrawFocusOutline(QPainter& p, const QRect& r, const QColor& ground) {
    const QColor black(Qt::black), white(Qt::white);
    const bool dark = ContrastRatio(ground, black) >= ContrastRatio(ground, white);
    const QColor outer = dark ? black : white, inner = dark ? white : black;
    const auto frame = [&p](const QRect& f, int width, const QColor& c) {
        if (f.width() <= 0 || f.height() <= 0) return;
        p.fillRect(QRect(f.left(), f.top(), f.width(), width), c);
        // QRect::bottom() is top + height - 1, so this strip covers the last width rows.
        p.fillRect(QRect(f.left(), f.bottom() - width + 1, f.width(), width), c);
        p.fillRect(QRect(f.left(), f.top(), width, f.height()), c);
        p.fillRect(QRect(f.right() - width + 1, f.top(), width, f.height()), c);
    };
    frame(r, 2, outer);
    frame(r.adjusted(2, 2, -2, -2), 1, inner);
}

// ---- The window-wide helps -------------------------------------------------------

KeyboardAids::KeyboardAids(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("KeyboardAids"));
    // A filter on the application sees the events of every object, before the objects do.
    qApp->installEventFilter(this);
    // Forms that are already open get their tab order here; forms shown later get it through their
    // Show event.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (IsOwnForm(w)) TabInReadingOrder(w);
}

KeyboardAids::~KeyboardAids() {
    // qApp may already be gone when this object is destroyed.
    if (qApp) qApp->removeEventFilter(this);
}

void KeyboardAids::setFocusOutline(bool on) {
    focusOutline_ = on;
    // The focused control is repainted, so the outline appears or disappears at once.
    if (QWidget* f = QApplication::focusWidget()) f->update();
}

void KeyboardAids::setDialogKeys(bool on) { dialogKeys_ = on; }

void KeyboardAids::setHighContrast(bool on) {
    // The same setting again changes nothing, and no form is walked again.
    if (on == highContrast_) return;
    highContrast_ = on;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (IsOwnForm(w)) ApplyHighContrast(w, on);
}

void KeyboardAids::shown(QWidget* window) {
    if (highContrast_) ApplyHighContrast(window, true);
    TabInReadingOrder(window);
    // Once more after the form has laid itself out for what it shows.
    QPointer<QWidget> later(window);
    // The QPointer makes the delayed call skip a window deleted in the meantime.
    QTimer::singleShot(0, this, [later] {
        if (later) TabInReadingOrder(later);
    });
}

bool KeyboardAids::key(QWidget* window, int key) {
    auto* dialog = qobject_cast<QDialog*>(window);
    // Only dialogs get the keys; any other window keeps its own handling.
    if (!dialog) return false;
    if (key == Qt::Key_Escape) {
        // A dialog that takes Escape itself is left to it.
        if (!dialog->property(kNoEscapeKey).toBool()) return false;
        auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("CancelBtn"));
        if (cancel && cancel->isVisible() && cancel->isEnabled())
            cancel->click();
        else
            dialog->close();
        return true;
    }
    const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
    // When any button is the default, Enter is left to Qt's own default-button handling.
    if (std::any_of(buttons.begin(), buttons.end(), [](QPushButton* b) { return b->isDefault(); })) return false;
    auto* press = qobject_cast<QPushButton*>(QApplication::focusWidget());
    // Enter presses the button that has the focus if it is in this dialog, otherwise the button
    // named OKBtn.
    if (!press || press->window() != dialog) press = dialog->findChild<QPushButton*>(QStringLiteral("OKBtn"));
    if (!press || !press->isVisible() || !press->isEnabled()) return false;
    press->click();
    return true;
}

bool KeyboardAids::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(watched);
    switch (event->type()) {
        case QEvent::Show:
            if (w->isWindow() && IsOwnForm(w)) shown(w);
            return false;
        case QEvent::KeyPress: {
            // Only a key that no control of the window took comes to the window itself.
            if (!dialogKeys_ || !w->isWindow() || !IsOwnForm(w)) return false;
            const auto* k = static_cast<QKeyEvent*>(event);
            // The keypad modifier is ignored, so keypad Enter counts as a plain key.
            const bool plain = (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
            const bool handled = plain && (k->key() == Qt::Key_Escape || k->key() == Qt::Key_Return ||
                                           k->key() == Qt::Key_Enter) &&
                                 key(w, k->key() == Qt::Key_Escape ? Qt::Key_Escape : Qt::Key_Return);
            if (handled) event->accept();
            return handled;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // Both the control that loses the focus and the one that gains it repaint, so the
            // outline moves with the focus.
            if (focusOutline_) w->update();
            return false;
        case QEvent::Paint: {
            // painting_ is set while a control paints through this filter, so a paint arriving in
            // that time is passed on untouched.
            if (!focusOutline_ || painting_) return false;
            QWidget* focus = QApplication::focusWidget();
            if (!focus || focus->isWindow()) return false;
            auto* area = qobject_cast<QAbstractScrollArea*>(focus);
            // A scroll area paints its content in its viewport, so the outline goes onto the
            // viewport.
            if (w != focus && !(area && w == area->viewport())) return false;
            // The control paints itself first; the outline goes over it.
            painting_ = true;
            // The call goes through QObject because QWidget::event is protected; virtual dispatch
            // still reaches the control's own handler.
            static_cast<QObject*>(w)->event(event);
            painting_ = false;
            QPainter p(w);
            DrawFocusOutline(p, w->rect(), w->palette().color(w->backgroundRole()));
            // Returning true stops Qt from painting the control a second time over the outline.
            return true;
        }
        default:
            return false;
    }
}

}  // namespace vemlo
