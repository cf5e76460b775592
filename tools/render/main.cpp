// vemlo_render: draws one graph headless into a picture file, the way the
// Draw command draws it (mode defaults, transform, builder, plane, line, box,
// axes), optionally with its contour levels over it, for making pictures from
// scripts without the program's windows.

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ColorMap.h"
#include "engine/Contours.h"
#include "engine/Decorations.h"
#include "engine/Description.h"
#include "engine/Listing.h"
#include "engine/Implicit.h"
#include "engine/Fit.h"
#include "engine/Modes.h"
#include "engine/Movie.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/SplitScene.h"
#include "engine/Tangent.h"
#include "formula/Diagnose.h"
#include "formula/Parser.h"
#include "output/GraphFile.h"
#include "output/GraphPicture.h"
#include "output/MeshFile.h"
#include "output/MovieFile.h"
#include "output/QImageCanvas.h"
#include "output/RecordingCanvas.h"
#include "output/SafeWrite.h"
#include "output/ScaledCanvas.h"
#include "output/VectorGraph.h"
#include "tools/render/Exports.h"
#include "tools/render/PictureFormat.h"
#include "tools/render/SceneFiles.h"

namespace {

using vemlo::GraphState;

/// Splits a comma-separated list into at most `n` items, trimmed; false when
/// there are more.
bool SplitList(const QString& text, std::size_t n, std::vector<std::string>& items) {
    // QString::split always returns at least one part, so an empty text gives one empty item.
    const QStringList parts = text.split(',');
    if (parts.size() > static_cast<int>(n)) return false;
    // All n slots are filled and the slots past the given parts stay empty, so a shorter list is
    // accepted. For example, n = 3 and ",30,70" give "", "30" and "70".
    items.assign(n, std::string());
    for (int i = 0; i < parts.size(); ++i)
        items[static_cast<std::size_t>(i)] = parts[i].trimmed().toStdString();
    return true;
}

/// Whether every non-empty item reads as a number the entry boxes accept.
bool AllReadable(GraphState& g, const std::vector<std::string>& items) {
    for (const std::string& item : items) {
        // The converted value is thrown away; this pass only checks that the item reads.
        double scratch = 0;
        if (!item.empty() && !vemlo::ConvertEntry(g, item, scratch)) return false;
    }
    return true;
}

/// Reads a comma-separated list of numbers; each item may be a formula
/// ("2*p"), as in the program's entry boxes. Items left empty keep their value.
bool ReadList(GraphState& g, const QString& text, std::vector<double*> targets) {
    std::vector<std::string> items;
    // Every item is checked before any target is written, so a bad list leaves all of the targets
    // unchanged.
    if (!SplitList(text, targets.size(), items) || !AllReadable(g, items)) return false;
    for (std::size_t i = 0; i < items.size(); ++i) vemlo::ConvertEntry(g, items[i], *targets[i]);
    return true;
}

// The mode's domain table holds member pointers to the ends of its parameter ranges. Null entries
// are skipped, so the result lists only the ends this mode has, in table order, which the repairs
// below pair as min and max.
std::vector<double*> RangesOf(GraphState& g) {
    std::vector<double*> ranges;
    for (double GraphState::*end : vemlo::ModeOf(g.Choice).domain)
        if (end) ranges.push_back(&(g.*end));
    return ranges;
}

// What the exit status says.
using vemlo::Fail;
using vemlo::kBadCommandLine;
using vemlo::kDrawn;
using vemlo::kFormulaFailed;
using vemlo::kNotWritten;
using vemlo::kUnreadableFile;

// Every command-line error ends with the same pointer to --help and exits with kBadCommandLine.
int BadCommandLine(const QString& text) { return Fail(kBadCommandLine, text + " (see vemlo_render --help)"); }

const char* const kMoreHelp = R"help(
The picture format follows the extension of --out: .bmp or .BMP; .jpg, .JPG,
.jpeg or .JPEG (quality 100); .png or .PNG; or as vectors, one point per
pixel with text as text: .pdf or .PDF, .svg or .SVG. Formulas are written as in the
program: + - * / ^, Sin, Cos, Exp, Sqrt, ..., p for pi; so may every number
be. An empty item of a list keeps its default (--eye ,30,70). The file is
written whole or not at all.

A movie (the surface turning through a full circle, as Movie > Create makes
it, modes 1, 2 and 4): --out with .gif or .GIF (an animated GIF), .mp4 or
.MP4 (H.264 video) or .webm or .WEBM (VP9 video), --frames N (1 to 32) and
--fps F (1 to 50, 10 unless given), at the picture's --size.
A mesh of the surface (modes 1, 2 and 4): --out with .stl or .STL (binary
STL) or .obj or .OBJ (with vertex normals), in the graph's units or, with
--mm S, scaled so that its largest extent is S millimetres. --solid T makes
it a closed solid for printing: the surface thickened along its normals by T
(in the units written); --base T instead puts a mode 1 surface on a flat
base T below its lowest point.

A graph file (.vemlo) given first is drawn as the program draws it when it
opens the file; options beside it change its settings. Several graph files
are drawn one over the other in the order given, each as Draw draws it
without Clear Screen; the options change the last one. With --out NAME.vemlo
the graph that the files and options describe is written as a graph file
instead of a picture (several files: one file with all their graphs). --exact
draws with exact hidden surfaces (each pixel shows the surface nearest the
eye) as View > "Exact Hidden Surfaces" does.

Examples:
  vemlo_render -f "Sin(x)*Cos(y)" --out waves.png
  vemlo_render lesson.vemlo --eye ,60, --out lesson.png
  vemlo_render --mode 2 -f "2-r/2" --contours 20,10 --out cone.vemlo
  vemlo_render -f "x^2-y^2" --eye ,30,70 --window -3,3,-3,3,-9,9 --size 400x300 --out saddle.jpg
  vemlo_render --mode 2 -f "2-r/2" --out cone.png
  vemlo_render -f "Sin(x)*Cos(y)" --curves 40 --contours 40,12 --out waves.pdf
  vemlo_render -f "x^2-y^2" --color-map diverging --colorbar --out saddle-heights.png
  vemlo_render --mode 3 -x "2*Cos(4*t)" -y "2*Sin(4*t)" -z t --step 0.01 --out helix.png
  vemlo_render --mode 5 -f "x^2+y^2+z^2-4" --grid 80 --out sphere.png
  vemlo_render -f "Sin(x)*Cos(y)" --frames 32 --fps 12 --out waves.gif
  vemlo_render -f "x^2-y^2" --solid 0.2 --out saddle.stl
  vemlo_render -f "x^2-y^2" --mm 80 --base 5 --out saddle-on-base.stl
  vemlo_render --mode 4 -x "(2+Cos(v))*Cos(u)" -y "(2+Cos(v))*Sin(u)" -z "Sin(v)" \
      --window -3,3,-3,3,-3,3 --out torus.bmp
  vemlo_render --mode 4 -x "2*Cos(u)*Cos(v)" -y "2*Cos(u)*Sin(v)" -z "2*Sin(u)" \
      --domain -p/2,p/2,0,2*p --window -6,6,-3,3,-2,2 --true-proportions --out sphere.png
  vemlo_render -f "Sin(x)*Cos(y)" --fit --numbered-axes --tangent-at 1,0.5 --out tangent.png
  vemlo_render -f "Sin(x)*Cos(y)" --fit --scale 4 --out poster.png

Exit status:
  0  the picture (movie, mesh) was written
  2  the command line is wrong (unknown option, bad value, no --out, an
     extension that is not one of the above, a curve of more than 1000000
     points, an argument that is not valid text); nothing was written
  3  a formula failed (the message names it); nothing was written
  4  the file could not be written (a full disk, a target that is not a
     plain file, a surface that encloses no solid); a file of that name is
     unchanged
  5  the graph file could not be read (the message names the line or key)
)help";

