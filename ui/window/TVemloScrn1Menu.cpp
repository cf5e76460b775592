/*
 * Builds the main window's menu bar and keeps its items in step with the graph. CreateMenu makes
 * every menu, item and separator through small helpers that give each one an object name. An item
 * given a handler is connected to a window member; one without a handler starts disabled. The View
 * and Language menus reset their check marks from the graph and Prefs each time they open.
 * SetModeItems shows or hides the mode-dependent menus and items from the current ModeRow.
 * Exit1Click, ClearScreen1Click and VemloHelp1Click serve the items connected here.
 */
#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "engine/Movie.h"
#include "engine/GraphState.h"
#include "engine/Modes.h"
#include "ui/window/FormSet.h"
#include "ui/kit/Screen.h"
#include "ui/commands/GraphFileCommands.h"
#include "ui/forms/SampleList.h"
#include "ui/forms/THelpDlg.h"
#include "ui/window/TImage.h"
#include "ui/window/TVemloScrn1.h"
#include "ui/window/ScenePanel.h"
#include "ui/forms/Zlevels.h"
#include "ui/kit/Translate.h"

namespace vemlo {

namespace {

using Handler = void (TVemloScrn1::*)();

// The menu and its menuAction carry the same object name, so either can be found by it.
QMenu* AddMenu(QMenuBar* bar, const QString& caption, const char* name) {
    QMenu* m = bar->addMenu(caption);
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
}

// Same as AddMenu, but the new menu hangs under another menu and appears there as an item.
QMenu* AddSubMenu(QMenu* parent, const QString& caption, const char* name) {
    QMenu* m = parent->addMenu(caption);
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
}

// An item without a handler here starts disabled: the command family that
// handles it (file, colour, decoration, contour, movie commands) connects and
// enables it when it is created.
QAction* AddItem(TVemloScrn1* w, QWidget* menu, const QString& caption, const char* name, Handler handler) {
    // The action is owned by the menu (or bar) it is added to.
    auto* a = new QAction(caption, menu);
    a->setObjectName(QString::fromLatin1(name));
    menu->addAction(a);
    if (handler)
        QObject::connect(a, &QAction::triggered, w, handler);
    else
        a->setEnabled(false);
    return a;
}

// Separators are named too, so every entry in a menu has an object name.
void AddSeparator(QMenu* menu, const char* name) {
    menu->addSeparator()->setObjectName(QString::fromLatin1(name));
}

}  // namespace

void TVemloScrn1::CreateMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // w is the receiver of every handler connected below.
    TVemloScrn1* w = this;

    File1 = AddMenu(bar, vemlo::Tr("&File"), "File1");
    ListFunctionValues1 = AddItem(w, File1, vemlo::Tr("&List Function Values"), "ListFunctionValues1",
                                  &TVemloScrn1::ListFunctionValues1Click);
    PreviousFunctions1 = AddItem(w, File1, vemlo::Tr("&Previous Functions"), "PreviousFunctions1", nullptr);
    // Starts both disabled and hidden.
    PreviousFunctions1->setVisible(false);
    AddSeparator(File1, "N1");
    OpenGraph1 = AddItem(w, File1, vemlo::Tr("&Open Graph"), "OpenGraph1", nullptr);
    // Save Graph is a submenu; its entries below are items of it, not of File.
    SaveGraph1 = AddSubMenu(File1, vemlo::Tr("&Save Graph"), "SaveGraph1");
    SaveFullGraph1 = AddItem(w, SaveGraph1, vemlo::Tr("Save &Full Graph"), "SaveFullGraph1", nullptr);
    SaveOnlyInsideRectangle1 =
        AddItem(w, SaveGraph1, vemlo::Tr("Save Only &Inside Rectangle"), "SaveOnlyInsideRectangle1", nullptr);
    ExportVectorGraph1 = AddItem(w, SaveGraph1, vemlo::Tr("Export &Vector Graph..."), "ExportVectorGraph1", nullptr);
    SaveMovieAs1 = AddItem(w, SaveGraph1, vemlo::Tr("Save &Movie As..."), "SaveMovieAs1", nullptr);
    ExportSurfaceMesh1 = AddItem(w, SaveGraph1, vemlo::Tr("Export &Surface Mesh..."), "ExportSurfaceMesh1", nullptr);
    // The graph saved at 1, 2 or 4 times its size.
    SaveScaledGraph1 = AddItem(w, SaveGraph1, vemlo::Tr("Save Graph at S&cale..."), "SaveScaledGraph1", nullptr);
    AddSeparator(File1, "N2");
    PrintGraph1 = AddItem(w, File1, vemlo::Tr("Pr&int Graph"), "PrintGraph1", nullptr);
    PrinterSetUp1 = AddItem(w, File1, vemlo::Tr("Printer Set&Up"), "PrinterSetUp1", nullptr);
    Exit1 = AddItem(w, File1, vemlo::Tr("E&xit"), "Exit1", &TVemloScrn1::Exit1Click);

