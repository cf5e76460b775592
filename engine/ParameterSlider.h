#pragma once
/// How a parameter a..f moves on its slider: the range it runs over, the
/// size of one step, and how it plays (steps a second, and what happens at
/// the end of the range). A plain value; the graph keeps one per parameter.

#include <array>
#include <cstdint>

namespace vemlo {

/// What playing does at the end of the range: stop there, start again at the
/// beginning, or turn round and run back.
enum class PlayMode : std::uint8_t { Once = 0, Loop = 1, BackAndForth = 2 };

struct ParameterSlider {
    double Min = -5;
    double Max = 5;
    double Step = 0.1;
    /// Steps a second while playing.
    double Speed = 10;
    PlayMode Play = PlayMode::Once;

    friend bool operator==(const ParameterSlider& a, const ParameterSlider& b) {
        return a.Min == b.Min && a.Max == b.Max && a.Step == b.Step && a.Speed == b.Speed && a.Play == b.Play;
    }
};

/// The sliders of a..f at 1..6, as Par; entry 0 unused.
using ParameterSliders = std::array<ParameterSlider, 7>;

}  // namespace vemlo
