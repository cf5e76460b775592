/*
 * Implements the form controls and helpers declared in Kit.h, and the window placement helpers.
 * TPanel paints its bevel over a QLabel's own painting, TArrow paints a triangle and also presses
 * on Enter, and TEditBox remembers its filled text so that an untouched box reads as empty. The
 * font helpers measure a line at 100 pixels and scale from it to reach a given line height;
 * FixedPitchFont runs through candidate families and nearby sizes in turn. KeepOnScreenWhenShown
 * installs a ShowFilter, which calls KeepOnScreen on each Show event and again on the next pass of
 * the event loop, when FrameOf can read the window's real frame instead of borrowing one from
 * another shown window.
 */
#include "ui/kit/Kit.h"

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QPolygon>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/Settings.h"
#include "ui/kit/Screen.h"
#include "output/QImageCanvas.h"

namespace vemlo {

namespace {

// Swallows Escape before the dialog would reject itself on it.
class EscapeFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // The filter sits on the dialog itself, so returning true keeps the key press from ever
    // reaching the dialog's own key handling; every other event goes on to the default filter,
    // which lets it through.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

TPanel::TPanel(QWidget* parent) : QLabel(parent) {
    // The QLabel base draws the caption inside the contents margins; auto-fill paints the
    // palette's Window colour behind it.
    setAlignment(Qt::AlignCenter);
    setAutoFillBackground(true);
}

void TPanel::setBevel(int width, bool border) {
    bevel_ = width;
    border_ = border;
    // The contents margin is the bevel plus the border line, so the caption stays clear of both: a
    // bevel of 2 with a border gives a margin of 3 on each side.
    const int frame = width + (border ? 1 : 0);
    setContentsMargins(frame, frame, frame, frame);
    update();
}

void TPanel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    // With neither a bevel nor a border, only the label's own painting shows.
    if (bevel_ <= 0 && !border_) return;
    QPainter p(this);
    QRect r = rect();
    if (border_) {
        p.setPen(Qt::black);
        // A one-pixel pen draws a rectangle one pixel wider and taller than its size, hence the
        // -1. The rectangle then shrinks by that line so that the bevel starts inside it.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    const QColor base = palette().color(QPalette::Window);
    const QColor light = base.lighter(150), dark = base.darker(160);
    // Ring i is inset by i pixels on every side; light on top and left and dark on bottom and
    // right give the raised look.
    for (int i = 0; i < bevel_; ++i) {
        const QRect b = r.adjusted(i, i, -i - 1, -i - 1);
        p.setPen(light);
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        p.setPen(dark);
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
    }
}

TArrow::TArrow(Direction d, QWidget* parent) : QAbstractButton(parent), dir_(d) {
    // Tab reaches it (a click leaves the focus where it is); Space presses it.
    setFocusPolicy(Qt::TabFocus);
}

void TArrow::keyPressEvent(QKeyEvent* event) {
    // Auto-repeat is ignored, so holding Enter down gives one click; Space is left to
    // QAbstractButton's own key handling.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

void TArrow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The triangle's tip lies on the side it points to and its base along the opposite edge, 3
    // pixels in from the button's edges; for Left, the tip is at the middle of the left edge.
    const QRect r = rect().adjusted(3, 3, -3, -3);
    QPolygon tri;
    switch (dir_) {
        case Left:
            tri << QPoint(r.left(), r.center().y()) << r.topRight() << r.bottomRight();
            break;
        case Right:
            tri << QPoint(r.right(), r.center().y()) << r.topLeft() << r.bottomLeft();
            break;
        case Up:
            tri << QPoint(r.center().x(), r.top()) << r.bottomLeft() << r.bottomRight();
            break;
        case Down:
            tri << QPoint(r.center().x(), r.bottom()) << r.topLeft() << r.topRight();
            break;
    }
    QColor c = toQColor(color_);
    // A disabled arrow takes the palette's disabled text colour instead of its own; a pressed one
    // shifts one pixel down and right.
    if (!isEnabled()) c = palette().color(QPalette::Disabled, QPalette::WindowText);
    if (isDown()) tri.translate(1, 1);
    p.setPen(c);
    p.setBrush(c);
    p.drawPolygon(tri);
}

TEditBox::TEditBox(QWidget* parent) : QLineEdit(parent) {}

void TEditBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Selecting after the base handler has run keeps the selection made here from being replaced
    // by the focus handling.
    if (autoSelect_) selectAll();
}

void TEditBox::fill(const QString& text) {
    filled_ = text;
    setText(text);
}

// Text typed back to exactly the filled text also reads as empty. Before any fill, filled_ is
// empty, so only an empty box reads as empty.
std::string TEditBox::entry() const { return text() == filled_ ? std::string() : text().toStdString(); }

QWidget* MakeBevel(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* f = Make<QFrame>(parent, name, left, top, width, height);
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    // Lowering the frame beneath its siblings keeps the controls placed over it visible and
    // clickable.
    f->lower();
    return f;
}

void Place(QWidget* w, const char* name, int left, int top, int width, int height) {
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(left, top, width, height);
}

void SetBackground(QWidget* w, Color c) {
    QPalette pal = w->palette();
    // Setting both Window and Base lets labels and edit boxes take the same fill.
    pal.setColor(QPalette::Window, toQColor(c));
    pal.setColor(QPalette::Base, toQColor(c));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

void SetTextColor(QWidget* w, Color c) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, toQColor(c));
    pal.setColor(QPalette::Text, toQColor(c));
    pal.setColor(QPalette::ButtonText, toQColor(c));
    w->setPalette(pal);
}

