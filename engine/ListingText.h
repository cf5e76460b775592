#pragma once
/// The text of the value-listing window: the lines of a drawing's listing,
/// with the cuts the user made in them. A line is made from the listing's
/// numbers when it is asked for; only the lines a cut joined are kept as
/// text. So a listing of a million points costs its numbers and nothing more
/// until it is shown, copied, saved or printed, and then only the lines used.
///
/// The text is the lines joined by line breaks; a cut that leaves no
/// characters leaves no lines. Positions are (line, column), the column a byte offset in the
/// line, from 0 to the line's length.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/Listing.h"

namespace vemlo {

class ListingText {
public:
    struct Pos {
        std::size_t line = 0;
        std::size_t column = 0;
        friend bool operator==(const Pos& a, const Pos& b) {
            return a.line == b.line && a.column == b.column;
        }
        friend bool operator!=(const Pos& a, const Pos& b) { return !(a == b); }
        friend bool operator<(const Pos& a, const Pos& b) {
            return a.line < b.line || (a.line == b.line && a.column < b.column);
        }
    };

    /// An empty text.
    ListingText() = default;
    /// The lines of this listing, shared, not copied.
    explicit ListingText(std::shared_ptr<const ValueListing> listing);

    std::size_t lineCount() const { return lines_; }
    bool empty() const { return lines_ == 0; }
    /// Line i (0 <= i < lineCount()).
    std::string line(std::size_t i) const;
    /// Every line, in order.
    std::vector<std::string> lines() const;

    /// The position after the last character.
    Pos end() const;
    /// The nearest position that lies in the text.
    Pos clamp(Pos p) const;

    /// The text between two positions, in either order, lines joined by "\n".
    std::string text(Pos a, Pos b) const;
    /// Removes the text between two positions, in either order, and gives
    /// the position where the two ends now meet.
    Pos cut(Pos a, Pos b);

private:
    /// A run of consecutive lines: taken from the listing, or kept as text.
    struct Piece {
        std::size_t from = 0;  ///< first line in the listing
        std::size_t count = 0;
        std::vector<std::string> own;  ///< the lines themselves, when kept as text
        bool isOwn = false;
    };

    /// The piece that holds line i.
    std::size_t pieceOf(std::size_t i) const;
    /// Makes line i begin a piece and gives that piece's index.
    std::size_t splitAt(std::size_t i);
    void recount();

    std::shared_ptr<const ValueListing> listing_;
    std::vector<Piece> pieces_;
    std::vector<std::size_t> starts_;  ///< the first line of each piece
    std::size_t lines_ = 0;
};

}  // namespace vemlo
