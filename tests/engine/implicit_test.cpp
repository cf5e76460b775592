// Implicit surfaces: the mesh F = 0 is exact, closed and of the right shape,
// its winding and normals point toward increasing F, failures end as the
// other modes end, and the builder draws it through the facet ordering.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <utility>

#include "engine/Description.h"
#include "engine/DrawGraph.h"
#include "engine/ColorMap.h"
#include "engine/Implicit.h"
#include "engine/Modes.h"
#include "engine/Samples.h"
#include "formula/Parser.h"
#include "tests/engine/builders_fixture.h"

namespace vemlo::test {
namespace {

// Mode defaults are applied first, so the formula, grid and the cube box -half..half set
// afterwards are not overwritten.
GraphState Implicit(const std::string& formula, int grid, double half = 3) {
    GraphState g;
    g.Choice = ImplicitChoice;
    ApplyModeDefaults(g, 1440, 900);
    g.SFunc = formula;
    g.ImplicitGrid = grid;
    g.WMinX = g.WMinY = g.WMinZ = -half;
    g.WMaxX = g.WMaxY = g.WMaxZ = half;
    return g;
}

using Edge = std::pair<std::uint32_t, std::uint32_t>;

// How many triangles use each undirected edge.
std::map<Edge, int> EdgeUses(const TriangleMesh& m) {
    // Each edge is keyed with its smaller index first, so both directions count as one edge.
    std::map<Edge, int> uses;
    for (const auto& t : m.triangles)
        for (int i = 0; i < 3; ++i) {
            // (i + 1) % 3 walks the three sides, with the last side wrapping back to the first
            // corner.
            const std::uint32_t a = t[i], b = t[(i + 1) % 3];
            ++uses[{std::min(a, b), std::max(a, b)}];
        }
    return uses;
}

// Every edge in exactly two triangles, once in each direction: closed and
// consistently wound.
bool ClosedAndOriented(const TriangleMesh& m) {
    // Each directed side must occur once and its reverse once. This means neighbouring triangles
    // cross a shared edge in opposite directions, which is what consistent winding requires.
    std::map<Edge, int> directed;
    for (const auto& t : m.triangles)
        for (int i = 0; i < 3; ++i) ++directed[{t[i], t[(i + 1) % 3]}];
    for (const auto& [e, n] : directed)
        if (n != 1 || directed.count({e.second, e.first}) != 1) return false;
    for (const auto& [e, n] : EdgeUses(m))
        if (n != 2) return false;
    return true;
}

// The Euler characteristic V - E + F. It is 2 for a closed sphere-like surface and 0 for a torus;
// a tetrahedron, for example, gives 4 - 6 + 4 = 2.
long Euler(const TriangleMesh& m) {
    return static_cast<long>(m.vertices.size()) - static_cast<long>(EdgeUses(m).size()) +
           static_cast<long>(m.triangles.size());
}

// Counts connected pieces with a union-find over vertex indices.
int Components(const TriangleMesh& m) {
    std::vector<std::uint32_t> parent(m.vertices.size());
    std::iota(parent.begin(), parent.end(), 0u);
    auto find = [&](std::uint32_t v) {
        while (parent[v] != v) v = parent[v] = parent[parent[v]];
        return v;
    };
    for (const auto& t : m.triangles) {
        parent[find(t[1])] = find(t[0]);
        parent[find(t[2])] = find(t[0]);
    }
    std::set<std::uint32_t> roots;
    // Roots are gathered from triangle corners only, so a vertex that no triangle uses does not
    // count as a piece.
    for (const auto& t : m.triangles) roots.insert(find(t[0]));
    return static_cast<int>(roots.size());
}

TEST(ImplicitMeshTest, SphereIsExactClosedAndOfGenusZero) {
    for (int grid : {7, 40}) {
        SCOPED_TRACE(grid);
        // end starts as Cancelled, so the assertion proves that ImplicitMesh wrote Done.
        MeshEnd end = MeshEnd::Cancelled;
        const TriangleMesh m = ImplicitMesh(Implicit("x^2+y^2+z^2-4", grid), {}, &end);
        ASSERT_EQ(end, MeshEnd::Done);
        ASSERT_FALSE(m.empty());
        ASSERT_EQ(m.normals.size(), m.vertices.size());
        for (std::size_t i = 0; i < m.vertices.size(); ++i) {
            const Vec3& v = m.vertices[i];
            const double r = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
            // Vertices lie on the radius-2 sphere to near machine precision, not just to within
            // the grid's spacing.
            ASSERT_NEAR(r / 2, 1, 1e-9) << "vertex " << i;
            // The normal is the outward radius: F grows outward.
            const Vec3& n = m.normals[i];
            // For a unit normal pointing along the radius, n·v equals r.
            ASSERT_NEAR(n.x * v.x + n.y * v.y + n.z * v.z, r, 1e-6) << "normal " << i;
        }
        EXPECT_TRUE(ClosedAndOriented(m));
        EXPECT_EQ(Euler(m), 2);
        EXPECT_EQ(Components(m), 1);
        // The right-hand normal of every triangle points outward too.
        for (const auto& t : m.triangles) {
            const Vec3 &a = m.vertices[t[0]], &b = m.vertices[t[1]], &c = m.vertices[t[2]];
            const Vec3 u{b.x - a.x, b.y - a.y, b.z - a.z}, w{c.x - a.x, c.y - a.y, c.z - a.z};
            // This is the cross product (b - a) × (c - a). Its dot product with a is non-negative
            // when it points away from the centre.
            const Vec3 n{u.y * w.z - u.z * w.y, u.z * w.x - u.x * w.z, u.x * w.y - u.y * w.x};
            ASSERT_GE(n.x * a.x + n.y * a.y + n.z * a.z, 0);
        }
    }
}

// Shape by topology, in a box that holds the closed ones whole: torus and
// ellipsoid closed, the two sheets two components; a grid point exactly on
// the surface (the sphere of radius 2 at 6 cells over -3..3 has x = 2 on its
// grid) still gives a closed surface.
TEST(ImplicitMeshTest, TopologyOfTheSamples) {
    struct Row {
        const char* name;
        const char* formula;
        int grid;
        bool closed;
        long euler;
        int components;
    } rows[] = {
        {"torus", "(Sqrt(x^2+y^2)-2)^2+z^2-0.49", 40, true, 0, 1},
        {"ellipsoid", "x^2/4+y^2+z^2/2.25-1", 30, true, 2, 1},
        {"two sheets", "z^2-x^2-y^2-1", 30, false, 2, 2},
        {"one sheet", "x^2+y^2-z^2-1", 30, false, 0, 1},
        {"grid point on the surface", "x^2+y^2+z^2-4", 6, true, 2, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        MeshEnd end = MeshEnd::Cancelled;
        const TriangleMesh m = ImplicitMesh(Implicit(r.formula, r.grid), {}, &end);
        ASSERT_EQ(end, MeshEnd::Done);
        EXPECT_EQ(Components(m), r.components);
        EXPECT_EQ(Euler(m), r.euler);
        // Only the closed rows are checked for orientation, because clipped sheets have boundary
        // edges used by one triangle.
        if (r.closed) {
            EXPECT_TRUE(ClosedAndOriented(m));
        }
    }
}

TEST(ImplicitMeshTest, FailuresAndCancel) {
    struct Row {
        const char* name;
        const char* formula;
        MeshEnd end;
    } rows[] = {
        {"syntax error", "x^2+y^2+z^^2", MeshEnd::FormulaError},
        {"fails everywhere", "Ln(-1-x^2-y^2-z^2)", MeshEnd::FormulaError},
        {"never zero", "x^2+y^2+z^2+1", MeshEnd::Done},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // end starts as Done, so the FormulaError rows prove that the error was written. The
        // never-zero formula ends Done but has no sign change and so yields no triangles.
        MeshEnd end = MeshEnd::Done;
        const TriangleMesh m = ImplicitMesh(Implicit(r.formula, 8), {}, &end);
        EXPECT_EQ(end, r.end);
        EXPECT_TRUE(m.empty());
    }
    int calls = 0;
    MeshEnd end = MeshEnd::Done;
    const TriangleMesh m = ImplicitMesh(
        Implicit("x^2+y^2+z^2-4", 20), [&](double) { return ++calls < 30; }, &end);
    EXPECT_EQ(end, MeshEnd::Cancelled);
    EXPECT_TRUE(m.empty());
}

// Cubes where F fails are left out: the upper half of the sphere where
// Sqrt(z) has a value, open along the cut.
TEST(ImplicitMeshTest, CubesWithAFailedCornerAreLeftOut) {
    // 0*Sqrt(z) leaves F unchanged where it has a value, but fails for negative z.
    const TriangleMesh m = ImplicitMesh(Implicit("x^2+y^2+z^2-4+0*Sqrt(z)", 12));
    ASSERT_FALSE(m.empty());
    for (const Vec3& v : m.vertices) EXPECT_GE(v.z, 0);
    int open = 0;
    // Edges used by only one triangle lie along the cut.
    for (const auto& [e, n] : EdgeUses(m)) open += n == 1;
    EXPECT_GT(open, 0);
}

TEST(ImplicitMeshTest, TheLetterZIsAVariableOnlyInTheImplicitMode) {
    GraphState g = Implicit("z-1", 4);
    EXPECT_FALSE(ImplicitMesh(g).empty());
    g.Choice = '1';
    g.SFunc = "z";
    // Outside the implicit mode, z is not a known name: Evaluate yields 0 and sets TokenError.
    EXPECT_EQ(Evaluate(g, g.SFunc), 0);
    EXPECT_TRUE(g.TokenError);
}

TEST(ImplicitGridTest, RepairAndDefault) {
    EXPECT_EQ(RepairImplicitGrid(40.4, 7), 40);
    EXPECT_EQ(RepairImplicitGrid(40.5, 7), 40);  // halves to even
    // A grid below the minimum is raised to 2, a huge one is capped at MaxImplicitGrid, and NaN
    // falls back to the given default 7.
    EXPECT_EQ(RepairImplicitGrid(1, 7), 2);
    EXPECT_EQ(RepairImplicitGrid(1e9, 7), MaxImplicitGrid);
    EXPECT_EQ(RepairImplicitGrid(std::nan(""), 7), 7);
    GraphState g;
    // A default GraphState, whose Choice is not the implicit one, still reads DefaultImplicitGrid.
    EXPECT_EQ(ImplicitGridOf(g), DefaultImplicitGrid);
    g.Choice = ImplicitChoice;
    ApplyModeDefaults(g, 1440, 900);
    EXPECT_EQ(g.ImplicitGrid, 40);
    EXPECT_EQ(g.WMinZ, -3);
    EXPECT_EQ(g.WMaxZ, 3);
}

TEST(ImplicitModeTest, RowSamplesAndSwitches) {
    EXPECT_TRUE(IsGraphMode(ImplicitChoice));
    EXPECT_FALSE(IsGraphMode('5'));
    const ModeRow& m = ModeOf(ImplicitChoice);
    EXPECT_EQ(m.choice, ImplicitChoice);
    EXPECT_FALSE(m.threeFormulas);
    EXPECT_TRUE(m.grid);
    EXPECT_FALSE(m.domainItem);
    EXPECT_TRUE(m.contours);
    EXPECT_TRUE(m.movie);
    EXPECT_EQ(std::string(m.formulaName), "F");
    for (char c : {'1', '2', '3', '4'}) {
        EXPECT_FALSE(ModeOf(c).grid);
        EXPECT_TRUE(ModeOf(c).domainItem);
    }
    // Every sample draws a surface in the mode's default box.
    const auto& samples = SamplesOf(ImplicitChoice);
    EXPECT_EQ(samples.size(), 9u);
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.caption);
        // Each sample starts from the formula 0, which is never zero and gives no surface, so a
        // non-empty mesh must come from the sample.
        GraphState g = Implicit("0", 16);
        g.A = 11.8;
        UseSample(g, s);
        EXPECT_FALSE(ImplicitMesh(g).empty());
    }
}

class ImplicitDrawTest : public BuilderTest {};

TEST_F(ImplicitDrawTest, DrawsEveryPlacedTriangleAsAFacetAndListsTheVertices) {
    SetMode(ImplicitChoice);
    g.SFunc = "x^2+y^2+z^2-4";
    g.ImplicitGrid = 10;
    g.FunctionCalled = true;
    DrawGraph(g, canvas, host);
    ASSERT_FALSE(g.FuncError);
    const TriangleMesh m = ImplicitMesh(g);
    // One polygon is drawn per triangle, and one listing entry is made per vertex.
    EXPECT_EQ(Polygons(), static_cast<int>(m.triangles.size()));
    EXPECT_EQ(host.listing().size(), m.vertices.size());
    EXPECT_GT(host.pumps, 0);
    ValueListing listing(ValueListing::Form::Point);
    listing.add(0, 0, 2);
    // rfind(…, 0) == 0 checks that the description starts with this sentence.
    EXPECT_EQ(DescribeGraph(g, listing, false).rfind(
                  "The implicit surface x^2+y^2+z^2-4 = 0, inside the window box, x from -3 to 3, y from -3 to 3 "
                  "and z from -3 to 3.",
                  0),
              0u)
        << DescribeGraph(g, listing, false);
}

// Coloured by height, the sphere's triangles take the map's colours over the
// heights its triangles span, just inside -2..2.
TEST_F(ImplicitDrawTest, ColouredByHeightTheSphereSpansItsHeights) {
    SetMode(ImplicitChoice);
    g.SFunc = "x^2+y^2+z^2-4";
    g.ImplicitGrid = 12;
    g.Shading = false;
    g.ColorByHeight = true;
    g.ColorMap = ColorMapKind::Grey;
    g.FunctionCalled = true;
    DrawGraph(g, canvas, host);
    ASSERT_FALSE(g.FuncError);
    ASSERT_TRUE(g.ColorSpan.known);
    EXPECT_GT(g.ColorSpan.lo, -2);
    EXPECT_LT(g.ColorSpan.lo, -1.8);
    EXPECT_LT(g.ColorSpan.hi, 2);
    EXPECT_GT(g.ColorSpan.hi, 1.8);
    std::set<Color> map;
    for (int i = 0; i <= 255; ++i) map.insert(MapColor(ColorMapKind::Grey, i / 255.0));
    std::set<Color> painted;
    for (const auto& call : canvas.calls(RecordingCanvas::Op::Polygon)) painted.insert(call.brush);
    EXPECT_GT(painted.size(), 10u);
    // Every painted brush is one of the 256 grey map samples, and both ends of the map are used.
    for (Color c : painted) EXPECT_TRUE(map.count(c)) << std::hex << c;
    EXPECT_TRUE(painted.count(MapColor(ColorMapKind::Grey, 0)));
    EXPECT_TRUE(painted.count(MapColor(ColorMapKind::Grey, 1)));
}

TEST_F(ImplicitDrawTest, FormulaErrorAndCancel) {
    SetMode(ImplicitChoice);
    g.FunctionCalled = true;
    g.SFunc = "Sqrt(-1-x^2)";
    DrawGraph(g, canvas, host);
    EXPECT_TRUE(g.FuncError);

    g.SFunc = "x^2+y^2+z^2-4";
    // FuncError is reset, so the cancel run shows that cancelling does not set it.
    g.FuncError = false;
    canvas.clear();
    host.pumps = 0;
    // Cancels at the host's third pump. Drawing stays true and no polygon reaches the canvas.
    CancelAtPump(3);
    DrawGraph(g, canvas, host);
    EXPECT_FALSE(g.FuncError);
    EXPECT_TRUE(g.Drawing);
    EXPECT_EQ(Polygons(), 0);
}

}  // namespace
}  // namespace vemlo::test
