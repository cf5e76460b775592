/*
 * Reads and writes graph files as indented JSON, driven by one table, GraphFields, which ties each
 * "group/name" key to a GraphState member, a parameter, a slider number or play mode, or a window
 * switch, along with the limits its value must meet. Writing walks the table through ValueOf,
 * nests each value under its group on top of the entries kept aside, then adds format, version and
 * mode, and adds a scene list when the scene says more than the one graph. Reading checks size,
 * JSON, format, version and mode, starts from the mode's defaults, and passes each known entry
 * through ReadValue, stopping at the first fault; unknown entries are kept aside and listed. After
 * Repair, a scene is read, and each non-current graph in it goes through the same reader with
 * nested scenes refused.
 */
#include "output/GraphFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <cmath>
#include <limits>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/ColorMap.h"
#include "engine/Modes.h"
#include "engine/Settings.h"
#include "formula/Parser.h"
#include "output/SafeWrite.h"

namespace vemlo {

namespace {

// Used as the open bound of Limits; together with the isfinite test in ReadNumber, an unlimited
// number still has to be finite.
constexpr double kHuge = std::numeric_limits<double>::max();
constexpr double kPi = 3.14159265358979323846;

/// One element of the parameters a..f.
struct Parameter {
    // Index 1..6 in the table's rows, used directly as the subscript into GraphState::Par.
    int index;
};

/// One number of the slider of parameter `index` (1..6).
struct SliderNumber {
    int index;
    // A pointer to one double of ParameterSlider (Min, Max, Step or Speed), so one variant
    // alternative serves four keys per slider.
    double ParameterSlider::*member;
};
/// How the slider of parameter `index` plays.
struct SliderPlay {
    int index;
};

/// Where a setting lives: a member of the graph, a parameter, or a switch of the window.
using FieldRef = std::variant<double GraphState::*, std::int32_t GraphState::*, bool GraphState::*,
                              Color GraphState::*, std::string GraphState::*, DrawingColors GraphState::*,
                              ColorMapKind GraphState::*, ColorRangeKind GraphState::*, Parameter,
                              SliderNumber, SliderPlay, bool GraphSwitches::*>;

/// What a value must be: numbers within [lo, hi]; a text a formula that reads,
/// or a title of at most 50 characters.
enum class Text { Plain, Formula, Title };
// The default accepts any finite number and plain text; numbers are checked against lo and hi, and
// strings are checked by text.
struct Limits {
    double lo = -kHuge, hi = kHuge;
    Text text = Text::Plain;
};
constexpr Limits Range(double lo, double hi) { return {lo, hi, Text::Plain}; }
constexpr Limits kFormula{-kHuge, kHuge, Text::Formula};
constexpr Limits kTitle{-kHuge, kHuge, Text::Title};
// lo is the smallest positive normal double, so 0 and negative numbers are refused while 1e-300
// passes.
constexpr Limits kPositive = Range(std::numeric_limits<double>::min(), kHuge);

// One row of the table; PlaceOf splits key at its first slash, and the default limits leave a
// number unbounded.
struct GraphField {
    const char* key;  ///< "group/name", or "name" at the top
    FieldRef ref;
    Limits limits = {};
};

using G = GraphState;

/// The play modes as the file names them, in the order of PlayMode.
const char* const kPlayNames[3] = {"once", "loop", "backAndForth"};

// Every setting of a graph file, one row each.
const GraphField GraphFields[] = {
    {"formulas/f", &G::SFunc, kFormula},
    {"formulas/x", &G::XFunc, kFormula},
    {"formulas/y", &G::YFunc, kFormula},
    {"formulas/z", &G::ZFunc, kFormula},
    {"parameters/a", Parameter{1}},
    {"parameters/b", Parameter{2}},
    {"parameters/c", Parameter{3}},
    {"parameters/d", Parameter{4}},
    {"parameters/e", Parameter{5}},
    {"parameters/f", Parameter{6}},
    {"sliders/aMin", SliderNumber{1, &ParameterSlider::Min}},
    {"sliders/aMax", SliderNumber{1, &ParameterSlider::Max}},
    {"sliders/aStep", SliderNumber{1, &ParameterSlider::Step}, kPositive},
    {"sliders/aSpeed", SliderNumber{1, &ParameterSlider::Speed}, kPositive},
    {"sliders/aPlay", SliderPlay{1}},
    {"sliders/bMin", SliderNumber{2, &ParameterSlider::Min}},
    {"sliders/bMax", SliderNumber{2, &ParameterSlider::Max}},
    {"sliders/bStep", SliderNumber{2, &ParameterSlider::Step}, kPositive},
    {"sliders/bSpeed", SliderNumber{2, &ParameterSlider::Speed}, kPositive},
    {"sliders/bPlay", SliderPlay{2}},
    {"sliders/cMin", SliderNumber{3, &ParameterSlider::Min}},
    {"sliders/cMax", SliderNumber{3, &ParameterSlider::Max}},
    {"sliders/cStep", SliderNumber{3, &ParameterSlider::Step}, kPositive},
    {"sliders/cSpeed", SliderNumber{3, &ParameterSlider::Speed}, kPositive},
    {"sliders/cPlay", SliderPlay{3}},
    {"sliders/dMin", SliderNumber{4, &ParameterSlider::Min}},
    {"sliders/dMax", SliderNumber{4, &ParameterSlider::Max}},
    {"sliders/dStep", SliderNumber{4, &ParameterSlider::Step}, kPositive},
    {"sliders/dSpeed", SliderNumber{4, &ParameterSlider::Speed}, kPositive},
    {"sliders/dPlay", SliderPlay{4}},
    {"sliders/eMin", SliderNumber{5, &ParameterSlider::Min}},
    {"sliders/eMax", SliderNumber{5, &ParameterSlider::Max}},
    {"sliders/eStep", SliderNumber{5, &ParameterSlider::Step}, kPositive},
    {"sliders/eSpeed", SliderNumber{5, &ParameterSlider::Speed}, kPositive},
    {"sliders/ePlay", SliderPlay{5}},
    {"sliders/fMin", SliderNumber{6, &ParameterSlider::Min}},
    {"sliders/fMax", SliderNumber{6, &ParameterSlider::Max}},
    {"sliders/fStep", SliderNumber{6, &ParameterSlider::Step}, kPositive},
    {"sliders/fSpeed", SliderNumber{6, &ParameterSlider::Speed}, kPositive},
    {"sliders/fPlay", SliderPlay{6}},
    {"domain/minX", &G::MinX},
    {"domain/maxX", &G::MaxX},
    {"domain/minY", &G::MinY},
    {"domain/maxY", &G::MaxY},
    {"domain/minZ", &G::MinZ},
    {"domain/maxZ", &G::MaxZ},
    {"domain/minR", &G::MinR},
    {"domain/maxR", &G::MaxR},
    {"domain/minT", &G::MinT},
    {"domain/maxT", &G::MaxT},
    {"domain/minU", &G::MinU},
    {"domain/maxU", &G::MaxU},
    {"domain/minV", &G::MinV},
    {"domain/maxV", &G::MaxV},
    {"window/minX", &G::WMinX},
    {"window/maxX", &G::WMaxX},
    {"window/minY", &G::WMinY},
    {"window/maxY", &G::WMaxY},
    {"window/minZ", &G::WMinZ},
    {"window/maxZ", &G::WMaxZ},
    {"eye/rho", &G::Rho, kPositive},
    {"eye/theta", &G::Theta, Range(0, 2 * kPi)},
    {"eye/phi", &G::Phi, Range(0, kPi)},
    {"eye/distance", &G::Dis, kPositive},
    {"grid/curvesX", &G::DeltaX, Range(1, 80)},
    {"grid/curvesY", &G::DeltaY, Range(1, 80)},
    {"grid/step", &G::Step, kPositive},
    {"grid/implicit", &G::ImplicitGrid, Range(0, 160)},  // 0: the default, 40
    {"title", &G::Title, kTitle},
    {"colors/drawing", &G::DColor},
    {"colors/background", &G::BColor},
    {"colors/labelBackground", &G::PColor},
    {"colors/above", &G::AColor},
    {"colors/under", &G::UColor},
    {"colors/grid", &G::GridColor},
    {"colors/axes", &G::ColorAxes},
    {"colors/ticks", &G::ColorTick},
    {"colors/text", &G::ColorFont},
    {"colors/ground", &G::ColorBack},
    {"colors/first", &G::Color2},
    {"colors/second", &G::Color5},
    {"colors/palette", &G::DrawColor},
    {"shading/on", &G::Shading},
    {"heights/on", &G::ColorByHeight},
    {"heights/map", &G::ColorMap},
    {"heights/range", &G::ColorRange},
    {"heights/bar", &G::ColorBar},
    {"view/trueProportions", &G::TrueProportions},
    {"view/exactHidden", &G::ExactHidden},
    {"view/showIntersections", &G::ShowIntersections},
    {"axes/numbered", &G::NumberedAxes},
    {"plane/draw", &G::PlaneDraw},
    {"plane/entered", &G::PlaneFlag},
    {"plane/pointX", &G::P1},
    {"plane/pointY", &G::P2},
    {"plane/pointZ", &G::P3},
    {"plane/normalX", &G::N1},
    {"plane/normalY", &G::N2},
    {"plane/normalZ", &G::N3},
    {"plane/minX", &G::PMinX},
    {"plane/maxX", &G::PMaxX},
    {"plane/minY", &G::PMinY},
    {"plane/maxY", &G::PMaxY},
    {"line/draw", &G::LineDraw},
    {"line/entered", &G::LineFlag},
    {"line/x1", &G::X1},
    {"line/y1", &G::Y1},
    {"line/z1", &G::Z1},
    {"line/x2", &G::X2},
    {"line/y2", &G::Y2},
    {"line/z2", &G::Z2},
    {"box/draw", &GraphSwitches::drawBox},
    {"contours/gridX", &G::IUB, Range(1, 60)},
    {"contours/gridY", &G::JUB, Range(1, 60)},
    {"contours/levels", &G::NC, Range(2, 16)},
    {"contours/threeD", &GraphSwitches::contours3D},
    {"contours/drawn", &GraphSwitches::contoursDrawn},
    {"movie/frames", &G::NumOfFrames, Range(1, 32)},
    {"movie/speed", &G::FrameSpeed, Range(0, 10000)},
};

// ---- Values as JSON ----------------------------------------------------------

QJsonValue ColorValue(Color c) {
    // Engine colours keep red in the low byte, while the file writes red first: c = 0x0000FF (red)
    // gives rgb = 0xFF0000, written "#ff0000"; bits above the low 24 are dropped.
    const Color rgb = ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
    // Width 6 in base 16, padded with '0', so pure green 0x00FF00 stays "#00ff00" instead of
    // "#ff00".
    return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0'));
}

/// "#rrggbb" as an engine colour (red in the low byte).
bool ReadColor(const QJsonValue& v, Color& c) {
    const QString t = v.toString();
    // A non-string is refused here even though t was taken first; only '#' plus exactly six
    // characters goes on, so the short form "#fff" fails.
    if (!v.isString() || t.size() != 7 || t[0] != '#') return false;
    bool ok = false;
    // toUInt in base 16 reports through ok any character that is not a hex digit.
    const uint rgb = t.mid(1).toUInt(&ok, 16);
    if (!ok) return false;
    // This is the inverse of ColorValue: "#ff0000" reads as rgb 0xFF0000 and becomes c = 0x0000FF.
    c = ((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16);
    return true;
}

/// Where one entry sits in the document.
struct Place {
    QString group, name;
};
// Splits at the first slash: "eye/rho" gives ("eye", "rho"), and "title", which has none, gives an
// empty group and "title".
Place PlaceOf(const char* key) {
    const QString k = QString::fromLatin1(key);
    const int slash = k.indexOf('/');
    if (slash < 0) return {QString(), k};
    return {k.left(slash), k.mid(slash + 1)};
}

/// The value of one setting of g and s.
QJsonValue ValueOf(const GraphField& f, const GraphState& g, const GraphSwitches& s) {
    // std::visit picks a branch at compile time through if constexpr on the alternative's type;
    // the final else handles double, int32 and bool members of GraphState, written as JSON numbers
    // or booleans.
    return std::visit(
        [&](auto ref) -> QJsonValue {
            using R = decltype(ref);
            if constexpr (std::is_same_v<R, Parameter>) {
                return g.Par[static_cast<std::size_t>(ref.index)];
            } else if constexpr (std::is_same_v<R, SliderNumber>) {
                return g.Sliders[static_cast<std::size_t>(ref.index)].*ref.member;
            } else if constexpr (std::is_same_v<R, SliderPlay>) {
                // PlayMode cast to int indexes kPlayNames, so the array must keep PlayMode's order
                // and count.
                return QString::fromLatin1(kPlayNames[static_cast<int>(g.Sliders[static_cast<std::size_t>(ref.index)].Play)]);
            } else if constexpr (std::is_same_v<R, bool GraphSwitches::*>) {
                return s.*ref;
            } else if constexpr (std::is_same_v<R, Color GraphState::*>) {
                return ColorValue(g.*ref);
            } else if constexpr (std::is_same_v<R, DrawingColors GraphState::*>) {
                QJsonArray colors;
                // Starts at element 1, so element 0 of DrawingColors is never written; the list
                // holds size()-1 colours, the count ReadValue requires.
                for (std::size_t i = 1; i < (g.*ref).size(); ++i) colors.append(ColorValue((g.*ref)[i]));
                return colors;
            } else if constexpr (std::is_same_v<R, std::string GraphState::*>) {
                return QString::fromStdString(g.*ref);
            } else if constexpr (std::is_same_v<R, ColorMapKind GraphState::*>) {
                // ColorMapName returns a view with data and size; the length is passed explicitly
                // rather than relying on a terminator.
                return QString::fromLatin1(ColorMapName(g.*ref).data(), int(ColorMapName(g.*ref).size()));
            } else if constexpr (std::is_same_v<R, ColorRangeKind GraphState::*>) {
                return QString::fromLatin1(g.*ref == ColorRangeKind::Box ? "box" : "drawn");
            } else {
                return g.*ref;
            }
        },
        f.ref);
}

/// A number of the file: finite and within the field's limits.
QString ReadNumber(const QJsonValue& v, const Limits& l, double& out) {
    // Returns empty on success and a translated fault otherwise; out is written only on success.
    // Every JSON number, whole or not, is a double here.
    if (!v.isDouble()) return QCoreApplication::translate("vemlo", "a number is expected");
    const double d = v.toDouble();
    // For eye/phi = 4 with limits 0 to pi this yields "4 is out of range (0 to
    // 3.1415926535897931)"; 17 significant digits show the bounds exactly.
    if (!std::isfinite(d) || d < l.lo || d > l.hi)
        return QCoreApplication::translate("vemlo", "%1 is out of range (%2 to %3)").arg(d, 0, 'g', 17).arg(l.lo, 0, 'g', 17).arg(l.hi, 0, 'g', 17);
    out = d;
    return {};
}

/// Reads one entry into the settings; the fault, or empty.
QString ReadValue(const GraphField& f, const QJsonValue& v, GraphState& g, GraphSwitches& s) {
    // Each branch writes into g or s only once its own value passes, so a faulty entry leaves its
    // field unchanged; fields read earlier are already written, and the caller discards the whole
    // content on any fault.
    return std::visit(
        [&](auto ref) -> QString {
            using R = decltype(ref);
            double d = 0;
            if constexpr (std::is_same_v<R, Parameter>) {
                const QString e = ReadNumber(v, f.limits, d);
                if (e.isEmpty()) g.Par[static_cast<std::size_t>(ref.index)] = d;
                return e;
            } else if constexpr (std::is_same_v<R, SliderNumber>) {
                const QString e = ReadNumber(v, f.limits, d);
                if (e.isEmpty()) g.Sliders[static_cast<std::size_t>(ref.index)].*ref.member = d;
                return e;
            } else if constexpr (std::is_same_v<R, SliderPlay>) {
                // The value must equal one of the three names exactly, case included; a non-string
                // value matches none of them.
                for (int i = 0; i < 3; ++i)
                    if (v.toString() == QLatin1String(kPlayNames[i])) {
                        g.Sliders[static_cast<std::size_t>(ref.index)].Play = static_cast<PlayMode>(i);
                        return {};
                    }
                return QCoreApplication::translate("vemlo", "once, loop or backAndForth is expected");
            } else if constexpr (std::is_same_v<R, bool GraphSwitches::*> || std::is_same_v<R, bool GraphState::*>) {
                if (!v.isBool()) return QCoreApplication::translate("vemlo", "true or false is expected");
                if constexpr (std::is_same_v<R, bool GraphSwitches::*>)
                    s.*ref = v.toBool();
                else
                    g.*ref = v.toBool();
                return {};
            } else if constexpr (std::is_same_v<R, Color GraphState::*>) {
                return ReadColor(v, g.*ref) ? QString() : QCoreApplication::translate("vemlo", "a colour \"#rrggbb\" is expected");
            } else if constexpr (std::is_same_v<R, DrawingColors GraphState::*>) {
                // Works on a copy so that a bad colour halfway through leaves g's palette as it
                // was; g is assigned only after every colour reads.
                DrawingColors colors = g.*ref;
                const QJsonArray a = v.toArray();
                // The list length must be size()-1, because element 0 is neither written nor read.
                if (!v.isArray() || a.size() != static_cast<int>(colors.size()) - 1)
                    return QCoreApplication::translate("vemlo", "a list of %1 colours is expected").arg(colors.size() - 1);
                for (std::size_t i = 1; i < colors.size(); ++i)
                    if (!ReadColor(a[static_cast<int>(i - 1)], colors[i]))
                        return QCoreApplication::translate("vemlo", "colour %1 is not \"#rrggbb\"").arg(i);
                g.*ref = colors;
                return {};
            } else if constexpr (std::is_same_v<R, std::string GraphState::*>) {
                if (!v.isString()) return QCoreApplication::translate("vemlo", "a text is expected");
                const std::string t = v.toString().toStdString();
                // A title longer than CutTitle keeps is refused rather than shortened, so the file
                // never reads as a different title.
                if (f.limits.text == Text::Title && CutTitle(t) != t)
                    return QCoreApplication::translate("vemlo", "the title is longer than 50 characters");
                if (f.limits.text == Text::Formula) {
                    // The limit is on UTF-8 bytes and is checked before any parsing.
                    if (t.size() > 4000) return QCoreApplication::translate("vemlo", "the formula is too long");
                    // Parses into a scratch FormulaState so the graph's own formula state is
                    // untouched; only TokenError decides.
                    FormulaState scratch;
                    Parse(scratch, t);
                    if (scratch.TokenError) return QCoreApplication::translate("vemlo", "the formula \"%1\" does not read").arg(v.toString());
                }
                g.*ref = t;
                return {};
            } else if constexpr (std::is_same_v<R, ColorMapKind GraphState::*>) {
                const std::optional<ColorMapKind> map = ColorMapFromName(v.toString().toStdString());
                // ColorMapFromName also runs on a non-string value, but the isString test refuses
                // that value anyway.
                if (!v.isString() || !map) return QCoreApplication::translate("vemlo", "viridis, cividis, diverging or grey is expected");
                g.*ref = *map;
                return {};
            } else if constexpr (std::is_same_v<R, ColorRangeKind GraphState::*>) {
                // Only the exact lower-case words "drawn" and "box" are accepted.
                if (v.toString() != "drawn" && v.toString() != "box") return QCoreApplication::translate("vemlo", "drawn or box is expected");
                g.*ref = v.toString() == "box" ? ColorRangeKind::Box : ColorRangeKind::Drawn;
                return {};
            } else if constexpr (std::is_same_v<R, std::int32_t GraphState::*>) {
                const QString e = ReadNumber(v, f.limits, d);
                if (!e.isEmpty()) return e;
                // The range is checked before wholeness, so contours/levels = 3.5 passes 2..16 but
                // is refused here, while 20 is refused by the range.
                if (d != std::floor(d)) return QCoreApplication::translate("vemlo", "a whole number is expected");
                g.*ref = static_cast<std::int32_t>(d);
                return {};
            } else {
                const QString e = ReadNumber(v, f.limits, d);
                if (e.isEmpty()) g.*ref = d;
                return e;
            }
        },
        f.ref);
}

// A linear search over the table that splits every key each time; returns nullptr for a key the
// table lacks. An empty group finds top-level rows such as "title".
const GraphField* FieldAt(const QString& group, const QString& name) {
    for (const GraphField& f : GraphFields) {
        const Place p = PlaceOf(f.key);
        if (p.group == group && p.name == name) return &f;
    }
    return nullptr;
}

// True when any row's key starts with name followed by a slash; top-level rows have an empty
// group, so "title" is never a group.
bool IsGroup(const QString& name) {
    for (const GraphField& f : GraphFields)
        if (PlaceOf(f.key).group == name) return true;
    return false;
}

/// The line of a byte offset of the text, counted from 1.
int LineOf(const QByteArray& text, int offset) {
    return static_cast<int>(text.left(offset).count('\n')) + 1;
}

// settings stays null, so ok() is false for every fault.
GraphFileResult Fault(const QString& text) {
    GraphFileResult r;
    r.error = text;
    return r;
}

// Produces messages such as "key eye/rho: a number is expected".
GraphFileResult KeyFault(const QString& key, const QString& text) {
    return Fault(QCoreApplication::translate("vemlo", "key %1: %2").arg(key, text));
}

/// The repairs the settings dialogs make, so that a hand-edited file draws
/// what the program could show.
void Repair(GraphState& g) {
    // The mode's domain is a list of member pointers; the first two pairs, (0,1) and (2,3), are
    // repaired wherever both pointers are set, followed by the window box.
    const auto& d = ModeOf(g.Choice).domain;
    for (int i = 0; i < 4; i += 2)
        if (d[i] && d[i + 1]) RepairRange(g.*d[i], g.*d[i + 1]);
    RepairWindowBox(g);
}

}  // namespace

namespace {

// Starts from keptAside so unknown groups and entries are written back; a table entry overwrites
// any kept entry of the same name. Each group is copied out, changed and stored again, since
// QJsonObject holds its values by value.
QJsonObject GraphObject(const GraphState& g, const GraphSwitches& s, const QJsonObject& keptAside) {
    QJsonObject doc = keptAside;
    for (const GraphField& f : GraphFields) {
        const Place p = PlaceOf(f.key);
        if (p.group.isEmpty()) {
            doc[p.name] = ValueOf(f, g, s);
            continue;
        }
        QJsonObject group = doc.value(p.group).toObject();
        group[p.name] = ValueOf(f, g, s);
        doc[p.group] = group;
    }
    // Written after the table and the kept entries, so these three always come from this program.
    doc[QStringLiteral("format")] = QString::fromLatin1(kGraphFormat);
    doc[QStringLiteral("version")] = kGraphFileVersion;
    // The modes as the command line numbers them: 5 is the implicit surface.
    doc[QStringLiteral("mode")] = g.Choice == ImplicitChoice ? 5 : g.Choice - '0';
    return doc;
}

/// Whether a scene says more than the file's one graph does.
bool HoldsMore(const std::vector<SceneFileGraph>& scene) {
    // A single entry that is current and visible says nothing beyond the file's own graph, so no
    // scene is written; one hidden current graph, or two graphs, returns true.
    return scene.size() > 1 || (scene.size() == 1 && (!scene[0].current || !scene[0].visible));
}

// Current entries carry only their flags, because the file's own entries hold that graph. Every
// other entry is written as a full graph object: a fresh GraphState takes g's Dis and then the
// entry's settings, with default switches and nothing kept aside.
QJsonArray SceneArray(const GraphState& g, const std::vector<SceneFileGraph>& scene) {
    QJsonArray list;
    for (const SceneFileGraph& e : scene) {
        QJsonObject entry;
        entry[QStringLiteral("visible")] = e.visible;
        entry[QStringLiteral("current")] = e.current;
        if (!e.current) {
            GraphState one;
            one.Dis = g.Dis;
            e.settings.Put(one);
            entry[QStringLiteral("graph")] = GraphObject(one, GraphSwitches{}, {});
        }
        list.append(entry);
    }
    return list;
}

// Declared ahead because ReadScene calls it and it calls ReadScene.
GraphFileResult ReadGraphObject(const QJsonObject& doc, bool inScene);

/// The scene of a file: each entry's graph read as a file of its own.
QString ReadScene(const QJsonValue& v, GraphFileContent& content) {
    const QJsonArray list = v.toArray();
    // The length is checked before walking, so a list of 101 graphs is refused without reading any
    // of them.
    if (!v.isArray() || list.size() > kMaxSceneGraphs)
        return QCoreApplication::translate("vemlo", "a list of at most %1 graphs is expected").arg(kMaxSceneGraphs);
    int currents = 0;
    for (int i = 0; i < list.size(); ++i) {
        const QJsonObject entry = list[i].toObject();
        // The 1-based position prefixes every fault of this entry, as in "graph 2: ...".
        const QString at = QCoreApplication::translate("vemlo", "graph %1: ").arg(i + 1);
        if (!list[i].isObject() || !entry.value("visible").isBool() || !entry.value("current").isBool())
            return at + QCoreApplication::translate("vemlo", "{ \"visible\": ..., \"current\": ... } is expected");
        SceneFileGraph e;
        e.visible = entry.value("visible").toBool();
        e.current = entry.value("current").toBool();
        if (e.current) {
            ++currents;
            // Takes the settings of the file's own graph, which ReadGraphObject has filled and
            // parameter-copied before calling here.
            e.settings = GraphSettings::Take(*content.graph);
        } else {
            if (!entry.value("graph").isObject())
                return at + QCoreApplication::translate("vemlo", "a graph { ... } is expected");
            // inScene = true refuses a scene inside this graph, so nesting stops at one level.
            const GraphFileResult one = ReadGraphObject(entry.value("graph").toObject(), true);
            if (!one.ok()) return at + one.error;
            // The same parameter copy as the file's own graph gets before Take.
            CopyParameters(*one.settings->graph);
            e.settings = GraphSettings::Take(*one.settings->graph);
        }
        content.scene.push_back(e);
    }
    // Zero current graphs are allowed; more than one is refused only after the whole walk, and the
    // caller then discards the content.
    if (currents > 1) return QCoreApplication::translate("vemlo", "more than one graph is the current one");
    return {};
}

}  // namespace

QByteArray WriteGraphFile(const GraphState& g, const GraphSwitches& s, const QJsonObject& keptAside,
                          const std::vector<SceneFileGraph>& scene) {
    // A "scene" kept aside from an earlier reading is replaced or removed below, so it cannot
    // survive a scene that no longer holds more.
    QJsonObject doc = GraphObject(g, s, keptAside);
    if (HoldsMore(scene))
        doc[QStringLiteral("scene")] = SceneArray(g, scene);
    else
        doc.remove(QStringLiteral("scene"));
    return QJsonDocument(doc).toJson(QJsonDocument::Indented);
}

GraphFileResult ReadGraphFile(const QByteArray& text) {
    // Refused before parsing; ReadGraphFileNamed reads one byte past the limit so that this test
    // catches a file that grew while being read.
    if (text.size() > kMaxGraphFileBytes)
        return Fault(QCoreApplication::translate("vemlo", "the file is larger than %1 bytes").arg(kMaxGraphFileBytes));
    // Whitespace-only text gets this plainer message instead of a JSON parse fault.
    if (text.trimmed().isEmpty()) return Fault(QCoreApplication::translate("vemlo", "the file is empty"));
    QJsonParseError parseError{};
    const QJsonDocument json = QJsonDocument::fromJson(text, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return Fault(QCoreApplication::translate("vemlo", "line %1: %2").arg(LineOf(text, parseError.offset)).arg(parseError.errorString()));
    // Valid JSON whose top level is an array or a scalar is refused.
    if (!json.isObject()) return Fault(QCoreApplication::translate("vemlo", "line 1: the file is not a Vemlo graph file"));
    return ReadGraphObject(json.object(), false);
}

namespace {

GraphFileResult ReadGraphObject(const QJsonObject& doc, bool inScene) {
    if (doc.value("format").toString() != QLatin1String(kGraphFormat))
        return KeyFault("format", QCoreApplication::translate("vemlo", "\"%1\" is expected: this is not a Vemlo graph file").arg(kGraphFormat));
    const QJsonValue version = doc.value("version");
    // Any whole version from 1 to 1e6 is accepted, including ones above kGraphFileVersion; entries
    // those versions add are kept aside as unknown.
    if (!version.isDouble() || version.toDouble() < 1 || version.toDouble() != std::floor(version.toDouble()) ||
        version.toDouble() > 1e6)
        return KeyFault("version", QCoreApplication::translate("vemlo", "a whole number from 1 is expected"));
    const double mode = doc.value("mode").toDouble(0);
    if (!doc.value("mode").isDouble() || (mode != 1 && mode != 2 && mode != 3 && mode != 4 && mode != 5))
        return KeyFault("mode", QCoreApplication::translate("vemlo", "1, 2, 3, 4 or 5 is expected"));

    auto settings = std::make_unique<GraphFileContent>();
    settings->graph = std::make_unique<GraphState>();
    GraphState& g = *settings->graph;
    // File mode 5 maps to ImplicitChoice, and 1..4 map to the characters '1'..'4', so mode 3 gives
    // '3', the inverse of GraphObject.
    g.Choice = mode == 5 ? ImplicitChoice : static_cast<char>('0' + static_cast<int>(mode));
    // Defaults go in before any entry, so an entry the file leaves out keeps its mode's default.
    ApplyModeDefaults(g, 0, 0);
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const QString key = it.key();
        // The header keys were checked above, and "scene" is read after the loop so the current
        // graph's entries are complete first.
        if (key == "format" || key == "version" || key == "mode" || key == "scene") continue;
        if (IsGroup(key)) {
            if (!it.value().isObject()) return KeyFault(key, QCoreApplication::translate("vemlo", "a group of entries { ... } is expected"));
            const QJsonObject group = it.value().toObject();
            for (auto e = group.begin(); e != group.end(); ++e) {
                const GraphField* f = FieldAt(key, e.key());
                // An unknown entry inside a known group is kept aside under that group and listed
                // as "group/key".
                if (!f) {
                    QJsonObject aside = settings->keptAside.value(key).toObject();
                    aside[e.key()] = e.value();
                    settings->keptAside[key] = aside;
                    settings->unknownKeys << key + '/' + e.key();
                    continue;
                }
                const QString fault = ReadValue(*f, e.value(), g, settings->switches);
                // The first fault ends reading; settings, a unique_ptr, is freed on return, so
                // nothing partial escapes.
                if (!fault.isEmpty()) return KeyFault(key + '/' + e.key(), fault);
            }
        } else if (const GraphField* f = FieldAt(QString(), key)) {
            const QString fault = ReadValue(*f, it.value(), g, settings->switches);
            if (!fault.isEmpty()) return KeyFault(key, fault);
        } else {
            // An unknown top-level key is kept whole, whatever its type.
            settings->keptAside[key] = it.value();
            settings->unknownKeys << key;
        }
    }
    // Repair runs after every entry, so the order of keys in the file does not change the result.
    Repair(g);
    if (doc.contains("scene")) {
        if (inScene) return KeyFault("scene", QCoreApplication::translate("vemlo", "a graph of a scene holds no scene"));
        // Sets the parameter copies before ReadScene takes this graph's settings for its current
        // entry.
        CopyParameters(g);
        const QString fault = ReadScene(doc.value("scene"), *settings);
        if (!fault.isEmpty()) return KeyFault("scene", fault);
    }
    GraphFileResult r;
    r.settings = std::move(settings);
    return r;
}

}  // namespace

// QFileInfo checks come first, so a folder, a missing file or an oversize file is refused without
// being opened.
GraphFileResult ReadGraphFileNamed(const QString& fileName) {
    const QFileInfo info(fileName);
    if (info.isDir()) return Fault(QCoreApplication::translate("vemlo", "it is a folder, not a file"));
    if (!info.exists()) return Fault(QCoreApplication::translate("vemlo", "there is no such file"));
    if (info.size() > kMaxGraphFileBytes)
        return Fault(QCoreApplication::translate("vemlo", "the file is larger than %1 bytes").arg(kMaxGraphFileBytes));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return Fault(QCoreApplication::translate("vemlo", "it cannot be read: %1").arg(file.errorString()));
    // A file that grows while it is read (or a device) is cut one byte past the limit.
    const QByteArray text = file.read(kMaxGraphFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return Fault(QCoreApplication::translate("vemlo", "it cannot be read: %1").arg(file.errorString()));
    return ReadGraphFile(text);
}

bool SaveGraphFileText(const QString& fileName, const QByteArray& text, QString& error) {
    // SafeWrite calls the lambda with the open device; a short write counts as failure, with the
    // device's error text as the reason.
    return SafeWrite(
        fileName,
        [&text](QIODevice& file, QString& why) {
            if (file.write(text) == text.size()) return true;
            why = file.errorString();
            return false;
        },
        &error);
}

void ApplyGraphSettings(const GraphState& from, GraphState& to) {
    // Choice has no row in the table, so it is copied first.
    to.Choice = from.Choice;
    for (const GraphField& f : GraphFields) {
        std::visit(
            [&](auto ref) {
                using R = decltype(ref);
                // A slider row copies the whole ParameterSlider, five times per slider, which
                // gives the same result; switch rows are skipped because they belong to
                // GraphSwitches, not GraphState.
                if constexpr (std::is_same_v<R, Parameter>)
                    to.Par[static_cast<std::size_t>(ref.index)] = from.Par[static_cast<std::size_t>(ref.index)];
                else if constexpr (std::is_same_v<R, SliderNumber> || std::is_same_v<R, SliderPlay>)
                    to.Sliders[static_cast<std::size_t>(ref.index)] = from.Sliders[static_cast<std::size_t>(ref.index)];
                else if constexpr (!std::is_same_v<R, bool GraphSwitches::*>)
                    to.*ref = from.*ref;
            },
            f.ref);
    }
    // Copies the parameters to the A..F copies the formulas use, after all rows are in.
    CopyParameters(to);
}

QStringList GraphFileKeys() {
    // The three header keys come first, then every table key in table order.
    QStringList keys{QStringLiteral("format"), QStringLiteral("version"), QStringLiteral("mode")};
    for (const GraphField& f : GraphFields) keys << QString::fromLatin1(f.key);
    return keys;
}

}  // namespace vemlo
