/*
 * Handlers for the Edit and Function items that change the formula, parameters, domain, curves,
 * step and title. Each one returns at once when its dialog is absent, then runs a Change function
 * on the graph with that dialog. The results go into the window's labels, the title panel, the
 * parameter panel, or, through RepairNotes and ReportRepairs, the status bar.
 */
#include <QLabel>

#include "engine/Modes.h"
#include "engine/Settings.h"
#include "ui/forms/Changer1.h"
#include "ui/forms/Domain1.h"
#include "ui/forms/Eqn1Dlg.h"
#include "engine/GraphState.h"
#include "engine/Modes.h"
#include "ui/window/FormSet.h"
#include "ui/kit/Screen.h"
#include "ui/kit/Kit.h"
#include "ui/forms/Param1.h"
#include "ui/kit/StatusNotes.h"
#include "ui/window/ParameterPanel.h"
#include "ui/window/TVemloScrn1.h"
#include "ui/kit/Translate.h"

namespace vemlo {

void TVemloScrn1::Function1Click() {
    if (!Forms.EqnDlg) return;
    GraphState& G = Graph();
    ChangeFunc(G, *Forms.EqnDlg);
    if (IsGraphMode(G.Choice)) WriteFormulaLabels(FunctionLabels(G, false));
    if (Params) Params->Refresh();
}

void TVemloScrn1::Parameters1Click() {
    if (!Forms.ParamDlg) return;
    WriteParameterLabels(ChangeParameters(Graph(), *Forms.ParamDlg));
    if (Params) Params->Refresh();
}

void TVemloScrn1::WriteParameterLabels(const ParamLabels& labels) {
    // Slot 0 is empty because the labels are indexed 1 to 6. Only entries that hold text replace a
    // label's text.
    QLabel* const targets[7] = {nullptr, Label3, Label4, Label5, Label6, Label7, Label8};
    for (int k = 1; k <= 6; ++k)
        if (const auto& text = labels[static_cast<std::size_t>(k)])
            targets[k]->setText(QString::fromStdString(*text));
}

void TVemloScrn1::Domain1Click() {
    if (!Forms.DomainDlg) return;
    GraphState& G = Graph();
    if (!ChangeDomain(G, *Forms.DomainDlg)) return;
    const DomainRefs d = DomainOf(G);
    QLabel* const labels[4] = {Forms.DomainDlg->Label1, Forms.DomainDlg->Label2, Forms.DomainDlg->Label4, Forms.DomainDlg->Label5};
    TEditBox* const boxes[4] = {Forms.DomainDlg->Edit1, Forms.DomainDlg->Edit2, Forms.DomainDlg->Edit3, Forms.DomainDlg->Edit4};
    std::vector<TypedEntry> typed;
    // Four entries are checked when the domain has a second variable, else two. Each entry is
    // paired with the value the change left in the graph.
    for (int i = 0; i < (d.hasSecond ? 4 : 2); ++i) typed.push_back({labels[i]->text(), boxes[i]->entry(), *d.ends[i]});
    ReportRepairs(RepairNotes(G, typed));
}

void TVemloScrn1::Curves1Click() {
    if (!Forms.ChangeDlg) return;
    GraphState& G = Graph();
    // Grid modes change the grid and report no repairs; other modes report both curve counts.
    if (ModeOf(G.Choice).grid)
        ChangeGrid(G, *Forms.ChangeDlg);
    else if (ChangeCurves(G, *Forms.ChangeDlg))
        ReportRepairs(RepairNotes(G, {{vemlo::Tr("X-Curves"), Forms.ChangeDlg->Edit1->entry(), G.DeltaX},
                                      {vemlo::Tr("Y-Curves"), Forms.ChangeDlg->Edit2->entry(), G.DeltaY}}));
}

void TVemloScrn1::Step1Click() {
    if (!Forms.ChangeDlg) return;
    GraphState& G = Graph();
    if (ChangeStep(G, *Forms.ChangeDlg)) ReportRepairs(RepairNotes(G, {{vemlo::Tr("Step"), Forms.ChangeDlg->Edit1->entry(), G.Step}}));
}

void TVemloScrn1::GraphTitle1Click() {
    if (!Forms.ChangeDlg) return;
    GraphState& G = Graph();
    ChangeTitle(G, *Forms.ChangeDlg);
    Panel2->setText(QString::fromStdString(G.Title));
}

}  // namespace vemlo
