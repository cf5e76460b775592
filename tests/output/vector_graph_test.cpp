// The display list of a drawing and the vector pictures made from it: the
// steps replay to the very pixels drawn, the vectors land where the pixels
// are, and the files are written whole or not at all.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <functional>
#include <ostream>

#include "engine/Contours.h"
#include "engine/Host.h"
#include "engine/Modes.h"
#include "output/GraphPicture.h"
#include "output/Pictures.h"
#include "output/RecordingCanvas.h"
#include "output/VectorGraph.h"
#include "tests/output/VectorRaster.h"

namespace vemlo {
namespace {

struct Drawn {
    QImage image;
    DisplayList steps;
};

// A graph drawn headless with its steps recorded, contours over it as the
// Contours command draws them.
void DrawRecorded(GraphState& g, Drawn& d, bool contours, QSize size = QSize(320, 240)) {
    d.image = DrawGraphPicture(g, size.width(), size.height(), EvalPath::Compiled, true, &d.steps);
    if (!contours) return;
    RecordingCanvas c(d.image, d.steps);
    c.setPenWidth(2);
    NullHost host;
    DrawContours(g, c, host, 20, 20, 8, false);
    c.flush();
}

GraphState Mode(char choice) {
    GraphState g;
    g.Choice = choice;
    ApplyModeDefaults(g, 0, 0);
    g.SFunc = "(2*x^2+3*y^2)*Exp(1-x^2-y^2)";
    return g;
}

// A shaded 40 x 40 surface with its box, plane and line, and contours.
void Hump(Drawn& d, QSize size = QSize(320, 240)) {
    GraphState g = Mode('1');
    g.DeltaX = g.DeltaY = 40;
    g.PlaneFlag = g.PlaneDraw = true;
    g.LineFlag = g.LineDraw = true;
    DrawRecorded(g, d, true, size);
}

QImage Replayed(const DisplayList& steps, QSize size) {
    QImage out(size, QImage::Format_RGB32);
    out.fill(Qt::white);
    QImageCanvas c(out);
    steps.replay(c, [&](int x, int y, const QImage& p) { c.copyPicture(x, y, p); });
    c.flush();
    return out;
}

QImage PaintedVectors(const DisplayList& steps, QSize size) {
    QImage out(size, QImage::Format_RGB32);
    QPainter p(&out);
    // As a viewer without smoothing shows them.
    p.setRenderHint(QPainter::TextAntialiasing, false);
    PaintDisplayList(p, steps, size);
    return out;
}

// The drawing calls a list replays: a run of lines counts each line.
std::size_t CanvasCalls(const DisplayList& steps) {
    std::size_t n = 0;
    for (const DisplayList::Op& op : steps.ops())
        n += op.kind == DisplayList::Kind::LineTo ? static_cast<std::size_t>(op.count) : 1;
    return n;
}

TEST(DisplayList, RecordedGraphsReplayToTheSamePixels) {
    const struct {
        char mode;
        bool contours;
    } rows[] = {{'1', true}, {'2', true}, {'3', false}, {'4', false}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.mode);
        GraphState g = Mode(r.mode);
        Drawn d;
        DrawRecorded(g, d, r.contours);
        ASSERT_TRUE(d.steps.complete());
        EXPECT_GT(CanvasCalls(d.steps), 100u);
        EXPECT_EQ(Replayed(d.steps, d.image.size()), d.image);
    }
}

// Every kind of step, with the tools that change how it lands.
void EveryKindOfStep(QImageCanvas& c, bool texts) {
    c.setPenStyle(TPenStyle::DashDot);
    c.moveTo(5, 5);
    c.lineTo(60, 9);
    c.lineTo(61, 40);  // the dash runs on
    c.moveTo(61, 40);
    c.lineTo(61, 40);  // one pixel
    c.setPenStyle(TPenStyle::Solid);
    c.setPenWidth(3);
    c.setPenColor(0x0000FF);
    c.lineTo(10, 70);
    c.lineTo(10, 70);  // the wide pen's dot
    c.setBrushStyle(TBrushStyle::Clear);
    c.rectangle(70, 5, 110, 30);
    c.setBrushStyle(TBrushStyle::Solid);
    c.setBrushColor(0x00FF00);
    c.setPenWidth(1);
    c.rectangle(75, 40, 72, 60);  // corners given backwards
    c.fillRect(-10, 80, 30, 95);
    const PointType facet[] = {{40, 50}, {70, 60}, {55, 90}};
    c.setPenStyle(TPenStyle::Clear);
    c.polygon(facet, 3);
    c.setPenStyle(TPenStyle::Solid);
    const PointType star[] = {{90, 50}, {110, 95}, {80, 65}, {115, 65}, {85, 95}};
    c.polygon(star, 5);  // the centre is filled: non-zero rule
    if (texts) {
        c.setFontColor(0xFF00FF);
        c.setFontSize(12);
        c.textOut(5, 100, "a=1.5");
        c.setBrushStyle(TBrushStyle::Clear);
        c.textOut(60, 100, "Z= x^2");
    }
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(qRgb(10, 200, 30));
    c.copyPicture(100, 110, picture);
}

struct Recorded {
    QImage image{130, 130, QImage::Format_RGB32};
    DisplayList steps;
    explicit Recorded(bool texts) {
        image.fill(Qt::white);
        RecordingCanvas c(image, steps);
        EveryKindOfStep(c, texts);
        c.flush();
    }
};

TEST(DisplayList, EveryKindOfStepReplaysToTheSamePixels) {
    const Recorded r(true);
    // The rectangles' outlines are drawn inside them, not recorded as lines
    // of their own; each two lines drawn with the same tools are one step.
    EXPECT_EQ(CanvasCalls(r.steps), 15u);
    EXPECT_EQ(r.steps.ops().size(), 13u);
    EXPECT_EQ(Replayed(r.steps, r.image.size()), r.image);
}

// Lines as the builders draw them: runs with one pen, the pen changed in
// the middle of a run, moves to where the pen is and elsewhere, dashed and
// solid, a facet and a clear pen between lines, a wide pen's dot.
void Polylines(QImageCanvas& c) {
    c.setPenStyle(TPenStyle::DashDot);
    c.moveTo(4, 4);
    c.lineTo(40, 4);
    c.lineTo(40, 30);
    c.lineTo(10, 30);
    c.setPenColor(0x0000FF);
    c.lineTo(10, 50);
    c.lineTo(50, 50);
    c.moveTo(50, 50);  // a dashed line starts its pattern again
    c.lineTo(80, 50);
    c.setPenStyle(TPenStyle::Solid);
    c.setPenColor(0x008000);
    c.moveTo(60, 4);
    c.lineTo(90, 4);
    c.lineTo(90, 20);
    c.moveTo(90, 20);  // a solid one goes on
    c.lineTo(60, 20);
    c.moveTo(60, 30);
    c.lineTo(90, 30);
    c.setBrushColor(0xFFFF00);  // a tool lines do not use
    c.lineTo(90, 40);
    c.lineTo(90, 40);
    const PointType facet[] = {{20, 60}, {40, 60}, {30, 75}};
    c.polygon(facet, 3);
    c.lineTo(5, 90);  // from where the pen was before the facet
    c.setPenStyle(TPenStyle::Clear);
    c.lineTo(30, 90);
    c.setPenStyle(TPenStyle::Solid);
    c.lineTo(30, 70);
    c.setPenWidth(3);
    c.setPenColor(0xFF0000);
    c.lineTo(60, 95);
    c.moveTo(75, 70);
    c.lineTo(75, 70);  // the wide pen's dot
}

TEST(DisplayList, VectorsCoverThePixelsDrawn) {
    const Recorded r(false);
    const QImage vectors = PaintedVectors(r.steps, r.image.size());
    EXPECT_LT(Misplaced(vectors, r.image, 1), 0.002);
    EXPECT_LT(Misplaced(r.image, vectors, 1), 0.002);
}

// A stroke of the SVG: its colour, whether it is dashed, and the numbers of
// its path.
struct Stroke {
    QString colour;
    bool dashed;
    std::vector<double> path;
    friend bool operator==(const Stroke& a, const Stroke& b) {
        return a.colour == b.colour && a.dashed == b.dashed && a.path == b.path;
    }
    friend std::ostream& operator<<(std::ostream& os, const Stroke& s) {
        os << s.colour.toStdString() << (s.dashed ? " dashed" : "");
        for (double v : s.path) os << ' ' << v;
        return os;
    }
};

// The unfilled paths of an SVG, with the stroke of the group around each.
std::vector<Stroke> Strokes(const QString& svg) {
    QFile f(svg);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&f);
    struct Group {
        QString fill, stroke;
        bool dashed;
    };
    std::vector<Group> groups{{QStringLiteral("black"), QStringLiteral("none"), false}};
    std::vector<Stroke> out;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType t = xml.readNext();
        if (t == QXmlStreamReader::EndElement) {
            groups.pop_back();
            continue;
        }
        if (t != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = xml.attributes();
        Group g = groups.back();
        if (a.hasAttribute("fill")) g.fill = a.value("fill").toString();
        if (a.hasAttribute("stroke")) g.stroke = a.value("stroke").toString();
        if (a.hasAttribute("stroke-dasharray")) g.dashed = true;
        groups.push_back(g);
        if (xml.name() != u"path" || g.fill != u"none") continue;
        Stroke s{g.stroke, g.dashed, {}};
        static const QRegularExpression number(QStringLiteral("-?[0-9.]+"));
        for (const QRegularExpressionMatch& m : number.globalMatch(a.value("d")))
            s.path.push_back(m.captured().toDouble());
        out.push_back(s);
    }
    return out;
}

