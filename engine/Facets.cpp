#include "engine/Facets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/Numeric.h"

namespace vemlo {

namespace {

int ClampCount(int n) { return std::clamp(n, 0, MaxQuads); }

// The painter's order is defined by a selection sort (strict comparison,
// swap also when m = i, NaN depths never chosen). A faster sort must give the
// very same permutation, ties and NaNs included, so this replays the
// selection sort step by step and only replaces its O(n) scan for the maximum
// by an indexed max-heap over the positions of the non-NaN records still
// unplaced. The heap is keyed by (depth, lower position first); the record
// that a step swaps out of position i moves to position m, so its entry is
// renumbered and sifted down. The replay moves only the records' numbers and
// depths, kept side by side in small arrays; the records themselves are put
// in their places once, at the end.
class OrderHeap {
public:
    void Run(QuadList& q, int n) {
        size_ = 0;
        const auto slots = static_cast<std::size_t>(n) + 1;
        if (heap_.size() < slots) {
            heap_.resize(slots);
            where_.resize(slots);
            depth_.resize(slots);
            record_.resize(slots);
        }
        for (int p = 1; p <= n; ++p) {
            depth_[p] = q[p].Depth;
            record_[p] = p;
            if (std::isnan(depth_[p])) continue;
            heap_[size_] = p;
            where_[p] = size_;
            ++size_;
        }
        if (Distinct(n)) {
            Place(q, n);
            return;
        }
        for (int k = size_ / 2 - 1; k >= 0; --k) SiftDown(k);

        bool moved = false;
        for (int i = 1; i < n; ++i) {
            if (std::isnan(depth_[i])) continue;
            const int m = heap_[0];
            PopRoot();
            if (m == i) continue;
            std::swap(depth_[m], depth_[i]);
            std::swap(record_[m], record_[i]);
            moved = true;
            const int k = where_[i];
            heap_[k] = m;
            where_[m] = k;
            SiftDown(k);
        }
        if (moved) Place(q, n);
    }

private:
    // Without two equal depths the selection sort leaves the NaN records
    // where they are and puts the others, farthest first, in the remaining
    // positions: a plain sort of the depths gives that order at once. Equal
    // depths leave an order that only the replay finds.
    bool Distinct(int n) {
        SortByDepth();
        for (std::size_t k = 1; k < byDepth_.size(); ++k)
            if (depth_[byDepth_[k]] == depth_[byDepth_[k - 1]]) return false;
        std::size_t next = 0;
        for (int p = 1; p <= n; ++p)
            if (!std::isnan(depth_[p])) record_[p] = byDepth_[next++];
        return true;
    }

    // The positions of the non-NaN depths, farthest first, by a radix sort
    // of keys whose order as unsigned numbers is that of the depths, reversed.
    // Equal depths end up side by side (-0 and +0 too: no depth lies between).
    void SortByDepth() {
        const auto count = static_cast<std::size_t>(size_);
        keys_.resize(count);
        byDepth_.resize(count);
        sorted_.resize(count);
        sortedKeys_.resize(count);
        constexpr int kDigits = 8;
        std::array<std::array<std::uint32_t, 256>, kDigits> tally{};
        for (std::size_t k = 0; k < count; ++k) {
            const int p = heap_[k];
            std::uint64_t bits;
            std::memcpy(&bits, &depth_[p], sizeof bits);
            bits = (bits >> 63) ? ~bits : bits ^ (std::uint64_t{1} << 63);
            keys_[k] = ~bits;
            byDepth_[k] = p;
            for (int d = 0; d < kDigits; ++d) ++tally[d][(keys_[k] >> (8 * d)) & 0xFF];
        }
        for (int d = 0; d < kDigits; ++d) {
            const auto digit = [d](std::uint64_t key) { return (key >> (8 * d)) & 0xFF; };
            // A digit all the keys share leaves the order as it is.
            if (count == 0 || tally[d][digit(keys_[0])] == count) continue;
            std::uint32_t start = 0;
            for (std::uint32_t& t : tally[d]) start += std::exchange(t, start);
            for (std::size_t k = 0; k < count; ++k) {
                const std::uint32_t to = tally[d][digit(keys_[k])]++;
                sortedKeys_[to] = keys_[k];
                sorted_[to] = byDepth_[k];
            }
            keys_.swap(sortedKeys_);
            byDepth_.swap(sorted_);
        }
    }

    // The records in the order record_ gives.
    void Place(QuadList& q, int n) {
        const auto used = static_cast<std::size_t>(n) + 1;
        if (q.size() - used < used) {
            // A store (nearly) full: the records are put in order into the
            // scratch, with the few past n, and the two change places.
            placed_.resize(q.size());
            placed_[0] = q[0];
            for (int p = 1; p <= n; ++p) placed_[p] = q[record_[p]];
            std::copy(q.begin() + n + 1, q.end(), placed_.begin() + n + 1);
            q.swap(placed_);
            return;
        }
        placed_.resize(used);
        for (int p = 1; p <= n; ++p) placed_[p] = q[record_[p]];
        std::copy(placed_.begin() + 1, placed_.begin() + n + 1, q.begin() + 1);
    }

