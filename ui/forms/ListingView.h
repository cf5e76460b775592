#pragma once
/// The memo of the value-listing window: shows the lines of a ListingText,
/// formatting only the lines in sight, so a listing of a million points opens
/// at once. The text is read-only to typing; it can be selected with the
/// mouse and the keyboard, copied, cut and scrolled in both directions.

#include <QAbstractScrollArea>
#include <QString>
#include <QTimer>
#include <memory>
#include <string>

#include "engine/ListingText.h"

namespace vemlo {

class ListingView : public QAbstractScrollArea {
    Q_OBJECT
public:
    using Pos = ListingText::Pos;

    explicit ListingView(QWidget* parent = nullptr);

    /// Shows this listing from its first line, with nothing selected.
    void setListing(std::shared_ptr<const ValueListing> listing);
    const ListingText& text() const { return text_; }
    std::size_t lineCount() const { return text_.lineCount(); }
    /// The whole text, lines joined by "\n".
    QString toPlainText() const;

    /// Selects from anchor to position (the end that moves); the view scrolls
    /// to show the position.
    void select(Pos anchor, Pos position);
    void selectAll();
    bool hasSelection() const { return anchor_ != pos_; }
    QString selectedText() const;
    Pos anchor() const { return anchor_; }
    Pos position() const { return pos_; }

    /// Puts the selected text on the clipboard; nothing when none is selected.
    void copy();
    /// Puts the selected text on the clipboard and removes it from the text.
    void cut();

    /// The first line in sight.
    std::size_t topLine() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    int lineHeight() const;
    /// Lines that fit whole in the viewport (at least one).
    int linesInSight() const;
    void updateScrollBars();
    /// Scrolls so that the position is in sight.
    void ensureVisible(Pos p);
    /// The text position under a point of the viewport.
    Pos hit(const QPoint& at) const;
    /// Moves the position; with extend the anchor stays, else it follows.
    void moveTo(Pos p, bool extend);
    void dragTo(const QPoint& at);

    ListingText text_;
    Pos anchor_;
    Pos pos_;
    int widest_ = 0;  ///< the widest line painted so far, in pixels
    bool dragging_ = false;
    QPoint dragAt_;
    QTimer dragScroll_;
};

}  // namespace vemlo
