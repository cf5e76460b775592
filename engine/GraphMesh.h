#pragma once
/// The graph evaluated once, apart from the view. Building a mesh evaluates
/// the formulas of the mode over its grid (or its curve, or the implicit
/// surface's box) and keeps what came out in world coordinates, in the order
/// the drawing walks it; painting a mesh projects it with the viewing
/// transform, colours it for the eye, orders and fills it. A redraw that only
/// turns the view, changes the colours or the window size paints again; only
/// a change of what the mesh was built from builds it again.
///
/// Painting gives exactly the picture, facets, listing and flags that
/// evaluating and drawing in one go would give: a cell with a corner that
/// cannot be placed in the image is skipped at the corner where the drawing
/// would skip it, and a cell where evaluating stopped the drawing stops the
/// paint only if the paint gets that far in the cell.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Canvas.h"
#include "engine/Evaluate.h"
#include "engine/GraphState.h"
#include "engine/Host.h"
#include "engine/Listing.h"
#include "engine/Mesh.h"
#include "engine/SpaceScene.h"

namespace vemlo {

/// How a mesh is to be built: the evaluation path, the cancel check (asked
/// once per grid cell or curve point; true abandons the build) and how many
/// cells that may be kept a surface walks at most.
struct MeshBuild {
    EvalPath path = EvalPath::Compiled;
    std::function<bool()> cancelled;
    int keepLimit = MaxQuads;
    /// Each point of a curve as it is evaluated: a paint going along with
    /// the build (Draw shows a long curve as it grows).
    std::function<void(const Vec3&)> onPoint;
    /// How far a long build has come (0 to 1, ended with 1), and what it does.
    std::function<void(const char* what, double done)> progress;

    bool cancel() const { return cancelled && cancelled(); }
};

/// What a mesh holds: grid cells (modes 1, 2, 4), the polyline of a grid with
/// a zero step (modes 1, 2), a space curve (mode 3), triangles (the implicit
/// mode).
enum class MeshKind : std::uint8_t { None, Cells, Line, Curve, Triangles };

/// How the build ended: walked to its end, stopped by a formula, cancelled.
enum class MeshFinish : std::uint8_t { Done, Stopped, Cancelled };

/// Where evaluating a cell stopped the walk: at the corner test, before the
/// corner 1..4 is placed, at the centre or at the colour.
enum class CellStop : std::uint8_t { None, Test, Corner1, Corner2, Corner3, Corner4, Centre, Colour };

/// What a cell's colour is worked out from with the eye: the slope (fx, fy)
/// of a surface over a height, the normal (nx, ny, nz) of a two-parameter
/// surface, or nothing (the scratch facet's colour stays).
enum class MeshColour : std::uint8_t { Slope, Normal, Keep };

struct MeshCell {
    Vec3 corners[4];
    /// The parameters of corner 1 (the others add the grid's steps, du and
    /// dv of the mesh, in the order (du, 0), (du, dv), (0, dv)) and the
    /// cell's place in the grid, column i along u, row j along v.
    double u = 0, v = 0;
    std::int32_t i = 0, j = 0;
    Vec3 centre;
    double shade[3] = {0, 0, 0};
    /// The mean height of the corners, for colouring by height.
    double zMean = 0;
    /// The corner test skipped the cell: nothing else of it was evaluated.
    bool skipped = false;
    /// Cut met a negative argument in the cell: drawn nowhere, though worked out.
    bool cut = false;
    CellStop stop = CellStop::None;
    /// FuncError as the stop left it.
    bool stopError = false;
};

/// The formula flags and variables a build leaves, put back by each paint.
struct FormulaLeft {
    double X = 0, Y = 0, R = 0, T = 0, U = 0, V = 0;
    bool MathError = false, TokenError = false, FuncError = false, CutCalled = false;
};

/// The most points a curve's mesh keeps (48 MB); a longer curve is drawn as
/// it is evaluated and evaluated again for every drawing.
constexpr std::size_t MaxCurvePoints = 2000000;

struct GraphMesh {
    MeshKind kind = MeshKind::None;
    MeshFinish finish = MeshFinish::Done;
    /// Cells: in the walk's order (u outer, v inner).
    std::vector<MeshCell> cells;
    MeshColour colour = MeshColour::Slope;
    /// The grid's steps along its two parameters.
    double du = 0, dv = 0;
    /// The walk ended at keepLimit cells that may be kept, before the grid's end.
    bool truncated = false;
    /// Line and curve: the points in the order they were evaluated; with
    /// `stopped` the last of them set FuncError (and is not drawn). A line's
    /// last point starts a segment only when the walk ended after it without
    /// another step (`lastStarts`).
    std::vector<Vec3> points;
    /// Every point is kept: false when a curve had more than MaxCurvePoints,
    /// and the mesh cannot be painted again.
    bool whole = true;
    bool stopped = false;
    bool lastStarts = false;
    /// Triangles of the implicit surface.
    TriangleMesh triangles;
    /// The value listing, handed to the host when a paint finishes.
    /// Shared with the host, which keeps it for the listing window without a copy.
    std::shared_ptr<const ValueListing> listing;
    /// After a finished paint the pen goes back to DColor, solid (modes 2,
    /// 4), after the cursor or before it (mode 4).
    bool resetPen = false;
    bool penBeforeCursor = false;
    FormulaLeft left;
};

/// The mesh builders of the modes, through ModeOf(g.Choice).mesh: they read
/// only the settings of the graph (mode, formulas, parameters, ranges, window
/// box, grid, step, implicit grid) and evaluate in g's formula variables.
GraphMesh BuildMesh(GraphState& g, const MeshBuild& b);

/// How a paint ended.
enum class PaintEnd { Done, Stopped, Cancelled, NeedsMore };

/// Paints a mesh with the current viewing transform, colours and shading:
/// empties the value listing and the facet store, then draws the surface or
/// curve as the drawing always has, hands the listing over and sets the
/// flags. NeedsMore: a truncated walk did not hold enough cells for this view
/// (nothing was drawn); build again with a higher keepLimit.
PaintEnd PaintMesh(GraphState& g, Canvas& c, Host& h, const GraphMesh& m, EvalPath path = EvalPath::Compiled);

/// What a mesh is built from, compared as a value: the mode, the formulas,
/// the parameters and the numbers the mode's builder reads (ModeRow's
/// meshReads), the implicit grid and the evaluation path; numbers bit for
/// bit, so a NaN bound equals itself and -0 differs from 0.
struct MeshInputs {
    char Choice = 0;
    std::string SFunc, XFunc, YFunc, ZFunc;
    std::vector<double> numbers;
    std::int32_t ImplicitGrid = 0;
    EvalPath path = EvalPath::Compiled;

