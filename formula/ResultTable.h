#pragma once
/// What one caller's formula gave at the points it met lately, keyed by the
/// values of the letters the formula reads, bit for bit. A drawing evaluates
/// its formula at the same points again and again: the corner test and the
/// corner itself, the corners a cell shares with its neighbours, the centre
/// for the shading's differences. A compiled formula depends on nothing but
/// those letters, so a point found here gives the very value and flags that
/// evaluating it again would give.
///
/// The table belongs to one caller for one drawing (it is no shared state):
/// a fixed number of slots, each point hashed to one of them, a newer point
/// taking the slot of an older one. A caller whose points seldom come again
/// (a space curve) soon stops looking.

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "formula/Compiled.h"
#include "formula/FormulaState.h"

namespace vemlo {

class ResultTable {
public:
    /// Slots of the table: four times the points a column of an 80 x 80
    /// drawing needs, and small enough to stay in the processor's cache.
    static constexpr std::size_t kSlots = std::size_t{1} << 12;
    /// Formulas reading more letters than this are not kept.
    static constexpr int kMaxKeys = 4;
    /// After this many points not found, a table that found fewer than a
    /// quarter as many is given up.
    static constexpr int kProbe = 2048;

    /// Empties the table and keys it by the letters f reads.
    void reset(const CompiledFormula& f);

    /// The result kept for the letters of v, or null.
    const FormulaResult* find(const Variables& v) {
        if (!usable_) return nullptr;
        key(v);
        if (slots_.empty()) return nullptr;
        Slot& s = slots_[slot_];
        if (s.filled && std::memcmp(s.key, key_, sizeof(std::uint64_t) * static_cast<std::size_t>(reads_)) == 0) {
            ++hits_;
            return &s.result;
        }
        // A caller that seldom meets a point again (a curve) stops keeping.
        if (++misses_ == kProbe && hits_ < kProbe / 4) usable_ = false;
        return nullptr;
    }
    /// Keeps r for the letters of v (the point `find` was last asked about).
    void keep(const FormulaResult& r) {
        if (!usable_) return;
        if (slots_.empty()) {
            // A caller that evaluates once (a lone evaluator) needs no table.
            if (!second_) {
                second_ = true;
                return;
            }
            slots_.resize(kSlots);
        }
        Slot& s = slots_[slot_];
        std::memcpy(s.key, key_, sizeof key_);
        s.result = r;
        s.filled = true;
    }

private:
    struct Slot {
        std::uint64_t key[kMaxKeys] = {};
        FormulaResult result;
        bool filled = false;
    };

    void key(const Variables& v) {
        std::uint64_t h = 0;
        for (int i = 0; i < reads_; ++i) {
            std::uint64_t bits = 0;
            std::memcpy(&bits, &v.value[letters_[static_cast<std::size_t>(i)]], sizeof bits);
            key_[i] = bits;
            h = (h ^ bits) * 0x9E3779B97F4A7C15ull;
            h ^= h >> 29;
        }
        slot_ = static_cast<std::size_t>(h >> 40) & (kSlots - 1);
    }

    bool usable_ = false;
    bool second_ = false;
    int hits_ = 0, misses_ = 0;
    int reads_ = 0;
    std::array<std::uint8_t, kMaxKeys> letters_{};
    std::uint64_t key_[kMaxKeys] = {};
    std::size_t slot_ = 0;
    std::vector<Slot> slots_;
};

}  // namespace vemlo
