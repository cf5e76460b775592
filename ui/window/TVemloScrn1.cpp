/*
 * Builds the main window. The child widgets sit at fixed client coordinates on a TScrnClient that
 * is the central widget, and the menu and a self-hiding status bar follow. The command objects
 * each take the window, the two docks add their toggles to the View menu, and the undo history
 * comes last. Host1's listing, repaint and progress sinks are wired to the window's widgets.
 * WidenForDock and SideWidth grow the window by what the docked panels take, so the graph's part
 * keeps its size.
 */
#include "ui/window/TVemloScrn1.h"

#include <QCoreApplication>
#include <QDockWidget>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QStatusBar>
#include <QPushButton>

#include "ui/commands/CommandGuard.h"
#include "ui/commands/ContourCommands.h"
#include "ui/commands/CriticalPointsCommands.h"
#include "ui/commands/DecorationCommands.h"
#include "ui/commands/ExportCommands.h"
#include "ui/commands/FileCommands.h"
#include "ui/commands/ColorCommands.h"
#include "ui/commands/DragTurn.h"
#include "ui/commands/ReadoutCommands.h"
#include "ui/forms/FuncVals.h"
#include "ui/commands/GraphFileCommands.h"
#include "engine/GraphState.h"
#include "engine/Modes.h"
#include "ui/window/FormSet.h"
#include "ui/kit/Keyboard.h"
#include "ui/kit/Screen.h"
#include "ui/kit/Kit.h"
#include "ui/commands/MovieCommands.h"
#include "ui/window/ParameterPanel.h"
#include "ui/window/ScenePanel.h"
#include "ui/window/TImage.h"
#include "ui/commands/UndoHistory.h"
#include "ui/kit/Translate.h"

namespace vemlo {


namespace {

// Labels reach to the right end of their panel, so that long formulas and
// values are not cut short.
QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int width, int height, Color color) {
    auto* l = new QLabel(parent);
    Place(l, name, left, top, width, height);
    l->setTextFormat(Qt::PlainText);
    SetTextColor(l, color);
    return l;
}

}  // namespace

TScrnClient::TScrnClient(QWidget* parent) : QWidget(parent) {}

void TScrnClient::setFrame(const QRect& r, Color c) {
    // The same frame again repaints nothing: a redraw of the graph lays the
    // window out anew each time.
    if (hasFrame_ && r == frame_ && c == frameColor_) return;
    frame_ = r;
    frameColor_ = c;
    hasFrame_ = true;
    update();
}

void TScrnClient::paintEvent(QPaintEvent*) {
    if (!hasFrame_) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(toQColor(frameColor_), 0));
    p.setBrush(Qt::NoBrush);
    // The pen of width 0 is one pixel wide, so width()-1 and height()-1 keep the outline inside r:
    // a 352 by 232 frame at (0,0) covers pixel columns 0..351 and rows 0..231.
    p.drawRect(frame_.left(), frame_.top(), frame_.width() - 1, frame_.height() - 1);
}

