/*
 * Runs the main window's settings commands. Each opens its dialog when that dialog exists and lets
 * the engine apply the change to the graph. Where entries can be repaired, it reports them by
 * pairing each label with what was typed and the value that ended up in the graph.
 */
#include <QLabel>

#include "engine/Modes.h"
#include "engine/Settings.h"
#include "ui/Changer1.h"
#include "ui/Domain1.h"
#include "ui/Eqn1Dlg.h"
#include "ui/Globals.h"
#include "ui/Kit.h"
#include "ui/Param1.h"
#include "ui/StatusNotes.h"
#include "ui/ParameterPanel.h"
#include "ui/TVemloScrn1.h"
#include "ui/Translate.h"

namespace vemlo {

void TVemloScrn1::Function1Click() {
    if (!EqnDlg) return;
    GraphState& G = TheGraph();
    ChangeFunc(G, *EqnDlg);
    if (IsGraphMode(G.Choice)) WriteFormulaLabels(FunctionLabels(G, false));
    if (Params) Params->Refresh();
}

void TVemloScrn1::Parameters1Click() {
    if (!ParamDlg) return;
    WriteParameterLabels(ChangeParameters(TheGraph(), *ParamDlg));
    if (Params) Params->Refresh();
}

void TVemloScrn1::WriteParameterLabels(const ParamLabels& labels) {
    // Slot 0 is null and never read. Indices 1 to 6 map to Label3 through Label8, and an empty
    // entry leaves its label as it was.
    QLabel* const targets[7] = {nullptr, Label3, Label4, Label5, Label6, Label7, Label8};
    for (int k = 1; k <= 6; ++k)
        if (const auto& text = labels[static_cast<std::size_t>(k)])
            targets[k]->setText(QString::fromStdString(*text));
}

void TVemloScrn1::Domain1Click() {
    if (!DomainDlg) return;
    GraphState& G = TheGraph();
    if (!ChangeDomain(G, *DomainDlg)) return;
    const DomainRefs d = DomainOf(G);
    QLabel* const labels[4] = {DomainDlg->Label1, DomainDlg->Label2, DomainDlg->Label4, DomainDlg->Label5};
    TEditBox* const boxes[4] = {DomainDlg->Edit1, DomainDlg->Edit2, DomainDlg->Edit3, DomainDlg->Edit4};
    std::vector<TypedEntry> typed;
    // Only the first two ends are reported unless the domain has a second variable, which makes
    // four.
    for (int i = 0; i < (d.hasSecond ? 4 : 2); ++i) typed.push_back({labels[i]->text(), boxes[i]->entry(), *d.ends[i]});
    ReportRepairs(RepairNotes(G, typed));
}

void TVemloScrn1::Curves1Click() {
    if (!ChangeDlg) return;
    GraphState& G = TheGraph();
    // Grid modes change the grid without a repair report; other modes report the X and Y curve
    // entries.
    if (ModeOf(G.Choice).grid)
        ChangeGrid(G, *ChangeDlg);
    else if (ChangeCurves(G, *ChangeDlg))
        ReportRepairs(RepairNotes(G, {{vemlo::Tr("X-Curves"), ChangeDlg->Edit1->entry(), G.DeltaX},
                                      {vemlo::Tr("Y-Curves"), ChangeDlg->Edit2->entry(), G.DeltaY}}));
}

void TVemloScrn1::Step1Click() {
    if (!ChangeDlg) return;
    GraphState& G = TheGraph();
    if (ChangeStep(G, *ChangeDlg)) ReportRepairs(RepairNotes(G, {{vemlo::Tr("Step"), ChangeDlg->Edit1->entry(), G.Step}}));
}

void TVemloScrn1::GraphTitle1Click() {
    if (!ChangeDlg) return;
    GraphState& G = TheGraph();
    ChangeTitle(G, *ChangeDlg);
    Panel2->setText(QString::fromStdString(G.Title));
}

}  // namespace vemlo