// Lines drawn one after another with the same tools are kept as one step;
// replayed and painted as vectors they are the lines drawn one by one: a
// change of pen parts the stroke, a move to where a solid pen is does not,
// on a dashed pen it starts the pattern again.
TEST(DisplayList, RunsOfLinesReplayAndPaintAsDrawn) {
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    DisplayList steps;
    {
        RecordingCanvas c(image, steps);
        Polylines(c);
    }
    EXPECT_EQ(CanvasCalls(steps), 24u);
    EXPECT_EQ(steps.ops().size(), 19u);
    EXPECT_EQ(Replayed(steps, image.size()), image);

    QTemporaryDir dir;
    const QString svg = dir.filePath(QStringLiteral("lines.svg"));
    ASSERT_TRUE(WriteVectorImage(svg, VectorFormat::Svg, steps, image.size()));
    const QString black = QStringLiteral("#000000"), red = QStringLiteral("#ff0000"),
                  green = QStringLiteral("#008000"), blue = QStringLiteral("#0000ff");
    const std::vector<Stroke> expected = {
        {black, true, {4.5, 4.5, 40.5, 4.5, 40.5, 30.5, 10.5, 30.5}},
        {red, true, {10.5, 30.5, 10.5, 50.5, 50.5, 50.5}},
        {red, true, {50.5, 50.5, 80.5, 50.5}},
        {green, false, {60.5, 4.5, 90.5, 4.5, 90.5, 20.5, 60.5, 20.5}},
        {green, false, {60.5, 30.5, 90.5, 30.5, 90.5, 40.5}},
        {green, false, {90.5, 40.5, 5.5, 90.5}},
        {green, false, {30.5, 90.5, 30.5, 70.5}},
        {blue, false, {30.5, 70.5, 60.5, 95.5}},
    };
    EXPECT_EQ(Strokes(svg), expected);
    const QImage vectors = PaintedVectors(steps, image.size());
    EXPECT_LT(Misplaced(vectors, image, 1), 0.002);
    EXPECT_LT(Misplaced(image, vectors, 1), 0.002);
    EXPECT_EQ(vectors.pixel(75, 70), toQColor(0xFF0000).rgb()) << "the wide pen's dot";
}