    bool Before(int a, int b) const {
        const double da = depth_[a];
        const double db = depth_[b];
        return da > db || (da == db && a < b);
    }

    void Place(int k, int p) {
        heap_[k] = p;
        where_[p] = k;
    }

    void PopRoot() {
        --size_;
        if (size_ > 0) {
            Place(0, heap_[size_]);
            SiftDown(0);
        }
    }

    void SiftDown(int k) {
        const int p = heap_[k];
        for (;;) {
            int child = 2 * k + 1;
            if (child >= size_) break;
            if (child + 1 < size_ && Before(heap_[child + 1], heap_[child])) ++child;
            if (!Before(heap_[child], p)) break;
            Place(k, heap_[child]);
            k = child;
        }
        Place(k, p);
    }

    int size_ = 0;
    std::vector<int> heap_ = std::vector<int>(MaxQuads + 1);
    std::vector<int> where_ = std::vector<int>(MaxQuads + 1);
    // By position: the depth there and the number of the record it holds.
    std::vector<double> depth_ = std::vector<double>(MaxQuads + 1);
    std::vector<int> record_ = std::vector<int>(MaxQuads + 1);
    // The radix sort's keys and positions, and the same after a pass.
    std::vector<std::uint64_t> keys_, sortedKeys_;
    std::vector<int> byDepth_, sorted_;
    QuadList placed_;
};

// One ordering runs at a time, on the GUI thread; the scratch is kept for the run.
OrderHeap& Scratch() {
    static OrderHeap heap;
    return heap;
}

void CopyToFrame(GraphState& g) {
    if (g.FrameNo < 1 || g.FrameNo > MaxFrames) return;
    std::copy(g.Quads.begin() + 1, g.Quads.begin() + 1 + MaxQuads, &g.movieAt(g.FrameNo, 1));
}

// The sides of triangle f marked in its GridEdges, in colour `grid`.
void DrawGridEdges(Canvas& c, const PolyRecord& f, Color grid) {
    c.setPenColor(grid);
    for (int side = 0; side < 3; ++side) {
        if (!(f.GridEdges >> side & 1)) continue;
        const PointType a = f.Corners[static_cast<std::size_t>(side) + 1];
        const PointType b = f.Corners[static_cast<std::size_t>(side + 1) % 3 + 1];
        c.moveTo(a.x, a.y);
        c.lineTo(b.x, b.y);
    }
}

}  // namespace

int FacetCount(const GraphState& g) {
    const double cells = (g.DeltaX + 1) * (g.DeltaY + 1);
    return static_cast<int>(RoundClamped(cells, 0, MaxQuads, 0));
}

void ClearQuads(GraphState& g) {
    const int n = FacetCount(g);
    for (int i = 1; i <= n; ++i) {
        PolyRecord& r = g.Quads[i];
        r.Corners.fill(PointType{});
        r.Depth = 0;
        r.FillColor = g.AColor;
        r.Cell = -1;
    }
}

void Switch(PolyRecord& a, PolyRecord& b) { std::swap(a, b); }

void SelectionSortQuads(GraphState& g, int n) {
    n = ClampCount(n);
    QuadList& q = g.Quads;
    for (int i = 1; i <= n - 1; ++i) {
        int m = i;
        for (int j = i; j <= n; ++j) {
            if (q[j].Depth > q[m].Depth) m = j;
        }
        Switch(q[m], q[i]);
    }
}

void OrderFacets(QuadList& q, int n) {
    n = std::clamp(n, 0, static_cast<int>(q.size()) - 1);
    Scratch().Run(q, n);
}

void FillFacets(GraphState& g, Canvas& c, const QuadList& q, int n, FacetEdges edges) {
    n = std::clamp(n, 0, static_cast<int>(q.size()) - 1);
    // A clear brush left behind by text output must not leave facets hollow.
    c.setBrushStyle(TBrushStyle::Solid);
    for (int i = 1; i <= n; ++i) {
        g.Polys = q[i];
        if (edges == FacetEdges::Grid) {
            g.Polys.PenStyle = g.GridColor == g.AColor ? TPenStyle::Clear : TPenStyle::Solid;
            c.setPenColor(g.GridColor);
        } else {
            g.Polys.PenStyle = TPenStyle::Solid;
            c.setPenColor(g.Polys.FillColor);
        }
        c.setPenStyle(g.Polys.PenStyle);
        c.setPenWidth(1);
        c.setBrushColor(g.Polys.FillColor);
        c.polygon(&g.Polys.Corners[1], edges == FacetEdges::Triangle ? 3 : 4);
        if (edges == FacetEdges::Triangle && g.Polys.GridEdges != 0 && g.GridColor != g.AColor)
            DrawGridEdges(c, g.Polys, g.GridColor);
    }
    c.setPenColor(g.DColor);
    c.setPenStyle(TPenStyle::Solid);
}

void SortIt(GraphState& g, Canvas& c, int n) {
    n = ClampCount(n);
    Scratch().Run(g.Quads, n);
    if (g.Framing) CopyToFrame(g);
    FillFacets(g, c, g.Quads, n, FacetEdges::Grid);
}

}  // namespace vemlo
