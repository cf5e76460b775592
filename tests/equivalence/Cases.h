#pragma once
/// The table of equivalence cases: one graph each, set up as the program
/// sets up a new graph of its mode, then changed by the row.

#include <functional>
#include <string>
#include <vector>

#include "engine/GraphState.h"

namespace vemlo::equivalence {

/// Decorations and settings a row switches on (or, for Flat, off).
enum Deco : unsigned {
    None = 0,
    Plane = 1u << 0,       // the plane through (0,0,1) with normal (0,0,1)
    Line = 1u << 1,        // the line from (-2,-2,-2) to (2,2,2)
    Box = 1u << 2,         // Box > "Draw Box"
    Contours = 1u << 3,    // Contours > Draw after the drawing, 20 x 20, 10 levels
    Contours3D = 1u << 4,  // the same at their heights
    Flat = 1u << 5,        // shading off
    ColorBar = 1u << 6,    // colour by height with the colour bar
    Numbered = 1u << 7,    // numbered axes
    TrueProp = 1u << 8,    // true proportions
    Title = 1u << 9,       // a graph title
    Reference = 1u << 10,  // the reference evaluation (parse every time, plain ordering)
};

/// What is done after the graph is set up.
enum class Seq {
    Once,   // Draw
    Twice,  // Draw, then Draw again from the same eye
    Arrow,  // Draw, then the right arrow and the down arrow of the compass
    Movie,  // Draw, then Movie > Create with 4 frames and each frame played
};

struct Case {
    std::string name;
    char mode;  // '1' z=f(x,y), '2' z=f(r,t), '3' curve, '4' x,y,z of (u,v), '6' F(x,y,z)=0
    /// The formula; modes '3' and '4' give x;y;z. Empty keeps the mode's default.
    std::string formula;
    /// The eye as "rho,theta,phi" in degrees, items as the view dialog takes
    /// them; empty keeps the default eye.
    std::string eye;
    unsigned deco = None;
    Seq seq = Seq::Once;
    /// Anything else the row changes (grid, step, ranges).
    std::function<void(GraphState&)> tweak = nullptr;
};

const std::vector<Case>& Cases();

}  // namespace vemlo::equivalence
