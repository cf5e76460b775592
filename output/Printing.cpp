/*
 * Lays out and prints the value listing and the full-graph picture. ListingLayout gives the page
 * and top of the heading, the rule and each listing line; PrintListing walks that layout, starting
 * a new printer page whenever the page index changes and asking for each listing line only when it
 * is drawn. PrintPicture stretches the picture into a rectangle 80% of the page wide, whose bottom
 * comes from the given height-over-width ratio.
 */
#include "output/Printing.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "engine/Modes.h"

namespace vemlo {

std::string PrintedHeading(char choice) { return ModeOf(choice).printedHeading; }

// The rule is printedRule dashes long.
std::string PrintedRule(char choice) { return std::string(ModeOf(choice).printedRule, '-'); }

QFont ListingFont() {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(10);
    return f;
}

std::vector<PrintedLine> ListingLayout(int lineCount, int h, int pageHeight) {
    std::vector<PrintedLine> out;
    out.reserve(static_cast<std::size_t>(std::max(lineCount, 0)) + 2);
    int page = 0, y = 10;
    out.push_back({page, y});
    y += h;
    out.push_back({page, y});
    for (int i = 0; i < lineCount; ++i) {
        y += h;
        // A line started just above the bottom edge would be cut off, so it
        // goes to the next page whole.
        if (y + h > pageHeight) {
            ++page;
            // A new page starts at 10 + h, the place of the rule on the first page.
            y = 10 + h;
        }
        out.push_back({page, y});
    }
    return out;
}

bool PrintListing(QPrinter& printer, char choice, const std::vector<std::string>& lines) {
    return PrintListing(printer, choice, lines.size(), [&lines](std::size_t i) { return lines[i]; });
}

bool PrintListing(QPrinter& printer, char choice, std::size_t count,
                  const std::function<std::string(std::size_t)>& line) {
    QPainter p;
    if (!p.begin(&printer)) return false;
    p.setFont(ListingFont());
    p.setPen(Qt::black);
    const QFontMetrics fm = p.fontMetrics();
    const int ascent = fm.ascent();
    const std::vector<PrintedLine> at = ListingLayout(static_cast<int>(count), fm.height(), printer.height());
    const int x = 10;
    int page = 0;
    for (std::size_t i = 0; i < at.size(); ++i) {
        // The layout's pages only increase, one at a time, so each change asks for exactly one new
        // page.
        if (at[i].page != page) {
            if (!printer.newPage()) return false;
            page = at[i].page;
        }
        // Element 0 is the heading, 1 the rule, and element i from 2 on is listing line i - 2.
        const std::string s = i == 0 ? PrintedHeading(choice) : i == 1 ? PrintedRule(choice) : line(i - 2);
        // drawText takes the baseline, so the ascent is added to the line's top.
        p.drawText(x, at[i].y + ascent, QString::fromStdString(s));
    }
    return p.end();
}

namespace {

// Halves to even; values beyond any page are clamped so the result stays defined.
int RoundPixels(double v) {
    // Only NaN differs from itself.
    if (!(v == v)) return 0;
    const double r = std::nearbyint(v);
    return r < -1e9 ? -1000000000 : (r > 1e9 ? 1000000000 : static_cast<int>(r));
}

}  // namespace

QRect PrintedPictureRect(int pageWidth, double r) {
    const int left = 40, top = 30;
    // Example: pageWidth 1000 gives right 840; r = 0.75 gives bottom 630, so the rectangle runs
    // from (40, 30) to (839, 629), 800 x 600 pixels.
    const int right = 40 + RoundPixels(pageWidth * 0.8);
    const int bottom = RoundPixels(right * r);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

bool PrintPicture(QPrinter& printer, const QImage& LMap, double r) {
    QPainter p;
    if (!p.begin(&printer)) return false;
    const QRect rect = PrintedPictureRect(printer.width(), r);
    // A null picture or a rectangle with bottom at or above top leaves the page blank, but the
    // document is still ended.
    if (!LMap.isNull() && rect.isValid()) p.drawImage(rect, LMap);
    return p.end();
}

}  // namespace vemlo
