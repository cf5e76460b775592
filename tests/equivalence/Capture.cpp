/*
 * Records every canvas call and host event as a line of text so two drawings can be compared line
 * by line. CaptureCanvas appends each call's line through add and then forwards the call to the
 * wrapped canvas c_, except text, which is only recorded. Text sizes come from the last font size
 * set, not from real fonts. CaptureHost writes its events into out_.host and each listing into
 * out_.listing.
 */
#include "tests/equivalence/Capture.h"

#include <charconv>

namespace vemlo::equivalence {

// Each byte is XORed into h_ and then h_ is multiplied by a fixed constant, so the same bytes in
// another order give another hash. With n of zero, h_ is left as it was.
void Hash::add(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) {
        h_ ^= p[i];
        h_ *= 1099511628211ull;
    }
}

std::string Num(double v) {
    // The shortest text that reads back to the same double, whatever the locale.
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// 24 characters hold any long long: at most 19 digits plus a sign.
std::string Num(long long v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

namespace {
std::string Pt(int x, int y) { return Num(x) + "," + Num(y); }
}  // namespace

void CaptureCanvas::setPenColor(Color c) {
    add("pen " + Num(c));
    c_.setPenColor(c);
}
void CaptureCanvas::setPenWidth(int w) {
    add("penwidth " + Num(w));
    c_.setPenWidth(w);
}
void CaptureCanvas::setPenStyle(TPenStyle s) {
    add("penstyle " + Num(static_cast<int>(s)));
    c_.setPenStyle(s);
}
void CaptureCanvas::setBrushColor(Color c) {
    add("brush " + Num(c));
    c_.setBrushColor(c);
}
void CaptureCanvas::setBrushStyle(TBrushStyle s) {
    add("brushstyle " + Num(static_cast<int>(s)));
    c_.setBrushStyle(s);
}
void CaptureCanvas::setFontColor(Color c) {
    add("fontcolor " + Num(c));
    c_.setFontColor(c);
}
void CaptureCanvas::setFontSize(int points) {
    add("fontsize " + Num(points));
    // Kept so that textWidth and textHeight give sizes without any font.
    fontSize_ = points;
    c_.setFontSize(points);
}
void CaptureCanvas::moveTo(int x, int y) {
    add("moveto " + Pt(x, y));
    c_.moveTo(x, y);
}
void CaptureCanvas::lineTo(int x, int y) {
    add("lineto " + Pt(x, y));
    c_.lineTo(x, y);
}
void CaptureCanvas::polygon(const PointType* pts, int n) {
    std::string line = "polygon " + Num(n);
    for (int i = 0; i < n; ++i) line += " " + Pt(pts[i].x, pts[i].y);
    add(std::move(line));
    c_.polygon(pts, n);
}
void CaptureCanvas::rectangle(int x1, int y1, int x2, int y2) {
    add("rectangle " + Pt(x1, y1) + " " + Pt(x2, y2));
    c_.rectangle(x1, y1, x2, y2);
}
void CaptureCanvas::fillRect(int x1, int y1, int x2, int y2) {
    add("fillrect " + Pt(x1, y1) + " " + Pt(x2, y2));
    c_.fillRect(x1, y1, x2, y2);
}
void CaptureCanvas::textOut(int x, int y, const std::string& text) {
    // Recorded, never drawn: pixels of text would depend on the fonts.
    add("text " + Pt(x, y) + " \"" + text + "\"");
}
int CaptureCanvas::textWidth(const std::string& text) const {
    // Each character counts fontSize_*3/5+1 pixels: at size 10 that is 7, so "abc" is 21 wide and
    // 10*4/3+2 = 15 high.
    return static_cast<int>(text.size()) * (fontSize_ * 3 / 5 + 1);
}
int CaptureCanvas::textHeight(const std::string&) const { return fontSize_ * 4 / 3 + 2; }

// Only recorded: the body never waits.
void CaptureHost::pause(int ms, const bool&) { out_.host.push_back("pause " + Num(ms)); }
void CaptureHost::setCursor(CursorKind kind) {
    out_.host.push_back(kind == CursorKind::Busy ? "cursor busy" : "cursor default");
}
void CaptureHost::setListing(ValueListing listing) {
    // Each listing gets a header line numbered from 1, so successive listings stay apart in
    // out_.listing. Its lines are then moved out of the copy passed in.
    out_.listing.push_back("# listing " + Num(++listings_));
    for (std::string& line : listing.lines()) out_.listing.push_back(std::move(line));
}
void CaptureHost::message(const std::string& text) { out_.host.push_back("message \"" + text + "\""); }

}  // namespace vemlo::equivalence
