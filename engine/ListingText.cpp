/*
 * Keeps the text as a list of pieces, each a run of lines that is either read from the shared
 * listing when asked for or held as strings. `starts_` holds each piece's first line number and
 * `lines_` the total; `recount` rebuilds both after every change to `pieces_`. `line` finds a
 * line's piece by binary search over `starts_`. `cut` splits pieces at both ends of the range,
 * erases the whole pieces between, and puts back one held piece with the joined line.
 */
#include "engine/ListingText.h"

#include <algorithm>
#include <utility>

namespace vemlo {

ListingText::ListingText(std::shared_ptr<const ValueListing> listing) : listing_(std::move(listing)) {
    // An empty or absent listing makes no piece, so the text has zero lines.
    if (listing_ && !listing_->empty()) pieces_.push_back(Piece{0, listing_->size(), {}, false});
    recount();
}

void ListingText::recount() {
    starts_.resize(pieces_.size());
    std::size_t n = 0;
    // Pieces of 3 and 2 lines give starts {0, 3} and 5 lines.
    for (std::size_t k = 0; k < pieces_.size(); ++k) {
        starts_[k] = n;
        n += pieces_[k].count;
    }
    lines_ = n;
}

std::size_t ListingText::pieceOf(std::size_t i) const {
    // The piece before the first start above i holds i: with starts {0, 3}, i = 3 gives 2 - 1 = 1.
    // This needs i < lineCount().
    return static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), i) - starts_.begin()) -
           1;
}

std::string ListingText::line(std::size_t i) const {
    const std::size_t k = pieceOf(i);
    const Piece& p = pieces_[k];
    const std::size_t at = i - starts_[k];
    return p.isOwn ? p.own[at] : listing_->line(p.from + at);
}

std::vector<std::string> ListingText::lines() const {
    std::vector<std::string> out;
    out.reserve(lines_);
    for (std::size_t i = 0; i < lines_; ++i) out.push_back(line(i));
    return out;
}

ListingText::Pos ListingText::end() const {
    if (lines_ == 0) return {};
    return {lines_ - 1, line(lines_ - 1).size()};
}

ListingText::Pos ListingText::clamp(Pos p) const {
    if (lines_ == 0) return {};
    if (p.line >= lines_) return end();
    // The column may not pass the line's byte length.
    p.column = std::min(p.column, line(p.line).size());
    return p;
}

std::string ListingText::text(Pos a, Pos b) const {
    a = clamp(a);
    b = clamp(b);
    if (b < a) std::swap(a, b);
    if (a == b) return {};
    if (a.line == b.line) return line(a.line).substr(a.column, b.column - a.column);
    std::string out = line(a.line).substr(a.column);
    for (std::size_t i = a.line + 1; i < b.line; ++i) {
        out += '\n';
        out += line(i);
    }
    out += '\n';
    out.append(line(b.line), 0, b.column);
    return out;
}

std::size_t ListingText::splitAt(std::size_t i) {
    // A line at or past the end splits nothing and gives one past the last piece, which `cut` uses
    // when the range ends on the last line.
    if (i >= lines_) return pieces_.size();
    const std::size_t k = pieceOf(i);
    const std::size_t at = i - starts_[k];
    if (at == 0) return k;
    Piece& p = pieces_[k];
    // The tail piece takes lines at..count-1; both halves keep at least one line, because at is
    // above 0 and below count.
    Piece rest{p.from + at, p.count - at, {}, p.isOwn};
    if (p.isOwn) {
        rest.own.assign(std::make_move_iterator(p.own.begin() + static_cast<std::ptrdiff_t>(at)),
                        std::make_move_iterator(p.own.end()));
        p.own.resize(at);
    }
    p.count = at;
    pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(k + 1), std::move(rest));
    // Line numbers do not move, but every later piece's index does, so `starts_` must be rebuilt
    // before `pieceOf` is used again.
    recount();
    return k + 1;
}

ListingText::Pos ListingText::cut(Pos a, Pos b) {
    a = clamp(a);
    b = clamp(b);
    if (b < a) std::swap(a, b);
    if (a == b) return a;
    // The head of a's line joined to the tail of b's line: cutting ("abcd", column 2) to ("wxyz",
    // column 1) leaves "abxyz".
    std::string joined = line(a.line).substr(0, a.column);
    joined.append(line(b.line), b.column, std::string::npos);

    // This split comes first, and the second split only inserts after it, so `first` stays valid.
    const std::size_t first = splitAt(a.line);
    const std::size_t last = splitAt(b.line + 1);  // one past the pieces to replace
    pieces_.erase(pieces_.begin() + static_cast<std::ptrdiff_t>(first),
                  pieces_.begin() + static_cast<std::ptrdiff_t>(last));
    // An empty joined line is kept while other lines remain; only a cut of everything leaves no
    // lines.
    const bool nothingLeft = pieces_.empty() && joined.empty();
    if (!nothingLeft) {
        Piece p{0, 1, {std::move(joined)}, true};
        pieces_.insert(pieces_.begin() + static_cast<std::ptrdiff_t>(first), std::move(p));
    }
    recount();
    return nothingLeft ? Pos{} : a;
}

}  // namespace vemlo
