/*
 * Formats the lines of a value listing and keeps listings compactly as numbers. ValueLine,
 * PointLine and CurveLine build fixed-width columns through AppendFixed and AppendScientific.
 * ValueListing stores each line's three or four numbers flat, tracks the lowest and highest finite
 * heights as add is called, and makes a line's text only when line() asks for it.
 */
#include "engine/Listing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/Numeric.h"

namespace vemlo {

namespace {

// printf's "%W.Pf" and "%.PE", through to_chars, which rounds the same way
// and is several times faster on the thousands of lines of a listing.
constexpr int kRoom = 400;  // the widest fixed-point double, with decimals

void AppendFixed(std::string& s, double v, int width, int prec) {
    char buf[kRoom];
    int n;
    // Non-finite values go through snprintf so they print exactly as printf would.
    if (std::isfinite(v)) {
        n = static_cast<int>(std::to_chars(buf, buf + kRoom, v, std::chars_format::fixed, prec).ptr - buf);
    } else {
        n = std::snprintf(buf, kRoom, "%.*f", prec, v);
    }
    // Padded on the left to the width; longer output is never cut.
    if (n < width) s.append(static_cast<std::size_t>(width - n), ' ');
    s.append(buf, static_cast<std::size_t>(n));
}

// An extended value (the degrees of a cylindrical listing); one that is a
// double goes the fast way.
void AppendFixed(std::string& s, long double v, int width, int prec) {
    // A value exactly representable as a double, such as 90.0L, takes the to_chars path.
    if (static_cast<long double>(static_cast<double>(v)) == v) {
        AppendFixed(s, static_cast<double>(v), width, prec);
        return;
    }
    char buf[kRoom];
    int n = std::snprintf(buf, kRoom, "%.*Lf", prec, v);
    // snprintf returns the length it would have written; capping it keeps the append within the
    // buffer.
    if (n >= kRoom) n = kRoom - 1;
    if (n < width) s.append(static_cast<std::size_t>(width - n), ' ');
    s.append(buf, static_cast<std::size_t>(n));
}

void AppendScientific(std::string& s, double v) {
    char buf[kRoom];
    int n;
    if (std::isfinite(v)) {
        char* end = std::to_chars(buf, buf + kRoom, v, std::chars_format::scientific, 3).ptr;
        // to_chars writes a lower-case exponent mark; it is raised to match "%E".
        for (char* p = buf; p != end; ++p)
            if (*p == 'e') *p = 'E';
        n = static_cast<int>(end - buf);
    } else {
        n = std::snprintf(buf, kRoom, "%.3E", v);
    }
    s.append(buf, static_cast<std::size_t>(n));
}

bool FixedForm(double f) {
    const double a = std::fabs(f);
    // Compared in long double so the double nearest 0.01, which lies just above it, counts as
    // fixed.
    return f == 0 || (static_cast<long double>(a) > 0.01L && a < 1000000.0);
}

}  // namespace

std::string ValueLine(double a, long double b, double f) {
    std::string s;
    s.reserve(40);
    AppendFixed(s, a, 10, 3);
    s += ' ';
    AppendFixed(s, b, 10, 3);
    if (FixedForm(f)) {
        s += ' ';
        AppendFixed(s, f, 10, 4);
    } else {
        s += "        ";  // the separating blank and seven more
        AppendScientific(s, f);
    }
    return s;
}

std::string PointLine(double x, double y, double z) {
    std::string s;
    s.reserve(40);
    AppendFixed(s, x, 10, 3);
    s += ' ';
    AppendFixed(s, y, 10, 3);
    s += ' ';
    AppendFixed(s, z, 10, 3);
    return s;
}

std::string CurveLine(double t, double x, double y, double z) {
    std::string s = PointLine(t, x, y);
    s += ' ';
    AppendFixed(s, z, 10, 4);
    return s;
}

ValueListing ValueListing::FromLines(std::vector<std::string> lines) {
    ValueListing list;
    // Lines past MaxLines are dropped.
    if (lines.size() > MaxLines) lines.resize(MaxLines);
    list.text_ = std::move(lines);
    return list;
}

void ValueListing::add(double a, double b, double c, double d) {
    if (form_ == Form::Text || full()) return;
    // The first add makes room for 1024 lines at once.
    if (numbers_.empty()) numbers_.reserve(Width(form_) * 1024);
    // The new line's index, taken before its numbers are appended.
    const std::size_t i = size();
    numbers_.insert(numbers_.end(), {a, b, c});
    if (form_ == Form::Curve) numbers_.push_back(d);
    // The height is the line's last number, d for a curve and c otherwise; a non-finite height is
    // stored but not tracked.
    const double z = form_ == Form::Curve ? d : c;
    if (!std::isfinite(z)) return;
    const std::size_t zAt = Width(form_) - 1;
    // Strict comparisons keep the first of equal heights.
    if (lowest_ == kNone || z < number(lowest_, zAt)) lowest_ = i;
    if (highest_ == kNone || z > number(highest_, zAt)) highest_ = i;
}

void ValueListing::reserve(std::size_t lines) {
    if (form_ == Form::Text) return;
    numbers_.reserve(Width(form_) * std::min(lines, MaxLines));
}

std::string ValueListing::line(std::size_t i) const {
    if (form_ == Form::Text) return text_[i];
    const double* n = &numbers_[i * Width(form_)];
    switch (form_) {
        case Form::Value:
            return ValueLine(n[0], n[1], n[2]);
        case Form::Degrees:
            // Angles are kept in radians and turned into degrees in extended precision: pi/2 gives
            // 90.
            return ValueLine(n[0], n[1] * 180 / PiL, n[2]);
        case Form::Point:
            return PointLine(n[0], n[1], n[2]);
        case Form::Curve:
            return CurveLine(n[0], n[1], n[2], n[3]);
        case Form::Text:
            break;
    }
    return {};
}

std::vector<std::string> ValueListing::lines() const {
    std::vector<std::string> out;
    out.reserve(size());
    for (std::size_t i = 0; i < size(); ++i) out.push_back(line(i));
    return out;
}

}  // namespace vemlo
