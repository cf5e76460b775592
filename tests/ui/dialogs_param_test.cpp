/*
 * Checks the parameter dialog through ChangeParameters. Edit1 to Edit6 show Par[1] to Par[6];
 * element 0 is unused. OK evaluates the texts, and the returned ParamLabels, indexed 1 to 6, holds
 * a label only for each value that changed. A to F are copied from Par after the showing, with
 * Cancel as well as with OK.
 */
#include <gtest/gtest.h>

#include "tests/ui/dialog_driver.h"
#include "ui/forms/Param1.h"

namespace vemlo {
namespace {

using namespace vemlo::testing;

TEST(ParamDialog, OpensWithTheValuesInFixedForm) {
    GraphState g;
    g.Par = {0, 1, -2.5, 0, 123456.789, 0, 0};
    TParamDlg dlg;
    WhenShown(dlg, {{}, false, [](QDialog& d) {
                        EXPECT_EQ(d.windowTitle(), "Parameters");
                        // Five decimals, padded to eight characters; 123456.789 needs more than
                        // eight and takes its own width.
                        EXPECT_EQ(BoxOf(d, "Edit1")->text(), " 1.00000");
                        EXPECT_EQ(BoxOf(d, "Edit2")->text(), "-2.50000");
                        EXPECT_EQ(BoxOf(d, "Edit4")->text(), "123456.78900");
                        EXPECT_EQ(LabelOf(d, "Label6")->text(), "f=");
                        ExpectFocusedAndSelected(d, "Edit1");
                    }});
    ChangeParameters(g, dlg);
}

TEST(ParamDialog, OkGivesLabelsOfChangedValuesInBothForms) {
    GraphState g;
    g.Par = {0, 0, 0, 0, 0, 1, 0};
    g.A = 10;
    TParamDlg dlg;
    WhenShown(dlg, {{{"Edit1", "2"},
                     {"Edit2", "0.0001"},
                     {"Edit3", "123456789"},
                     {"Edit4", "2*a"},
                     {"Edit5", "0"},
                     {"Edit6", "p"}},
                    true,
                    nullptr});
    const ParamLabels labels = ChangeParameters(g, dlg);
    // Labels use three decimals in eight characters, or E form with three decimals for 0.0001 and
    // 123456789. The f label is written "f =".
    EXPECT_EQ(labels[1], "a=   2.000");
    EXPECT_EQ(labels[2], "b=1.000E-04");
    EXPECT_EQ(labels[3], "c=1.235E+08");
    EXPECT_EQ(labels[4], "d=  20.000");  // 'a' is still the evaluator's value from before
    EXPECT_EQ(labels[5], "e=   0.000");
    EXPECT_EQ(labels[6], "f =   3.142");
    EXPECT_EQ(g.A, 2);
    EXPECT_EQ(g.D, 20);
    // Edit6's "p" evaluates to pi.
    EXPECT_EQ(g.F, 3.141592653589793);

    // Untouched boxes keep the exact values, although they show f as 3.14159.
    WhenShown(dlg, {{{"Edit1", "abc"}, {"Edit2", ""}}, true, nullptr});
    // Unreadable and empty texts leave their values alone and give no label.
    const ParamLabels none = ChangeParameters(g, dlg);
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(none[static_cast<std::size_t>(k)].has_value()) << k;
    EXPECT_EQ(g.Par[1], 2);
    EXPECT_EQ(g.Par[6], 3.141592653589793);
}

TEST(ParamDialog, CancelKeepsParButStillCopiesThemToAToF) {
    GraphState g;
    g.Par = {0, 1, 2, 3, 4, 5, 6};
    TParamDlg dlg;
    // Cancel gives no label and keeps Par, yet A, C and F still take Par's values.
    WhenShown(dlg, {{{"Edit1", "99"}}, false, nullptr});
    const ParamLabels labels = ChangeParameters(g, dlg);
    EXPECT_FALSE(labels[1].has_value());
    EXPECT_EQ(g.Par[1], 1);
    EXPECT_EQ(g.A, 1);
    EXPECT_EQ(g.C, 3);
    EXPECT_EQ(g.F, 6);
}

TEST(ParamDialog, EscapeCancelsAndEnterConfirms) {
    GraphState g;
    g.Par = {0, 1, 0, 0, 0, 0, 0};
    TParamDlg dlg;
    WhenShown(dlg, {{}, false, [](QDialog& d) {
                        BoxOf(d, "Edit1")->setText("5");
                        EXPECT_FALSE(StaysUpAfterKey(d, Qt::Key_Escape));
                    }});
    // Escape cancelled the dialog, so the typed 5 was dropped.
    EXPECT_FALSE(ChangeParameters(g, dlg)[1].has_value());
    EXPECT_EQ(g.Par[1], 1);
    WhenShown(dlg, {{}, false, [](QDialog& d) {
                        BoxOf(d, "Edit1")->setText("5");
                        EXPECT_FALSE(StaysUpAfterKey(d, Qt::Key_Return));
                    }});
    // Return accepts the dialog although the session answers Cancel.
    EXPECT_EQ(ChangeParameters(g, dlg)[1], "a=   5.000");
}

}  // namespace
}  // namespace vemlo
