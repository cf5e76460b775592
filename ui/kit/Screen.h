#pragma once
/// The screen the program's windows are sized and placed on, and the size
/// tests set in its place.

#include <QRect>
#include <QSize>

class QWidget;

namespace vemlo {

/// Width and height of the primary screen in pixels, or the override if one is set.
QSize ScreenSize();
/// Makes ScreenSize return this size (tests use it for a known screen); an
/// empty size removes the override.
void SetScreenSizeOverride(QSize size);
/// The area of the screen that windows may take (without the desktop's
/// panels) on the screen that shows the window (the primary screen if none
/// does); with the override, the whole overridden screen from (0, 0).
QRect AvailableScreen(const QWidget* window = nullptr);

}  // namespace vemlo
