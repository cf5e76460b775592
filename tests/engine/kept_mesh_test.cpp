// The mesh kept between drawings: painting it again from another view gives
// exactly what evaluating and drawing afresh gives, it is built again only
// when what it was built from changes, and the same settings and view always
// give the same picture (a Cut in one cell is no part of the next).

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "engine/DrawGraph.h"
#include "engine/GraphMesh.h"
#include "tests/engine/builders_fixture.h"

namespace vemlo::test {
namespace {

/// Everything a drawing gives, as text: the canvas calls with their state,
/// the facet store, the last listing, the cursors and the flags.
std::vector<std::string> Picture(const GraphState& g, const RecordingCanvas& c, const RecordingHost& h) {
    std::ostringstream s;
    s.precision(17);
    for (const RecordingCanvas::Call& k : c.calls()) {
        s << static_cast<int>(k.op) << ' ' << k.pen << ' ' << static_cast<int>(k.penStyle) << ' ' << k.brush << ' '
          << k.penWidth << ':';
        for (const PointType& p : k.pts) s << ' ' << p.x << ',' << p.y;
        s << ' ' << k.text << '\n';
    }
    for (int i = 1; i <= FacetCount(g); ++i) {
        const PolyRecord& q = g.Quads[static_cast<std::size_t>(i)];
        s << "Q " << q.Depth << ' ' << q.FillColor;
        for (int k = 1; k <= 4; ++k) s << ' ' << q.Corners[static_cast<std::size_t>(k)].x << ',' << q.Corners[static_cast<std::size_t>(k)].y;
        s << '\n';
    }
    for (const std::string& line : h.listing()) s << "L " << line << '\n';
    s << "cursors " << h.cursors.size() << " listings " << h.listings.size() << " flags " << g.MathError
      << g.TokenError << g.FuncError << g.CutCalled << g.Drawing << ' ' << g.X << ' ' << g.Y << ' ' << g.R << ' '
      << g.T << ' ' << g.U << ' ' << g.V << " span " << g.ColorSpan.lo << ' ' << g.ColorSpan.hi << '\n';
    std::vector<std::string> lines;
    std::istringstream in(s.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// Where two pictures part, or nothing when they are the same.
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) return "line " + std::to_string(i) + ": " + a[i] + " | " + b[i];
    if (a.size() != b.size()) return "lines " + std::to_string(a.size()) + " | " + std::to_string(b.size());
    return {};
}

struct Graph {
    const char* name;
    char mode;
    const char* formula;  // SFunc, or the three formulas apart by '|'
    void (*more)(GraphState&);
};

void SetFormulas(GraphState& g, const Graph& k) {
    const std::string f = k.formula;
    if (k.mode == '3' || k.mode == '4') {
        const auto a = f.find('|'), b = f.find('|', a + 1);
        g.XFunc = f.substr(0, a);
        g.YFunc = f.substr(a + 1, b - a - 1);
        g.ZFunc = f.substr(b + 1);
    } else {
        g.SFunc = f;
    }
}

const Graph kGraphs[] = {
    {"hump", '1', "(2*x^2+3*y^2)*Exp(1-x^2-y^2)", nullptr},
    {"ball, heights", '1', "Sqrt(4-x^2-y^2)", [](GraphState& g) { g.ColorByHeight = true; }},
    {"flat", '1', "Sin(x)*Cos(y)", [](GraphState& g) { g.Shading = false; }},
    {"syntax error", '1', "x+*y", nullptr},
    {"zero step", '1', "x*y", [](GraphState& g) { g.MinY = g.MaxY = 1; }},
    {"cut", '1', "x*y/4+0*Cut(-x)", nullptr},
    {"cone", '2', "2-r/2", nullptr},
    {"helix", '3', "2*Cos(4*t)|2*Sin(4*t)|t", nullptr},
    {"curve with a gap", '3', "Sqrt(t-2)|t|t", nullptr},
    {"curve error", '3', "t+|t|t", nullptr},
    {"torus", '4', "(2+Cos(v))*Cos(u)|(2+Cos(v))*Sin(u)|Sin(v)", nullptr},
    {"half missing, fine grid", '4', "u|v|Sqrt(u)", [](GraphState& g) { g.DeltaX = g.DeltaY = 100; }},
    {"no normal", '4', "u+v|u+v|u+v", nullptr},
    {"sphere", ImplicitChoice, "x^2+y^2+z^2-4", [](GraphState& g) { g.ImplicitGrid = 12; }},
    {"eye inside", '1', "x^2+y^2", [](GraphState& g) {
         g.Rho = 3;
         g.Dis = 50;
     }},
};

class KeptMeshTest : public BuilderTest, public ::testing::WithParamInterface<Graph> {
protected:
    void SetUp() override {
        SetMode(GetParam().mode);
        SetFormulas(g, GetParam());
        if (GetParam().more) GetParam().more(g);
        g.FunctionCalled = true;
    }
    /// Draws from the eye (theta, phi) through DrawGraph, with the kept mesh or without.
    std::vector<std::string> DrawAt(double theta, double phi, KeptMesh* kept) {
        g.Theta = theta;
        g.Phi = phi;
        g.Drawing = true;
        canvas.clear();
        host = RecordingHost();
        DrawRequest r;
        r.drawBox = true;
        r.mesh = kept;
        DrawGraph(g, canvas, host, r);
        return Picture(g, canvas, host);
    }
};

TEST_P(KeptMeshTest, PaintingTheKeptMeshDrawsWhatEvaluatingAgainDraws) {
    const double theta = g.Theta, phi = g.Phi;
    const double views[][2] = {{theta, phi}, {theta + 0.7, phi + 2.0}, {theta - 2.5, phi}, {theta, phi}};
    KeptMesh kept;
    for (int i = 0; i < 4; ++i) {
        const std::vector<std::string> painted = DrawAt(views[i][0], views[i][1], &kept);
        const int pumps = host.pumps;
        const std::vector<std::string> evaluated = DrawAt(views[i][0], views[i][1], nullptr);
        EXPECT_EQ(FirstDifference(painted, evaluated), "") << "view " << i;
        // Only the first drawing evaluates (a surface pumps events once a cell
        // while it evaluates; a curve also while it paints).
        if (i > 0 && GetParam().mode != '3') {
            EXPECT_EQ(pumps, 0) << "view " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Graphs, KeptMeshTest, ::testing::ValuesIn(kGraphs),
                         [](const ::testing::TestParamInfo<Graph>& i) {
                             std::string n;
                             for (const char* p = i.param.name; *p; ++p) n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

class KeptMeshBuildTest : public BuilderTest {
protected:
    void SetUp() override {
        SetMode('1');
        g.SFunc = "x*y/4+0*Cut(-x)";
        g.FunctionCalled = true;
    }
    /// Draws through DrawGraph with the kept mesh; the number of grid cells evaluated.
    int Draw(bool fresh = false) {
        g.Drawing = true;
        canvas.clear();
        host.pumps = 0;
        host.listings.clear();
        host.cursors.clear();
        DrawRequest r;
        r.mesh = &kept;
        r.fresh = fresh;
        DrawGraph(g, canvas, host, r);
        return host.pumps;
    }
    KeptMesh kept;
};

TEST_F(KeptMeshBuildTest, CutCellsAreTheSameAtEveryDrawing) {
    // 15 x 15 cells; Cut(-x) meets a negative argument in the cells right of
    // x = 0 alone. A cell where it was met must not drop the next one.
    Draw();
    const int first = Polygons();
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 15 * 15);
    const std::vector<std::string> picture = Picture(g, canvas, host);
    for (bool fresh : {true, false}) {
        Draw(fresh);
        EXPECT_EQ(FirstDifference(Picture(g, canvas, host), picture), "") << "fresh " << fresh;
    }
    const double theta = g.Theta;
    g.Theta = theta + 1;
    Draw();
    g.Theta = theta;
    Draw();
    EXPECT_EQ(FirstDifference(Picture(g, canvas, host), picture), "");
    EvaluateF(g, canvas, host);
    canvas.clear();
    EvaluateF(g, canvas, host);
    EXPECT_EQ(Polygons(), first);
}

TEST_F(KeptMeshBuildTest, BuildsAgainOnlyWhenWhatItIsBuiltFromChanges) {
    EXPECT_EQ(Draw(), 225);
    // The view, the colours, the shading: painted.
    g.Theta += 0.5;
    g.AColor = 0x123456;
    g.Shading = !g.Shading;
    g.ColorByHeight = true;
    UpdateView(g);
    EXPECT_EQ(Draw(), 0);
    // Draw asks for a new evaluation.
    EXPECT_EQ(Draw(true), 225);
    // A parameter, a formula, a range, the grid, the box that bounds the heights.
    const std::vector<void (*)(GraphState&)> changes = {
        [](GraphState& s) { s.A = 1; },           [](GraphState& s) { s.SFunc = "x-y"; },
        [](GraphState& s) { s.MaxX = 2; },        [](GraphState& s) { s.DeltaY = 10; },
        [](GraphState& s) { s.WMaxZ = 1; }};
    for (std::size_t i = 0; i < changes.size(); ++i) {
        changes[i](g);
        EXPECT_GT(Draw(), 0) << "change " << i;
        EXPECT_EQ(Draw(), 0) << "change " << i;
    }
}

TEST_F(KeptMeshBuildTest, ACancelledBuildIsNotKept) {
    CancelAtPump(30);
    Draw();
    EXPECT_TRUE(g.Drawing);
    EXPECT_EQ(Polygons(), 0);
    host.onPump = nullptr;
    EXPECT_EQ(Draw(), 225);
    EXPECT_GT(Polygons(), 0);
}

}  // namespace
}  // namespace vemlo::test
