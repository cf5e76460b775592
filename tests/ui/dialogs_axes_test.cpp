/*
 * Tests the axes dialog through ChangeAxes. The fixture graph state has ranges of -3 to 3 in x and
 * y, -10 to 10 in z, and A set to 2. Each test arms the dialog with WhenShown before the call, so
 * its session runs inside the dialog's exec. The tests check the fixed-point form of the boxes,
 * that entries are formulas ("p" and "a" are read), that bad entries keep the old value, and that
 * empty or reversed ranges are repaired even on cancel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/dialog_driver.h"
#include "ui/forms/Axes1.h"

namespace vemlo {
namespace {

using namespace vemlo::testing;

// The "p" row compares with EXPECT_EQ, so the parser's value for p must equal this double exactly.
constexpr double kPi = 3.141592653589793;

class AxesDialog : public ::testing::Test {
protected:
    GraphState g;
    TAxesDlg dlg;
    void SetUp() override {
        g.Choice = '1';
        g.WMinX = -3, g.WMaxX = 3, g.WMinY = -3, g.WMaxY = 3, g.WMinZ = -10, g.WMaxZ = 10;
        g.A = 2;
    }
};

TEST_F(AxesDialog, OpensWithTheBoxInFixedFormAndItsCaptions) {
    g.WMaxZ = 123.25;
    // No typed boxes and ok false: the session only looks and then cancels, which is why
    // ChangeAxes returns false.
    WhenShown(dlg, {{}, false, [](QDialog& d) {
                        const char* captions[] = {"Min x=", "Max x=", "Min y=", "Max y=", "Min z=", "Max z="};
                        // Every expected text has five decimals and is at least 8 characters wide,
                        // so 3 gets a leading space while -10 and 123.25 fill 9 characters.
                        const char* texts[] = {"-3.00000", " 3.00000",  "-3.00000",
                                               " 3.00000", "-10.00000", "123.25000"};
                        for (int k = 0; k < 6; ++k) {
                            const std::string n = std::to_string(k + 1);
                            EXPECT_EQ(LabelOf(d, ("Label" + n).c_str())->text(), captions[k]);
                            EXPECT_EQ(BoxOf(d, ("Edit" + n).c_str())->text(), texts[k]);
                        }
                        ExpectFocusedAndSelected(d, "Edit1");
                    }});
    EXPECT_FALSE(ChangeAxes(g, dlg));
}

struct AxesRow {
    const char* text;  // typed into "Max y="
    double maxY;
    bool changed;
};

TEST_F(AxesDialog, EntriesAreFormulasAndBadOnesAreIgnored) {
    // Typing exactly what the box shows (" 3.00000") leaves AxesChanged false, as do the
    // unparsable "abc", the empty entry and "1/0".
    const std::vector<AxesRow> rows = {
        {"p", kPi, true}, {"2*a", 4, true},       {"abc", 3, false},
        {"", 3, false},   {" 3.00000", 3, false}, {"1/0", 3, false},
    };
    for (const auto& r : rows) {
        // The fixture runs SetUp once per test, so each row calls it again to restore the ranges;
        // the same dlg is reused across rows.
        SetUp();
        WhenShown(dlg, {{{"Edit4", r.text}}, true, nullptr});
        EXPECT_TRUE(ChangeAxes(g, dlg));
        EXPECT_EQ(g.WMaxY, r.maxY) << r.text;
        EXPECT_EQ(g.AxesChanged, r.changed) << r.text;
        EXPECT_EQ(g.WMinX, -3);
    }
}

// First run: min x 2 and max x 2 make an empty range, and max is raised to min + 1 = 3. Second
// run: y at 5..-5 and z at 1..1 give max y 6 and max z 2 after a cancel, while the typed Edit3 is
// ignored.
TEST_F(AxesDialog, EmptyOrReversedRangesAreRepairedEvenOnCancel) {
    WhenShown(dlg, {{{"Edit1", "2"}, {"Edit2", "2"}}, true, nullptr});
    ChangeAxes(g, dlg);
    EXPECT_EQ(g.WMinX, 2);
    EXPECT_EQ(g.WMaxX, 3);
    EXPECT_TRUE(g.AxesChanged);

    g.WMinY = 5, g.WMaxY = -5, g.WMinZ = 1, g.WMaxZ = 1;
    WhenShown(dlg, {{{"Edit3", "0"}}, false, nullptr});
    EXPECT_FALSE(ChangeAxes(g, dlg));
    EXPECT_EQ(g.WMinY, 5);
    EXPECT_EQ(g.WMaxY, 6);
    EXPECT_EQ(g.WMaxZ, 2);
    EXPECT_FALSE(g.AxesChanged);
}

}  // namespace
}  // namespace vemlo