TVemloScrn1::TVemloScrn1(GraphState& graph, QWidget* parent) : QMainWindow(parent), Host1(this), graph_(graph) {
    setObjectName(QStringLiteral("VemloScrn1"));
    CreateComponents();
    CreateMenu();
    // Says what the program changed of what was typed. It shows only while
    // it has something to say: the window's parts are laid out in the whole
    // window below the menu, and the bar would cover the lowest of them.
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setAccessibleName(vemlo::Tr("Status"));
    statusBar()->hide();
    connect(statusBar(), &QStatusBar::messageChanged, this,
            [this](const QString& message) { statusBar()->setVisible(!message.isEmpty()); });
    PreferencesDlg = new TPreferencesDlg(this);
    Decorations = new DecorationCommands(*this);
    Contours = new ContourCommands(*this);
    new CriticalPointsCommands(*this);
    Files = new FileCommands(*this);
    Exports = new ExportCommands(*this);
    Movies = new MovieCommands(*this);
    ColorsAndSamples = new ColorCommands(*this);
    ConnectButtons();
    Drag = new DragTurn(*this);
    Readout = new ReadoutCommands(*this);
    Guard = new CommandGuard(*this);
    Aids = new KeyboardAids(this);
    Params = new ParameterPanel(*this);
    // View2 exists only after CreateMenu above, so both dock toggles go at the end of the View
    // menu.
    ParameterSliders1 = Params->ToggleAction();
    View2->addAction(ParameterSliders1);
    ScenePanel1 = new ScenePanel(*this);
    SceneGraphs1 = ScenePanel1->ToggleAction();
    View2->addAction(SceneGraphs1);
    GraphFiles = new GraphFileCommands(*this);
    // Last: it records after every command connected above.
    History = new UndoHistory(*this);
    // Each new listing also renews the image's accessible description, and it reaches the function
    // list form only once the program has handed the forms over.
    Host1.setListingSink([this](std::shared_ptr<const ValueListing> listing) {
        Listing = listing;
        Image1->setAccessibleDescription(GraphDescription());
        if (Forms.FuncList) Forms.FuncList->SetListing(std::move(listing));
    });
    Host1.setRepaintTarget(Image1);
    // done is a fraction: 0.375 shows 37 (truncated), and the bar hides once done reaches 1.
    Host1.setProgressSink([this](const std::string& what, double done) {
        DrawProgress->setToolTip(vemlo::Tr(what));
        DrawProgress->setValue(static_cast<int>(done * 100));
        DrawProgress->setVisible(done < 1);
    });
    resize(757, 488);
    FormCreate();
}

void TVemloScrn1::FormCreate() {
    PicMap.replace(0, 0);
    LMap.replace(0, 0);
    Second();
    // Lets pending layout and paint events run before the final update.
    QCoreApplication::processEvents();
    update();
}

int TVemloScrn1::SideWidth() const {
    // The null checks cover calls made before the docks exist in the constructor and after the
    // destructor has deleted them.
    return (Params ? Params->Widened() : 0) + (ScenePanel1 ? ScenePanel1->Widened() : 0);
}

// Docked and shown, the layout is activated first so that the central widget's width already
// leaves room for the dock. For example, a 757-wide window with a 200-wide dock gives a central
// width of 557 and a target of 200, so the window becomes 957. Another dock's widening is taken
// out through SideWidth; hidden or floating, the target is 0 and the window gives back what was
// widened.
int TVemloScrn1::WidenForDock(const QDockWidget& dock, int widened) {
    int target = 0;
    if (!dock.isHidden() && !dock.isFloating()) {
        if (QLayout* l = layout()) l->activate();
        target = width() - centralWidget()->width() - (SideWidth() - widened);
    }
    if (target != widened) resize(width() + target - widened, height());
    return target;
}

TVemloScrn1::~TVemloScrn1() {
    // The dock goes first, while the window it resizes is still whole.
    delete Params;
    // Clearing the pointer before the next deletion keeps SideWidth from reading the deleted panel
    // if deleting the other one resizes the window.
    Params = nullptr;
    delete ScenePanel1;
    ScenePanel1 = nullptr;
}

