/*
 * Measures colour contrast with the relative-luminance formula and raises text against its ground
 * to at least kHighContrast. Readable first moves the text towards black or white in twentieths.
 * Only if that fails does it move the ground the other way while the text stays at the extreme.
 * HighContrastPalette applies this to three role pairs. ApplyHighContrast stores each changed
 * widget's earlier palette in dynamic properties and restores it when the scheme is turned off.
 */
#include "ui/kit/Contrast.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "ui/window/TImage.h"

namespace vemlo {

namespace {

// The palette a control had before the scheme, and whether it was its own.
constexpr const char* kSaved = "vemloPaletteBeforeContrast";
constexpr const char* kHadOwn = "vemloHadOwnPalette";

// Converts one sRGB component from 0 to 1 into linear light, for example 0.5 to about 0.214.
double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

QColor Mix(const QColor& a, const QColor& b, double t) {
    // Each channel is interpolated and rounded: halfway from 0 to 255 gives lround(127.5) = 128.
    const auto m = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()));
}

// A little above the bound, so rounding to whole colour steps never lands below it.
constexpr double kAim = kHighContrast + 0.05;

bool InGraph(const QWidget* w) {
    // True when the widget itself or any of its ancestors is a TImage.
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<const TImage*>(p)) return true;
    return false;
}

}  // namespace

double RelativeLuminance(const QColor& c) {
    const QColor rgb = c.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // For example, black on white gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ColorPair Readable(const QColor& ground, const QColor& text) {
    if (ContrastRatio(ground, text) >= kHighContrast) return {ground, text};
    const QColor black(Qt::black), white(Qt::white);
    // far is whichever of black or white contrasts more with the ground.
    const QColor far = ContrastRatio(ground, black) >= ContrastRatio(ground, white) ? black : white;
    // Step 20 is far itself, so when this loop fails even pure black or white text is not enough.
    for (int step = 1; step <= 20; ++step) {
        const QColor t = Mix(text, far, step / 20.0);
        if (ContrastRatio(ground, t) >= kAim) return {ground, t};
    }
    const QColor other = far == black ? white : black;
    // The ground is moved away from the text colour far, in 5% steps, until it reaches kAim.
    for (int step = 1; step <= 20; ++step) {
        const QColor g = Mix(ground, other, step / 20.0);
        if (ContrastRatio(g, far) >= kAim) return {g, far};
    }
    // If no step reaches kAim, the last resort is plain black against white.
    return {other, far};
}

QPalette HighContrastPalette(const QPalette& p) {
    QPalette out = p;
    const QPalette::ColorRole pairs[][2] = {{QPalette::Window, QPalette::WindowText},
                                            {QPalette::Button, QPalette::ButtonText},
                                            {QPalette::Base, QPalette::Text}};
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        for (const auto& pair : pairs) {
            const ColorPair r = Readable(p.color(g, pair[0]), p.color(g, pair[1]));
            // Only roles that actually changed are set.
            if (r.ground != p.color(g, pair[0])) out.setColor(g, pair[0], r.ground);
            if (r.text != p.color(g, pair[1])) out.setColor(g, pair[1], r.text);
        }
    return out;
}

void ApplyHighContrast(QWidget* window, bool on) {
    QList<QWidget*> all{window};
    all += window->findChildren<QWidget*>();
    if (on) {
        // Parents first: a child that takes its colours from its parent is
        // then readable already and keeps the palette it inherits.
        for (QWidget* w : all) {
            // A widget already holding a saved palette is skipped, so turning the scheme on twice
            // never overwrites the palette it had first.
            if (InGraph(w) || w->property(kSaved).isValid()) continue;
            const QPalette before = w->palette();
            const QPalette after = HighContrastPalette(before);
            // An already readable widget stores nothing and so is left alone when the scheme is
            // turned off.
            if (after == before) continue;
            // Records whether the palette was set on the widget itself or was inherited.
            w->setProperty(kHadOwn, w->testAttribute(Qt::WA_SetPalette));
            w->setProperty(kSaved, QVariant::fromValue(before));
            w->setPalette(after);
        }
        return;
    }
    // Widgets are restored in the reverse order of the list they were changed in.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        QWidget* w = *it;
        const QVariant saved = w->property(kSaved);
        if (!saved.isValid()) continue;
        // A widget with no palette of its own before gets an empty QPalette back, not the saved
        // copy, so a saved copy does not pin its inherited colours. Both properties are then
        // removed, so the scheme can be applied again later.
        w->setPalette(w->property(kHadOwn).toBool() ? saved.value<QPalette>() : QPalette());
        w->setProperty(kSaved, QVariant());
        w->setProperty(kHadOwn, QVariant());
    }
}

}  // namespace vemlo
