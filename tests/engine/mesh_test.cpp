// The surface mesh keeps the cells the drawing keeps, at the formulas'
// values; the solids made from it are closed, wound outwards and hold the
// volume they should.

#include <cmath>
#include <string>

#include "engine/MeshOps.h"
#include "engine/SurfaceMesh.h"
#include "formula/Parser.h"
#include "tests/engine/builders_fixture.h"

namespace vemlo::test {
namespace {

class MeshTest : public BuilderTest {
protected:
    void Surface(char mode, const std::string& f) {
        SetMode(mode);
        if (mode == '4') {
            const auto comma = f.find(';'), second = f.find(';', comma + 1);
            g.XFunc = f.substr(0, comma);
            g.YFunc = f.substr(comma + 1, second - comma - 1);
            g.ZFunc = f.substr(second + 1);
        } else {
            g.SFunc = f;
        }
    }
    TriangleMesh Mesh() {
        const std::optional<TriangleMesh> m = SurfaceMesh(g);
        EXPECT_TRUE(m.has_value());
        return m.value_or(TriangleMesh{});
    }
};

struct DrawnCase {
    const char* formula;
};

// Mode 1 joins no corners, so the mesh has two triangles per facet drawn:
// heights beyond the window's, failed roots, Cut and 1/0 leave the same cells out.
TEST_F(MeshTest, KeepsTheCellsTheDrawingKeeps) {
    for (const char* f : {"x^2-y^2", "Sqrt(x^2+y^2-4)", "Sqrt(1-x^2)*y", "Cut(x*y)+1", "1/(x*y)", "20*x",
                          "(2*x^2+3*y^2)*Exp(1-x^2-y^2)"}) {
        Surface('1', f);
        const int before = Polygons();
        Draw();
        const TriangleMesh m = Mesh();
        EXPECT_EQ(m.triangles.size(), 2u * static_cast<unsigned>(Polygons() - before)) << f;
        for (const Vec3& p : m.vertices) {
            FormulaState s = g;
            s.X = p.x;
            s.Y = p.y;
            EXPECT_NEAR(p.z, Evaluate(s, g.SFunc), 1e-12) << f;
        }
    }
}

TEST_F(MeshTest, NoMeshForACurveOrALineAndNoneForABadFormula) {
    Surface('3', "");
    EXPECT_TRUE(Mesh().empty());
    Surface('1', "x");
    g.DeltaX = 0;
    EXPECT_TRUE(Mesh().empty());
    Surface('1', "x+*y");
    EXPECT_FALSE(SurfaceMesh(g).has_value());
    Surface('4', "u;v;(u");
    EXPECT_FALSE(SurfaceMesh(g).has_value());
}

TEST_F(MeshTest, NormalsPointToTheUpperSide) {
    Surface('1', "x^2-y^2");
    const TriangleMesh m = Mesh();
    ASSERT_EQ(m.normals.size(), m.vertices.size());
    for (std::size_t i = 0; i < m.vertices.size(); ++i) {
        const Vec3& p = m.vertices[i];
        const Vec3& n = m.normals[i];
        EXPECT_NEAR(n.x * n.x + n.y * n.y + n.z * n.z, 1, 1e-12);
        EXPECT_GT(n.z, 0);
        // Away from the rim the normal is close to (-fx, -fy, 1) made unit.
        if (std::abs(p.x) < 2 && std::abs(p.y) < 2) {
            const double L = std::sqrt(4 * p.x * p.x + 4 * p.y * p.y + 1);
            EXPECT_NEAR(n.x, -2 * p.x / L, 0.05);
            EXPECT_NEAR(n.y, 2 * p.y / L, 0.05);
        }
    }
}

const char* const kPinch = "Sqrt(((x+0.2)^2+(y-0.6)^2-0.01)*((x-0.6)^2+(y+0.2)^2-0.01))";

struct SolidCase {
    char mode;
    const char* formula;
    SolidKind kind;
    bool closedAlready;
};

TEST_F(MeshTest, SolidsAreClosedAndFaceOutwards) {
    const SolidCase cases[] = {
        {'1', "x^2-y^2", SolidKind::Thicken, false},
        {'1', "x^2-y^2", SolidKind::Base, false},
        // A hole in the middle and cells left out along the rim.
        {'1', "Sqrt(x^2+y^2-4)", SolidKind::Thicken, false},
        {'1', "Sqrt(x^2+y^2-4)", SolidKind::Base, false},
        {'1', "Cut(x*y)+Sqrt(9-x^2)", SolidKind::Thicken, false},
        // Two holes of 2 x 2 cells (around the grid points (-0.2, 0.6) and
        // (0.6, -0.2), the only ones without a value) touch at (0.2, 0.2):
        // the rims pinch there.
        {'1', kPinch, SolidKind::Thicken, false},
        {'1', kPinch, SolidKind::Base, false},
        {'2', "2-r/2", SolidKind::Thicken, false},  // the apex's corners become one vertex
        {'4', "(2+Cos(v))*Cos(u);(2+Cos(v))*Sin(u);Sin(v)", SolidKind::Thicken, true},
        {'4', "Sin(v)*Cos(u);Sin(v)*Sin(u);Cos(v)", SolidKind::Thicken, true},
    };
    for (const SolidCase& c : cases) {
        Surface(c.mode, c.formula);
        if (c.mode == '4') g.MinV = 0, g.MaxV = 2 * M_PI, g.MinU = 0, g.MaxU = 2 * M_PI;
        if (c.mode == '4' && std::string(c.formula).find("Sin(v)*Cos(u)") == 0) g.MaxV = M_PI;
        const TriangleMesh surface = Mesh();
        ASSERT_FALSE(surface.empty()) << c.formula;
        EXPECT_EQ(CountEdges(surface).closed(), c.closedAlready) << c.formula;
        const SolidResult s = MakeSolid(surface, c.kind, 0.2);
        ASSERT_TRUE(s.error.empty()) << c.formula << ": " << s.error;
        const EdgeCounts e = CountEdges(s.mesh);
        EXPECT_TRUE(e.closed()) << c.formula;
        EXPECT_EQ(2 * e.paired, 3 * s.mesh.triangles.size()) << c.formula;
        EXPECT_GT(SignedVolume(s.mesh), 0) << c.formula;
        if (c.closedAlready) {
            EXPECT_EQ(s.mesh.triangles.size(), surface.triangles.size()) << c.formula;
        }
    }
}

TEST_F(MeshTest, VolumesOfTheSolids) {
    // A plane z = 1 over the 6 x 6 default square: a slab of the thickness,
    // and down to a base the thickness below it.
    Surface('1', "1");
    const TriangleMesh plane = Mesh();
    EXPECT_NEAR(SignedVolume(MakeSolid(plane, SolidKind::Thicken, 0.5).mesh), 36 * 0.5, 1e-9);
    EXPECT_NEAR(SignedVolume(MakeSolid(plane, SolidKind::Base, 0.5).mesh), 36 * 0.5, 1e-9);
    // The torus as drawn encloses close to 2 pi^2 R r^2.
    Surface('4', "(2+Cos(v))*Cos(u);(2+Cos(v))*Sin(u);Sin(v)");
    g.MinU = g.MinV = 0;
    g.MaxU = g.MaxV = 2 * M_PI;
    g.DeltaX = g.DeltaY = 60;
    EXPECT_NEAR(SignedVolume(MakeSolid(Mesh(), SolidKind::Thicken, 0.1).mesh), 2 * M_PI * M_PI * 2, 0.5);
}

TEST_F(MeshTest, RefusesWhatEnclosesNoSolid) {
    // A Moebius strip has one side.
    Surface('4', "(2+v*Cos(u/2))*Cos(u);(2+v*Cos(u/2))*Sin(u);v*Sin(u/2)");
    g.MinU = 0, g.MaxU = 2 * M_PI, g.MinV = -0.5, g.MaxV = 0.5;
    EXPECT_FALSE(MakeSolid(Mesh(), SolidKind::Thicken, 0.1).error.empty());
    Surface('1', "x");
    const TriangleMesh m = Mesh();
    for (double t : {0.0, -1.0, double(NAN), double(INFINITY)})
        EXPECT_FALSE(MakeSolid(m, SolidKind::Thicken, t).error.empty()) << t;
    EXPECT_FALSE(MakeSolid(TriangleMesh{}, SolidKind::Base, 1).error.empty());
}

TEST(MeshOps, JoinsCloseCornersAndDropsDegenerateTriangles) {
    TriangleMesh m;
    m.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1 + 1e-14, 1e-14, 0}, {0, 0, 0}};
    m.triangles = {{0, 1, 2}, {0, 3, 1}, {4, 2, 3}};
    const TriangleMesh j = JoinCloseVertices(m);
    EXPECT_EQ(j.vertices.size(), 3u);
    ASSERT_EQ(j.triangles.size(), 2u);
    EXPECT_EQ(Scaled(j, 2).vertices[2], (Vec3{2, 2, 0}));
    EXPECT_DOUBLE_EQ(LargestExtent(j), 1);
}

}  // namespace
}  // namespace vemlo::test
