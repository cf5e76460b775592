#pragma once
/// The high-contrast colour scheme of the forms. Panels, buttons, boxes and
/// captions whose text stands out less than 7:1 from its ground get a text
/// colour of the same hue made darker or lighter until it does, and only
/// when that cannot reach 7:1 a ground moved towards white or black as well.
/// The graph's own colours (the graphing image) are left as they are.

#include <QColor>

class QPalette;
class QWidget;

namespace vemlo {

/// The least contrast the scheme gives a text against its ground.
inline constexpr double kHighContrast = 7.0;

/// The relative luminance of the colour (0 for black, 1 for white), from its
/// sRGB components made linear.
double RelativeLuminance(const QColor& c);
/// The contrast ratio of two colours, (L1 + 0.05) / (L2 + 0.05) with L1 the
/// lighter: 1 for equal colours, 21 for black on white.
double ContrastRatio(const QColor& a, const QColor& b);

/// The pair (ground, text) with a contrast of at least kHighContrast: as given
/// when it already has it, else as described above.
struct ColorPair {
    QColor ground;
    QColor text;
};
ColorPair Readable(const QColor& ground, const QColor& text);

/// The palette with each of its grounds and their texts (window, button and
/// box) made Readable, in the active and inactive groups; the disabled group
/// stays dimmed.
QPalette HighContrastPalette(const QPalette& p);

/// Gives every control of the window the high-contrast colours (on), or
/// gives back the colours each had (off). The graphing image and what lies
/// in it are left alone.
void ApplyHighContrast(QWidget* window, bool on);

}  // namespace vemlo
