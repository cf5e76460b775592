#pragma once
/// The paraboloid z = x^2 + y^2 over -2..2 each way and the plane z = 2, for
/// the tests of the depth-buffered picture and of the crossing curves: as a
/// mode-1 graph and the plane decoration of one graph state, or as two graph
/// states whose meshes go into one scene.

#include <vector>

#include "engine/DrawGraph.h"
#include "engine/GraphMesh.h"
#include "tests/engine/builders_fixture.h"

namespace vemlo::test {

/// A recording canvas that also keeps the pixels of pixelBlock, on white.
class PixelCanvas : public RecordingCanvas {
public:
    PixelCanvas() : px_(static_cast<std::size_t>(width()) * height(), kWhite) {}
    void pixelBlock(int x, int y, int w, int h, const Color* colours, const std::uint8_t* set) override {
        for (int r = 0; r < h; ++r)
            for (int i = 0; i < w; ++i) {
                const int px = x + i, py = y + r;
                const std::size_t k = static_cast<std::size_t>(r) * w + i;
                if (set[k] && px >= 0 && py >= 0 && px < width() && py < height()) at(px, py) = colours[k];
            }
    }
    Color& at(int x, int y) { return px_[static_cast<std::size_t>(y) * width() + x]; }
    void wipe() { std::fill(px_.begin(), px_.end(), kWhite); }
    static constexpr Color kWhite = 0xFFFFFF;

private:
    std::vector<Color> px_;
};

class ExactTest : public BuilderTest {
public:
    static constexpr Color kUpper = 0x0000FF, kLower = 0x00C000, kPlane = 0xFF0000;
    static constexpr int kCells = 40;

protected:
    /// The paraboloid in g (unshaded, no grid lines), seen from (theta, phi) in degrees.
    void Paraboloid(double thetaDeg, double phiDeg) {
        SetMode('1');
        GraphState& s = g;
        s.SFunc = "x^2+y^2";
        s.MinX = s.MinY = s.WMinX = s.WMinY = -2;
        s.MaxX = s.MaxY = s.WMaxX = s.WMaxY = 2;
        s.DeltaX = s.DeltaY = kCells;
        s.WMinZ = 0, s.WMaxZ = 8;
        s.Shading = false;
        s.AColor = kUpper, s.UColor = kLower, s.GridColor = kUpper, s.DColor = kPlane;
        s.Theta = thetaDeg * 3.141592653589793 / 180;
        s.Phi = phiDeg * 3.141592653589793 / 180;
        s.FunctionCalled = true;
        UpdateView(s);
    }
    /// The plane z = 2 over -2..2 as the plane decoration of g.
    void PlaneDecoration() {
        g.PlaneDraw = g.PlaneFlag = true;
        g.P1 = g.P2 = 0, g.P3 = 2;
        g.N1 = g.N2 = 0, g.N3 = 1;
        g.PMinX = g.PMinY = -2;
        g.PMaxX = g.PMaxY = 2;
    }
    /// The plane z = 2 as a graph of its own, in kPlane, seen as g is.
    GraphState PlaneGraph() const {
        GraphState s = g;
        s.SFunc = "2";
        s.AColor = s.UColor = s.GridColor = kPlane;
        return s;
    }
    /// The mesh of a graph state, built for this test alone.
    static GraphMesh Mesh(GraphState& s) { return BuildMesh(s, MeshBuild{}); }
};

}  // namespace vemlo::test