using NamedFormula = std::pair<QString, std::string>;

/// The formulas the mode draws, with the options that set them.
std::vector<NamedFormula> FormulasOf(const GraphState& g) {
    // Modes with threeFormulas draw -x, -y and -z; the other modes draw the single formula SFunc,
    // set by -f.
    if (!vemlo::ModeOf(g.Choice).threeFormulas) return {{"-f", g.SFunc}};
    return {{"-x", g.XFunc}, {"-y", g.YFunc}, {"-z", g.ZFunc}};
}

/// The formulas of the list whose text does not read as a formula.
std::vector<NamedFormula> WithSyntaxErrors(const GraphState& g, const std::vector<NamedFormula>& formulas) {
    // Parsing runs on a copy of the formula state, so g is left as it was. ZVariable is set only
    // for the implicit surface, whose formula is F(x, y, z).
    vemlo::FormulaState scratch = g;
    scratch.ZVariable = g.Choice == vemlo::ImplicitChoice;
    std::vector<NamedFormula> bad;
    for (const NamedFormula& f : formulas) {
        vemlo::Parse(scratch, f.second);
        if (scratch.TokenError) bad.push_back(f);
    }
    return bad;
}

/// A formula as a message quotes it: a long one by its start and its length.
QString Quoted(const std::string& formula) {
    // Up to 60 characters are quoted whole. A longer formula is shown by its first 50 characters
    // and its length; a 75-character formula becomes its first 50 characters, "..." and "(75
    // characters)".
    constexpr qsizetype kShown = 60;
    const QString text = QString::fromStdString(formula);
    if (text.size() <= kShown) return "\"" + text + "\"";
    return QStringLiteral("\"%1...\" (%2 characters)").arg(text.left(kShown - 10)).arg(text.size());
}

