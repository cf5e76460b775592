/*
 * Builds and tears down the program's forms from one ordered table. FormList pairs each global
 * form pointer with a create step and a forget step. The create step news the form into that
 * pointer, and graph forms also get the GraphState from TheGraph; the forget step nulls the
 * pointer again. CreateForms runs the create steps in table order, records each widget in created,
 * then hands the main window its forms. DestroyForms walks created backwards and relies on
 * position i of created having come from entry i of the table.
 */
#include "app/Forms.h"

#include <QApplication>
#include <QWidget>
#include <functional>
#include <vector>

#include "app/ProgramIcon.h"
#include "app/TMainMenu1.h"
#include "ui/forms/Axes1.h"
#include "ui/forms/Changer1.h"
#include "ui/forms/ColorFm.h"
#include "ui/forms/ColorFm2.h"
#include "ui/forms/Contour1.h"
#include "ui/forms/Domain1.h"
#include "ui/forms/Eqn1Dlg.h"
#include "ui/forms/FuncVals.h"
#include "app/Forms.h"
#include "ui/kit/Kit.h"
#include "ui/forms/LineDlg.h"
#include "ui/forms/Moviefm.h"
#include "ui/forms/Param1.h"
#include "ui/forms/PlaneDlg.h"
#include "ui/forms/SampleList.h"
#include "ui/kit/ScreenReader.h"
#include "ui/forms/THelpDlg.h"
#include "ui/commands/UndoHistory.h"
#include "ui/window/TVemloScrn1.h"
#include "ui/forms/ViewDlg.h"
#include "ui/forms/Zlevels.h"

namespace vemlo {

namespace {

// create makes the form, stores it in the global pointer and returns it as a QWidget; forget nulls
// that pointer after the form is deleted.
struct FormEntry {
    std::function<QWidget*()> create;
    std::function<void()> forget;
};

template <typename Form>
FormEntry Entry(Form*& instance) {
    return {[&instance]() -> QWidget* { return instance = new Form(); }, [&instance] { instance = nullptr; }};
}

// A form that shows and edits the program's graph.
template <typename Form>
FormEntry GraphEntry(Form*& instance) {
    return {[&instance]() -> QWidget* { return instance = new Form(TheGraph()); }, [&instance] { instance = nullptr; }};
}

// The order of creation is the order of this list.
std::vector<FormEntry> FormList() {
    // There are 18 entries: DestroyForms deletes index 17, MovieDlg, first and index 0, MainMenu1,
    // last.
    return {
        Entry(MainMenu1),       GraphEntry(VemloScrn1), Entry(AxesDlg),       Entry(EqnDlg),
        Entry(ChangeDlg),       GraphEntry(ColorForm2), GraphEntry(ColorForm), Entry(DomainDlg),
        Entry(ParamDlg),        Entry(ViewDlg),         Entry(PlaneDlg),       Entry(LineDlg),
        Entry(ContourDlg),      GraphEntry(ZlevelsFm),  GraphEntry(SampleFm),  Entry(HelpDlg),
        GraphEntry(FuncList),   Entry(MovieDlg),
    };
}

std::vector<QWidget*> created;

}  // namespace

TVemloScrn1* VemloScrn1 = nullptr;
THelpDlg* HelpDlg = nullptr;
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

// A function-local static, built on the first call and kept until program exit, so it outlives the
// forms that DestroyForms deletes.
GraphState& TheGraph() {
    static GraphState graph;
    return graph;
}

const std::vector<QWidget*>& CreatedForms() { return created; }

void CreateForms() {
    InstallScreenReaderNames();
    QApplication::setWindowIcon(ProgramIcon());
    for (const FormEntry& e : FormList()) created.push_back(e.create());
    // Runs after the loop because these pointers stay null until their create steps have run.
    VemloScrn1->Forms = {AxesDlg,    EqnDlg,     ChangeDlg, ColorForm2, ColorForm, DomainDlg, ParamDlg, ViewDlg,
                         PlaneDlg,   LineDlg,    ContourDlg, ZlevelsFm, SampleFm,  FuncList,  MovieDlg,  HelpDlg};
    FuncList->SetMainWindow(VemloScrn1);
    ColorForm->SetMainWindow(VemloScrn1);
    ColorForm2->SetMainWindow(VemloScrn1);
    SampleFm->SetMainWindow(VemloScrn1);
    for (QWidget* form : created) KeepOnScreenWhenShown(form);
    // The modeless forms change the settings at each click: each is a step.
    VemloScrn1->History->WatchButtons({ColorForm, ColorForm2, SampleFm});
}

void DestroyForms() {
    const std::vector<FormEntry> list = FormList();
    // The main window outlives the forms made after it: it must not reach them.
    if (VemloScrn1) VemloScrn1->Forms = {};
    // Each pass deletes the last widget, calls forget on the table entry at the same index, then
    // shrinks created by one, so the pairing holds down to index 0.
    while (!created.empty()) {
        delete created.back();
        list[created.size() - 1].forget();
        created.pop_back();
    }
}

}  // namespace vemlo