// The points of lines count toward the list's bound as corners do; lines
// with one pen need no step each, so a curve longer than the steps the list
// keeps stays whole.
TEST(DisplayList, LinesAreBoundByTheirPoints) {
    const struct {
        const char* what;
        bool newPenEachLine;
        std::size_t lines;
        bool complete;
    } rows[] = {
        {"one pen, more lines than steps kept", false, DisplayList::kMaxOps + 1, true},
        {"one pen, as many points as kept", false, DisplayList::kMaxPoints, true},
        {"one pen, a point too many", false, DisplayList::kMaxPoints + 1, false},
        {"a new pen each line, a step too many", true, DisplayList::kMaxOps, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        DisplayList steps;
        DisplayList::Tools pen;
        steps.moveTo(pen, 0, 0);
        for (std::size_t i = 0; i < r.lines; ++i) {
            if (r.newPenEachLine) pen.pen = static_cast<Color>(i & 1);
            steps.lineTo(pen, static_cast<int>(i % 7), 3);
        }
        EXPECT_EQ(steps.complete(), r.complete);
        if (r.complete) {
            ASSERT_EQ(steps.ops().size(), 2u);
            EXPECT_EQ(steps.ops()[1].count, static_cast<std::int32_t>(r.lines));
            EXPECT_EQ(steps.points().size(), r.lines);
            EXPECT_EQ(steps.points().back(), (PointType{static_cast<int>((r.lines - 1) % 7), 3}));
        } else {
            EXPECT_TRUE(steps.empty());
            EXPECT_TRUE(steps.points().empty());
            steps.lineTo(pen, 1, 1);
            EXPECT_TRUE(steps.empty()) << "nothing is kept until the list is emptied";
        }
    }
}

// A space curve of many points drawn by its builder is a handful of steps.
TEST(DisplayList, ACurveIsKeptAsItsPoints) {
    GraphState g = Mode('3');
    g.XFunc = "2*Cos(4*t)";
    g.YFunc = "2*Sin(4*t)";
    g.ZFunc = "t";
    g.MinT = -3;
    g.MaxT = 3;
    g.Step = 0.0005;
    Drawn d;
    DrawRecorded(g, d, false, QSize(640, 480));
    ASSERT_TRUE(d.steps.complete());
    EXPECT_GT(d.steps.points().size(), 12000u);
    EXPECT_LT(d.steps.ops().size(), 200u);
    EXPECT_EQ(Replayed(d.steps, d.image.size()), d.image);
}

// The box around the pixels of a colour.
QRect Extent(const QImage& image, QRgb colour) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour) box |= QRect(x, y, 1, 1);
    return box;
}