void TVemloScrn1::CreateComponents() {
    Client = new TScrnClient(this);
    Client->setObjectName(QStringLiteral("Client"));
    // Every component below is placed in this widget's coordinates, under the menu bar.
    setCentralWidget(Client);
    SetBackground(this, colors::White);
    SetBackground(Client, colors::White);
    SetFontHeight(this, 14);

    Image1 = new TImage(Client);
    Place(Image1, "Image1", 200, 96, 352, 232);

    Panel2 = new TPanel(Client);
    Place(Panel2, "Panel2", 145, 55, 469, 25);
    SetTextColor(Panel2, colors::Blue);
    SetFontHeight(Panel2, 16);

    Panel1 = new TPanel(Client);
    Place(Panel1, "Panel1", 64, 356, 554, 58);
    Label1 = MakeLabel(Panel1, "Label1", 22, 8, 528, 20, colors::Blue);
    Label2 = MakeLabel(Panel1, "Label2", 25, 42, 525, 16, colors::Blue);

    Panel4 = new TPanel(Client);
    Place(Panel4, "Panel4", 40, 448, 627, 32);
    const int lefts[] = {10, 100, 190, 280, 370, 450};
    const char* names[] = {"Label3", "Label4", "Label5", "Label6", "Label7", "Label8"};
    QLabel** params[] = {&Label3, &Label4, &Label5, &Label6, &Label7, &Label8};
    for (int i = 0; i < 6; ++i) {
        // Each label reaches the left edge of the next, and the last reaches the panel's width of
        // 627: Label3 at 10 is 90 wide and Label8 at 450 is 177.
        const int width = i < 5 ? lefts[i + 1] - lefts[i] : 627 - lefts[i];
        *params[i] = MakeLabel(Panel4, names[i], lefts[i], 8, width, 18, colors::Blue);
    }

    Panel3 = new TPanel(Client);
    Place(Panel3, "Panel3", 600, 96, 120, 128);
    SetBackground(Panel3, colors::SkyBlue);
    Arrow1 = new TArrow(TArrow::Left, Panel3);
    Place(Arrow1, "Arrow1", 28, 80, 20, 20);
    Arrow2 = new TArrow(TArrow::Up, Panel3);
    Place(Arrow2, "Arrow2", 48, 64, 20, 20);
    Arrow3 = new TArrow(TArrow::Down, Panel3);
    Place(Arrow3, "Arrow3", 48, 96, 20, 20);
    Arrow4 = new TArrow(TArrow::Right, Panel3);
    Place(Arrow4, "Arrow4", 68, 80, 20, 20);
    for (TArrow* a : {Arrow1, Arrow2, Arrow3, Arrow4}) a->setArrowColor(colors::Red);
    Panel5 = new TPanel(Panel3);
    Place(Panel5, "Panel5", 5, 9, 48, 18);
    Panel5->setText(vemlo::Tr("Theta ="));
    Edit4 = new QLineEdit(Panel3);
    Place(Edit4, "Edit4", 64, 9, 49, 23);
    Label9 = MakeLabel(Panel3, "Label9", 13, 34, 40, 16, 0);
    Label9->setText(vemlo::Tr("  Phi ="));
    Edit5 = new QLineEdit(Panel3);
    Place(Edit5, "Edit5", 63, 34, 50, 23);

    DrawButn2 = new QPushButton(vemlo::Tr("Draw"), Client);
    Place(DrawButn2, "DrawButn2", 16, 8, 88, 41);
    DrawButn2->setDefault(true);
    {
        QPalette pal = DrawButn2->palette();
        pal.setColor(QPalette::Button, toQColor(colors::Maroon));
        pal.setColor(QPalette::ButtonText, toQColor(colors::Teal));
        // While Draw is unavailable its caption stays readable, only dimmed.
        pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x60, 0xA0, 0xA0));
        DrawButn2->setPalette(pal);
        QFont f = DrawButn2->font();
        // The families are tried in order; the first one present on the system is used.
        f.setFamilies({QStringLiteral("Apple Chancery"), QStringLiteral("Z003"),
                       QStringLiteral("URW Chancery L"), QStringLiteral("DejaVu Serif")});
        f.setItalic(true);
        DrawButn2->setFont(f);
        SetFontHeight(DrawButn2, 20);
    }

    DrawBtn = new QPushButton(vemlo::Tr("Cancel Draw"), Client);
    Place(DrawBtn, "DrawBtn", 624, 314, 96, 20);
    SetTextColor(DrawBtn, colors::Blue);

    // How far a long drawing has come, under Cancel Draw while it runs.
    DrawProgress = new QProgressBar(Client);
    Place(DrawProgress, "DrawProgress", 624, 338, 96, 14);
    DrawProgress->setAccessibleName(vemlo::Tr("Drawing progress"));
    DrawProgress->setRange(0, 100);
    DrawProgress->setTextVisible(false);
    // It is shown only while the progress sink reports a fraction below 1.
    DrawProgress->hide();
}

void TVemloScrn1::NewGraphWidgets() {
    Panel2->clear();
    ClearLabels();
    Edit4->setText(QStringLiteral("30"));
    Edit5->setText(QStringLiteral("40"));
    CanvasFontSize = Graph().FontSize;
    DrawBtn->hide();
    // History is made last in the constructor, so a call before then skips the reset.
    if (History) History->Reset();
}

void TVemloScrn1::ClearLabels() {
    // Label9, the fixed Phi caption, is left as it is.
    for (QLabel* l : {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8}) l->clear();
}

}  // namespace vemlo
