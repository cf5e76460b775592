// The scene: which graph a Draw adds or replaces, and painting it gives for
// one graph exactly what DrawGraph gives, and for two graphs each graph as
// it is painted alone, in the order drawn, with the current graph's listing
// and flags left.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/DrawGraph.h"
#include "engine/Scene.h"
#include "tests/engine/builders_fixture.h"

namespace vemlo::test {
namespace {

std::vector<std::string> Calls(const RecordingCanvas& c) {
    std::vector<std::string> out;
    for (const RecordingCanvas::Call& k : c.calls()) {
        std::string s = std::to_string(static_cast<int>(k.op)) + ' ' + std::to_string(k.pen) + ' ' +
                        std::to_string(k.brush) + ' ' + std::to_string(k.penWidth) + ':';
        for (const PointType& p : k.pts) s += ' ' + std::to_string(p.x) + ',' + std::to_string(p.y);
        out.push_back(s + ' ' + k.text);
    }
    return out;
}

class SceneTest : public BuilderTest {
protected:
    void SetUp() override {
        SetMode('1');
        g.FunctionCalled = true;
        g.SFunc = "x^2+y^2";
    }
    /// Paints through `paint` on an empty canvas and host; the calls made.
    template <class F>
    std::vector<std::string> Painted(F paint) {
        canvas.clear();
        host = RecordingHost();
        g.Drawing = true;
        paint();
        return Calls(canvas);
    }
    DrawRequest Request() {
        DrawRequest r;
        r.drawBox = true;
        r.mesh = &kept;
        return r;
    }
    KeptMesh kept;
};

TEST_F(SceneTest, ASceneOfOneGraphPaintsWhatDrawGraphPaints) {
    for (char mode : {'1', '2', '3', '4', '6'}) {
        SCOPED_TRACE(mode);
        SetMode(mode);
        g.FunctionCalled = true;
        g.PlaneDraw = mode == '1' && (g.PlaneFlag = true, g.N3 = 1, true);
        const std::vector<std::string> drawn = Painted([&] { DrawGraph(g, canvas, host, Request()); });
        const std::vector<std::string> listing = host.listings.back();
        Scene scene;
        scene.Drawn(g);
        const std::vector<std::string> painted = Painted([&] { PaintScene(scene, g, canvas, host, Request()); });
        EXPECT_EQ(painted, drawn);
        ASSERT_FALSE(host.listings.empty());
        EXPECT_EQ(host.listings.back(), listing);
    }
}

TEST_F(SceneTest, TwoGraphsPaintEachAsAloneInTheOrderDrawn) {
    // The plane z = 2 in its own colours, then the bowl, the current graph.
    g.SFunc = "2";
    g.AColor = 0x123456;
    Scene scene;
    scene.Drawn(g);
    const std::vector<std::string> plane = Painted([&] {
        DrawRequest r = Request();
        r.decorations = false;
        r.mesh = nullptr;
        DrawGraph(g, canvas, host, r);
    });
    g.SFunc = "x^2+y^2";
    g.AColor = 0x654321;
    g.Par[1] = 5;  // a parameter the bowl does not use, but a different graph all the same
    const std::vector<std::string> bowl = Painted([&] { DrawGraph(g, canvas, host, Request()); });
    const std::vector<std::vector<std::string>> bowlListings = host.listings;
    scene.Drawn(g);
    ASSERT_EQ(scene.size(), 2);
    const GraphSettings before = GraphSettings::Take(g);

    std::vector<std::string> both = plane;
    both.insert(both.end(), bowl.begin(), bowl.end());
    EXPECT_EQ(Painted([&] { PaintScene(scene, g, canvas, host, Request()); }), both);
    EXPECT_TRUE(GraphSettings::Take(g) == before) << "the window's graph is as it was";
    EXPECT_EQ(host.listings, bowlListings) << "only the current graph's listing";

    // Hidden, a graph is left out; the current graph hidden leaves the decorations.
    scene.at(0).visible = false;
    EXPECT_EQ(Painted([&] { PaintScene(scene, g, canvas, host, Request()); }), bowl);
    scene.at(0).visible = true;
    scene.at(1).visible = false;
    const std::vector<std::string> planeAndBox = Painted([&] { PaintScene(scene, g, canvas, host, Request()); });
    EXPECT_EQ(std::vector<std::string>(planeAndBox.begin(), planeAndBox.begin() + plane.size()), plane);
    EXPECT_GT(planeAndBox.size(), plane.size()) << "the box";
    EXPECT_LT(planeAndBox.size(), both.size());
}

TEST_F(SceneTest, DrawAddsANewGraphAndReplacesTheSameGraph) {
    Scene scene;
    EXPECT_EQ(scene.current(), -1);
    scene.Drawn(g);  // x^2+y^2
    g.SFunc = "2";
    scene.Drawn(g);
    g.Par[2] = std::numeric_limits<double>::quiet_NaN();
    scene.Drawn(g);  // another parameter: another graph
    ASSERT_EQ(scene.size(), 3);
    EXPECT_EQ(scene.current(), 2);
    // The same mode, formulas and parameters (NaN as NaN): that graph again, shown.
    scene.at(2).visible = false;
    g.AColor = 0xABCDEF;
    scene.Drawn(g);
    EXPECT_EQ(scene.size(), 3);
    EXPECT_TRUE(scene.at(2).visible);
    EXPECT_EQ(scene.at(2).settings.AColor, 0xABCDEFu);
    g.SFunc = "x^2+y^2";
    g.Par[2] = 0;
    scene.Drawn(g);
    EXPECT_EQ(scene.current(), 0);
    EXPECT_EQ(scene.size(), 3);

    scene.Remove(1);
    EXPECT_EQ(scene.current(), 0);
    scene.SetCurrent(1);
    scene.Remove(0);
    EXPECT_EQ(scene.current(), 0);
    scene.Remove(0);
    EXPECT_EQ(scene.current(), -1);
    EXPECT_TRUE(scene.empty());
    scene.Remove(5);  // nothing there: nothing happens
    // Painting with the graph not drawn (FunctionCalled clear) makes no graph current.
    scene.Drawn(g);
    g.FunctionCalled = false;
    PaintScene(scene, g, canvas, host, Request());
    EXPECT_EQ(scene.current(), -1);
    EXPECT_EQ(scene.size(), 1);
}

TEST_F(SceneTest, NamesAreTheFormulas) {
    GraphSettings s;
    s.Choice = '1';
    s.SFunc = "Sin(x)";
    EXPECT_EQ(SceneName(s), "Sin(x)");
    s.Choice = '3';
    s.XFunc = "Cos(t)", s.YFunc = "Sin(t)", s.ZFunc = "t";
    EXPECT_EQ(SceneName(s), "Cos(t); Sin(t); t");
    s.Choice = 0;
    EXPECT_EQ(SceneName(s), "");
}

}  // namespace
}  // namespace vemlo::test
