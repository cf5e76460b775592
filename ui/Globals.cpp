/*
 * Defines the form pointers, all starting null, and the single graph. The graph is a
 * function-local static, built on the first call to TheGraph and shared by every later caller.
 */
#include "ui/Globals.h"

namespace vemlo {

TAxesDlg* AxesDlg = nullptr;
TEqnDlg* EqnDlg = nullptr;
TChangeDlg* ChangeDlg = nullptr;
TColorForm2* ColorForm2 = nullptr;
TColorForm* ColorForm = nullptr;
TDomainDlg* DomainDlg = nullptr;
TParamDlg* ParamDlg = nullptr;
TViewDlg* ViewDlg = nullptr;
TPlaneDlg* PlaneDlg = nullptr;
TLineDlg* LineDlg = nullptr;
TContourDlg* ContourDlg = nullptr;
TZlevelsFm* ZlevelsFm = nullptr;
TSampleFm* SampleFm = nullptr;
TFuncList* FuncList = nullptr;
TMovieDlg* MovieDlg = nullptr;

GraphState& TheGraph() {
    static GraphState graph;
    return graph;
}

}  // namespace vemlo