    Edit1 = AddMenu(bar, vemlo::Tr("&Edit"), "Edit1");
    // Undo and Redo: connected, and enabled while there is a step, by the undo history.
    Undo1 = AddItem(w, Edit1, vemlo::Tr("&Undo"), "Undo1", nullptr);
    Redo1 = AddItem(w, Edit1, vemlo::Tr("&Redo"), "Redo1", nullptr);
    CopyGraph1 = AddItem(w, Edit1, vemlo::Tr("&Copy Graph"), "CopyGraph1", nullptr);
    PasteGraph1 = AddItem(w, Edit1, vemlo::Tr("&Paste Graph"), "PasteGraph1", nullptr);
    CopyGraphDescription1 = AddItem(w, Edit1, vemlo::Tr("Copy Graph &Description"), "CopyGraphDescription1",
                                    &TVemloScrn1::CopyGraphDescription1Click);
    AddSeparator(Edit1, "N3");
    Parameters1 = AddItem(w, Edit1, vemlo::Tr("P&arameters"), "Parameters1", &TVemloScrn1::Parameters1Click);
    Domain1 = AddItem(w, Edit1, vemlo::Tr("D&omain"), "Domain1", &TVemloScrn1::Domain1Click);
    Curves1 = AddItem(w, Edit1, vemlo::Tr("Cur&ves"), "Curves1", &TVemloScrn1::Curves1Click);
    Step1 = AddItem(w, Edit1, vemlo::Tr("S&tep"), "Step1", &TVemloScrn1::Step1Click);
    Colors2 = AddItem(w, Edit1, vemlo::Tr("Co&lors"), "Colors2", nullptr);
    Colors1 = AddItem(w, Edit1, vemlo::Tr("Sur&face Colors"), "Colors1", nullptr);
    GraphTitle1 = AddItem(w, Edit1, vemlo::Tr("&Graph Title"), "GraphTitle1", &TVemloScrn1::GraphTitle1Click);
    AddSeparator(Edit1, "N4");
    ClearScreen1 = AddItem(w, Edit1, vemlo::Tr("Clear &Screen"), "ClearScreen1", &TVemloScrn1::ClearScreen1Click);
    // Preferences, remembered between runs.
    Preferences1 = AddItem(w, Edit1, vemlo::Tr("Pr&eferences..."), "Preferences1", &TVemloScrn1::Preferences1Click);

    Function2 = AddMenu(bar, vemlo::Tr(".F&unction"), "Function2");
    Function1 = AddItem(w, Function2, vemlo::Tr("&Enter Function"), "Function1", &TVemloScrn1::Function1Click);

    Axes1 = AddMenu(bar, vemlo::Tr("&Axes"), "Axes1");
    ChangeAxes1 = AddItem(w, Axes1, vemlo::Tr("&Change Axes"), "ChangeAxes1", &TVemloScrn1::ChangeAxes1Click);
    DrawAxes1 = AddItem(w, Axes1, vemlo::Tr("&Draw Axes"), "DrawAxes1", &TVemloScrn1::DrawAxes1Click);

