/*
 * Builds a modeless form of three radio panels (above, under and grid colour) from the table
 * kChoices. A click on a button runs that row's apply on the shared graph state g_ at once. The
 * "Others" buttons open a colour picker for the above and under colours, and the check box sets
 * Shading. "By Height..." either runs the main window's command or opens the form's own height
 * dialog. The picker helpers PickColor and MakeColorDialog are shared with the line colour form.
 */
#include "ui/forms/ColorFm.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <algorithm>

#include "output/QImageCanvas.h"
#include "engine/GraphState.h"
#include "engine/Modes.h"
#include "ui/window/FormSet.h"
#include "ui/kit/Screen.h"
#include "ui/forms/HeightDlg.h"
#include "ui/window/TVemloScrn1.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Translate.h"

namespace vemlo {

namespace {

// One radio button: its column (0 above, 1 under, 2 grid), its row in the
// column, its caption and what a click writes.
struct ChoiceRow {
    // number is both the index into RadioButton and the suffix of the object name. It runs from 1
    // to 19 with no gaps.
    int number;
    int column;
    int row;
    const char* caption;
    // The apply lambdas capture nothing, so they convert to this plain function pointer.
    void (*apply)(GraphState&);
};

// The two Yellow rows read the same palette entry, 8. The eraser rows copy BColor as it is at the
// moment of the click.
const ChoiceRow kChoices[] = {
    {1, 0, 0, QT_TRANSLATE_NOOP("vemlo", "Blue"), [](GraphState& g) { g.AColor = g.DrawColor[1]; }},
    {3, 0, 1, QT_TRANSLATE_NOOP("vemlo", "Green"), [](GraphState& g) { g.AColor = g.DrawColor[3]; }},
    {4, 0, 2, QT_TRANSLATE_NOOP("vemlo", "Purple"), [](GraphState& g) { g.AColor = g.DrawColor[4]; }},
    {5, 0, 3, QT_TRANSLATE_NOOP("vemlo", "Red"), [](GraphState& g) { g.AColor = g.DrawColor[5]; }},
    {6, 0, 4, QT_TRANSLATE_NOOP("vemlo", "Yellow"), [](GraphState& g) { g.AColor = g.DrawColor[8]; }},
    {7, 0, 5, QT_TRANSLATE_NOOP("vemlo", "White (Eraser)"), [](GraphState& g) { g.AColor = g.BColor; }},
    {2, 1, 0, QT_TRANSLATE_NOOP("vemlo", "Blue"), [](GraphState& g) { g.UColor = g.DrawColor[2]; }},
    {8, 1, 1, QT_TRANSLATE_NOOP("vemlo", "Yellow"), [](GraphState& g) { g.UColor = g.DrawColor[8]; }},
    {9, 1, 2, QT_TRANSLATE_NOOP("vemlo", "Aqua"), [](GraphState& g) { g.UColor = g.DrawColor[9]; }},
    {10, 1, 3, QT_TRANSLATE_NOOP("vemlo", "Fuchsia"), [](GraphState& g) { g.UColor = g.DrawColor[10]; }},
    {11, 1, 4, QT_TRANSLATE_NOOP("vemlo", "Lime"), [](GraphState& g) { g.UColor = g.DrawColor[11]; }},
    {12, 1, 5, QT_TRANSLATE_NOOP("vemlo", "White (Eraser)"), [](GraphState& g) { g.UColor = g.BColor; }},
    {13, 2, 0, QT_TRANSLATE_NOOP("vemlo", "Black"), [](GraphState& g) { g.GridColor = colors::Black; }},
    {14, 2, 1, QT_TRANSLATE_NOOP("vemlo", "Yellow"), [](GraphState& g) { g.GridColor = colors::Yellow; }},
    {15, 2, 2, QT_TRANSLATE_NOOP("vemlo", "Gray"), [](GraphState& g) { g.GridColor = colors::Silver; }},
    {16, 2, 3, QT_TRANSLATE_NOOP("vemlo", "Fuchsia"), [](GraphState& g) { g.GridColor = colors::Fuchsia; }},
    {17, 2, 4, QT_TRANSLATE_NOOP("vemlo", "Teal"), [](GraphState& g) { g.GridColor = colors::Teal; }},
    {18, 2, 5, QT_TRANSLATE_NOOP("vemlo", "White"), [](GraphState& g) { g.GridColor = colors::White; }},
    // The fill outlines a facet unless the grid colour equals the above
    // colour: copying it hides the grid.
    {19, 2, 6, QT_TRANSLATE_NOOP("vemlo", "No grids"), [](GraphState& g) { g.GridColor = g.AColor; }},
};

// These are the panel x positions, 133 apart, for panels 121 wide.
constexpr int kPanelLefts[] = {8, 141, 274};
constexpr int kPanelTop = 30;
constexpr int kRowHeight = 25;

}  // namespace

// On Cancel, c keeps its value and nothing else changes.
bool PickColor(QColorDialog& picker, Color& c) {
    picker.setCurrentColor(toQColor(c));
    if (picker.exec() != QDialog::Accepted) return false;
    c = fromQColor(picker.selectedColor());
    return true;
}

QColorDialog* MakeColorDialog(QWidget* form) {
    auto* d = new QColorDialog(form);
    d->setObjectName(QStringLiteral("ColorDialog1"));
    // Qt's own dialog is used rather than the platform's, as the header asks.
    d->setOption(QColorDialog::DontUseNativeDialog);
    d->setModal(true);
    return d;
}

TColorForm::TColorForm(GraphState& g, QWidget* parent) : QDialog(parent), g_(g) {
    setObjectName(QStringLiteral("ColorForm"));
    SetBackground(this, colors::SkyBlue);
    SetFontHeight(this, 14);

    QLabel** headings[] = {&Label1, &Label2, &Label3};
    const char* headingNames[] = {"Label1", "Label2", "Label3"};
    const char* headingCaptions[] = {QT_TRANSLATE_NOOP("vemlo", "Above Color"), QT_TRANSLATE_NOOP("vemlo", "Under Color"), QT_TRANSLATE_NOOP("vemlo", "Grid Color")};
    TPanel** panels[] = {&Panel1, &Panel2, &Panel3};
    const char* panelNames[] = {"Panel1", "Panel2", "Panel3"};
    for (int i = 0; i < 3; ++i) {
        *headings[i] = Make<QLabel>(this, headingNames[i], kPanelLefts[i] + 8, 8, 110, 18);
        SetTextColor(*headings[i], colors::Navy);
        (*headings[i])->setText(vemlo::Tr(headingCaptions[i]));
        *panels[i] = new TPanel(this);
        Place(*panels[i], panelNames[i], kPanelLefts[i], kPanelTop, 121, 192);
        (*panels[i])->setBevel(1);
    }

    // The panels must exist before this loop. Buttons in different panels have different parents,
    // and Qt makes radio buttons exclusive only among siblings, so each panel is its own group.
    for (const ChoiceRow& r : kChoices) {
        const QByteArray name = "RadioButton" + QByteArray::number(r.number);
        QRadioButton* b =
            Make<QRadioButton>(*panels[r.column], name.constData(), 10, 6 + kRowHeight * r.row, 105, 22);
        b->setText(vemlo::Tr(r.caption));
        RadioButton[r.number] = b;
        void (*apply)(GraphState&) = r.apply;
        connect(b, &QRadioButton::clicked, this, [this, apply] { apply(g_); });
    }

    // Under the six colour rows, "Others" takes row 6's place, 2 pixels lower at y 158.
    Button2 = Make<QPushButton>(Panel1, "Button2", 10, 6 + kRowHeight * 6 + 2, 95, 24);
    Button2->setText(vemlo::Tr("Others"));
    Button3 = Make<QPushButton>(Panel2, "Button3", 10, 6 + kRowHeight * 6 + 2, 95, 24);
    Button3->setText(vemlo::Tr("Others"));
    CheckShading = Make<QCheckBox>(this, "CheckShading", 16, 234, 100, 22);
    CheckShading->setText(vemlo::Tr("Shading"));
    // The box starts checked, but g_.Shading is written only when the user clicks it.
    CheckShading->setChecked(true);
    Button1 = Make<QPushButton>(this, "Button1", 167, 232, 75, 25);
    Button1->setText(vemlo::Tr("Close"));
    Button4 = Make<QPushButton>(this, "Button4", 274, 232, 121, 25);
    Button4->setText(vemlo::Tr("By Height..."));
    ColorDialog1 = MakeColorDialog(this);
    HeightDlg = new THeightDlg(this);

    connect(Button2, &QPushButton::clicked, this, &TColorForm::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TColorForm::Button3Click);
    connect(CheckShading, &QCheckBox::clicked, this, &TColorForm::CheckShadingClick);
    connect(Button1, &QPushButton::clicked, this, &TColorForm::Button1Click);
    connect(Button4, &QPushButton::clicked, this, &TColorForm::Button4Click);

    // A caption the button would cut off widens it, within its panel's bevel.
    for (QRadioButton* b : RadioButton) {
        if (!b) continue;
        // The width needed is the text width plus the indicator and the spacing. The growth is
        // capped at the panel's inner edge. For a button at x 10 in a panel 121 wide, the width is
        // at most 110.
        const int need = b->fontMetrics().horizontalAdvance(b->text()) +
                         b->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
                         b->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
        if (need > b->width()) b->resize(std::min(need, b->parentWidget()->width() - b->x() - 1), b->height());
    }
    // The start choices are checked before the form is first shown.
    SelectStartChoices();
    setFixedSize(409, 269);
    setWindowTitle(vemlo::Tr("Drawing Colors"));
}

void TColorForm::SelectStartChoices() {
    // setChecked does not emit clicked, so this writes nothing to the graph state.
    for (int n : {5, 8, 17}) RadioButton[n]->setChecked(true);
}

void TColorForm::Button2Click() { PickColor(*ColorDialog1, g_.AColor); }

void TColorForm::Button3Click() { PickColor(*ColorDialog1, g_.UColor); }

void TColorForm::CheckShadingClick() { g_.Shading = CheckShading->isChecked(); }

void TColorForm::Button1Click() { hide(); }

void TColorForm::Button4Click() {
    // With no main window set, or when this form edits a different state from the main window's
    // graph, the form's own height dialog is run on g_.
    if (!w_ || &g_ != &w_->Graph()) {
        ChangeHeightColors(g_, *HeightDlg);
        return;
    }
    w_->ColorByHeight1Click();
}

}  // namespace vemlo
