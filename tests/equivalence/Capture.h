#pragma once
/// What one equivalence case drew, in a form that is the same on every
/// machine: the canvas steps as text lines (text as its string and place),
/// the facet store, the value listings, what the host was asked to show, the
/// flags at the end, and the pixels of everything but text.

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Host.h"
#include "output/QImageCanvas.h"

namespace vemlo::equivalence {

/// 64-bit FNV-1a over exact bytes.
class Hash {
public:
    void add(const void* data, std::size_t n);
    void addLine(const std::string& line) {
        add(line.data(), line.size());
        add("\n", 1);
    }
    std::uint64_t value() const { return h_; }

private:
    std::uint64_t h_ = 14695981039346656037ull;
};

/// Exact, locale-free texts of numbers.
std::string Num(double v);
std::string Num(long long v);
inline std::string Num(int v) { return Num(static_cast<long long>(v)); }
inline std::string Num(unsigned v) { return Num(static_cast<long long>(v)); }

struct Capture {
    std::vector<std::string> ops;
    std::vector<std::string> facets;
    std::vector<std::string> listing;
    std::vector<std::string> host;  // messages, cursor changes and pauses
    std::string flags;
    std::vector<int> facetCounts;    // records with a corner placed, per snapshot
    std::vector<QImage> pictures;    // one per snapshot, text left out
};

/// Records every step with its arguments and draws all but text onto an
/// image canvas. Text is measured by a fixed rule, never by a font.
class CaptureCanvas : public Canvas {
public:
    CaptureCanvas(QImageCanvas& image, std::vector<std::string>& ops) : c_(image), ops_(ops) {}

    int width() const override { return c_.width(); }
    int height() const override { return c_.height(); }

    void setPenColor(Color c) override;
    void setPenWidth(int w) override;
    void setPenStyle(TPenStyle s) override;
    void setBrushColor(Color c) override;
    void setBrushStyle(TBrushStyle s) override;
    void setFontColor(Color c) override;
    void setFontSize(int points) override;

    Color penColor() const override { return c_.penColor(); }
    TPenStyle penStyle() const override { return c_.penStyle(); }
    PointType penPos() const override { return c_.penPos(); }

    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void polygon(const PointType* pts, int n) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void fillRect(int x1, int y1, int x2, int y2) override;
    void textOut(int x, int y, const std::string& text) override;
    int textWidth(const std::string& text) const override;
    int textHeight(const std::string& text) const override;

    /// A line of its own among the steps (what the case did next).
    void note(const std::string& text) { ops_.push_back("# " + text); }

private:
    void add(std::string line) { ops_.push_back(std::move(line)); }
    QImageCanvas& c_;
    std::vector<std::string>& ops_;
    int fontSize_ = 10;
};

/// Keeps what the engine asks of the window.
class CaptureHost : public Host {
public:
    explicit CaptureHost(Capture& out) : out_(out) {}
    void processMessages() override {}
    void pause(int ms, const bool&) override;
    void setCursor(CursorKind kind) override;
    void setListing(ValueListing listing) override;
    void message(const std::string& text) override;

private:
    Capture& out_;
    int listings_ = 0;
};

}  // namespace vemlo::equivalence