TEST(DisplayList, VectorTextStandsWhereTheImageHasIt) {
    const Recorded r(true);
    const QImage vectors = PaintedVectors(r.steps, r.image.size());
    const QRgb font = toQColor(0xFF00FF).rgb();
    const QRect drawn = Extent(r.image, font), painted = Extent(vectors, font);
    ASSERT_FALSE(drawn.isEmpty());
    for (int d : {drawn.left() - painted.left(), drawn.right() - painted.right(), drawn.top() - painted.top(),
                  drawn.bottom() - painted.bottom()})
        EXPECT_LE(std::abs(d), 2) << "glyphs drawn from outlines, not from the screen's hinted bitmaps";
}

TEST(DisplayList, AStepThatCoversTheImageEmptiesTheList) {
    QImage image(50, 40, QImage::Format_RGB32);
    DisplayList steps;
    RecordingCanvas c(image, steps);
    const std::function<void()> covers[] = {
        [&] { c.fillRect(0, 0, 50, 40); },
        [&] { c.fillRect(60, 50, -5, -5); },
        [&] {
            c.setBrushStyle(TBrushStyle::Solid);
            c.rectangle(0, 0, 50, 40);
        },
        [&] { c.copyPicture(0, 0, QImage(50, 40, QImage::Format_RGB32)); },
    };
    for (const auto& cover : covers) {
        c.moveTo(1, 1);
        c.lineTo(20, 20);
        cover();
        EXPECT_EQ(steps.ops().size(), 1u);
    }
    // A clear rectangle or a part of the image hides nothing.
    const std::function<void()> keeps[] = {
        [&] {
            c.setBrushStyle(TBrushStyle::Clear);
            c.rectangle(0, 0, 50, 40);
        },
        [&] { c.fillRect(1, 0, 50, 40); },
        [&] { c.copyPicture(0, 0, QImage(50, 39, QImage::Format_RGB32)); },
    };
    for (const auto& keep : keeps) {
        const std::size_t before = steps.ops().size();
        keep();
        EXPECT_EQ(steps.ops().size(), before + 1);
    }
}

// Past its bound the list gives up what it kept rather than keep a part of
// the picture; a step covering the image makes it whole again.
TEST(DisplayList, TooManyStepsAreGivenUpWhole) {
    QImage image(20, 20, QImage::Format_RGB32);
    DisplayList steps;
    RecordingCanvas c(image, steps);
    for (std::size_t i = 0; i <= DisplayList::kMaxOps; ++i) c.moveTo(1, 1);
    EXPECT_FALSE(steps.complete());
    EXPECT_TRUE(steps.empty());
    c.lineTo(5, 5);
    EXPECT_TRUE(steps.empty());
    c.fillRect(0, 0, 20, 20);
    EXPECT_TRUE(steps.complete());
    EXPECT_EQ(steps.ops().size(), 1u);
}

