// The adapter between the equivalence cases and the drawing code. Every call
// into the drawing (the mode defaults, DrawGraph, the facet store, contours,
// the movie) is made here and nowhere else in the tool: when those entry
// points change, only this file changes, and the golden record
// (golden.txt) must keep passing unchanged.
//
// Regenerating the record (vemlo_equivalence --write [--case NAME]) is
// allowed only for a deliberate change of what is drawn; the commit message
// names the cases and why their output changed.

#include "tests/equivalence/RenderCase.h"

#include <array>
#include <sstream>

#include "engine/Axes.h"
#include "engine/Contours.h"
#include "engine/Decorations.h"
#include "engine/DrawGraph.h"
#include "engine/Facets.h"
#include "engine/Modes.h"
#include "engine/Movie.h"
#include "engine/Settings.h"
#include "output/GraphPicture.h"

namespace vemlo::equivalence {

namespace {

constexpr int kWidth = 400, kHeight = 300;

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> items;
    std::stringstream s(text);
    std::string item;
    while (std::getline(s, item, ';')) items.push_back(item);
    return items;
}

/// A new graph of the case's mode with the row's changes, repaired as the
/// dialogs repair it.
GraphState SetUp(const Case& c) {
    GraphState g;
    g.Choice = c.mode;
    ApplyModeDefaults(g, 1440, 900);
    if (!c.formula.empty()) {
        const std::vector<std::string> f = Split(c.formula);
        if (ModeOf(g.Choice).threeFormulas) {
            g.XFunc = f.at(0);
            g.YFunc = f.at(1);
            g.ZFunc = f.at(2);
        } else {
            g.SFunc = f.at(0);
        }
    }
    if (!c.eye.empty()) {
        std::vector<std::string> eye;
        std::stringstream s(c.eye);
        std::string item;
        while (std::getline(s, item, ',')) eye.push_back(item);
        ApplyView(g, eye.at(1), eye.at(2), eye.at(0));
        RepairRho(g);
    }
    if (c.tweak) c.tweak(g);
    if (c.deco & Flat) g.Shading = false;
    if (c.deco & ColorBar) g.ColorByHeight = g.ColorBar = true;
    if (c.deco & Numbered) g.NumberedAxes = true;
    if (c.deco & TrueProp) g.TrueProportions = true;
    if (c.deco & Title) g.Title = CutTitle("Saddle x^2 - y^2");
    if (c.deco & Plane) {
        ResetPlane(g);
        ApplyPlane(g, {"0", "0", "1", "0", "0", "1", "", "", "", ""});
        g.PlaneDraw = true;
    }
    if (c.deco & Line) {
        ResetLine(g);
        ApplyLine(g, {"-2", "-2", "-2", "2", "2", "2"});
        g.LineDraw = true;
    }
    RepairWindowBox(g);
    g.DeltaX = RepairCurves(g.DeltaX);
    g.DeltaY = RepairCurves(g.DeltaY);
    g.Step = RepairStep(g.Step);
    return g;
}

/// The facet store as the drawing left it, records 1..N.
void KeepFacets(const GraphState& g, Capture& out, const std::string& when) {
    out.facets.push_back("# " + when);
    const int n = FacetCount(g);
    int placedCount = 0;
    for (int i = 1; i <= n; ++i) {
        const PolyRecord& r = g.Quads[static_cast<std::size_t>(i)];
        std::string line = Num(i);
        bool placed = false;
        for (int k = 1; k <= 4; ++k) {
            line += " " + Num(r.Corners[k].x) + "," + Num(r.Corners[k].y);
            placed = placed || r.Corners[k].x != 0 || r.Corners[k].y != 0;
        }
        line += " d=" + Num(r.Depth) + " c=" + Num(r.FillColor) + " p=" + Num(static_cast<int>(r.PenStyle));
        out.facets.push_back(std::move(line));
        if (placed) ++placedCount;
    }
    out.facetCounts.push_back(placedCount);
}

class Session {
public:
    Session(GraphState& g, Capture& out)
        : g_(g), out_(out), image_(kWidth, kHeight, QImage::Format_RGB32), imageCanvas_(image_),
          canvas_(imageCanvas_, out.ops), host_(out) {
        FitGraphToImage(g, kWidth, kHeight);
        Ground();
        // The pen the main window's layout leaves: 2, the width its axes end with.
        canvas_.setPenWidth(2);
    }

