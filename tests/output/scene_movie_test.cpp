// A movie of a scene of two graphs, the bowl x^2 + y^2 and the plane graph 2:
// every frame shows both, and frame k is the scene painted as a change of
// the view to frame k's eye paints it, kept as its pixels.

#include <gtest/gtest.h>

#include <QImage>

#include "engine/DrawGraph.h"
#include "engine/Host.h"
#include "engine/Intersections.h"
#include "engine/Modes.h"
#include "engine/Movie.h"
#include "engine/Numeric.h"
#include "engine/Scene.h"
#include "engine/View.h"
#include "output/GraphPicture.h"
#include "output/MovieFile.h"
#include "output/QImageCanvas.h"

namespace vemlo {
namespace {

constexpr int kW = 300, kH = 220, kFrames = 6;
constexpr Color kBowl = 0x0000FF, kUnder = 0x00C000, kPlane = 0xFF0000;

class SceneMovieTest : public ::testing::Test {
protected:
    SceneMovieTest() : image(kW, kH, QImage::Format_RGB32), canvas(image) {
        g.Choice = '1';
        ApplyModeDefaults(g, 1440, 900);
        g.SFunc = "x^2+y^2";
        g.MinX = g.MinY = g.WMinX = g.WMinY = -2;
        g.MaxX = g.MaxY = g.WMaxX = g.WMaxY = 2;
        g.WMinZ = 0, g.WMaxZ = 8;
        g.DeltaX = g.DeltaY = 16;
        g.Shading = false;
        g.NumOfFrames = kFrames;
        FitGraphToImage(g, kW, kH);
        UpdateView(g);
    }

    /// Two Draws without Clear Screen: the bowl, then the plane, current.
    void DrawBoth() {
        g.AColor = g.GridColor = kBowl, g.UColor = kUnder;
        g.FunctionCalled = true;
        scene.Drawn(g);
        g.SFunc = "2";
        g.AColor = g.GridColor = g.UColor = kPlane;
        scene.Drawn(g);
    }

    void Create() {
        const auto keep = [this] { return PixelsOf(image); };
        CreateSceneMovie(scene, g, canvas, host, keep);
        g.Framing = false;
    }

    /// The picture but its edge: the outline of the background's fill, in
    /// whatever pen the canvas has at the time.
    static QImage Inside(const QImage& f) { return f.copy(1, 1, f.width() - 2, f.height() - 2); }

    static int Count(const QImage& f, Color a, Color b = 0xFFFFFFFF) {
        int n = 0;
        for (int y = 0; y < f.height(); ++y)
            for (int x = 0; x < f.width(); ++x) {
                const Color c = fromQColor(f.pixelColor(x, y));
                n += c == a || c == b;
            }
        return n;
    }