TEST(VectorGraph, FormatFollowsTheExtension) {
    const struct {
        const char* name;
        VectorFormat format;
    } rows[] = {{"g.pdf", VectorFormat::Pdf},        {"g.PDF", VectorFormat::Pdf},
                {"a.b/g.svg", VectorFormat::Svg},    {"g.SVG", VectorFormat::Svg},
                {"g.Pdf", VectorFormat::Unknown},    {"g.png", VectorFormat::Unknown},
                {"pdf", VectorFormat::Unknown},      {"dir.pdf/g", VectorFormat::Unknown},
                {"g.pdf.txt", VectorFormat::Unknown}};
    for (const auto& r : rows) EXPECT_EQ(VectorFormatOf(QString::fromLatin1(r.name)), r.format) << r.name;
}

class VectorFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QStringList Entries() const {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }
    QTemporaryDir dir;
};

// The SVG holds one filled shape per facet drawn, a stroke per run of lines
// and each text as text.
TEST_F(VectorFiles, SvgHoldsEveryFacetLineAndText) {
    Drawn d;
    Hump(d);
    std::size_t facets = 0, texts = 0, lines = 0;
    for (std::size_t i = 0; i < d.steps.ops().size(); ++i) {
        const DisplayList::Op& op = d.steps.ops()[i];
        facets += op.kind == DisplayList::Kind::Polygon && op.brushStyle != TBrushStyle::Clear;
        texts += op.kind == DisplayList::Kind::Text;
        lines += op.kind == DisplayList::Kind::LineTo && op.penStyle != TPenStyle::Clear;
    }
    ASSERT_GT(facets, 1000u) << "40 x 40 facets, some hidden from view";
    ASSERT_GT(texts, 0u);
    ASSERT_TRUE(WriteVectorImage(Path("g.svg"), VectorFormat::Svg, d.steps, d.image.size()));
    QFile f(Path("g.svg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    // Fill and stroke come from the shape or the group around it.
    std::vector<QString> fills{QStringLiteral("black")};
    std::size_t filled = 0, strokes = 0, svgTexts = 0;
    QString width;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType t = xml.readNext();
        if (t == QXmlStreamReader::EndElement) {
            fills.pop_back();
            continue;
        }
        if (t != QXmlStreamReader::StartElement) continue;
        const QStringView n = xml.name();
        const QStringView own = xml.attributes().value("fill");
        fills.push_back(own.isEmpty() ? fills.back() : own.toString());
        if (n == u"svg") width = xml.attributes().value("width").toString();
        if (n == u"text") ++svgTexts;
        if (n == u"path") ++(fills.back() == u"none" ? strokes : filled);
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(filled, facets);
    EXPECT_EQ(svgTexts, texts);
    EXPECT_GT(strokes, 0u);
    EXPECT_LE(strokes, lines) << "runs of lines, each at most one path";
    EXPECT_EQ(width, QStringLiteral("112.889mm")) << "320 pixels are 320 points";
    EXPECT_EQ(Entries(), QStringList{"g.svg"});
}

TEST_F(VectorFiles, PdfRendersCloseToTheBitmap) {
    if (Pdftoppm().isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
    Drawn d;
    Hump(d, QSize(640, 480));
    ASSERT_TRUE(WriteVectorImage(Path("g.pdf"), VectorFormat::Pdf, d.steps, d.image.size()));
    const QImage back = RenderPdf(Path("g.pdf"), Path("back"));
    ASSERT_EQ(back.size(), d.image.size()) << "one point per pixel";
    // Everything within a pixel of its place: moved by two pixels, about 1 %
    // of the pixels would be out of place.
    EXPECT_LT(Misplaced(back, d.image, 1), 0.004);
    EXPECT_LT(Misplaced(d.image, back, 1), 0.004);
}

TEST_F(VectorFiles, FullGraphPdfIsLaidOutAsTheFullPicture) {
    if (Pdftoppm().isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
    GraphState g = Mode('1');
    g.DeltaX = g.DeltaY = 40;
    Drawn d;
    DrawRecorded(g, d, true);
    g.LMapX = 120;
    g.LMapY = 150;
    g.FLeft = 172;
    g.ILeft = 95;
    g.Title = "Hump";
    g.Par[1] = 1.5;
    QImage PicMap, LMap;
    SaveTheGraph(g, d.image, PicMap, LMap);
    ASSERT_TRUE(WriteVectorGraph(Path("full.pdf"), VectorFormat::Pdf, g, d.steps, d.image.size()));
    const QImage back = RenderPdf(Path("full.pdf"), Path("back"));
    ASSERT_EQ(back.size(), LMap.size());
    // Glyphs are drawn from their outlines rather than the screen's bitmaps.
    EXPECT_LT(Misplaced(back, LMap, 1), 0.004);
    EXPECT_LT(Misplaced(LMap, back, 1), 0.004);
}

// Titles are the user's own text: whatever they hold, the SVG stays well formed.
TEST_F(VectorFiles, SvgTextsKeepEveryCharacter) {
    GraphState g = Mode('1');
    Drawn d;
    DrawRecorded(g, d, false);
    g.LMapX = 120;
    g.LMapY = 150;
    const std::string title = "a<b & \"c\" > 'd' \xC3\xA9";
    g.Title = title;
    ASSERT_TRUE(WriteVectorGraph(Path("t.svg"), VectorFormat::Svg, g, d.steps, d.image.size()));
    QFile f(Path("t.svg"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&f);
    QStringList texts;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"text")
            texts << xml.readElementText().trimmed();
        else if (xml.tokenType() == QXmlStreamReader::StartElement && xml.name() == u"title")
            texts << xml.readElementText();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(texts.count(QString::fromStdString(title)), 2)
        << "the sheet's title and the document's" << texts.join('|').toStdString();
}

// The graph in words goes into the SVG's desc and the PDF's metadata, kept
// whole whatever characters it holds.
TEST_F(VectorFiles, DescriptionGoesIntoTheDocument) {
    GraphState g = Mode('1');
    Drawn d;
    DrawRecorded(g, d, false);
    const QString said = QString::fromUtf8("The surface z = x<y & \"y\" > 0 \xC3\xA9.");
    ASSERT_TRUE(WriteVectorImage(Path("d.svg"), VectorFormat::Svg, d.steps, d.image.size(), nullptr, said));
    QFile svg(Path("d.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    QStringList descs;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"desc") descs << xml.readElementText();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_TRUE(descs.contains(said)) << descs.join('|').toStdString();

    ASSERT_TRUE(WriteVectorImage(Path("d.pdf"), VectorFormat::Pdf, d.steps, d.image.size(), nullptr, said));
    QFile pdf(Path("d.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.contains("<dc:description>"));
    EXPECT_TRUE(bytes.contains(said.toHtmlEscaped().toUtf8()));
}

TEST_F(VectorFiles, AFailedWriteLeavesTheOldFileAndNothingElse) {
    Drawn d;
    Hump(d);
    {
        QFile f(Path("g.pdf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    QString error;
    EXPECT_FALSE(WriteVectorImage(Path("g.pdf"), VectorFormat::Unknown, d.steps, d.image.size(), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(WriteVectorImage(Path("g.pdf"), VectorFormat::Pdf, d.steps, QSize(0, 0), &error));
    EXPECT_FALSE(WriteVectorImage(Path("no/such/g.pdf"), VectorFormat::Pdf, d.steps, d.image.size(), &error));
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub.svg"));
    EXPECT_FALSE(WriteVectorImage(Path("sub.svg"), VectorFormat::Svg, d.steps, d.image.size(), &error));
    QFile f(Path("g.pdf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("keep me"));
    f.close();
    EXPECT_EQ(Entries(), (QStringList{"g.pdf", "sub.svg"}));
    // A write that succeeds replaces the file whole.
    ASSERT_TRUE(WriteVectorImage(Path("g.pdf"), VectorFormat::Pdf, d.steps, d.image.size(), &error));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("%PDF-"));
    EXPECT_EQ(Entries(), (QStringList{"g.pdf", "sub.svg"}));
}

}  // namespace
}  // namespace vemlo
