#pragma once
/// The parameters a..f as sliders move them: which parameters a graph uses,
/// the positions of a slider and their values, the next position while
/// playing, and setting one parameter the way the parameters dialog does.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/GraphState.h"
#include "engine/ParameterSlider.h"

namespace vemlo {

/// Which of a..f (1..6; entry 0 unused) the formulas of the current mode
/// name, found by reading each text with the formula lexer: only letters the
/// lexer reads as parameters count, not the E of a number like 2E3 nor the
/// letters of a function name. The domain, window box, plane, line and
/// contour settings are numbers (a parameter typed into their boxes was
/// worked out when the box was read), so they name none.
std::array<bool, 7> UsedParameters(const GraphState& g);

/// The most steps a slider has; a finer step is made coarser.
constexpr int MaxSliderSteps = 10000;

/// The slider made usable: ends not finite become -5 and 5, a range that is
/// empty or reversed becomes [Min, Min + 1] (RepairBox), a step that is not
/// positive and finite becomes a hundredth of the range, and one giving more
/// than MaxSliderSteps steps becomes the range over MaxSliderSteps; a speed
/// that is not finite becomes 10, and is then held in 0.1..100.
ParameterSlider RepairSlider(ParameterSlider s);

/// Number of steps of a repaired slider: positions run 0..SliderSteps. A
/// last part shorter than a step counts as a step that ends at Max.
int SliderSteps(const ParameterSlider& s);
/// The value at a position: Min + position * Step, Max at the last position.
double SliderValue(const ParameterSlider& s, int position);
/// The position nearest to a value, held in 0..SliderSteps (NaN gives 0).
int SliderPosition(const ParameterSlider& s, double value);

/// One tick of playing: the position after `position` moving in `direction`
/// (+1 or -1), the direction after it, and whether playing stops there.
struct PlayTick {
    int position = 0;
    int direction = 1;
    bool stop = false;
};
/// Once: one step on, stopping at the last position. Loop: past the last
/// position comes position 0. BackAndForth: at either end the direction
/// turns. A slider of no steps stops at once.
PlayTick NextPlayTick(const ParameterSlider& s, int position, int direction);

/// The values a slider takes as it plays through its range once, as the
/// frames of a movie: Min to Max by its steps, then for BackAndForth back again
/// to the step after Min (so the movie loops without showing an end twice).
/// More than maxFrames values are thinned evenly, the first and the last kept.
std::vector<double> PlayedValues(const ParameterSlider& s, int maxFrames);

/// The range widened to hold `value` (a value typed beyond an end); a value
/// that is not finite leaves it as it is.
ParameterSlider WidenedTo(ParameterSlider s, double value);

/// Parameter k (1..6) := value, then A..F copied from Par as after the
/// parameters dialog. Returns the new text of the parameter's label (prefix
/// and value) when the value changed or is not a number, as the dialog does.
std::optional<std::string> SetParameter(GraphState& g, int k, double value);

}  // namespace vemlo
