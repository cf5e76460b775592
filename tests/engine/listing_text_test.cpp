/*
 * Checks ListingText, a line-and-column view over a shared ValueListing, against a plain model:
 * one string with lines joined by newlines, addressed by character offsets. Fixed tables cover
 * reading between two positions, clamping and cutting. A seeded random run then compares hundreds
 * of successive cuts with the same erasures made on the string.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/ListingText.h"

namespace vemlo {
namespace {

using Pos = ListingText::Pos;

std::shared_ptr<const ValueListing> Lines(std::vector<std::string> lines) {
    return std::make_shared<const ValueListing>(ValueListing::FromLines(std::move(lines)));
}

// The plain model of the same text: one string, lines joined by "\n".
std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (std::size_t i = 0; i < lines.size(); ++i) s += (i ? "\n" : "") + lines[i];
    return s;
}

// Character offset of p in Joined(lines): each earlier line counts its length plus one for its
// newline. With {"abc", "", "defg"}, Pos{2, 1} gives 4 + 1 + 1 = 6. p must already be clamped.
std::size_t Offset(const std::vector<std::string>& lines, Pos p) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < p.line; ++i) n += lines[i].size() + 1;
    return n + p.column;
}

TEST(ListingText, LinesComeFromTheNumbersWithoutACopy) {
    auto numbers = std::make_shared<ValueListing>(ValueListing::Form::Curve);
    numbers->add(0, 1, 2, 3);
    numbers->add(0.5, -1, 2e7, 1e-9);
    const ListingText text(numbers);
    ASSERT_EQ(text.lineCount(), 2u);
    EXPECT_EQ(text.lines(), numbers->lines());
    EXPECT_EQ(text.line(1), CurveLine(0.5, -1, 2e7, 1e-9));
    // A use_count of 2 means the text holds a reference to this same listing object rather than
    // its own copy.
    EXPECT_EQ(numbers.use_count(), 2) << "the text shares the listing";
    EXPECT_TRUE(ListingText().empty());
    EXPECT_TRUE(ListingText(nullptr).empty());
}

TEST(ListingText, TextBetweenPositionsInEitherOrderAndClamped) {
    const ListingText text(Lines({"abc", "", "defg"}));
    const struct {
        Pos a, b;
        const char* expected;
    } rows[] = {
        {{0, 0}, {2, 4}, "abc\n\ndefg"}, {{2, 4}, {0, 0}, "abc\n\ndefg"}, {{0, 1}, {0, 3}, "bc"},
        {{0, 3}, {1, 0}, "\n"},          {{0, 2}, {2, 1}, "c\n\nd"},      {{1, 0}, {1, 0}, ""},
        {{0, 9}, {1, 0}, "\n"},          {{2, 2}, {7, 7}, "fg"},
    };
    // Positions past a line's end or past the last line are clamped first. {0, 9} becomes {0, 3},
    // so up to {1, 0} only the newline is left. {7, 7} becomes the end, {2, 4}.
    for (const auto& r : rows)
        EXPECT_EQ(text.text(r.a, r.b), r.expected)
            << r.a.line << ":" << r.a.column << " " << r.b.line << ":" << r.b.column;
    EXPECT_EQ(text.end(), (Pos{2, 4}));
    EXPECT_EQ(text.clamp({1, 5}), (Pos{1, 0}));
}

TEST(ListingText, CutJoinsTheEndsOfTheRemovedText) {
    const std::vector<std::string> start{"one", "two", "three", "four"};
    const struct {
        Pos a, b;
        std::vector<std::string> after;
        Pos at;
    } rows[] = {
        {{0, 0}, {0, 3}, {"", "two", "three", "four"}, {0, 0}},
        {{1, 1}, {2, 2}, {"one", "tree", "four"}, {1, 1}},
        {{2, 2}, {1, 1}, {"one", "tree", "four"}, {1, 1}},
        {{0, 3}, {1, 0}, {"onetwo", "three", "four"}, {0, 3}},
        {{3, 4}, {3, 2}, {"one", "two", "three", "fo"}, {3, 2}},
        {{1, 0}, {3, 4}, {"one", ""}, {1, 0}},
        {{0, 0}, {3, 4}, {}, {0, 0}},
        {{2, 1}, {2, 1}, start, {2, 1}},
    };
    // Each row starts from a fresh copy of start. cut returns the earlier of its two positions,
    // where the two ends now meet. Removing everything leaves no lines at all, not one empty line.
    for (const auto& r : rows) {
        ListingText text(Lines(start));
        const Pos at = text.cut(r.a, r.b);
        EXPECT_EQ(text.lines(), r.after) << r.a.line << ":" << r.a.column;
        EXPECT_EQ(at, r.at) << r.a.line << ":" << r.a.column;
    }
}

// Cuts anywhere in a long listing, one after the other, leave the same text
// as the same cuts made in one plain string.
TEST(ListingText, ManyCutsAgreeWithThePlainString) {
    auto numbers = std::make_shared<ValueListing>(ValueListing::Form::Value);
    for (int i = 0; i < 500; ++i) numbers->add(i, -i * 0.5, i * i * 0.25);
    ListingText text(numbers);
    std::string plain = Joined(numbers->lines());
    // The seed is fixed, so a failing round repeats on every run.
    std::mt19937 rng(11);
    // The loop stops early once everything is cut, since pick needs at least one line to choose
    // from.
    for (int round = 0; round < 300 && !text.empty(); ++round) {
        const std::vector<std::string> lines = text.lines();
        auto pick = [&] {
            const std::size_t l = std::uniform_int_distribution<std::size_t>(0, lines.size() - 1)(rng);
            const std::size_t c = std::uniform_int_distribution<std::size_t>(0, lines[l].size())(rng);
            return Pos{l, c};
        };
        // Mostly short cuts, now and then many lines at once.
        Pos a = pick();
        // Here b keeps a's column up to two lines down. That column may lie past the end of the
        // shorter line, hence the clamp before offsets are taken.
        Pos b = round % 10 == 0 ? pick() : Pos{std::min(a.line + round % 3, lines.size() - 1), a.column};
        b = text.clamp(b);
        // Offsets come from the lines as they were before the cut, which is the text the plain
        // string still holds.
        const std::size_t oa = Offset(lines, a), ob = Offset(lines, b);
        ASSERT_EQ(text.text(a, b), plain.substr(std::min(oa, ob), std::max(oa, ob) - std::min(oa, ob)));
        text.cut(a, b);
        plain.erase(std::min(oa, ob), std::max(oa, ob) - std::min(oa, ob));
        ASSERT_EQ(Joined(text.lines()), plain) << "round " << round;
        ASSERT_EQ(text.lineCount(), text.lines().size());
    }
}

}  // namespace
}  // namespace vemlo