void SetFontHeight(QWidget* w, int pixels) {
    // The height is that of a whole line of text; Qt sizes fonts by the em,
    // which is smaller by the font's own leading.
    QFont f = w->font();
    QFont probe = f;
    probe.setPixelSize(100);
    const int lineHeight = QFontMetrics(probe).height();
    // Example: a font whose line is 117 pixels at a size of 100 asks, for a 14-pixel line, for
    // lround(1400 / 117) = 12 pixels. The max(1, ...) guards against a zero line height and
    // against a size below 1.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels * 100.0 / std::max(1, lineHeight)))));
    w->setFont(f);
}

bool EvenAdvances(const QFont& font, const QString& characters) {
    const QFontMetricsF m(font);
    for (const QChar c : characters)
        if (!m.inFont(c) || m.horizontalAdvance(c) != m.horizontalAdvance(characters.front())) return false;
    return true;
}

namespace {

// The pixel size at which a line of the font is about `lineHeight` pixels
// high, from its line at 100 pixels.
int PixelSizeFor(QFont font, int lineHeight) {
    // This is the same scaling as SetFontHeight, but it returns the size and does not set it.
    font.setPixelSize(100);
    const int line100 = std::max(1, QFontMetrics(font).height());
    return std::max(1, static_cast<int>(std::lround(lineHeight * 100.0 / line100)));
}

// The font at the pixel size nearest the estimate whose line is `lineHeight`
// high and whose listing characters have even advances; none when no size
// within a few pixels of the estimate gives both.
std::optional<QFont> Fitted(QFont font, int lineHeight) {
    const int estimate = PixelSizeFor(font, lineHeight);
    // The offsets step outward in turn, so the size nearest the estimate is tried first. The
    // estimate can miss by a pixel through rounding, so an exact height match is looked for around
    // it.
    for (const int offset : {0, -1, 1, -2, 2, -3, 3, -4, 4}) {
        if (estimate + offset < 1) continue;
        font.setPixelSize(estimate + offset);
        if (QFontMetrics(font).height() == lineHeight && EvenAdvances(font)) return font;
    }
    return std::nullopt;
}

// The system's fixed-pitch font, then every installed family that the font
// database marks as fixed-pitch or that is named as one.
std::vector<QFont> FixedPitchCandidates() {
    // The system font comes first, so it wins over the others whenever it fits; its resolved
    // family is compared so that it is not added twice.
    std::vector<QFont> fonts{QFontDatabase::systemFont(QFontDatabase::FixedFont)};
    const QString first = QFontInfo(fonts.front()).family();
    for (const QString& family : QFontDatabase::families()) {
        if (family == first) continue;
        // Families named as Mono or Courier are taken even when the database does not mark them
        // fixed-pitch; EvenAdvances decides later whether they serve.
        if (QFontDatabase::isFixedPitch(family) || family.contains(QLatin1String("Mono")) ||
            family.contains(QLatin1String("Courier")))
            fonts.emplace_back(family);
    }
    return fonts;
}

}  // namespace

QFont FixedPitchFont(int lineHeight) {
    const std::vector<QFont> candidates = FixedPitchCandidates();
    // The first pass needs both an exact line height and even advances. The list always holds the
    // system font, so front() below always has an element.
    for (const QFont& font : candidates)
        if (std::optional<QFont> fitted = Fitted(font, lineHeight)) return *fitted;
    // None gives both: the first with even advances, else the system's own,
    // at the size nearest the line height.
    for (QFont font : candidates) {
        font.setPixelSize(PixelSizeFor(font, lineHeight));
        if (EvenAdvances(font)) return font;
    }
    QFont font = candidates.front();
    font.setPixelSize(PixelSizeFor(font, lineHeight));
    return font;
}

void SetUpDialog(QDialog* d, int clientWidth, int clientHeight, int fontHeight) {
    QPalette p = d->palette();
    p.setColor(QPalette::Window, toQColor(colors::Cream));
    d->setPalette(p);
    d->setAutoFillBackground(true);
    SetFontHeight(d, fontHeight);
    // The dialog is modal and of fixed size, so the user cannot resize it away from its laid-out
    // client area.
    d->setModal(true);
    d->setFixedSize(clientWidth, clientHeight);
    // KeepOnScreenWhenShown installs its filter only once, however often a dialog is set up.
    KeepOnScreenWhenShown(d);
}