    /// The image filled with the background colour, as the window clears it.
    void Ground() {
        imageCanvas_.flush();
        image_.fill(toQColor(g_.BColor));
        canvas_.note("ground " + Num(g_.BColor));
    }

    /// Draw: the graph, then the axes; contours over them when the row asks.
    void Draw(const Case& c, const DrawRequest& request) {
        canvas_.note("draw");
        g_.FunctionCalled = true;
        g_.Drawing = true;
        DrawGraph(g_, canvas_, host_, request);
        Axes(g_, canvas_);
        if (c.deco & (Contours | Contours3D)) {
            canvas_.note("contours");
            canvas_.setPenWidth(2);
            const bool failed = g_.FuncError;
            DrawContours(g_, canvas_, host_, 20, 20, 10, (c.deco & Contours3D) != 0, request.path);
            g_.FuncError = g_.FuncError || failed;
        }
    }

    void Snapshot(const std::string& when) {
        imageCanvas_.flush();
        out_.pictures.push_back(image_.copy());
        KeepFacets(g_, out_, when);
    }

    CaptureCanvas& canvas() { return canvas_; }
    CaptureHost& host() { return host_; }

private:
    GraphState& g_;
    Capture& out_;
    QImage image_;
    QImageCanvas imageCanvas_;
    CaptureCanvas canvas_;
    CaptureHost host_;
};

std::string Flags(const GraphState& g) {
    std::string f;
    f += "FuncError=" + Num(g.FuncError ? 1 : 0);
    f += " TokenError=" + Num(g.TokenError ? 1 : 0);
    f += " MathError=" + Num(g.MathError ? 1 : 0);
    f += " CutCalled=" + Num(g.CutCalled ? 1 : 0);
    f += " Drawing=" + Num(g.Drawing ? 1 : 0);
    f += " MinZ=" + Num(g.MinZ) + " MaxZ=" + Num(g.MaxZ);
    return f;
}

}  // namespace

void RenderCase(const Case& c, Capture& out) {
    GraphState g = SetUp(c);
    Session s(g, out);
    DrawRequest request;
    request.drawBox = (c.deco & Box) != 0;
    if (c.deco & Reference) request.path = EvalPath::Reference;
    s.Draw(c, request);
    s.Snapshot("draw");
    switch (c.seq) {
        case Seq::Once:
            break;
        case Seq::Twice:
            s.Ground();
            s.Draw(c, request);
            s.Snapshot("draw again");
            break;
        case Seq::Arrow: {
            // As the compass arrows redraw: the new eye, the kept fit.
            DrawRequest turned = request;
            turned.transform = false;
            g.Theta = TurnRight(g.Theta);
            UpdateView(g);
            s.Ground();
            s.canvas().note("right arrow");
            s.Draw(c, turned);
            s.Snapshot("right arrow");
            g.Phi = TurnDown(g.Phi);
            UpdateView(g);
            s.Ground();
            s.canvas().note("down arrow");
            s.Draw(c, turned);
            s.Snapshot("down arrow");
            break;
        }
        case Seq::Movie: {
            g.NumOfFrames = 4;
            s.canvas().note("create movie");
            CreateMovie(g, s.canvas(), s.host(), request.path);
            g.Framing = false;
            s.canvas().setPenWidth(2);
            s.Snapshot("movie created");
            const int facets = FacetCount(g);
            for (int k = 1; k <= MovieFrames(g); ++k) {
                s.canvas().note("frame " + Num(k));
                DrawMovieFrame(g, s.canvas(), k, facets);
                s.Snapshot("frame " + Num(k));
            }
            break;
        }
    }
    out.flags = Flags(g);
}

}  // namespace vemlo::equivalence