    View2 = AddMenu(bar, vemlo::Tr("&View"), "View2");
    View1 = AddItem(w, View2, vemlo::Tr("&Change View"), "View1", &TVemloScrn1::View1Click);
    ColorByHeight1 =
        AddItem(w, View2, vemlo::Tr("Color by &Height..."), "ColorByHeight1", &TVemloScrn1::ColorByHeight1Click);
    TrueProportions1 =
        AddItem(w, View2, vemlo::Tr("&True Proportions"), "TrueProportions1", &TVemloScrn1::TrueProportions1Click);
    TrueProportions1->setCheckable(true);
    // The check mark shows the graph's setting, which a sample or a file may change too.
    ExactHidden1 = AddItem(w, View2, vemlo::Tr("&Exact Hidden Surfaces"), "ExactHidden1",
                           &TVemloScrn1::ExactHidden1Click);
    ExactHidden1->setCheckable(true);
    ShowIntersections1 = AddItem(w, View2, vemlo::Tr("Show &Intersections"), "ShowIntersections1",
                                 &TVemloScrn1::ShowIntersections1Click);
    ShowIntersections1->setCheckable(true);
    // Runs each time View opens, so the check marks follow the graph even when a sample or a file
    // has changed it.
    QObject::connect(View2, &QMenu::aboutToShow, w, [w] {
        const GraphState& g = w->Graph();
        w->TrueProportions1->setChecked(g.TrueProportions);
        w->ExactHidden1->setChecked(g.ExactHidden);
        w->ShowIntersections1->setChecked(g.ShowIntersections);
    });
    // The window box fitted to the graph.
    Fit1 = AddItem(w, View2, vemlo::Tr("&Fit to Graph"), "Fit1", &TVemloScrn1::Fit1Click);
    // Ctrl+F works through the menu item, even while the menu is closed.
    Fit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));

    Plane1 = AddMenu(bar, vemlo::Tr("&Plane"), "Plane1");
    Draw2 = AddItem(w, Plane1, vemlo::Tr("&Draw"), "Draw2", nullptr);
    Edit2 = AddItem(w, Plane1, vemlo::Tr("&Edit"), "Edit2", nullptr);

    Line1 = AddMenu(bar, vemlo::Tr("&Line"), "Line1");
    Draw3 = AddItem(w, Line1, vemlo::Tr("&Draw"), "Draw3", nullptr);
    Edit3 = AddItem(w, Line1, vemlo::Tr("&Edit"), "Edit3", nullptr);

    // The check mark of Draw Box is the box's switch: unchecked at start, and
    // changed only by the item itself.
    Box1 = AddMenu(bar, vemlo::Tr("&Box"), "Box1");
    // The check state is read directly by GraphRequest, GraphDescription and ScaledGraphPicture.
    DrawBox1 = AddItem(w, Box1, vemlo::Tr("&Draw Box"), "DrawBox1", nullptr);
    DrawBox1->setCheckable(true);

    Contours1 = AddMenu(bar, vemlo::Tr("&Contours"), "Contours1");
    Draw4 = AddItem(w, Contours1, vemlo::Tr("&Draw"), "Draw4", nullptr);
    Edit6 = AddItem(w, Contours1, vemlo::Tr("&Edit"), "Edit6", nullptr);

    Movie1 = AddMenu(bar, vemlo::Tr("&Movie"), "Movie1");
    Create1 = AddItem(w, Movie1, vemlo::Tr("&Create"), "Create1", nullptr);
    Play1 = AddItem(w, Movie1, vemlo::Tr("&Play"), "Play1", nullptr);
    Edit7 = AddItem(w, Movie1, vemlo::Tr("&Edit"), "Edit7", nullptr);

    // Samples and Help are actions placed directly on the bar, not menus; AddItem takes any
    // QWidget.
    Samples1 = AddItem(w, bar, vemlo::Tr("&Samples"), "Samples1", nullptr);
    VemloHelp1 = AddItem(w, bar, vemlo::Tr("Vemlo&Help"), "VemloHelp1", &TVemloScrn1::VemloHelp1Click);

    // Beside the help: the language, each named in its own words.
    Language1 = AddMenu(bar, vemlo::Tr("Lan&guage"), "Language1");
    // A QActionGroup is exclusive by default, so only one language is checked at a time.
    auto* languages = new QActionGroup(Language1);
    auto addLanguage = [&](const QString& caption, const QString& code, const QString& name) {
        QAction* a = Language1->addAction(caption);
        a->setObjectName(name);
        a->setCheckable(true);
        a->setData(code);
        languages->addAction(a);
        QObject::connect(a, &QAction::triggered, w, [w, code] { w->ChooseLanguage(code); });
    };
    // The system entry carries an empty code and is checked while Prefs.language is empty.
    addLanguage(vemlo::Tr("&System Language"), QString(), QStringLiteral("LanguageSystem1"));
    for (const LanguageRow& r : Languages())
        addLanguage(QString::fromUtf8(r.name), QString::fromLatin1(r.code),
                    QStringLiteral("Language") + QString::fromLatin1(r.code).toUpper() + QStringLiteral("1"));
    QObject::connect(Language1, &QMenu::aboutToShow, w, [w] {
        // The check follows the saved preference, so after choosing, the chosen language is
        // checked even though the program still runs in the old one.
        for (QAction* a : w->Language1->actions()) a->setChecked(a->data().toString() == w->Prefs.language);
    });

    // The usual keys of the commands used most (Draw, Cancel Draw and the
    // turns are keys of the window's buttons, ConnectButtons).
    ClearScreen1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    // These standard keys take each platform's usual binding.
    PrintGraph1->setShortcut(QKeySequence::Print);
    Exit1->setShortcut(QKeySequence::Quit);
    VemloHelp1->setShortcut(QKeySequence::HelpContents);
}