// setFixedSize sets both the least and the most size, so the dialog still cannot be resized.
void SetDialogWidth(QDialog* d, int width) { d->setFixedSize(width, d->height()); }

void SetDialogHeight(QDialog* d, int height) { d->setFixedSize(d->width(), height); }

void NoEscapeKey(QDialog* d) {
    d->setProperty(kNoEscapeKey, true);
    // The filter's parent is the dialog, so the filter is deleted along with it.
    d->installEventFilter(new EscapeFilter(d));
}

void NoDefaultButton(QPushButton* ok, QPushButton* cancel) {
    for (QPushButton* b : {ok, cancel}) {
        // Auto-default is cleared as well, since a QDialog makes an auto-default button the
        // default while it has the focus.
        b->setDefault(false);
        b->setAutoDefault(false);
    }
}

void SetCaption(QLabel* label, const QString& caption) {
    // Plain text shows the caption exactly as given, with no markup read from it.
    label->setTextFormat(Qt::PlainText);
    label->setText(caption);
    const int needed = label->sizeHint().width();
    // Only the width grows, to the size hint; the height and a wider label are left as they are.
    if (needed > label->width()) label->resize(needed, label->height());
}

void FocusBox(TEditBox* box) {
    box->setAutoSelect(true);
    box->setFocus(Qt::OtherFocusReason);
    // selectAll here as well because gaining the focus does not select when the box already has
    // it.
    box->selectAll();
}

QString Fixed(double value, int width, int decimals) { return Qs(FixedText(value, width, decimals)); }

QString AngleText(double radians) { return Qs(DegreesText(radians, 5, 1)); }

namespace {

/// The frame around a window's client area. Before the window system has
/// framed it, that of another framed window of the program stands in.
QMargins FrameOf(const QWidget* window) {
    // Each side's margin is the gap between the frame geometry and the client geometry.
    const auto margins = [](const QWidget* w) {
        const QRect f = w->frameGeometry(), g = w->geometry();
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    };
    QMargins m = margins(window);
    // A frameless window keeps its null margins; any other window with null margins has not yet
    // been framed.
    if (!m.isNull() || window->windowFlags().testFlag(Qt::FramelessWindowHint)) return m;
    for (const QWidget* other : ShownWindows())
        if (other != window && !(m = margins(other)).isNull()) return m;
    return m;
}

class ShowFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show) return false;
        auto* w = static_cast<QWidget*>(o);
        // Returning false lets the Show event go on. The timer's context is w, so the second call
        // is dropped if the window is destroyed before it fires.
        KeepOnScreen(w);
        // Once shown, the window's own frame is known: again with that one.
        QTimer::singleShot(0, w, [w] { KeepOnScreen(w); });
        return false;
    }
};

}  // namespace

void KeepOnScreen(QWidget* window) {
    const QRect area = AvailableScreen(window);
    // An empty area (no screen found) leaves the window where it is.
    if (area.isEmpty()) return;
    const QRect frame = window->geometry().marginsAdded(FrameOf(window));
    const auto shift = [](int lo, int hi, int areaLo, int areaHi) {
        // Example: with an area from 0 to 1919 and a frame from 1800 to 2099, the shift is
        // max(-180, -1800) = -180. A frame from 0 to 2499 gets max(-580, 0) = 0, so its left edge
        // stays in the area.
        if (hi > areaHi) return std::max(areaHi - hi, areaLo - lo);
        if (lo < areaLo) return areaLo - lo;
        return 0;
    };
    const QPoint d(shift(frame.left(), frame.right(), area.left(), area.right()),
                   shift(frame.top(), frame.bottom(), area.top(), area.bottom()));
    if (!d.isNull()) window->move(window->pos() + d);
}

void PlaceWindow(QWidget* window, QPoint topLeft) {
    window->move(topLeft);
    KeepOnScreen(window);
}

std::vector<QWidget*> ShownWindows() {
    std::vector<QWidget*> shown;
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
        // Windows without a platform window are skipped, since winId would create one for them.
        if (!w->handle() || !w->isVisible()) continue;
        // QWidget::find maps the native id back to its widget; windows that belong to no widget
        // give null and are left out.
        QWidget* widget = QWidget::find(w->winId());
        if (widget && widget->isWindow() && widget->isVisible()) shown.push_back(widget);
    }
    return shown;
}

void KeepOnScreenWhenShown(QWidget* window) {
    static const char* const kKept = "vemloKeptOnScreen";
    // The property marks a window that already has a ShowFilter, so repeated calls install only
    // one.
    if (window->property(kKept).toBool()) return;
    window->setProperty(kKept, true);
    window->installEventFilter(new ShowFilter(window));
}

}  // namespace vemlo
