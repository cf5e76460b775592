#include "formula/ResultTable.h"

namespace vemlo {

void ResultTable::reset(const CompiledFormula& f) {
    usable_ = false;
    reads_ = 0;
    hits_ = misses_ = 0;
    // A text that does not compile is read by Parse each time: not kept.
    if (!f.Valid()) return;
    bool read[Variables::Count] = {};
    for (const Command& c : f.Commands())
        if (c.op == Command::LoadVar && c.fn < Variables::Count) read[c.fn] = true;
    for (std::uint8_t l = 0; l < Variables::Count; ++l) {
        if (!read[l]) continue;
        if (reads_ == kMaxKeys) return;
        letters_[static_cast<std::size_t>(reads_++)] = l;
    }
    if (slots_.empty()) slots_.resize(kSlots);
    for (Slot& s : slots_) s.filled = false;
    usable_ = true;
}

}  // namespace vemlo
