// A scene of two graphs painted with exact hidden surfaces: the paraboloid
// x^2 + y^2 and the plane graph 2, which cross on the circle of radius
// sqrt(2): inside it the plane lies above the bowl, outside below.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/DepthPaint.h"
#include "engine/Intersections.h"
#include "engine/Scene.h"
#include "engine/ScenePolygons.h"
#include "engine/View.h"
#include "tests/engine/exact_fixture.h"

namespace vemlo::test {
namespace {

const double kRoot2 = std::sqrt(2.0);

class SceneExactTest : public ExactTest {
protected:
    /// The paraboloid (g) and the plane graph as a scene, in the order given.
    Scene Both(bool bowlFirst) {
        const GraphSettings bowl = GraphSettings::Take(g), plane = GraphSettings::Take(PlaneGraph());
        Scene s;
        s.Add(bowlFirst ? bowl : plane, true);
        s.Add(bowlFirst ? plane : bowl, true);
        return s;
    }
    /// The pixels of the scene painted with the graph of `current` current.
    std::vector<Color> Painted(Scene& s, GraphState current) {
        current.ExactHidden = true;
        pixels.wipe();
        PaintScene(s, current, pixels, host, DrawRequest{});
        return Pixels();
    }
    std::vector<Color> Pixels() {
        std::vector<Color> all;
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x) all.push_back(pixels.at(x, y));
        return all;
    }
    static bool Bowl(Color c) { return c == kUpper || c == kLower; }

    PixelCanvas pixels;
};

TEST_F(SceneExactTest, FromAboveAndBelowTheNearerGraphShows) {
    // Seen almost straight down, the higher surface shows; from below, the
    // lower one. Points near the crossing circle and the borders are left out.
    for (const bool above : {true, false}) {
        SCOPED_TRACE(above ? "above" : "below");
        Paraboloid(30, above ? 2 : 178);
        Scene s = Both(true);
        Painted(s, g);
        int plane = 0, bowl = 0;
        std::string wrong;
        for (double x = -1.8; x <= 1.8; x += 0.1)
            for (double y = -1.8; y <= 1.8; y += 0.1) {
                const double r = std::hypot(x, y);
                if (std::fabs(r - kRoot2) < 0.15) continue;
                const bool planeHigher = r < kRoot2;
                const bool planeShows = planeHigher == above;
                const PointType p = Shape(g, x, y, planeShows ? 2.0 : r * r);
                const Color got = pixels.at(p.x, p.y);
                if (planeShows ? got == kPlane : Bowl(got))
                    ++(planeShows ? plane : bowl);
                else
                    wrong += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
            }
        EXPECT_EQ(wrong, "");
        EXPECT_GT(plane, 100);
        EXPECT_GT(bowl, 100);
    }
}

TEST_F(SceneExactTest, OneDepthBufferWhateverTheOrderOfDrawing) {
    // Both orders of the scene, either graph current, give the pixels of the
    // two graphs painted through one depth buffer.
    const double eyes[][2] = {{30, 60}, {120, 75}, {250, 40}, {45, 120}};
    for (const auto& eye : eyes) {
        SCOPED_TRACE(testing::Message() << "eye " << eye[0] << ", " << eye[1]);
        Paraboloid(eye[0], eye[1]);
        GraphState plane = PlaneGraph();
        SpaceScene both;
        AddGraphToScene(both, plane, Mesh(plane), 0);
        AddGraphToScene(both, g, Mesh(g), 1);
        pixels.wipe();
        PaintExact(g, both, pixels);
        const std::vector<Color> want = Pixels();
        for (const bool bowlFirst : {true, false})
            for (const bool bowlCurrent : {true, false}) {
                Scene s = Both(bowlFirst);
                EXPECT_TRUE(Painted(s, bowlCurrent ? g : plane) == want)
                    << "bowl first " << bowlFirst << ", bowl current " << bowlCurrent;
            }
    }
}

TEST_F(SceneExactTest, TheCrossingCircleOfTwoGraphsIsFound) {
    Paraboloid(30, 60);
    g.ShowIntersections = true;
    g.ExactHidden = true;
    Scene s = Both(false);
    const SpaceScene space = SceneInSpace(s, g, pixels, host, DrawRequest{});
    // Within a grid cell of the circle, all the way round.
    const double cell = 4.0 / kCells;
    std::set<int> around;
    int points = 0;
    for (const SpaceSegment& seg : space.segments) {
        if (seg.color != kIntersectionColor) continue;
        for (const Vec3& p : {seg.a, seg.b}) {
            ++points;
            EXPECT_NEAR(std::hypot(p.x, p.y), kRoot2, cell);
            EXPECT_NEAR(p.z, 2.0, 1e-9);
            around.insert(static_cast<int>(std::floor((std::atan2(p.y, p.x) + M_PI) / (2 * M_PI) * 36)) % 36);
        }
    }
    EXPECT_GT(points, 36);
    EXPECT_EQ(around.size(), 36u);
    // The graphs stay two: a graph does not cross itself.
    std::set<int> graphs;
    for (const SpacePolygon& p : space.polygons) graphs.insert(p.graph);
    EXPECT_EQ(graphs, (std::set<int>{0, 1}));
}

TEST_F(SceneExactTest, TheColourBarStaysOverTheScene) {
    // The scene's colour bar, its labels as the painter's order writes them.
    std::vector<std::vector<std::string>> labels;
    for (const bool exact : {false, true}) {
        Paraboloid(30, 60);
        g.ColorByHeight = g.ColorBar = true;
        g.ExactHidden = exact;
        Scene s = Both(true);
        pixels.clear();
        PaintScene(s, g, pixels, host, DrawRequest{});
        labels.emplace_back();
        for (const RecordingCanvas::Call& call : pixels.calls(RecordingCanvas::Op::TextOut))
            labels.back().push_back(call.text);
    }
    EXPECT_FALSE(labels[0].empty());
    EXPECT_EQ(labels[1], labels[0]);
}

}  // namespace
}  // namespace vemlo::test