    static MeshInputs Of(const GraphState& g, EvalPath path);
    friend bool operator==(const MeshInputs& a, const MeshInputs& b);
};

/// The mesh of the graph kept between drawings by the one who draws it (the
/// main window), with what it was built from.
class KeptMesh {
public:
    /// The mesh of g's settings as they are now: the kept one when it was
    /// built from the same inputs and finished (done or stopped), otherwise
    /// (and always with `fresh`) one built now. The inputs are taken before
    /// building, so a setting changed while the build runs builds again the
    /// next time.
    const GraphMesh& of(GraphState& g, const MeshBuild& b, bool fresh);
    /// Whether `of` would give the kept mesh without building.
    bool current(const GraphState& g, EvalPath path) const;
    /// The next build walks twice as many cells that may be kept (after a
    /// paint that NeedsMore).
    void widen();
    /// Forgets the kept mesh.
    void clear();
    bool holds() const { return inputs_.has_value(); }
    /// Whether the last build was cancelled before its end.
    bool cancelled() const { return inputs_ && mesh_.finish == MeshFinish::Cancelled; }
    /// The mesh kept now (empty when none is), and how many times a mesh was
    /// built or forgotten: a reader of the mesh knows by that whether it is
    /// still the one it looked at.
    const GraphMesh& mesh() const { return mesh_; }
    std::uint64_t builds() const { return builds_; }

private:
    std::uint64_t builds_ = 0;
    std::optional<MeshInputs> inputs_;
    int keepLimit_ = 0;
    bool stale_ = false;
    GraphMesh mesh_;
};

/// Builds the mesh when `kept` holds none of g's settings (always with
/// `fresh`), then paints it; a cancel check pumps the host's events and reads
/// Drawing, which a cancel leaves set again. With a scene the surface or
/// curve is put into it (as AddGraphToScene, graph `graph`) instead of
/// painted; listing, flags and cursor are as after a paint.
void DrawMesh(GraphState& g, Canvas& c, Host& h, KeptMesh& kept, bool fresh, EvalPath path,
              SpaceScene* scene = nullptr, int graph = 0);

}  // namespace vemlo