    GraphState g;
    Scene scene;
    NullHost host;
    QImage image;
    QImageCanvas canvas;
};

TEST_F(SceneMovieTest, WhichPicturesTurnAsAScene) {
    struct Case {
        const char* what;
        bool second, secondShown, exact, intersections, expected;
    } cases[] = {
        {"one graph", false, false, false, false, false},
        {"one graph, crossing curves", false, false, false, true, false},
        {"one graph, exact hidden surfaces", false, false, true, false, true},
        {"two graphs", true, true, false, false, true},
        {"two graphs, one hidden", true, false, false, false, false},
        {"two graphs, one hidden, exact hidden surfaces", true, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        GraphState one = g;
        one.FunctionCalled = true;
        one.ExactHidden = c.exact;
        one.ShowIntersections = c.intersections;
        s.Drawn(one);
        if (c.second) {
            GraphState plane = one;
            plane.SFunc = "2";
            s.Add(GraphSettings::Take(plane), c.secondShown);
        }
        EXPECT_EQ(MovieOfScene(s, one), c.expected);
    }
    // A drawn graph the scene does not hold yet counts with the others.
    Scene other;
    GraphState plane = g;
    plane.SFunc = "2";
    other.Add(GraphSettings::Take(plane), true);
    g.FunctionCalled = true;
    EXPECT_TRUE(MovieOfScene(other, g));
    g.FunctionCalled = false;
    EXPECT_FALSE(MovieOfScene(other, g));
    // With nothing drawn the movie turns the formula the mode holds.
    g.ExactHidden = true;
    EXPECT_FALSE(MovieOfScene(Scene(), g));
}

TEST_F(SceneMovieTest, EveryFrameShowsBothGraphsAndIsTheSceneFromItsEye) {
    for (const bool exact : {false, true}) {
        SCOPED_TRACE(exact ? "exact hidden surfaces" : "painter's order");
        g.ExactHidden = exact;
        g.ShowIntersections = exact;
        DrawBoth();
        const GraphState start = g;
        Scene again = scene.Unpainted();
        Create();

        ASSERT_TRUE(g.SceneFrames);
        ASSERT_EQ(static_cast<int>(g.SceneFrames->size()), kFrames);
        EXPECT_EQ(scene.size(), 2);
        EXPECT_DOUBLE_EQ(g.Theta, static_cast<double>(PiL * 30 / 180));
        EXPECT_EQ(g.Rho, 200);
        EXPECT_EQ(g.movieAt(1, 1).Corners[1], PointType{});  // no facets kept

        // The scene painted on a cleared picture from frame k's eye, with the
        // movie's fit, as the window's redraw paints it.
        GraphState view = start;
        const long double step = (360.0L / kFrames) * PiL / 180.0L;
        QImage previous;
        for (int k = 1; k <= kFrames; ++k) {
            SCOPED_TRACE(k);
            const QImage frame = MovieFrame(g, kW, kH, k);
            EXPECT_GT(Count(frame, kBowl, kUnder), 300);
            EXPECT_GT(Count(frame, kPlane), 300);
            // The curve where they cross, drawn with exact hidden surfaces.
            EXPECT_EQ(Count(frame, kIntersectionColor) > 20, exact);

            QImage painted(kW, kH, QImage::Format_RGB32);
            painted.fill(Qt::black);
            QImageCanvas c(painted);
            c.setBrushColor(view.ColorBack);
            c.rectangle(0, 0, kW, kH);
            Matrix1(view, view.Dis, view.Rho, view.Theta, view.Phi);
            DrawRequest r;
            r.transform = false;
            r.decorations = false;
            PaintScene(again, view, c, host, r);
            c.flush();
            EXPECT_TRUE(Inside(frame) == Inside(painted));
            EXPECT_FALSE(frame == previous);
            previous = frame;
            view.Theta = static_cast<double>(view.Theta + step);
        }
        // Frames after the last one built show the background.
        const QImage unbuilt = Inside(MovieFrame(g, kW, kH, kFrames + 1));
        EXPECT_EQ(Count(unbuilt, g.ColorBack), unbuilt.width() * unbuilt.height());

        ClearMovie(g);
        EXPECT_FALSE(g.SceneFrames);
        scene.Clear();
        g.SFunc = "x^2+y^2";
        g.Theta = start.Theta, g.Phi = start.Phi;
        UpdateView(g);
    }
}

TEST_F(SceneMovieTest, EachGraphPaintsItsKeptMesh) {
    for (const bool exact : {false, true}) {
        SCOPED_TRACE(exact ? "exact hidden surfaces" : "painter's order");
        g.ExactHidden = exact;
        DrawBoth();
        PaintScene(scene, g, canvas, host, DrawRequest{});
        const std::uint64_t first = scene.at(0).mesh.builds(), second = scene.at(1).mesh.builds();
        Create();
        EXPECT_EQ(scene.at(0).mesh.builds(), first);
        EXPECT_EQ(scene.at(1).mesh.builds(), second);
        scene.Clear();
        g.SFunc = "x^2+y^2";
    }
}

}  // namespace
}  // namespace vemlo
