// Implicit surfaces beyond the surface itself: the contours are the sphere's
// circles at their levels, the grid lines are its crossings with the sampling
// planes, a cancelled drawing leaves the image alone, and the movie keeps
// every frame's own triangles.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "engine/Contours.h"
#include "engine/DrawGraph.h"
#include "engine/Implicit.h"
#include "engine/ImplicitContours.h"
#include "engine/Movie.h"
#include "tests/engine/builders_fixture.h"

namespace vemlo::test {
namespace {

using Op = RecordingCanvas::Op;

constexpr const char* kSphere = "x^2+y^2+z^2-4";  // radius 2 in the box -3..3

double Length(const Vec3& a, const Vec3& b) { return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z); }

class ImplicitExtrasTest : public BuilderTest {
protected:
    void SetUp() override {
        SetMode(ImplicitChoice);
        g.SFunc = kSphere;
        g.FunctionCalled = true;
    }
};

// Each level cuts the sphere in a circle of radius sqrt(4 - z^2): every piece
// lies at its level and on the sphere (to the mesh's chord error), and the
// pieces add up to the circle's length.
TEST_F(ImplicitExtrasTest, ContoursOfTheSphereAreCirclesAtTheirLevels) {
    for (int grid : {20, 40}) {
        SCOPED_TRACE(grid);
        g.ImplicitGrid = grid;
        const TriangleMesh mesh = ImplicitMesh(g);
        ASSERT_FALSE(mesh.empty());
        const ContourLevels lv = MakeLevels(-1.9, 1.9, 12);
        std::map<int, double> length;
        for (const LevelSegment& s : MeshContours(mesh, lv)) {
            const double z = lv.z[static_cast<std::size_t>(s.level)];
            ASSERT_EQ(s.a.z, z);
            ASSERT_EQ(s.b.z, z);
            const double tolerance = grid == 20 ? 0.02 : 0.006;
            EXPECT_NEAR(std::hypot(s.a.x, s.a.y, s.a.z), 2, tolerance);
            EXPECT_NEAR(std::hypot(s.b.x, s.b.y, s.b.z), 2, tolerance);
            length[s.level] += Length(s.a, s.b);
        }
        ASSERT_EQ(length.size(), 12u);
        for (const auto& [k, sum] : length) {
            const double z = lv.z[static_cast<std::size_t>(k)];
            EXPECT_NEAR(sum, 2 * M_PI * std::sqrt(4 - z * z), 0.01 * 2 * M_PI * 2) << z;
        }
    }
}

// A level through vertices or along a side is drawn once, and a triangle
// lying in a level's plane gives nothing.
TEST(MeshContoursTest, LevelsThroughCornersAreNotDoubled) {
    TriangleMesh m;
    m.vertices = {{0, 0, 0}, {1, 0, 1}, {0, 1, 1}, {1, 1, 2}, {2, 0, 1}};
    m.triangles = {{0, 1, 2}, {1, 3, 2}, {1, 4, 3}};
    ContourLevels lv;
    lv.nc = 3;
    lv.z = {0, 1, 0.5};
    const std::vector<LevelSegment> pieces = MeshContours(m, lv);
    std::multiset<int> levels;
    for (const LevelSegment& s : pieces) levels.insert(s.level);
    // z = 1: the side from (1,0) to (0,1) once, in the first triangle (the
    // second has it as its lowest side); z = 0.5: one piece in the first
    // triangle; z = 0 only touches its lowest corner: none.
    EXPECT_EQ(levels.count(0), 0u);
    EXPECT_EQ(levels.count(2), 1u);
    EXPECT_EQ(levels.count(1), 1u);
    lv.nc = 1;
    lv.z[0] = 1;
    TriangleMesh flat;
    flat.vertices = {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}};
    flat.triangles = {{0, 1, 2}};
    EXPECT_TRUE(MeshContours(flat, lv).empty());
}

TEST_F(ImplicitExtrasTest, ContoursCommandDrawsTheLevelsOverTheSurfaceInTheirBands) {
    g.ImplicitGrid = 16;
    g.MinZ = -10;
    g.MaxZ = 10;
    for (bool threeD : {false, true}) {
        canvas.clear();
        DrawContours(g, canvas, host, 20, 20, 10, threeD);
        EXPECT_FALSE(g.FuncError);
        // The levels run over the sphere's heights, just inside -2..2.
        EXPECT_LT(g.MinZ, -1.9);
        EXPECT_GT(g.MaxZ, 1.9);
        std::set<Color> pens;
        for (const auto& call : canvas.lines()) pens.insert(call.pen);
        EXPECT_GT(canvas.lines().size(), 100u);
        const ContourLevels lv = MakeLevels(g.MinZ, g.MaxZ, 10);
        for (Color c : pens) {
            bool band = false;
            for (int k = 0; k < 10; ++k) band = band || c == BandColor(lv.band[static_cast<std::size_t>(k)]);
            EXPECT_TRUE(band) << std::hex << c;
        }
        EXPECT_GE(pens.size(), 4u);
    }
    EXPECT_EQ(host.progressed.back(), 1);
    g.SFunc = "Sqrt(-1-x^2)";
    canvas.clear();
    DrawContours(g, canvas, host, 20, 20, 10, false);
    EXPECT_TRUE(g.FuncError);
    EXPECT_TRUE(canvas.lines().empty());
}

