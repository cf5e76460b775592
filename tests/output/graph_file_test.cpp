/*
 * Tests the graph file format from both ends. WriteGraphFile turns a GraphState and its
 * GraphSwitches into indented JSON text. ReadGraphFile and ReadGraphFileNamed parse text back into
 * a result whose ok() and error say whether it was refused and why. SaveGraphFileText puts text on
 * disk, and ApplyGraphSettings copies what a file holds into a live state. Round trips are checked
 * by writing the read-back state again and comparing bytes, so a setting lost anywhere shows up
 * without listing every field. The other tests cover defaults for missing entries, keeping unknown
 * entries, repairing ranges and naming the line or key of a refused file.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <cmath>
#include <csignal>

#include "engine/Modes.h"
#include "output/GraphFile.h"

namespace vemlo {
namespace {

/// A graph of mode m with every setting away from its default, and doubles
/// that need all 17 digits to come back.
GraphState Unusual(char m) {
    GraphState g;
    g.Choice = m;
    // Choice is set first so that ApplyModeDefaults fills in that mode's defaults; every
    // assignment after it then moves a setting away from them.
    ApplyModeDefaults(g, 1440, 900);
    g.SFunc = "Sin(a*x)*Cos(y)/ (1+r^2)";
    // An implicit surface's formula reads z.
    if (m == ImplicitChoice) g.SFunc = "x^2+y^2+z^2-a";
    g.XFunc = "Cos(t)";
    g.YFunc = "Sin(t) + b";
    g.ZFunc = "t/3";
    // Par is filled at indices 1 to 6 only. Values such as 1/3 have no short decimal form, so they
    // come back equal only if the writer prints every significant digit.
    for (int k = 1; k <= 6; ++k) g.Par[static_cast<std::size_t>(k)] = k / 3.0 - 1e-310 * k;
    g.MinX = -1.0 / 3;
    // The next double above 2 is about 2.0000000000000004; printed with 15 digits it would read
    // back as 2, so MaxX catches a writer that rounds.
    g.MaxX = std::nextafter(2.0, 3.0);
    g.MinT = 0.1;
    g.MaxT = 2 * M_PI;
    g.MinU = -M_PI, g.MaxV = 1e300;
    g.WMinZ = -7.25e-5, g.WMaxZ = 1234567.891;
    g.Rho = 150.5, g.Theta = 6.283185307179586 - 1e-15, g.Phi = M_PI, g.Dis = 99;
    g.DeltaX = 7, g.DeltaY = 80, g.Step = 0.007;
    // The title holds non-ASCII UTF-8 bytes, a double quote and a backslash, which the JSON text
    // must escape and the reader must restore.
    g.Title = "Sattel \xC3\xBC\xC3\xA4 \"quoted\" \\ back";
    // Each colour has distinct bytes, so a swapped byte order changes the value and cannot pass
    // unnoticed.
    g.DColor = 0x123456, g.BColor = 0xFEDCBA, g.AColor = 0x00FF01, g.ColorBack = 0x010203;
    g.DrawColor[12] = 0xABCDEF;
    g.Shading = false;
    g.PlaneDraw = g.PlaneFlag = true;
    g.P1 = 1.5, g.N3 = -2, g.PMinX = -0.4, g.PMaxY = 0.6;
    g.LineDraw = g.LineFlag = true;
    g.X1 = -1, g.Z2 = 9.75;
    g.IUB = 40, g.JUB = 60, g.NC = 14;
    g.NumOfFrames = 32, g.FrameSpeed = 150;
    g.ColorByHeight = g.ColorBar = g.TrueProportions = g.NumberedAxes = true;
    // Only slider 2 is changed; slider 1 keeps its default, which the round trip test also checks.
    g.Sliders[2] = {-0.5, 2.25, 0.05, 4, PlayMode::BackAndForth};
    g.ColorMap = ColorMapKind::Cividis;
    g.ColorRange = ColorRangeKind::Box;
    return g;
}

GraphFileResult Read(const QByteArray& text) { return ReadGraphFile(text); }

TEST(GraphFile, EverySettingComesBackExactlyInEveryMode) {
    // The implicit mode is tested alongside modes 1 to 4, since Unusual gives it its own formula.
    for (char m : {'1', '2', '3', '4', ImplicitChoice}) {
        SCOPED_TRACE(m);
        const GraphState g = Unusual(m);
        // Not every switch is at its default, so the switches' own round trip is tested too.
        const GraphSwitches s{true, true, false, {}};
        const QByteArray text = WriteGraphFile(g, s);
        const GraphFileResult r = Read(text);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        const GraphState& back = *r.settings->graph;
        // Rewriting the read-back state must give the very same bytes. This covers every written
        // setting at once; the checks below then compare the values themselves.
        EXPECT_EQ(WriteGraphFile(back, r.settings->switches), text);
        EXPECT_TRUE(r.settings->switches == s);
        EXPECT_TRUE(r.settings->unknownKeys.isEmpty());
        // Bit for bit, not only as printed.
        EXPECT_EQ(back.Choice, m);
        EXPECT_EQ(back.MinX, g.MinX);
        EXPECT_EQ(back.MaxX, g.MaxX);
        EXPECT_EQ(back.Theta, g.Theta);
        EXPECT_EQ(back.Par[6], g.Par[6]);
        EXPECT_EQ(back.MaxV, g.MaxV);
        EXPECT_EQ(back.Title, g.Title);
        EXPECT_EQ(back.SFunc, g.SFunc);
        EXPECT_EQ(back.DrawColor, g.DrawColor);
        EXPECT_EQ(back.DColor, g.DColor);
        EXPECT_EQ(back.IUB, 40);
        EXPECT_EQ(back.JUB, 60);
        EXPECT_FALSE(back.Shading);
        EXPECT_TRUE(back.ColorByHeight && back.ColorBar && back.TrueProportions && back.NumberedAxes);
        EXPECT_EQ(back.ColorMap, ColorMapKind::Cividis);
        EXPECT_EQ(back.ColorRange, ColorRangeKind::Box);
        EXPECT_EQ(back.Sliders[2].Max, 2.25);
        EXPECT_EQ(back.Sliders[2].Play, PlayMode::BackAndForth);
        // Slider 1 was never set, so this checks that a default step also comes back.
        EXPECT_EQ(back.Sliders[1].Step, g.Sliders[1].Step);
    }
}

TEST(GraphFile, PinnedPointsComeBackAndAFileWithoutThemHasNone) {
    const GraphState g = Unusual('2');
    GraphSwitches s;
    // With no pins the writer leaves out the entry entirely, not only an empty list.
    EXPECT_FALSE(WriteGraphFile(g, s).contains("pinned")) << "no entry without pins";
    PinnedPoint p;
    p.choice = '2';
    p.u = 1.0 / 3;
    p.v = -2.5e-7;
    // The coordinates include the next double above 1 and -1e300, so every digit of each must
    // survive.
    p.at = {0.1, std::nextafter(1.0, 2.0), -1e300};
    s.pins = {p, p};
    // The two pins differ only in u, so the comparison catches a pin that is dropped, duplicated
    // or reordered.
    s.pins[1].u = 2;
    const QByteArray text = WriteGraphFile(g, s);
    const GraphFileResult r = Read(text);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_TRUE(r.settings->switches == s);
    EXPECT_EQ(WriteGraphFile(*r.settings->graph, r.settings->switches), text);
    // A file written with default switches must read back with no pins at all.
    const GraphFileResult none = Read(WriteGraphFile(g, {}));
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none.settings->switches.pins.empty());
}

TEST(GraphFile, IsIndentedTextWithFormatVersionAndColoursAsNames) {
    const QByteArray text = WriteGraphFile(Unusual('1'), {});
    // The format key sits at four spaces of indent, one level down in the top object.
    EXPECT_TRUE(text.contains("\n    \"format\": \"vemlo-graph\""));
    EXPECT_TRUE(text.contains("\"version\": 1"));
    EXPECT_TRUE(text.contains("\"mode\": 1"));
    // Red in the low byte of the engine's colour is the first pair of the name.
    EXPECT_TRUE(text.contains("\"drawing\": \"#563412\"")) << text.constData();
    EXPECT_TRUE(text.contains("\"f\": \"Sin(a*x)*Cos(y)/ (1+r^2)\""));
}

TEST(GraphFile, MissingEntriesKeepTheModeDefaults) {
    for (char m : {'1', '2', '3', '4'}) {
        GraphState defaults;
        defaults.Choice = m;
        ApplyModeDefaults(defaults, 0, 0);
        const QByteArray text =
            QByteArray("{\"format\": \"vemlo-graph\", \"version\": 1, \"mode\": ") + m + ", \"eye\": {\"rho\": 77}}";
        const GraphFileResult r = Read(text);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        defaults.Rho = 77;
        // The written texts are compared, so every setting is checked at once, not only rho.
        EXPECT_EQ(WriteGraphFile(*r.settings->graph, {}), WriteGraphFile(defaults, {})) << m;
    }
}

// A newer version's entries are reported, kept, and written back on save.
TEST(GraphFile, UnknownEntriesAreKeptAsideAndWrittenBack) {
    // Version 3 is newer than the writer's version 1, yet it is read. The colormap group and
    // eye/roll are unknown and must not make the read fail.
    const QByteArray text = R"({"format": "vemlo-graph", "version": 3, "mode": 1,
        "colormap": {"name": "viridis", "steps": [1, 2]}, "eye": {"rho": 50, "roll": 12}})";
    const GraphFileResult r = Read(text);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    // Nested unknown keys are reported as their path, with the group and key joined by a slash.
    EXPECT_EQ(r.settings->unknownKeys, (QStringList{"colormap", "eye/roll"}));
    EXPECT_EQ(r.settings->graph->Rho, 50);
    // The kept-aside entries are merged back into the groups they came from: eye ends up with both
    // the known rho and the unknown roll. Version is written as the writer's own version, 1, not
    // the 3 that was read.
    const QByteArray again = WriteGraphFile(*r.settings->graph, {}, r.settings->keptAside);
    const QJsonObject doc = QJsonDocument::fromJson(again).object();
    EXPECT_EQ(doc["colormap"].toObject()["name"].toString(), "viridis");
    EXPECT_EQ(doc["eye"].toObject()["roll"].toInt(), 12);
    EXPECT_EQ(doc["eye"].toObject()["rho"].toInt(), 50);
    EXPECT_EQ(doc["version"].toInt(), 1);
}

TEST(GraphFile, ReversedRangesAreRepairedAsTheDialogsRepairThem) {
    const GraphFileResult r = Read(R"({"format": "vemlo-graph", "version": 1, "mode": 1,
        "domain": {"minX": 4, "maxX": 2}, "window": {"minZ": 3, "maxZ": 3}})");
    ASSERT_TRUE(r.ok());
    // A reversed range is set to max = min + 1: minX 4 and maxX 2 give MaxX 5.
    EXPECT_EQ(r.settings->graph->MaxX, 5);
    // An empty range is repaired the same way: minZ 3 and maxZ 3 give WMaxZ 4.
    EXPECT_EQ(r.settings->graph->WMaxZ, 4);
}

// Every bad text is refused with the line or the key at fault.
TEST(GraphFile, BadTextsAreRefusedNamingTheLineOrKey) {
    const QByteArray good = WriteGraphFile(Unusual('1'), {});
    // Builds a valid header for mode 1, so each row breaks exactly one entry.
    const auto with = [](const char* entries) {
        return QByteArray(R"({"format": "vemlo-graph", "version": 1, "mode": 1, )") + entries + "}";
    };
    // Each row holds a name for the failure message, the text to read and a part the error must
    // contain. Parse errors such as binary bytes, an overflowing number or deep nesting name a
    // line; well-formed JSON with a bad value names the key path.
    const struct {
        const char* what;
        QByteArray text;
        const char* error;
    } rows[] = {
        {"empty", "", "empty"},
        {"blanks", " \n\t ", "empty"},
        {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\xff", 11), "line 1"},
        {"truncated", good.left(good.size() / 2), "line "},
        {"syntax on line 3", "{\n\"format\": \"vemlo-graph\",\n\"version\": 1,,\n}", "line 3"},
        {"a list", "[1, 2]", "not a Vemlo graph file"},
        {"another format", R"({"format": "gnuplot", "version": 1, "mode": 1})", "key format"},
        {"no version", R"({"format": "vemlo-graph", "mode": 1})", "key version"},
        {"version 0", R"({"format": "vemlo-graph", "version": 0, "mode": 1})", "key version"},
        {"mode 6", R"({"format": "vemlo-graph", "version": 1, "mode": 6})", "key mode"},
        {"unknown map", with(R"("heights": {"map": "jet"})"), "key heights/map"},
        {"unknown range", with(R"("heights": {"range": 3})"), "key heights/range"},
        {"unknown play", with(R"("sliders": {"cPlay": "twice"})"), "key sliders/cPlay"},
        {"zero slider step", with(R"("sliders": {"aStep": 0})"), "key sliders/aStep"},
        {"mode as text", R"({"format": "vemlo-graph", "version": 1, "mode": "1"})", "key mode"},
        {"no mode", R"({"format": "vemlo-graph", "version": 1})", "key mode"},
        {"phi beyond pi", with(R"("eye": {"phi": 4})"), "key eye/phi"},
        {"rho 0", with(R"("eye": {"rho": 0})"), "key eye/rho"},
        {"overflowing number", with(R"("domain": {"minX": 1e999})"), "line 1"},
        {"text for a number", with(R"("window": {"maxZ": "ten"})"), "key window/maxZ"},
        {"81 curves", with(R"("grid": {"curvesX": 81})"), "key grid/curvesX"},
        {"step 0", with(R"("grid": {"step": 0})"), "key grid/step"},
        {"levels not whole", with(R"("contours": {"levels": 12.5})"), "key contours/levels"},
        {"frames 33", with(R"("movie": {"frames": 33})"), "key movie/frames"},
        {"formula that does not read", with(R"("formulas": {"z": "Sin(t"})"), "key formulas/z"},
        {"formula as number", with(R"("formulas": {"f": 3})"), "key formulas/f"},
        {"long title", with(R"("title": "123456789012345678901234567890123456789012345678901")"), "key title"},
        {"short colour", with(R"("colors": {"axes": "#12345"})"), "key colors/axes"},
        {"colour not hex", with(R"("colors": {"axes": "#12345g"})"), "key colors/axes"},
        {"palette of 11", with(R"("colors": {"palette": ["#000000"]})"), "key colors/palette"},
        {"switch as number", with(R"("box": {"draw": 1})"), "key box/draw"},
        {"pins as number", with(R"("points": {"pinned": 3})"), "key points/pinned"},
        {"pin without z", with(R"("points": {"pinned": [{"u": 1, "v": 2, "x": 1, "y": 2}]})"), "key points/pinned"},
        {"pin as list", with(R"("points": {"pinned": [[1, 2, 3, 4, 5]]})"), "key points/pinned"},
        {"group as number", with(R"("eye": 3)"), "key eye"},
        {"deep nesting", QByteArray(100000, '[') + QByteArray(100000, ']'), "line 1"},
        {"too large", QByteArray(kMaxGraphFileBytes + 1, ' '), "larger than"},
    };
    for (const auto& row : rows) {
        const GraphFileResult r = Read(row.text);
        EXPECT_FALSE(r.ok()) << row.what;
        // The expected text only has to appear somewhere in the error, so the exact wording around
        // it is free.
        EXPECT_TRUE(r.error.contains(QLatin1String(row.error))) << row.what << ": " << r.error.toStdString();
    }
}

TEST(GraphFile, FilesThatCannotBeReadAreRefusedUnread) {
    QTemporaryDir dir;
    const QString big = dir.filePath("big.vemlo");
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file is resized without writing, so it is sparse on disk. The refusal must come from
        // its size alone, not from reading its contents.
        ASSERT_TRUE(f.resize(100LL * 1024 * 1024));  // sparse: 100 MB of nothing
    }
    const QString locked = dir.filePath("locked.vemlo");
    {
        QFile f(locked);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(WriteGraphFile(Unusual('2'), {}));
    }
    // An empty permission set takes away all read access.
    QFile::setPermissions(locked, QFileDevice::Permissions());
    EXPECT_TRUE(ReadGraphFileNamed(big).error.contains("larger than"));
    // Giving a folder path must be refused as a folder, not as a file that fails to read.
    EXPECT_TRUE(ReadGraphFileNamed(dir.path()).error.contains("folder"));
    EXPECT_TRUE(ReadGraphFileNamed(dir.filePath("none.vemlo")).error.contains("no such file"));
    // Root reads files regardless of their permissions, so the locked-file check runs only for
    // other users.
    if (geteuid() != 0) {
        EXPECT_TRUE(ReadGraphFileNamed(locked).error.contains("cannot be read"));
    }
}

// A write that fails halfway (here: the file-size limit, as a full disk
// would) leaves the old file whole and says why.
TEST(GraphFile, AFailedWriteKeepsTheOldFile) {
    QTemporaryDir dir;
    const QString name = dir.filePath("lesson.vemlo");
    QString error;
    const QByteArray old = WriteGraphFile(Unusual('1'), {});
    // A first save that succeeds puts the old text on disk for the failed save to leave alone.
    ASSERT_TRUE(SaveGraphFileText(name, old, error));
    // 20000 extra bytes take the text well past the 4096-byte limit set below.
    const QByteArray text = old + QByteArray(20000, ' ');
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending the
    // process.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = SaveGraphFileText(name, text, error);
    // The limit and the signal handler are restored straight after the save, before any check, so
    // later writes are not limited.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
    // Counting hidden files too, only the old file is left, so the failed save leaves nothing of
    // its own behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // A save into a folder that does not exist must fail.
    EXPECT_FALSE(SaveGraphFileText(dir.filePath("no/such/folder/x.vemlo"), old, error));
}

// Applying settings changes only what a file holds, and the formulas see the parameters.
TEST(GraphFile, ApplyingTouchesOnlyTheFilesSettings) {
    GraphState target;
    target.Choice = '3';
    ApplyModeDefaults(target, 1440, 900);
    // FLeft and FontSize are set away from their defaults, to show that applying leaves them
    // alone.
    target.FLeft = 156, target.FontSize = 18;
    const GraphState from = Unusual('2');
    ApplyGraphSettings(from, target);
    // After applying, the target writes the same text as the source, even though it started in
    // mode 3.
    EXPECT_EQ(WriteGraphFile(target, {}), WriteGraphFile(from, {}));
    EXPECT_EQ(target.FLeft, 156);
    EXPECT_EQ(target.FontSize, 18);
    // A and F receive the values of Par[1] and Par[6], which the formulas read.
    EXPECT_EQ(target.A, from.Par[1]);
    EXPECT_EQ(target.F, from.Par[6]);
}

}  // namespace
}  // namespace vemlo
