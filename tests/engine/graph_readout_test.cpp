// The point under a pixel of a drawn graph: found on the facet painted in
// front, with the parameters of the mode, along a curve, and on the grid
// nodes a keyboard cursor walks.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/DrawGraph.h"
#include "engine/GraphReadout.h"
#include "engine/Readout.h"
#include "engine/SurfaceFrame.h"
#include "engine/View.h"
#include "tests/engine/builders_fixture.h"

namespace vemlo::test {
namespace {

class GraphReadoutTest : public BuilderTest {
protected:
    /// x^2 + y^2 over -2..2 in 20 x 20 cells, seen from the default eye.
    void Bowl() {
        SetMode('1');
        g.SFunc = "x^2+y^2";
        g.MinX = g.MinY = g.WMinX = g.WMinY = -2;
        g.MaxX = g.MaxY = g.WMaxX = g.WMaxY = 2;
        g.WMinZ = 0;
        g.WMaxZ = 8;
        g.DeltaX = g.DeltaY = 20;
        Paint();
    }
    void Paint() {
        g.FunctionCalled = true;
        DrawRequest r;
        r.mesh = &kept;
        DrawGraph(g, canvas, host, r);
        readout.Take(g, kept);
    }
    double FromEye(const Vec3& p) const {
        const Eye e = EyeOf(g);
        return std::hypot(p.x - e.E.x, p.y - e.E.y, p.z - e.E.z);
    }
    /// The points where the ray through a pixel meets every painted facet
    /// whose outline holds it, looked up by the facet's cell.
    std::vector<Vec3> Crossings(int px, int py) const {
        std::vector<Vec3> found;
        const GraphMesh& m = kept.mesh();
        for (int k = 1; k <= FacetCount(g); ++k) {
            const PolyRecord& q = g.Quads[static_cast<std::size_t>(k)];
            if (q.Cell < 0) break;
            SeenFacet f;
            for (int i = 0; i < 4; ++i) {
                f.image[static_cast<std::size_t>(i)] = q.Corners[static_cast<std::size_t>(i) + 1];
                f.space[static_cast<std::size_t>(i)] = m.cells[static_cast<std::size_t>(q.Cell)].corners[i];
            }
            if (const auto p = SurfacePointAt(g, {f}, px, py)) found.push_back(p->at);
        }
        return found;
    }

