#pragma once
/// What the keyboard needs of the forms: menu captions with their mnemonics,
/// the Tab order in reading order, and the window-wide helps a user turns on
/// in the preferences (a clear focus outline, Escape and Enter in every
/// dialog, high-contrast colours).

#include <QObject>
#include <QString>
#include <vector>

class QPainter;
class QWidget;

namespace vemlo {

/// The caption as it shows: a single '&' (the mnemonic's mark) left out and
/// "&&" shown as one '&'.
QString WithoutMnemonic(const QString& caption);
/// The text with every '&' doubled, so a caption shows it literally and it
/// marks no mnemonic (a file's path in a menu).
QString LiteralAmpersands(const QString& text);
/// The mnemonic letter of a caption (upper case), or a null QChar.
QChar MnemonicOf(const QString& caption);

/// The controls of the form that Tab reaches, in reading order: top to
/// bottom, and left to right along a line; the controls inside a panel or
/// frame follow one another in its place. A control that takes the focus
/// is one stop (its own parts are not looked into), except a scrolled area,
/// whose contents follow it.
std::vector<QWidget*> ReadingOrder(QWidget* form);
/// Sets the form's Tab order (setTabOrder) to its reading order.
void TabInReadingOrder(QWidget* form);

/// Whether the window is one of the program's own forms (not a file,
/// message or printer dialog of the toolkit's, nor a popup).
bool IsOwnForm(const QWidget* window);

/// Draws a focus outline along the inside of the rectangle: two pixels in
/// black or white, whichever stands out more from `ground`, and within them
/// one pixel in the other, so it shows on any colour.
void DrawFocusOutline(QPainter& p, const QRect& r, const QColor& ground);

/// The helps of every window of the program, an application-wide event
/// filter while it lives:
/// - always: each form's Tab order is set to its reading order whenever it
///   is shown (its controls may have moved for the mode);
/// - with focus outlines on: the control with the focus has the outline of
///   DrawFocusOutline drawn over it;
/// - with dialog keys on: Escape in a dialog that does not take it itself
///   presses its Cancel button, or closes it as its close button does when
///   it has none; Enter in a dialog without a default button presses the
///   button with the focus, or else OK;
/// - with high contrast on: every form gets the colours of
///   ApplyHighContrast (ui/kit/Contrast.h).
class KeyboardAids : public QObject {
    Q_OBJECT
public:
    explicit KeyboardAids(QObject* parent = nullptr);
    ~KeyboardAids() override;

    void setFocusOutline(bool on);
    void setDialogKeys(bool on);
    void setHighContrast(bool on);
    bool focusOutline() const { return focusOutline_; }
    bool dialogKeys() const { return dialogKeys_; }
    bool highContrast() const { return highContrast_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void shown(QWidget* window);
    /// Escape or Enter that came up to the window unused; whether it acted.
    bool key(QWidget* window, int key);

    bool focusOutline_ = false;
    bool dialogKeys_ = false;
    bool highContrast_ = false;
    bool painting_ = false;
};

}  // namespace vemlo
