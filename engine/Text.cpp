/*
 * Fills numbered placeholders in a text in one left-to-right pass, copying characters and
 * replacing each %1..%9 that has a matching piece.
 */
#include "engine/Text.h"

#include <vector>

namespace vemlo {

std::string FillText(const std::string& text, std::initializer_list<std::string> pieces) {
    const std::vector<std::string> p(pieces);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t k = static_cast<std::size_t>(text[i + 1] - '1');
            // "%3" with two pieces gives k = 2, so '%' and '3' are copied as they are; "%10" gives
            // piece 1 followed by '0'.
            if (k < p.size()) {
                out += p[k];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace vemlo
