#pragma once
/// Names for screen readers. Buttons and labels are read by their captions;
/// every other control that has no accessible name of its own gets one in
/// plain words: an entry box the caption of the label beside it, a compass
/// arrow the turn it makes, the graph area "Graph", any other control its
/// designer name in words. Entry boxes are described as taking a number or a
/// formula. Names follow the captions: they are made again whenever a window
/// is shown, since a mode changes the captions of its boxes.

#include <QString>

class QObject;
class QWidget;

namespace vemlo {

/// Names the controls of every window from now on (an application-wide
/// event filter); call once, after the application object exists.
void InstallScreenReaderNames();

/// The name a screen reader gives the widget: its own accessible name, its
/// caption, or the name given above; empty when it has none at all.
QString SpokenName(QWidget* w);

/// A designer name in words: "DrawButn2" gives "Draw button 2".
QString NameInWords(const QString& objectName);

}  // namespace vemlo
