/*
 * Implements a read-only, scrollable view of a ListingText that paints only the lines that fit in
 * the viewport. The selection is two positions, anchor_ and pos_, each a line index and a byte
 * column. The key and mouse handlers compute a new position and pass it to moveTo, which clamps
 * it, moves or keeps the anchor, scrolls it into sight and repaints. The vertical scroll bar
 * counts whole lines, so its value is the top line. The horizontal bar counts pixels up to
 * widest_, a width learned from lines as they are painted or reached, not measured over the whole
 * text. Byte columns are turned into character counts before anything is measured on screen.
 */
#include "ui/forms/ListingView.h"
#include "ui/kit/Translate.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <climits>

namespace vemlo {

namespace {

// The margin is applied on both sides horizontally and above the first line.
constexpr int kMargin = 4;  // blank room around the text, as in a text box

// The text counts columns in bytes of a line; the screen counts characters.
int CharsOf(const std::string& line, std::size_t bytes) {
    // The byte count is clamped to the line's length; for example, "é1" has 3 bytes ("é" takes 2),
    // so bytes = 3 gives 2 characters.
    return static_cast<int>(
        QString::fromUtf8(line.data(), static_cast<qsizetype>(std::min(bytes, line.size()))).size());
}

std::size_t BytesOf(const QString& line, int chars) {
    // This is the reverse of CharsOf: the first chars characters are encoded back to UTF-8; on
    // "é1", chars = 1 gives 2 bytes.
    return static_cast<std::size_t>(line.left(chars).toUtf8().size());
}

// How far from the line's start a column lies on the screen; `shown` is the
// line as drawn.
int ColumnX(const QFontMetrics& fm, const std::string& line, const QString& shown, std::size_t column) {
    return fm.horizontalAdvance(shown.left(CharsOf(line, column)));
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Sizes above INT_MAX read as INT_MAX, so scroll-bar arithmetic done in int does not wrap around.
int ToInt(std::size_t n) { return n > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(n); }

}  // namespace

ListingView::ListingView(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    setBackgroundRole(QPalette::Base);
    // While a drag is held outside the viewport, this repeats dragTo at the last pointer position
    // every 50 ms; each call scrolls through ensureVisible, so the view keeps moving while the
    // mouse is still.
    dragScroll_.setInterval(50);
    connect(&dragScroll_, &QTimer::timeout, this, [this] { dragTo(dragAt_); });
    updateScrollBars();
}

void ListingView::setListing(std::shared_ptr<const ValueListing> listing) {
    // The previous text is replaced, along with any cuts made in it.
    text_ = ListingText(std::move(listing));
    anchor_ = pos_ = Pos{};
    // Widths measured for the old lines no longer apply, so the horizontal range starts again from
    // nothing.
    widest_ = 0;
    // The ranges are recomputed before the values are set to 0, so they already fit the new line
    // count.
    updateScrollBars();
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

QString ListingView::toPlainText() const { return QString::fromStdString(text_.text(Pos{}, text_.end())); }

void ListingView::select(Pos anchor, Pos position) {
    // Both ends are clamped, so positions outside the text land on it before they are stored.
    anchor_ = text_.clamp(anchor);
    pos_ = text_.clamp(position);
    ensureVisible(pos_);
    viewport()->update();
}

void ListingView::selectAll() {
    anchor_ = Pos{};
    // Unlike select, this does not call ensureVisible, so the view stays where it is.
    pos_ = text_.end();
    viewport()->update();
}

QString ListingView::selectedText() const { return QString::fromStdString(text_.text(anchor_, pos_)); }

void ListingView::copy() {
    if (hasSelection()) QGuiApplication::clipboard()->setText(selectedText());
}

void ListingView::cut() {
    if (!hasSelection()) return;
    // The copy has to come first, because after the cut the selected text is gone.
    copy();
    // Both ends collapse onto the position that cut returns, so no selection remains.
    anchor_ = pos_ = text_.cut(anchor_, pos_);
    updateScrollBars();
    ensureVisible(pos_);
    viewport()->update();
}

std::size_t ListingView::topLine() const { return static_cast<std::size_t>(verticalScrollBar()->value()); }

// The height is at least 1, so the divisions in linesInSight and hit never divide by zero.
int ListingView::lineHeight() const { return std::max(1, fontMetrics().lineSpacing()); }

// For example, a viewport 204 px high with 20 px lines gives (204 - 4) / 20 = 10 lines.
int ListingView::linesInSight() const { return std::max(1, (viewport()->height() - kMargin) / lineHeight()); }

void ListingView::updateScrollBars() {
    const int sight = linesInSight();
    const int lines = ToInt(text_.lineCount());
    QScrollBar* v = verticalScrollBar();
    // The largest value lets the last line sit at the bottom; 100 lines with 10 in sight give a
    // range of 0 to 90, and fewer lines than fit give 0, meaning no scrolling.
    v->setRange(0, std::max(0, lines - sight));
    v->setPageStep(sight);
    v->setSingleStep(1);
    QScrollBar* h = horizontalScrollBar();
    const int width = viewport()->width();
    // The content width includes both margins; a widest line of 800 px in a 500 px viewport gives
    // 800 + 8 - 500 = 308 px of scrolling.
    h->setRange(0, std::max(0, widest_ + 2 * kMargin - width));
    h->setPageStep(std::max(1, width));
    h->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
}

void ListingView::ensureVisible(Pos p) {
    if (text_.empty()) return;
    const std::string bytes = text_.line(p.line);
    const QString line = QString::fromStdString(bytes);
    const QFontMetrics fm = fontMetrics();
    // Widening here lets the horizontal range cover a long line as soon as the caret reaches it,
    // before paintEvent has measured it.
    const int full = fm.horizontalAdvance(line);
    if (full > widest_) {
        widest_ = full;
        updateScrollBars();
    }
    const int top = static_cast<int>(topLine());
    const int row = ToInt(p.line);
    const int sight = linesInSight();
    if (row < top)
        verticalScrollBar()->setValue(row);
    else if (row >= top + sight)
        verticalScrollBar()->setValue(row - sight + 1);

    const int x = ColumnX(fm, bytes, line, p.column);
    QScrollBar* h = horizontalScrollBar();
    // room is the text width inside the margins; a caret past it scrolls just far enough to sit on
    // the right edge.
    const int room = viewport()->width() - 2 * kMargin;
    if (x < h->value())
        h->setValue(x);
    else if (x > h->value() + room)
        h->setValue(x - room);
}

ListingText::Pos ListingView::hit(const QPoint& at) const {
    // An empty text has only the start position.
    if (text_.empty()) return {};
    const int h = lineHeight();
    const int dy = at.y() - kMargin;
    // This is floor division, so points above the top margin give negative rows; dy = -1 with h =
    // 20 gives row -1, not the 0 that truncation would give, which lets a drag above the view
    // reach the line before topLine.
    const int row = dy >= 0 ? dy / h : -((-dy + h - 1) / h);
    const long long line = static_cast<long long>(topLine()) + row;
    // The line is clamped between the first and last lines, so a point below the text lands on the
    // last line.
    const std::size_t i = line < 0 ? 0 : std::min(static_cast<std::size_t>(line), text_.lineCount() - 1);

    const std::string bytes = text_.line(i);
    const QString s = QString::fromStdString(bytes);
    const QFontMetrics fm = fontMetrics();
    // x is turned into content coordinates by adding the horizontal scroll.
    const int x = at.x() - kMargin + horizontalScrollBar()->value();
    int left = 0;
    int c = 0;
    // A point left of a character's midpoint puts the caret before that character; with 10 px
    // characters and x = 14, the first step gives left = 10, then 14 < 15 stops at c = 1. A point
    // past the end gives the line length.
    for (; c < s.size(); ++c) {
        const int w = fm.horizontalAdvance(s.at(c));
        if (x < left + w / 2) break;
        left += w;
    }
    // c counts characters, and Pos needs bytes.
    return {i, BytesOf(s, c)};
}

void ListingView::moveTo(Pos p, bool extend) {
    // Every position from the key and mouse handlers, including the npos columns set by Left and
    // End, goes through clamp before it is stored.
    pos_ = text_.clamp(p);
    if (!extend) anchor_ = pos_;
    ensureVisible(pos_);
    viewport()->update();
}

void ListingView::dragTo(const QPoint& at) { moveTo(hit(at), true); }

void ListingView::paintEvent(QPaintEvent* event) {
    QPainter p(viewport());
    // Only the area that needs repainting is cleared.
    p.fillRect(event->rect(), palette().base());
    const QFontMetrics fm = fontMetrics();
    const int h = lineHeight();
    const int x0 = kMargin - horizontalScrollBar()->value();
    // Sorting the two ends lets the band be painted the same way whether the anchor comes before
    // or after the position.
    const Pos from = std::min(anchor_, pos_);
    const Pos to = std::max(anchor_, pos_);
    const QColor ink = palette().text().color();
    const QColor selectedInk = palette().highlightedText().color();
    int widest = widest_;
    int y = kMargin;
    // The loop stops at the viewport's bottom edge, so only the lines in sight are converted and
    // measured, a partly visible last line included.
    for (std::size_t i = topLine(); i < text_.lineCount() && y < viewport()->height(); ++i, y += h) {
        const std::string line = text_.line(i);
        const QString s = QString::fromStdString(line);
        widest = std::max(widest, fm.horizontalAdvance(s));
        p.setPen(ink);
        p.drawText(x0, y + fm.ascent(), s);
        if (hasSelection() && from.line <= i && i <= to.line) {
            const int xa = x0 + (i == from.line ? ColumnX(fm, line, s, from.column) : 0);
            int xb = x0 + ColumnX(fm, line, s, i == to.line ? to.column : line.size());
            // A selection that runs on past this line gets one space width beyond the text,
            // showing that the line break is included.
            if (i < to.line) xb += fm.horizontalAdvance(QLatin1Char(' '));  // the line break
            const QRect band(xa, y, xb - xa, h);
            p.fillRect(band, palette().highlight());
            p.save();
            // Redrawing the whole line clipped to the band gives the selected characters the
            // highlighted-text colour without splitting the string.
            p.setClipRect(band);
            p.setPen(selectedInk);
            p.drawText(x0, y + fm.ascent(), s);
            p.restore();
        }
        // The caret is a 1 px bar, drawn only while the view has focus.
        if (hasFocus() && i == pos_.line) {
            const int xc = x0 + ColumnX(fm, line, s, pos_.column);
            p.fillRect(QRect(xc, y, 1, h), ink);
        }
    }
    if (widest > widest_) {
        widest_ = widest;
        // The scroll-bar update is posted to run after painting, not made while the paint event is
        // still in progress.
        QTimer::singleShot(0, this, [this] { updateScrollBars(); });
    }
}

void ListingView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A new height changes linesInSight and a new width changes the horizontal range.
    updateScrollBars();
}

void ListingView::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Widths measured in the old font are dropped and learned again as lines are painted.
        widest_ = 0;
        updateScrollBars();
    }
}

