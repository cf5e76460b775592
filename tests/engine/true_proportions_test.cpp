#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/DrawGraph.h"
#include "tests/engine/builders_fixture.h"

namespace vemlo::test {
namespace {

constexpr double kPi = 3.141592653589793;
// Even a cube is drawn wider than high in the wide graphing rectangle.
constexpr double kCube[3] = {2, 2, 2};
constexpr double kLong[3] = {6, 3, 2};

struct Extent {
    int width = 0, height = 0;
};

class TrueProportionsTest : public BuilderTest {
protected:
    // The sphere of radius 2 about the origin in the window box `box`
    // (x, y, z from -box[i] to box[i]).
    void Sphere(double thetaDeg, double phiDeg, const double (&box)[3] = kCube) {
        SetMode('4');
        g.XFunc = "2*Cos(u)*Cos(v)";
        g.YFunc = "2*Cos(u)*Sin(v)";
        g.ZFunc = "2*Sin(u)";
        g.MinU = -kPi / 2, g.MaxU = kPi / 2;
        g.MinV = 0, g.MaxV = 2 * kPi;
        g.DeltaX = g.DeltaY = 80;
        g.WMinX = -box[0], g.WMaxX = box[0];
        g.WMinY = -box[1], g.WMaxY = box[1];
        g.WMinZ = -box[2], g.WMaxZ = box[2];
        g.Theta = thetaDeg * kPi / 180;
        g.Phi = phiDeg * kPi / 180;
        g.FunctionCalled = true;
        g.TrueProportions = false;
    }
    // The extent of every facet corner drawn.
    Extent Drawn() {
        canvas.clear();
        DrawGraph(g, canvas, host);
        int x0 = INT_MAX, x1 = INT_MIN, y0 = INT_MAX, y1 = INT_MIN;
        for (const auto& p : canvas.calls(RecordingCanvas::Op::Polygon))
            for (const PointType& q : p.pts) {
                x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
                y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
            }
        return {x1 - x0, y1 - y0};
    }
};

TEST_F(TrueProportionsTest, ASphereProjectsToACircleFromThreeEyes) {
    const double eyes[][2] = {{30, 40}, {120, 75}, {250, 15}};
    int skewed = 0;
    for (const auto& eye : eyes) {
        // In a long box too.
        Sphere(eye[0], eye[1], kLong);
        g.TrueProportions = true;
        const Extent inLong = Drawn();
        EXPECT_LE(std::abs(inLong.width - inLong.height), 1) << inLong.width << " x " << inLong.height;

        SCOPED_TRACE(::testing::Message() << "theta " << eye[0] << " phi " << eye[1]);
        Sphere(eye[0], eye[1]);
        const Extent off = Drawn();
        skewed += std::abs(off.width - off.height) > 20;

        Sphere(eye[0], eye[1]);
        g.TrueProportions = true;
        const Extent on = Drawn();

        EXPECT_GT(on.width, 100);
        EXPECT_LE(std::abs(on.width - on.height), 1) << on.width << " x " << on.height;
        // The box stays as the user typed it.
        EXPECT_EQ(g.WMinX, -2);
        EXPECT_EQ(g.WMaxZ, 2);
    }
    EXPECT_EQ(skewed, 3);  // without the option the sphere is an egg from each eye
}

TEST_F(TrueProportionsTest, NothingOfTheBoxIsCutAndTheViewStaysCentred) {
    Sphere(30, 40, kLong);
    View();
    const Mat2 fitted = g.M2;
    g.TrueProportions = true;
    View();
    // One scale across and down: the smaller of the two the fit had.
    EXPECT_DOUBLE_EQ(std::fabs(g.M2[1][1]), std::fabs(g.M2[2][2]));
    EXPECT_DOUBLE_EQ(std::fabs(g.M2[1][1]), std::min(std::fabs(fitted[1][1]), std::fabs(fitted[2][2])));
    // Every corner of the window box still lies inside the graphing image.
    for (double x : {g.WMinX, g.WMaxX})
        for (double y : {g.WMinY, g.WMaxY})
            for (double z : {g.WMinZ, g.WMaxZ}) {
                const PointType p = Shape(g, x, y, z);
                EXPECT_GE(p.x, 0);
                EXPECT_LE(p.x, g.FRight - g.FLeft);
                EXPECT_GE(p.y, 0);
                EXPECT_LE(p.y, g.FLo - g.FHi);
            }
}

}  // namespace
}  // namespace vemlo::test