void TVemloScrn1::SetModeItems() {
    const char choice = Graph().Choice;
    // Outside a graph mode, the items keep whatever state they had.
    if (!IsGraphMode(choice)) return;
    const ModeRow& m = ModeOf(choice);
    Plane1->menuAction()->setVisible(m.plane);
    // Line is shown in every graph mode; the other menus and items depend on the mode.
    Line1->menuAction()->setVisible(true);
    Contours1->menuAction()->setVisible(m.contours);
    Domain1->setVisible(m.domainItem);
    Curves1->setVisible(m.curves);
    Step1->setVisible(m.step);
    Movie1->menuAction()->setVisible(m.movie);
}

void TVemloScrn1::Exit1Click() {
    // Leaving is refused when the graph files do not allow it; nothing is torn down in that case.
    if (GraphFiles && !GraphFiles->MayLeave()) return;
    GraphState& G = Graph();
    if (Forms.ZlevelsFm) Forms.ZlevelsFm->close();
    if (Forms.SampleFm) Forms.SampleFm->close();
    PicMap.replace(0, 0);
    G.Drawing = false;
    ClearMovie(G);
    G.Framing = false;
    Image1->update();
    G.FunctionCalled = false;
    Image1->removePicture();
    // close() still passes through closeEvent, which checks Busy and MayLeave once more.
    close();
}

void TVemloScrn1::ClearScreen1Click() {
    Scene1.Clear();
    // After the scene is emptied, ScreenSetup clears the image to frame and axes and clears
    // sceneShown_.
    ScreenSetup();
    if (ScenePanel1) ScenePanel1->Refresh();
}

void TVemloScrn1::VemloHelp1Click() {
    if (!Forms.HelpDlg) return;
    Forms.HelpDlg->show();
    // raise brings the help window forward even when it is already shown.
    Forms.HelpDlg->raise();
}

}  // namespace vemlo