// Painting reads the scroll-bar values directly, so a scroll only needs a repaint, not a shift of
// pixels.
void ListingView::scrollContentsBy(int, int) { viewport()->update(); }

void ListingView::keyPressEvent(QKeyEvent* event) {
    // The shortcuts are matched before the movement keys, so Ctrl+C and the like never move the
    // caret.
    if (event->matches(QKeySequence::Copy)) return copy();
    if (event->matches(QKeySequence::Cut)) return cut();
    if (event->matches(QKeySequence::SelectAll)) return selectAll();

    // Shift keeps the anchor, and Control makes Home and End go to the start or end of the whole
    // text.
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool whole = event->modifiers() & Qt::ControlModifier;
    const std::size_t sight = static_cast<std::size_t>(linesInSight());
    const std::size_t last = text_.empty() ? 0 : text_.lineCount() - 1;
    Pos p = pos_;
    switch (event->key()) {
        case Qt::Key_Left:
            if (p.column > 0)
                --p.column;
            else if (p.line > 0)
                p = {p.line - 1, std::string::npos};
            break;
        case Qt::Key_Right:
            if (!text_.empty() && p.column < text_.line(p.line).size())
                ++p.column;
            else if (p.line < last)
                p = {p.line + 1, 0};
            break;
        case Qt::Key_Up:
            // Up and Down keep the byte column; moveTo clamps it when the new line is shorter.
            if (p.line > 0) --p.line;
            break;
        case Qt::Key_Down:
            p.line = std::min(p.line + 1, last);
            break;
        case Qt::Key_PageUp:
            p.line = p.line > sight ? p.line - sight : 0;
            break;
        case Qt::Key_PageDown:
            p.line = std::min(p.line + sight, last);
            break;
        case Qt::Key_Home:
            p = whole ? Pos{} : Pos{p.line, 0};
            break;
        case Qt::Key_End:
            p = whole ? text_.end() : Pos{p.line, std::string::npos};
            break;
        default:
            // Other keys go to the scroll area, and the selection is left as it is.
            QAbstractScrollArea::keyPressEvent(event);
            return;
    }
    moveTo(p, extend);
}

