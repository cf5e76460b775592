#pragma once
/// Where the program is put together: its one graph, its forms, and creating
/// and destroying them. Everything else gets the graph and the forms it works
/// on from the main window or as arguments.

#include <vector>

#include "engine/GraphState.h"
#include "ui/window/FormSet.h"

class QWidget;

namespace vemlo {

class THelpDlg;
class TVemloScrn1;

/// The one graph of the running program.
GraphState& TheGraph();

/// The forms created at program start (null before and after).
extern TVemloScrn1* VemloScrn1;
extern THelpDlg* HelpDlg;
extern TAxesDlg* AxesDlg;
extern TEqnDlg* EqnDlg;
extern TChangeDlg* ChangeDlg;
extern TColorForm2* ColorForm2;
extern TColorForm* ColorForm;
extern TDomainDlg* DomainDlg;
extern TParamDlg* ParamDlg;
extern TViewDlg* ViewDlg;
extern TPlaneDlg* PlaneDlg;
extern TLineDlg* LineDlg;
extern TContourDlg* ContourDlg;
extern TZlevelsFm* ZlevelsFm;
extern TSampleFm* SampleFm;
extern TFuncList* FuncList;
extern TMovieDlg* MovieDlg;

/// Gives the program its icon, then creates every form in the program's fixed
/// order, start menu first, and hands the main window its graph and forms.
/// The forms live until DestroyForms.
void CreateForms();
/// The forms in the order they were created.
const std::vector<QWidget*>& CreatedForms();
/// Deletes the forms, last created first.
void DestroyForms();

}  // namespace vemlo