/// Each formula that does not read, under it a caret where it fails and the hint.
QString Explained(const std::vector<NamedFormula>& formulas) {
    QString out;
    for (const NamedFormula& f : formulas) {
        const vemlo::FormulaProblem p = vemlo::DiagnoseFormula(f.second);
        // A formula for which the diagnosis finds nothing adds no lines.
        if (!p.found()) continue;
        const QString lead = "  " + f.first + " ";
        // A long formula is shown by the stretch around its fault.
        constexpr int kAround = 20;
        const QString text = QString::fromStdString(f.second);
        const int at = static_cast<int>(p.position);
        // The excerpt spans 20 characters on each side of the fault. With the fault at 50 in a
        // 100-character formula, from = 30 and to = 70, so characters 30 to 69 are shown between
        // ellipses.
        const int from = std::max(0, at - kAround);
        const int to = std::min(static_cast<int>(text.size()), at + kAround);
        const QString before = from > 0 ? QStringLiteral("...") : QString();
        const QString after = to < text.size() ? QStringLiteral("...") : QString();
        // The caret sits under the fault: past the lead, past the leading "..." when there is one,
        // and then at - from characters into the excerpt.
        out += "\n" + lead + before + text.mid(from, to - from) + after + "\n" +
               QString(lead.size() + before.size() + (at - from), ' ') + "^ " +
               QString::fromStdString(vemlo::ProblemText(p));
    }
    return out;
}

QString Listed(const std::vector<NamedFormula>& formulas) {
    QStringList items;
    for (const NamedFormula& f : formulas) items << f.first + " " + Quoted(f.second);
    return items.join(", ");
}

/// The points a space curve walks, from MinT by Step up to MaxT, when there
/// are more than the program lists (ValueListing::MaxLines); 0 otherwise.
long double TooManyCurvePoints(const GraphState& g) {
    // The count is of the values MinT, MinT + Step and so on up to MaxT. MinT 0, MaxT 10 and Step
    // 0.5 give floor(20) + 1 = 21 points.
    const long double n = std::floor((static_cast<long double>(g.MaxT) - g.MinT) / g.Step) + 1;
    return n > vemlo::ValueListing::MaxLines ? n : 0;
}

/// Whether every argument is text in the file system's encoding: one that
/// is not would be read with its bytes replaced, and a file name would be
/// written under another name.
int UnreadableArgument(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        // An argument that changes when it is decoded and encoded again would not read back as the
        // same bytes. The index of the first such argument is returned, and 0 when every argument
        // is unchanged, so a nonzero result is the position to report.
        if (QFile::encodeName(QFile::decodeName(bytes)) != bytes) return i;
    }
    return 0;
}

/// Writes the image whole, or leaves the file as it was.
bool WritePicture(const QImage& image, const QString& name, vemlo::PictureFormat format, QString& error) {
    return vemlo::SafeWrite(
        name, [&](QIODevice& file, QString&) { return image.save(&file, format.name, format.quality); },
        &error);
}

}  // namespace

