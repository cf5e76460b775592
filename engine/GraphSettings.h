#pragma once
/// What the user has set for the current graph, as one value apart from the
/// graph state: the mode, the formulas, the parameters, the ranges, the
/// window box, the eye, the grid and step, the colours and shading, the
/// plane, the line, the contour grid and levels, the movie settings and the
/// title. Drawing results (facets, frames, the z range found, the viewing
/// transform, the shade of the last facet) and the screen geometry are not
/// part of it.
///
/// Take copies the settings out of a graph state, Put writes them back; two
/// snapshots compare equal when every setting is the same (a NaN parameter
/// equals a NaN).

#include <string>

#include "engine/GraphState.h"

namespace vemlo {

struct GraphSettings {
    char Choice = 0;
    std::string SFunc, XFunc, YFunc, ZFunc;
    ParValues Par{};
    double A = 0, B = 0, C = 0, D = 0, E = 0, F = 0;

    double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
    double MinR = 0, MaxR = 0, MinT = 0, MaxT = 0;
    double MinU = 0, MaxU = 0, MinV = 0, MaxV = 0;
    double WMinX = 0, WMaxX = 0, WMinY = 0, WMaxY = 0, WMinZ = 0, WMaxZ = 0;

    double Rho = 0, Theta = 0, Phi = 0;

    double DeltaX = 0, DeltaY = 0, Step = 0;

    Color DColor = 0, BColor = 0, PColor = 0, AColor = 0, UColor = 0, GridColor = 0;
    Color ColorAxes = 0, ColorTick = 0, ColorFont = 0, ColorBack = 0;
    Color Color2 = 0, Color5 = 0;
    DrawingColors DrawColor{};
    bool Shading = false;

    double P1 = 0, P2 = 0, P3 = 0, N1 = 0, N2 = 0, N3 = 0;
    double PMinX = 0, PMaxX = 0, PMinY = 0, PMaxY = 0;
    double X1 = 0, Y1 = 0, Z1 = 0, X2 = 0, Y2 = 0, Z2 = 0;

    std::int32_t IUB = 0, JUB = 0, NC = 0;
    std::int32_t NumOfFrames = 0, FrameSpeed = 0;

    std::string Title;

    std::int32_t ImplicitGrid = 0;
    bool ColorByHeight = false;
    ColorMapKind ColorMap = ColorMapKind::Viridis;
    ColorRangeKind ColorRange = ColorRangeKind::Drawn;
    bool ColorBar = false, TrueProportions = false, NumberedAxes = false;
    bool ExactHidden = false;
    bool ShowIntersections = false;
    ParameterSliders Sliders{};

    /// The settings of g.
    static GraphSettings Take(const GraphState& g);
    /// Writes the settings into g; everything else of g stays.
    void Put(GraphState& g) const;

    /// Whether every setting but the eye (Rho, Theta, Phi) equals other's.
    bool SameButEye(const GraphSettings& other) const;
};

bool operator==(const GraphSettings& a, const GraphSettings& b);
inline bool operator!=(const GraphSettings& a, const GraphSettings& b) { return !(a == b); }

}  // namespace vemlo
