/*
 * Finds which parameters a..f the current formulas use and maps a parameter's slider between
 * positions and values. MarkParameters lexes formula text on a scratch parser so the graph's error
 * state stays as it is. SliderSteps is the step count that SliderValue, SliderPosition,
 * NextPlayTick and PlayedValues all depend on; RepairSlider keeps Min, Max, Step and Speed within
 * limits so that count is at most MaxSliderSteps. SetParameter stores a value and returns a text
 * only when the value changed.
 */
#include "engine/Parameters.h"

#include <algorithm>
#include <cmath>

#include "engine/Modes.h"
#include "engine/Settings.h"
#include "formula/ParserCore.h"

namespace vemlo {

namespace {

void MarkParameters(const std::string& text, std::array<bool, 7>& used) {
    FormulaState scratch;  // the lexer may set error flags; the graph's stay as they are
    ParserUnit p(scratch);
    p.Input = PrepareText(text);
    for (;;) {
        const std::size_t before = p.Input.size();
        const std::uint16_t kind = NextToken(p);
        if (kind == TokEnd) break;
        // Parameter letters A..F go to entries 1..6, matching Par, so entry 0 stays false.
        if (kind == TokVariable && p.CurToken.VarLetter >= 'A' && p.CurToken.VarLetter <= 'F')
            used[static_cast<std::size_t>(p.CurToken.VarLetter - 'A' + 1)] = true;
        // A letter that starts no name is left in place by the lexer: step over it.
        if (p.Input.size() == before) p.Input.erase(0, 1);
    }
}

// Taking the difference in long double keeps wide ends such as ±1e308 from overflowing to
// infinity.
long double Span(const ParameterSlider& s) { return static_cast<long double>(s.Max) - s.Min; }

}  // namespace

std::array<bool, 7> UsedParameters(const GraphState& g) {
    std::array<bool, 7> used{};
    if (!IsGraphMode(g.Choice)) return used;
    if (ModeOf(g.Choice).threeFormulas) {
        for (const std::string* text : {&g.XFunc, &g.YFunc, &g.ZFunc}) MarkParameters(*text, used);
    } else {
        MarkParameters(g.SFunc, used);
    }
    return used;
}

ParameterSlider RepairSlider(ParameterSlider s) {
    if (!std::isfinite(s.Min) || !std::isfinite(s.Max)) {
        s.Min = -5;
        s.Max = 5;
    }
    RepairBox(s.Min, s.Max);
    const long double span = Span(s);
    // A missing or non-positive step becomes one hundredth of the span; for example, 0..1 gets
    // 0.01.
    if (!(std::isfinite(s.Step) && s.Step > 0)) s.Step = static_cast<double>(span / 100);
    // For example, a span of 10 with a step of 1e-9 has far too many steps, so the step grows to
    // 10 / MaxSliderSteps.
    if (span / s.Step > MaxSliderSteps) s.Step = static_cast<double>(span / MaxSliderSteps);
    // Ends one ulp apart can give a step that rounds to zero.
    if (!(s.Step > 0)) s.Step = static_cast<double>(span);
    if (!std::isfinite(s.Speed)) s.Speed = 10;
    // A non-finite speed falls back to 10 steps a second before being clamped to 0.1..100.
    s.Speed = std::clamp(s.Speed, 0.1, 100.0);
    return s;
}

int SliderSteps(const ParameterSlider& s) {
    if (!(s.Step > 0) || !(s.Max > s.Min)) return 0;
    const long double q = Span(s) / s.Step;
    if (!std::isfinite(q)) return MaxSliderSteps;
    const long double whole = std::nearbyint(q);
    // A quotient within a relative 1e-9 of a whole number counts as that number, otherwise it is
    // rounded up. For example, 1 / 0.1 gives 10 steps, while 1 / 0.3 ≈ 3.33 gives 4, the last step
    // being shorter.
    const long double n = std::fabs(q - whole) <= 1e-9L * std::max(1.0L, q) ? whole : std::ceil(q);
    return static_cast<int>(std::clamp<long double>(n, 0, MaxSliderSteps));
}

double SliderValue(const ParameterSlider& s, int position) {
    const int steps = SliderSteps(s);
    // Any position at or past the last gives Max exactly, so the shortened last step ends on Max
    // and not past it.
    if (position >= steps) return steps == 0 ? s.Min : s.Max;
    if (position <= 0) return s.Min;
    return static_cast<double>(s.Min + static_cast<long double>(position) * s.Step);
}

int SliderPosition(const ParameterSlider& s, double value) {
    const int steps = SliderSteps(s);
    if (steps == 0 || std::isnan(value)) return 0;
    const long double q = (static_cast<long double>(value) - s.Min) / s.Step;
    if (!(q > 0)) return 0;
    if (q >= steps) return steps;
    // Positions in between snap to the nearest step; values past either end were clamped above.
    return static_cast<int>(std::nearbyint(q));
}

PlayTick NextPlayTick(const ParameterSlider& s, int position, int direction) {
    const int steps = SliderSteps(s);
    PlayTick t;
    t.direction = direction < 0 ? -1 : 1;
    if (steps == 0) {
        t.stop = true;
        return t;
    }
    position = std::clamp(position, 0, steps);
    switch (s.Play) {
        case PlayMode::Once:
            t.position = std::min(position + 1, steps);
            t.direction = 1;
            t.stop = t.position == steps;
            break;
        case PlayMode::Loop:
            t.position = position >= steps ? 0 : position + 1;
            t.direction = 1;
            break;
        case PlayMode::BackAndForth:
            // For example, with 4 steps, position 4 moving up turns down to 3, and position 0
            // moving down turns up to 1.
            if (position + t.direction > steps || position + t.direction < 0) t.direction = -t.direction;
            t.position = position + t.direction;
            break;
    }
    return t;
}

ParameterSlider WidenedTo(ParameterSlider s, double value) {
    // A NaN or infinite value leaves the range as it is, so it never becomes non-finite.
    if (!std::isfinite(value)) return s;
    s.Min = std::min(s.Min, value);
    s.Max = std::max(s.Max, value);
    return s;
}

std::optional<std::string> SetParameter(GraphState& g, int k, double value) {
    double& par = g.Par[static_cast<std::size_t>(k)];
    const bool changed = par != value || std::isnan(value);
    par = value;
    // Parameters are copied on every call, changed or not; only the returned text depends on a
    // change.
    CopyParameters(g);
    if (!changed) return std::nullopt;
    return ParamPrefix(k) + ParamValueText(value);
}

std::vector<double> PlayedValues(const ParameterSlider& s, int maxFrames) {
    const int steps = SliderSteps(s);
    std::vector<int> positions;
    for (int p = 0; p <= steps; ++p) positions.push_back(p);
    if (s.Play == PlayMode::BackAndForth)
        for (int p = steps - 1; p >= 1; --p) positions.push_back(p);
    const int n = static_cast<int>(positions.size());
    const int kept = std::max(1, std::min(n, maxFrames));
    std::vector<double> values;
    values.reserve(static_cast<std::size_t>(kept));
    for (int i = 0; i < kept; ++i) {
        // Kept frames are spread evenly over the positions. For example, 8 positions into 4 frames
        // take indexes 0, 2, 5, 7, which are positions 0, 2, 3, 1. A maxFrames of 0 still keeps
        // one frame, at Min.
        const int at = kept == 1 ? 0 : static_cast<int>(std::lround(static_cast<double>(i) * (n - 1) / (kept - 1)));
        values.push_back(SliderValue(s, positions[static_cast<std::size_t>(at)]));
    }
    return values;
}

}  // namespace vemlo
