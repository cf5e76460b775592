#pragma once
/// The settings dialogs, colour forms, samples window, value listing and
/// levels window that the main window's commands open. The program creates
/// them and hands them to the main window; a window without them (null) still
/// works, its commands that need one do nothing.

namespace vemlo {

class TAxesDlg;
class TChangeDlg;
class TContourDlg;
class TColorForm;
class TColorForm2;
class TDomainDlg;
class TEqnDlg;
class THelpDlg;
class TFuncList;
class TLineDlg;
class TMovieDlg;
class TParamDlg;
class TPlaneDlg;
class TSampleFm;
class TViewDlg;
class TZlevelsFm;

struct FormSet {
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
    THelpDlg* HelpDlg = nullptr;
};

}  // namespace vemlo