    KeptMesh kept;
    GraphReadout readout;
};

TEST_F(GraphReadoutTest, APointDrawnAtAPixelIsReadThereWithinAFacet) {
    Bowl();
    const double size = 4.0 / 20;
    // Points of the far inner wall, which faces the eye (the near rim hides
    // the bottom of the bowl).
    const double points[][2] = {{-1.2, -0.8}, {-0.5, -1.5}, {-1.7, 0.3}, {-1.5, -1.5}, {0.2, -1.9}, {-1.9, -0.1}};
    for (const auto& p : points) {
        const Vec3 at{p[0], p[1], p[0] * p[0] + p[1] * p[1]};
        const PointType px = Shape(g, at.x, at.y, at.z);
        const std::optional<Reading> r = readout.At(px.x, px.y);
        ASSERT_TRUE(r) << p[0] << ", " << p[1];
        EXPECT_FALSE(r->curve);
        EXPECT_NEAR(r->at.x, at.x, size) << p[0] << ", " << p[1];
        EXPECT_NEAR(r->at.y, at.y, size) << p[0] << ", " << p[1];
        // In mode 1 the parameters are x and y themselves.
        EXPECT_DOUBLE_EQ(r->u, r->at.x);
        EXPECT_DOUBLE_EQ(r->v, r->at.y);
        // The marker goes where the point is drawn.
        const std::optional<PointType> back = readout.PixelOf(r->at);
        ASSERT_TRUE(back);
        EXPECT_LE(std::abs(back->x - px.x), 1);
        EXPECT_LE(std::abs(back->y - px.y), 1);
    }
    EXPECT_FALSE(readout.At(2, 2)) << "the background has no point";
}

TEST_F(GraphReadoutTest, WhereFacetsOverlapTheFrontOneAnswers) {
    Bowl();
    int overlaps = 0;
    for (int py = 0; py < 466; py += 6)
        for (int px = 0; px < 776; px += 6) {
            const std::vector<Vec3> all = Crossings(px, py);
            if (all.size() < 2) continue;
            double nearest = std::numeric_limits<double>::infinity(), farthest = 0;
            for (const Vec3& p : all) {
                nearest = std::min(nearest, FromEye(p));
                farthest = std::max(farthest, FromEye(p));
            }
            // Neighbours sharing an edge are no overlap: the bowl folds over here.
            if (farthest - nearest < 1) continue;
            ++overlaps;
            const std::optional<Reading> r = readout.At(px, py);
            ASSERT_TRUE(r) << px << ", " << py;
            EXPECT_NEAR(FromEye(r->at), nearest, 0.05) << px << ", " << py;
        }
    EXPECT_GT(overlaps, 10) << "the near rim hides part of the bowl";
}

TEST_F(GraphReadoutTest, CylindricalAndTwoParameterSurfacesGiveTheirParameters) {
    struct Case {
        char mode;
        void (*set)(GraphState&);
        Vec3 (*of)(double, double);
    };
    const Case cases[] = {
        {'2', [](GraphState& s) { s.SFunc = "4-r"; },
         [](double r, double t) { return Vec3{r * std::cos(t), r * std::sin(t), 4 - r}; }},
        {'4',
         [](GraphState& s) {
             s.XFunc = "u";
             s.YFunc = "v";
             s.ZFunc = "u*v/4";
         },
         [](double u, double v) { return Vec3{u, v, u * v / 4}; }},
    };
    for (const Case& c : cases) {
        SetMode(c.mode);
        c.set(g);
        Paint();
        int read = 0;
        for (int py = 0; py < 466; py += 23)
            for (int px = 0; px < 776; px += 23) {
                const std::optional<Reading> r = readout.At(px, py);
                if (!r) continue;
                ++read;
                // The point lies on the facet, within its size of the surface at its parameters.
                const Vec3 exact = c.of(r->u, r->v);
                EXPECT_NEAR(r->at.x, exact.x, 0.5) << c.mode << " at " << px << ", " << py;
                EXPECT_NEAR(r->at.y, exact.y, 0.5) << c.mode << " at " << px << ", " << py;
                EXPECT_NEAR(r->at.z, exact.z, 0.5) << c.mode << " at " << px << ", " << py;
            }
        EXPECT_GT(read, 20) << c.mode;
    }
}

TEST_F(GraphReadoutTest, ACurveIsReadNearItsLineWithItsParameter) {
    SetMode('3');
    g.XFunc = "2*Cos(t)";
    g.YFunc = "2*Sin(t)";
    g.ZFunc = "t/2";
    g.MinT = 0;
    g.MaxT = 6;
    g.Step = 0.05;
    Paint();
    for (const double t : {0.5, 2.0, 4.25}) {
        const PointType px = Shape(g, 2 * std::cos(t), 2 * std::sin(t), t / 2);
        const std::optional<Reading> r = readout.At(px.x + 2, px.y);
        ASSERT_TRUE(r) << t;
        EXPECT_TRUE(r->curve);
        EXPECT_NEAR(r->u, t, 0.1) << t;
        EXPECT_NEAR(r->at.z, r->u / 2, 0.01) << t;
        // The keyboard's cursor starts at the curve's nearest point.
        const std::optional<GridNode> n = readout.NodeNear(r);
        ASSERT_TRUE(n);
        const std::optional<Reading> node = readout.AtNode(*n);
        ASSERT_TRUE(node);
        EXPECT_NEAR(node->u, t, 0.1);
        EXPECT_NEAR(node->at.z, node->u / 2, 1e-9);
    }
    EXPECT_FALSE(readout.At(2, 2, 4));
}

TEST_F(GraphReadoutTest, TheCursorWalksTheGridNodesInsideTheGrid) {
    Bowl();
    const std::optional<GridNode> start = readout.NodeNear(std::nullopt);
    ASSERT_TRUE(start);
    EXPECT_EQ(*start, (GridNode{0, 0}));
    const GridNode corner = readout.Moved(*start, -5, 100);
    EXPECT_EQ(corner, (GridNode{0, 20})) << "held inside the 21 x 21 nodes";
    const GridNode inner = readout.Moved(*start, 7, 3);
    const std::optional<Reading> r = readout.AtNode(inner);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->u, -2 + 7 * 0.2, 1e-9);
    EXPECT_NEAR(r->v, -2 + 3 * 0.2, 1e-9);
    EXPECT_DOUBLE_EQ(r->at.z, r->at.x * r->at.x + r->at.y * r->at.y);
    EXPECT_EQ(readout.NodeNear(r), inner);
}

TEST_F(GraphReadoutTest, ANewMeshOrNoneLeavesNoAnswerUntilItIsPainted) {
    Bowl();
    const PointType centre = Shape(g, 0, 0, 0);
    ASSERT_TRUE(readout.At(centre.x, centre.y));
    kept.clear();
    EXPECT_FALSE(readout.Holds());
    EXPECT_FALSE(readout.At(centre.x, centre.y));
    EXPECT_FALSE(readout.NodeNear(std::nullopt));
    Paint();
    EXPECT_TRUE(readout.At(centre.x, centre.y));
    readout.Clear();
    EXPECT_FALSE(readout.At(centre.x, centre.y));
}

}  // namespace
}  // namespace vemlo::test