void ListingView::mousePressEvent(QMouseEvent* event) {
    // Only the left button moves the caret; a Shift-click extends the selection from the current
    // anchor.
    if (event->button() != Qt::LeftButton) return QAbstractScrollArea::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    moveTo(hit(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
    dragging_ = true;
}

void ListingView::mouseMoveEvent(QMouseEvent* event) {
    // The view follows only a left-button drag that started with a press in this view.
    if (!dragging_ || !(event->buttons() & Qt::LeftButton)) return;
    dragAt_ = event->position().toPoint();
    dragTo(dragAt_);
    // Held above or below the text, the selection goes on scrolling.
    if (viewport()->rect().contains(dragAt_))
        dragScroll_.stop();
    else if (!dragScroll_.isActive())
        dragScroll_.start();
}

void ListingView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragging_ = false;
        // Stopping the timer ends automatic scrolling as soon as the button is released.
        dragScroll_.stop();
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

// A double click selects the number (or word) under the pointer.
void ListingView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || text_.empty()) return;
    const Pos at = hit(event->position().toPoint());
    const std::string line = text_.line(at.line);
    std::size_t a = at.column, b = at.column;
    // A click on a blank right after a word steps back into that word; in "1.5  2", a click at
    // column 3 moves to column 2 and the loops then select columns 0 to 3, "1.5".
    if (a < line.size() && IsBlank(line[a]) && a > 0 && !IsBlank(line[a - 1])) a = b = a - 1;
    while (a > 0 && !IsBlank(line[a - 1])) --a;
    while (b < line.size() && !IsBlank(line[b])) ++b;
    // The anchor goes to the word's start and the position to its end; no scrolling is done.
    anchor_ = {at.line, a};
    pos_ = {at.line, b};
    viewport()->update();
}

void ListingView::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copyAction = menu.addAction(vemlo::Tr("&Copy"), this, &ListingView::copy);
    QAction* cutAction = menu.addAction(vemlo::Tr("Cu&t"), this, &ListingView::cut);
    // Copy and Cut are disabled when nothing is selected, and Select All when the text is empty.
    copyAction->setEnabled(hasSelection());
    cutAction->setEnabled(hasSelection());
    menu.addSeparator();
    menu.addAction(vemlo::Tr("Select &All"), this, &ListingView::selectAll)->setEnabled(!text_.empty());
    // exec blocks until the menu closes, so the stack-allocated menu outlives its actions.
    menu.exec(event->globalPos());
}

}  // namespace vemlo