// The marked sides lie in the planes x = const or y = const of every second
// grid plane at 40 cells; on each such plane they trace the circle where it
// cuts the sphere, twice over (once from the cube on either side).
TEST_F(ImplicitExtrasTest, GridLinesAreTheCrossingsWithTheSamplingPlanes) {
    g.ImplicitGrid = 40;
    EXPECT_EQ(GridLineStride(40), 2);
    EXPECT_EQ(GridLineStride(20), 1);
    EXPECT_EQ(GridLineStride(120), 6);
    const TriangleMesh mesh = ImplicitMesh(g);
    const std::vector<std::uint8_t> edges = GridLineEdges(g, mesh);
    ASSERT_EQ(edges.size(), mesh.triangles.size());
    std::map<double, double> onX;  // plane x = c: length of the marked sides on it
    int marked = 0;
    for (std::size_t t = 0; t < edges.size(); ++t)
        for (int side = 0; side < 3; ++side) {
            if (!(edges[t] >> side & 1)) continue;
            ++marked;
            const Vec3& a = mesh.vertices[mesh.triangles[t][static_cast<std::size_t>(side)]];
            const Vec3& b = mesh.vertices[mesh.triangles[t][static_cast<std::size_t>(side + 1) % 3]];
            ASSERT_TRUE(a.x == b.x || a.y == b.y);
            if (a.x == b.x) onX[a.x] += Length(a, b);
        }
    EXPECT_GT(marked, 0);
    for (const auto& [x, sum] : onX) {
        const double step = 6.0 / 40 * 2;
        EXPECT_NEAR(std::remainder(x + 3, step), 0, 1e-12) << x;
        if (std::abs(x) < 1.8) {
            EXPECT_NEAR(sum, 2 * 2 * M_PI * std::sqrt(4 - x * x), 0.05) << x;
        }
    }
    EXPECT_EQ(onX.size(), 13u);  // x = -1.8, -1.5, ..., 1.8

    // Drawn in GridColor over the facets; none when GridColor is AColor.
    DrawGraph(g, canvas, host);
    std::size_t gridLines = 0;
    for (const auto& call : canvas.lines()) gridLines += call.pen == g.GridColor;
    EXPECT_EQ(gridLines, static_cast<std::size_t>(marked));
    canvas.clear();
    g.GridColor = g.AColor;
    DrawGraph(g, canvas, host);
    EXPECT_TRUE(canvas.lines().empty());
}

// Cancel Draw during the extraction: nothing reaches the image, the progress
// report ends, and the next drawing is whole.
TEST_F(ImplicitExtrasTest, CancelledExtractionDrawsNothing) {
    g.ImplicitGrid = 60;
    for (int pump : {1, 40, 100}) {
        SCOPED_TRACE(pump);
        canvas.clear();
        host.pumps = 0;
        host.progressed.clear();
        CancelAtPump(pump);
        DrawGraph(g, canvas, host);
        EXPECT_TRUE(canvas.calls().empty());
        EXPECT_TRUE(g.Drawing);
        ASSERT_FALSE(host.progressed.empty());
        EXPECT_EQ(host.progressed.back(), 1);
        for (std::size_t i = 1; i + 1 < host.progressed.size(); ++i)
            EXPECT_LE(host.progressed[i - 1], host.progressed[i]);
    }
    host.onPump = nullptr;
    g.ImplicitGrid = 12;
    DrawGraph(g, canvas, host);
    EXPECT_EQ(Polygons(), static_cast<int>(ImplicitMesh(g).triangles.size()));
}

// Each frame keeps all of its own triangles, however many the facet store
// holds, and plays them back as they were drawn.
TEST_F(ImplicitExtrasTest, MovieFramesKeepTheirTriangles) {
    g.ImplicitGrid = 24;
    g.NumOfFrames = 4;
    const std::size_t triangles = ImplicitMesh(g).triangles.size();
    ASSERT_GT(triangles, static_cast<std::size_t>(FacetCount(g)));
    CreateMovie(g, canvas, host);
    g.Framing = false;
    ASSERT_EQ(g.TriangleFrames.size(), static_cast<std::size_t>(MaxFrames + 1));
    std::vector<std::vector<PointType>> corners(4);
    for (int k = 1; k <= 4; ++k) {
        const QuadList& frame = g.TriangleFrames[static_cast<std::size_t>(k)];
        EXPECT_EQ(frame.size(), triangles + 1) << k;
        canvas.clear();
        DrawMovieFrame(g, canvas, k, FacetCount(g));
        const auto polygons = canvas.calls(Op::Polygon);
        ASSERT_EQ(polygons.size(), triangles);
        for (std::size_t i = 0; i < polygons.size(); ++i) EXPECT_EQ(polygons[i].brush, frame[i + 1].FillColor);
        for (const auto& p : polygons) corners[static_cast<std::size_t>(k - 1)].insert(corners[static_cast<std::size_t>(k - 1)].end(), p.pts.begin(), p.pts.end());
    }
    // The frames turn: no two are the same picture.
    for (std::size_t a = 0; a < 4; ++a)
        for (std::size_t b = a + 1; b < 4; ++b) EXPECT_NE(corners[a], corners[b]);
    // A new movie starts empty; a frame never built draws the background only.
    ClearMovie(g);
    canvas.clear();
    DrawMovieFrame(g, canvas, 2, FacetCount(g));
    EXPECT_TRUE(canvas.calls(Op::Polygon).empty());
}

}  // namespace
}  // namespace vemlo::test