int main(int argc, char** argv) {
    // The arguments are checked before QGuiApplication is made, since the application decodes them
    // as it starts.
    if (const int i = UnreadableArgument(argc, argv))
        return BadCommandLine(
            QStringLiteral("argument %1 is not valid text in the file system's encoding").arg(i));
    // No window is ever shown: the offscreen platform, whatever the
    // environment or a -platform argument asks for.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen arguments are appended to a copy of argv, which ends with a null pointer as
    // argv does. The count leaves that null out, and args must stay alive as long as app, which
    // keeps the pointers it was given.
    std::vector<char*> args(argv, argv + argc);
    char platform[] = "-platform", offscreen[] = "offscreen";
    args.push_back(platform);
    args.push_back(offscreen);
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    QGuiApplication app(count, args.data());
    QCoreApplication::setApplicationName(QStringLiteral("vemlo_render"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VEMLO_VERSION));
    QCommandLineParser cl;
    cl.setApplicationDescription("Draws Vemlo graphs into a picture file (BMP, JPEG, PNG, PDF or SVG).");
    cl.addPositionalArgument("graph.vemlo", "Graph files to draw, one over the other (optional).",
                             "[graph.vemlo...]");
    const QCommandLineOption help(QStringList{"h", "help"}, "Shows this help.");
    cl.addOption(help);
    cl.addVersionOption();
    const QCommandLineOption mode("mode", "Graph mode 1 to 5 (5: implicit surface F(x, y, z) = 0).", "n", "1");
    const QCommandLineOption f("f", "z = f(x, y) or f(r, t) (modes 1 and 2), F(x, y, z) (mode 5).", "formula");
    const QCommandLineOption x("x", "x(t) or x(u, v) (modes 3 and 4).", "formula");
    const QCommandLineOption y("y", "y(t) or y(u, v).", "formula");
    const QCommandLineOption z("z", "z(t) or z(u, v).", "formula");
    const QCommandLineOption domain("domain", "Ranges of the mode's parameters: min,max[,min,max].", "list");
    const QCommandLineOption window("window", "Window box: xmin,xmax,ymin,ymax,zmin,zmax.", "list");
    const QCommandLineOption curves("curves", "Grid curves each way: n[,m].", "list");
    const QCommandLineOption step("step", "Curve step (mode 3).", "value");
    const QCommandLineOption gridSize("grid", "Grid cells per axis of the window box (mode 5), 2 to 160; 40.",
                                      "n");
    const QCommandLineOption eye("eye", "Eye: rho,theta,phi, angles in degrees (200,30,40).", "list");
    const QCommandLineOption size("size", "Image size WxH.", "size", "776x466");
    const QCommandLineOption flat("no-shading", "Fill facets with their side colours unshaded.");
    const QCommandLineOption reference("reference", "Evaluate by reading the formulas every time.");
    const QCommandLineOption plane("plane", "Plane: point, normal[, minx,maxx,miny,maxy] (mode 1).", "list");
    const QCommandLineOption line("line", "Line: x1,y1,z1,x2,y2,z2.", "list");
    const QCommandLineOption box("box", "Draw the bounding box.");
    const QCommandLineOption contours(
        "contours", "Contours over the graph (modes 1, 2 and 5; mode 5 ignores the grid): grid,levels[,3d], e.g. 20,10 or 60,16,3d.",
        "list");
    const QCommandLineOption colorMap(
        "color-map", "Colour by height with the map viridis, cividis, diverging (0 in the middle) or grey.",
        "name");
    const QCommandLineOption colorRange(
        "color-range", "Heights the map spans: drawn (the surface's, the default) or box (the window box's z).",
        "drawn|box");
    const QCommandLineOption colorBar("colorbar", "A colour bar with the heights at the right edge.");
    const QCommandLineOption trueProportions("true-proportions", "One unit as long along x, y and z.");
    const QCommandLineOption fit("fit", "Fit the window box to what is drawn, then draw again.");
    const QCommandLineOption numbered("numbered-axes", "Write the values at the ticks of the axes.");
    const QCommandLineOption tangent("tangent-at", "Tangent plane at x,y of the domain (mode 1).", "list");
    const QCommandLineOption scale("scale", "Draw the picture n times the --size, lines and text too (1 to 8).",
                                   "n", "1");
    const QCommandLineOption out(
        "out", "Picture file to write (.bmp, .jpg, .jpeg, .png, .pdf or .svg), or a graph file (.vemlo).", "file");
    const QCommandLineOption describe("describe", "Print the graph in words, as a screen reader hears it; "
                                                  "--out may then be left out.");
    const QCommandLineOption frames("frames", "Frames of a movie, 1 to 32 (.gif, .mp4, .webm).", "n");
    const QCommandLineOption fps("fps", "Frames a second of a movie, 1 to 50.", "n", "10");
    const QCommandLineOption mm("mm", "Mesh scaled so that its largest extent is this many millimetres.",
                                "size");
    const QCommandLineOption solid("solid", "Mesh made a solid: thickened along its normals by T.", "T");
    const QCommandLineOption base("base", "Mesh made a solid on a flat base T below it (mode 1).", "T");
    const QCommandLineOption exact("exact", "Exact hidden surfaces: every pixel shows the surface nearest the eye.");
    cl.addOptions({exact, mode, f, x, y, z, domain, window, curves, step, gridSize, eye, size, flat, reference, plane,
                   line, box, contours, colorMap, colorRange, colorBar, trueProportions, fit, numbered, tangent,
                   scale, out, describe, frames, fps, mm, solid, base});
    // Parsing fails on an unknown option or on an option that is missing its value.
    if (!cl.parse(QCoreApplication::arguments())) return BadCommandLine(cl.errorText());
    if (cl.isSet(help)) {
        std::printf("%s%s", qPrintable(cl.helpText()), kMoreHelp);
        return kDrawn;
    }
    // showVersion prints the version and ends the process.
    if (cl.isSet(QStringLiteral("version"))) cl.showVersion();
    const QStringList positional = cl.positionalArguments();

    GraphState g;
    // The files before the last one, drawn under it; the last one's scene.
    std::vector<vemlo::FileGraph> earlier;
    std::vector<vemlo::SceneFileGraph> scene;
    // A graph file's settings, with the window's switches and the entries
    // this version does not know.
    vemlo::GraphSwitches switches;
    QJsonObject keptAside;
    if (!positional.isEmpty()) {
        // A graph file brings its own mode, so --mode is rejected as soon as any file is given.
        if (cl.isSet(mode)) return BadCommandLine("--mode cannot change the mode of a graph file");
        for (int i = 0; i < positional.size(); ++i) {
            QString error;
            QStringList unknown;
            std::unique_ptr<vemlo::FileGraph> file = vemlo::ReadFileGraph(positional[i], error, unknown);
            // The first file that cannot be read stops the run before anything is drawn or
            // written.
            if (!file) return Fail(kUnreadableFile, "cannot read the graph file " + positional[i] + ": " + error);
            for (const QString& key : unknown)
                std::fprintf(stderr, "vemlo_render: %s: unknown entry %s left aside\n", qPrintable(positional[i]),
                             qPrintable(key));
            // --exact is set on every file, the earlier ones too, because each of them is drawn.
            if (cl.isSet(exact)) file->graph->ExactHidden = true;
            // All files but the last are moved into earlier, to be drawn under the last one.
            if (i + 1 < positional.size()) {
                earlier.push_back(std::move(*file));
                continue;
            }
            // The last file is the one the options change, as the program's
            // forms change the graph drawn last.
            g.Choice = file->graph->Choice;
            vemlo::ApplyModeDefaults(g, 1440, 900);
            vemlo::ApplyGraphSettings(*file->graph, g);
            switches = file->switches;
            scene = file->scene;
            keptAside = file->keptAside;
        }
    } else {
        const std::string modeText = cl.value(mode).toStdString();
        // Only a single digit from 1 to 5 is accepted, so "05" and "1.0" are rejected.
        if (modeText.size() != 1 || modeText[0] < '1' || modeText[0] > '5')
            return BadCommandLine("the mode is 1, 2, 3, 4 or 5");
        // Mode 5 of the command line is the implicit surface; the program's start
        // menu keeps 5 for Quit.
        g.Choice = modeText[0] == '5' ? vemlo::ImplicitChoice : modeText[0];
        vemlo::ApplyModeDefaults(g, 1440, 900);
    }
    // Formula options replace the file's formulas. Their syntax is checked only after every option
    // has been applied.
    if (cl.isSet(f)) g.SFunc = cl.value(f).toStdString();
    if (cl.isSet(x)) g.XFunc = cl.value(x).toStdString();
    if (cl.isSet(y)) g.YFunc = cl.value(y).toStdString();
    if (cl.isSet(z)) g.ZFunc = cl.value(z).toStdString();
    // RangesOf depends on g.Choice, which is set by this point on either path.
    if (cl.isSet(domain) && !ReadList(g, cl.value(domain), RangesOf(g)))
        return BadCommandLine("bad --domain");
    if (cl.isSet(window) &&
        !ReadList(g, cl.value(window), {&g.WMinX, &g.WMaxX, &g.WMinY, &g.WMaxY, &g.WMinZ, &g.WMaxZ}))
        return BadCommandLine("bad --window");
    if (cl.isSet(curves)) {
        if (!ReadList(g, cl.value(curves), {&g.DeltaX, &g.DeltaY})) return BadCommandLine("bad --curves");
        // "--curves 40" sets both directions to 40. "--curves 40," has two parts, the second
        // empty, so DeltaY keeps its earlier value.
        if (cl.value(curves).split(',').size() == 1) g.DeltaY = g.DeltaX;
    }
    if (cl.isSet(step) && !ReadList(g, cl.value(step), {&g.Step})) return BadCommandLine("bad --step");
    if (cl.isSet(eye)) {
        // As the view dialog takes them: degrees to radians in extended
        // precision, theta wrapped, phi clamped, rho repaired.
        std::vector<std::string> items;
        if (!SplitList(cl.value(eye), 3, items) || !AllReadable(g, items)) return BadCommandLine("bad --eye");
        // The list is given as rho,theta,phi but ApplyView takes theta, phi and rho, so the items
        // are passed in that order.
        vemlo::ApplyView(g, items[1], items[2], items[0]);
        vemlo::RepairRho(g);
    }
    if (cl.isSet(gridSize)) {
        bool ok = false;
        const int n = cl.value(gridSize).toInt(&ok);
        // A value that is not a whole number leaves ok false and is rejected.
        if (!ok || n < 2 || n > vemlo::MaxImplicitGrid) return BadCommandLine("bad --grid (2 to 160)");
        g.ImplicitGrid = n;
    }
    if (cl.isSet(flat)) g.Shading = false;
    // Any of the colouring options colours by height; viridis and the drawn span unless chosen.
    if (cl.isSet(colorMap)) {
        const std::optional<vemlo::ColorMapKind> map = vemlo::ColorMapFromName(cl.value(colorMap).toStdString());
        if (!map) return BadCommandLine("bad --color-map (viridis, cividis, diverging or grey)");
        g.ColorMap = *map;
    }
    if (cl.isSet(colorRange)) {
        const QString range = cl.value(colorRange);
        if (range != "drawn" && range != "box") return BadCommandLine("bad --color-range (drawn or box)");
        g.ColorRange = range == "box" ? vemlo::ColorRangeKind::Box : vemlo::ColorRangeKind::Drawn;
    }
    g.ColorBar = cl.isSet(colorBar);
    // Colouring by height is switched on by any of the three colour options. Without --color-map
    // the map in g stays as it was.
    g.ColorByHeight = cl.isSet(colorMap) || cl.isSet(colorRange) || g.ColorBar;
    g.TrueProportions = cl.isSet(trueProportions);
    if (cl.isSet(exact)) g.ExactHidden = true;
    // The repairs the program's dialogs make, so that every picture is one
    // the program could show.
    const std::vector<double*> ranges = RangesOf(g);
    // Ranges are repaired in pairs of minimum and maximum, in the order RangesOf lists them.
    for (std::size_t i = 0; i + 1 < ranges.size(); i += 2) vemlo::RepairRange(*ranges[i], *ranges[i + 1]);
    vemlo::RepairWindowBox(g);
    g.DeltaX = vemlo::RepairCurves(g.DeltaX);
    g.DeltaY = vemlo::RepairCurves(g.DeltaY);
    g.Step = vemlo::RepairStep(g.Step);
    // Only space curves (mode 3) are counted; n is 0 when the curve is within the limit.
    if (const long double n = g.Choice == '3' ? TooManyCurvePoints(g) : 0) {
        char points[32];
        // %.4Lg keeps the message short: 2500001 points print as 2.5e+06.
        std::snprintf(points, sizeof points, "%.4Lg", n);
        return BadCommandLine(QStringLiteral("the curve would have %1 points (t from %2 to %3 by --step %4); "
                                             "at most %5 are drawn")
                                  .arg(QString::fromLatin1(points))
                                  .arg(g.MinT)
                                  .arg(g.MaxT)
                                  .arg(g.Step)
                                  .arg(vemlo::ValueListing::MaxLines));
    }

    // As the plane and line dialogs take them, then switched on.
    if (cl.isSet(plane)) {
        std::vector<std::string> items;
        // The plane is for mode 1 only, and SplitList allows up to ten items.
        if (g.Choice != '1' || !SplitList(cl.value(plane), 10, items) || !AllReadable(g, items))
            return BadCommandLine("bad --plane");
        // The plane is reset before the boxes are applied. Because SplitList always yields exactly
        // ten items, every box is filled, the unused ones with empty text.
        vemlo::ResetPlane(g);
        std::array<std::string, 10> boxes;
        std::copy(items.begin(), items.end(), boxes.begin());
        vemlo::ApplyPlane(g, boxes);
        // ApplyPlane leaves PlaneFlag false when the point and the normal it read cannot make a
        // plane.
        if (!g.PlaneFlag) return BadCommandLine("--plane: the point or the normal must differ from 0");
        g.PlaneDraw = true;
    }
    if (cl.isSet(line)) {
        std::vector<std::string> items;
        if (!SplitList(cl.value(line), 6, items) || !AllReadable(g, items))
            return BadCommandLine("bad --line");
        // SplitList always yields exactly six items here, so all six boxes are filled.
        std::array<std::string, 6> boxes;
        std::copy(items.begin(), items.end(), boxes.begin());
        vemlo::ApplyLine(g, boxes);
        // ApplyLine leaves LineFlag false when the points it read do not make a line.
        if (!g.LineFlag) return BadCommandLine("--line: a point must differ from 0");
        g.LineDraw = true;
    }

    if (cl.isSet(numbered)) g.NumberedAxes = true;
    const QStringList wh = cl.value(size).split('x');
    // "--size 400x300" gives w = 400 and h = 300. Text not of the form WxH, or a part that is not
    // a number, gives 0, which fails the 50 minimum.
    const int w = wh.size() == 2 ? wh[0].toInt() : 0, h = wh.size() == 2 ? wh[1].toInt() : 0;
    if (w < 50 || h < 50 || w > 8000 || h > 8000) return BadCommandLine("bad --size (50x50 to 8000x8000)");
    bool scaleRead = false;
    const int n = cl.value(scale).toInt(&scaleRead);
    // The scaled picture must also fit in 8000 pixels: --size 1200x800 allows a scale of up to 6
    // (7200 wide), and 7 would make it 8400.
    if (!scaleRead || n < 1 || n > 8 || w * n > 8000 || h * n > 8000)
        return BadCommandLine("bad --scale (1 to 8, the picture at most 8000x8000)");
    // --describe alone prints the description and writes no file.
    if (!cl.isSet(out) && !cl.isSet(describe)) return BadCommandLine("--out is needed");
    const QString outName = cl.value(out);
    const bool graphFile = outName.endsWith(QStringLiteral(".vemlo"), Qt::CaseInsensitive);
    const vemlo::PictureFormat format = vemlo::PictureFormatOf(outName);
    const vemlo::VectorFormat vector = vemlo::VectorFormatOf(outName);
    // Movie and mesh formats count only when --out is given, since outName is empty without it.
    const bool movie = cl.isSet(out) && vemlo::MovieFormatOf(outName) != vemlo::MovieFormat::Unknown;
    const bool mesh = cl.isSet(out) && vemlo::MeshFormatOf(outName) != vemlo::MeshFormat::Unknown;
    // An --out name must match one of the formats: graph file, picture, vector picture, movie or
    // mesh.
    if (cl.isSet(out) && !graphFile && !format.name && vector == vemlo::VectorFormat::Unknown && !movie && !mesh)
        return BadCommandLine("cannot tell the picture format of " + outName);
    if ((movie || mesh) && cl.isSet(describe)) return BadCommandLine("--describe is for pictures");
    if (!movie && (cl.isSet(frames) || cl.isSet(fps)))
        return BadCommandLine("--frames and --fps are for movies");
    if (!mesh && (cl.isSet(mm) || cl.isSet(solid) || cl.isSet(base)))
        return BadCommandLine("--mm, --solid and --base are for meshes");
    // The frame count defaults to the graph's MovieFrames, and the rate to 10, the same default
    // that --fps has.
    int frameCount = vemlo::MovieFrames(g), rate = 10;
    if (movie) {
        bool ok = true;
        if (cl.isSet(frames)) frameCount = cl.value(frames).toInt(&ok);
        if (!ok || frameCount < 1 || frameCount > 32) return BadCommandLine("bad --frames (1 to 32)");
        // --fps has the default "10", so its value reads as 10 when it is not given.
        rate = cl.value(fps).toInt(&ok);
        if (!ok || rate < 1 || rate > 50) return BadCommandLine("bad --fps (1 to 50)");
    }
    vemlo::MeshShape shape;
    if (mesh) {
        if (cl.isSet(solid) && cl.isSet(base)) return BadCommandLine("--solid or --base, not both");
        if (cl.isSet(base) && g.Choice != '1')
            return BadCommandLine("--base is for surfaces z = f(x, y) (mode 1)");
        // The test !(sizeMm > 0) also rejects NaN, and isfinite rejects an infinite size.
        if (cl.isSet(mm) && (!ReadList(g, cl.value(mm), {&shape.sizeMm}) || !(shape.sizeMm > 0) ||
                             !std::isfinite(shape.sizeMm)))
            return BadCommandLine("bad --mm");
        shape.solid = cl.isSet(solid) || cl.isSet(base);
        // The kind is Thicken unless --base is given.
        shape.kind = cl.isSet(base) ? vemlo::SolidKind::Base : vemlo::SolidKind::Thicken;
        // The thickness comes from whichever of --base and --solid was given, and must be positive
        // and finite.
        if (shape.solid && (!ReadList(g, cl.value(cl.isSet(base) ? base : solid), {&shape.thickness}) ||
                            !(shape.thickness > 0) || !std::isfinite(shape.thickness)))
            return BadCommandLine(cl.isSet(base) ? "bad --base" : "bad --solid");
    }

    // Syntax is checked after every option is applied, so a file's formula replaced by -f is
    // judged by its new text. The check comes before the tangent plane, movie and mesh, which all
    // evaluate the formulas.
    const std::vector<NamedFormula> formulas = FormulasOf(g);
    const std::vector<NamedFormula> unreadable = WithSyntaxErrors(g, formulas);
    if (!unreadable.empty())
        return Fail(kFormulaFailed, "formula error in " + Listed(unreadable) + Explained(unreadable));

    if (cl.isSet(tangent)) {
        std::vector<double> at(2, 0.0);
        // Both coordinates must be given: an empty item would leave its value at 0.0.
        if (g.Choice != '1' || !ReadList(g, cl.value(tangent), {&at[0], &at[1]}))
            return BadCommandLine("bad --tangent-at (x,y of the domain, mode 1)");
        const vemlo::TangentPlane t = vemlo::TangentAt(g, at[0], at[1]);
        if (!t.ok()) return Fail(kFormulaFailed, "--tangent-at: " + QString::fromStdString(t.problem));
        // The tangent plane replaces any plane from --plane or the file, and is then switched on.
        vemlo::ResetPlane(g);
        vemlo::SetTangentPlane(g, t);
        g.PlaneDraw = true;
    }
    // Movies and meshes return here, so --box, --contours and the graph-file output have no effect
    // on them.
    if (movie) return vemlo::WriteMovieOut(g, frameCount, rate, w, h, outName);
    if (mesh) return vemlo::WriteMeshOut(g, shape, outName);

    if (cl.isSet(box)) switches.drawBox = true;
    if (cl.isSet(contours)) {
        const QStringList parts = cl.value(contours).split(',');
        // QStringList::value gives an empty string for a missing part, which reads as 0 and fails
        // the range checks.
        const int grid = parts.value(0).toInt();
        const int levels = parts.value(1).toInt();
        const bool threeD = parts.size() == 3 && parts[2].trimmed() == "3d";
        if (parts.size() < 2 || parts.size() > 3 || (parts.size() == 3 && !threeD) || grid < 1 || grid > 60 ||
            levels < 2 || levels > 16)
            return BadCommandLine("bad --contours (grid 1..60, levels 2..16, optionally 3d)");
        // The same grid count is used in both directions.
        g.IUB = g.JUB = grid;
        g.NC = levels;
        switches.contours3D = threeD;
        switches.contoursDrawn = true;
    }

    QString error;
    if (graphFile) {
        // A graph file is written before anything is drawn, so a formula that fails at some point
        // of the domain does not stop it.
        if (!vemlo::SaveGraphFileText(outName, vemlo::WriteGraphFile(g, switches, keptAside, vemlo::SceneOfFiles(earlier, scene, g)), error))
            return Fail(kNotWritten, "cannot write " + outName + ": " + error);
        return kDrawn;
    }

    const vemlo::EvalPath path = cl.isSet(reference) ? vemlo::EvalPath::Reference : vemlo::EvalPath::Compiled;
    // A vector picture is drawn from the steps the drawing took.
    vemlo::DisplayList steps;
    // Drawing steps are recorded only for vector formats; a raster picture passes a null recorder.
    vemlo::DisplayList* record = vector != vemlo::VectorFormat::Unknown ? &steps : nullptr;
    vemlo::ValueListing listing;
    // Evaluated once: the fitted picture paints the same mesh where the box
    // does not bound the graph.
    vemlo::KeptMesh evaluated;
    if (cl.isSet(fit)) {
        // Drawn once for the listing, then in the box around it.
        vemlo::DrawGraphPicture(g, w, h, path, switches.drawBox, nullptr, &listing, 2, 1, &evaluated, &switches.pins);
        if (const auto fitted = vemlo::FitWindowBox(listing)) vemlo::SetWindowBox(g, *fitted);
    }
    // Drawn with the pen the program's window has when Draw runs.
    // With exact hidden surfaces the graphs of every file go through one
    // depth buffer, as one scene in the last file's view.
    std::optional<vemlo::Scene> inSpace;
    // With exact hidden surfaces all the files form one scene, so no painter for the earlier files
    // is passed. Otherwise DrawnUnder paints them under the last graph.
    if (g.ExactHidden) inSpace = vemlo::SceneOf(vemlo::SceneOfFiles(earlier, scene, g));
    QImage image = vemlo::DrawGraphPicture(g, w * n, h * n, path, switches.drawBox, record, &listing, 2, n, &evaluated,
                                           &switches.pins,
                                           inSpace ? std::function<void(vemlo::Canvas&)>()
                                                   : vemlo::DrawnUnder(earlier, scene, g, w * n, h * n, path),
                                           inSpace ? &*inSpace : nullptr);
    if (switches.contoursDrawn) {
        // As Contours > Draw does after a drawing: over the graph and its axes,
        // with the pen the axes leave on the graphing image.
        const bool failed = g.FuncError;
        vemlo::RecordingCanvas canvas(image, steps);
        // The contours are drawn through a ScaledCanvas with factor n, since the picture was drawn
        // at w * n by h * n.
        vemlo::ScaledCanvas scaled(canvas, n);
        scaled.setPenWidth(2);
        vemlo::NullHost host;
        vemlo::DrawContours(g, scaled, host, g.IUB, g.JUB, g.NC, switches.contours3D, path);
        canvas.flush();
        g.FuncError = g.FuncError || failed;
    }
    // A failure here stops the run before any picture is written, and the message lists every
    // formula of the mode.
    if (g.FuncError)
        return Fail(kFormulaFailed, "a formula has no value at a point of the domain: " + Listed(formulas));
    // The description is made even without --describe, because the vector formats write it into
    // the file.
    const std::string description = vemlo::DescribeGraph(g, listing, switches.drawBox);
    if (cl.isSet(describe)) std::printf("%s\n", description.c_str());
    // With --describe and no --out, the run ends here with status 0.
    if (!cl.isSet(out)) return kDrawn;
    if (record) {
        // complete() is false when the recorded steps overflowed, and then no partial vector file
        // is written.
        if (!steps.complete())
            return Fail(kNotWritten, "too many drawing steps to write " + outName + " as vectors");
        // The things in space as pieces cut where they cross, pens n times
        // as wide as the picture is.
        vemlo::SplitPicture pieces;
        if (inSpace) {
            // SceneInSpace draws on a throwaway image with the transform off; only the pieces it
            // returns are used, scaled by n like the picture.
            QImage scratch(image.size(), QImage::Format_RGB32);
            vemlo::QImageCanvas canvas(scratch);
            vemlo::NullHost host;
            vemlo::DrawRequest r;
            r.transform = false;
            r.path = path;
            r.drawBox = switches.drawBox;
            pieces = vemlo::SplitScene(vemlo::SceneInSpace(*inSpace, g, canvas, host, r), g);
            pieces.scale = n;
        }
        if (!vemlo::WriteVectorImage(outName, vector, steps, image.size(), &error,
                                     QString::fromStdString(description), inSpace ? &pieces : nullptr))
            return Fail(kNotWritten, "cannot write " + outName + ": " + error);
        return kDrawn;
    }
    // Raster formats are saved through SafeWrite with the format's name and quality.
    if (!WritePicture(image, outName, format, error))
        return Fail(kNotWritten, "cannot write " + outName + ": " + error);
    return kDrawn;
}
