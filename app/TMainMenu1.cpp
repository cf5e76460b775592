/*
 * Builds the start menu as fixed-position Qt widgets and sends its choices to the shared graph and
 * the main graph window. Each mode button writes its choice into TheGraph().Choice and calls
 * Chosen, which applies that mode's defaults for the screen size and shows VemloScrn1. Quit writes
 * '5' and closes the menu. closeEvent lets the graph window refuse to close before the application
 * is told to quit, and keyPressEvent sends the digit keys to the matching buttons.
 */
#include "app/TMainMenu1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

#include "engine/Modes.h"
#include "output/GraphPicture.h"
#include "app/Forms.h"
#include "ui/kit/Screen.h"
#include "ui/kit/Kit.h"
#include "ui/window/TVemloScrn1.h"
#include "ui/kit/Translate.h"

namespace vemlo {

// Set by CreateForms through its table entry and nulled again by DestroyForms.
TMainMenu1* MainMenu1 = nullptr;

namespace {

// text is the untranslated key marked with QT_TRANSLATE_NOOP at each call site; it is translated
// here before the label is placed and styled.
QLabel* MakeLabel(QWidget* parent, const char* name, int left, int top, int w, int h, Color color, int font,
                  const char* text) {
    auto* l = new QLabel(vemlo::Tr(text), parent);
    Place(l, name, left, top, w, h);
    SetTextColor(l, color);
    SetFontHeight(l, font);
    // A translated caption may be longer than the English one the menu was
    // laid out for: the label widens to show it.
    if (l->text() != QLatin1String(text)) SetCaption(l, l->text());
    return l;
}

// Centres by the widget's current size, so it must follow any resize; a 1920 x 1080 screen and the
// 766 x 509 menu give (577, 285), with the half pixel dropped by integer division.
void CentreOnScreen(QWidget* w) {
    const QSize screen = ScreenSize();
    PlaceWindow(w, QPoint((screen.width() - w->width()) / 2, (screen.height() - w->height()) / 2));
}

}  // namespace

TMainMenu1::TMainMenu1(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MainMenu1"));
    SetBackground(this, colors::Navy);

    Panel2 = new TPanel(this);
    Place(Panel2, "Panel2", 40, 56, 496, 238);
    SetBackground(Panel2, colors::Cream);
    SetTextColor(Panel2, colors::Navy);
    SetFontHeight(Panel2, 16);
    Panel2->setBevel(5, true);

    // tops, buttons and handlers are parallel arrays read at the same index i, so each must keep
    // as many entries as the loop bound of 5.
    const int tops[] = {23, 59, 98, 138, 177};
    QPushButton** buttons[] = {&btnChoice1, &btnChoice2, &btnChoice3, &btnChoice4, &btnChoice5};
    void (TMainMenu1::*handlers[])() = {&TMainMenu1::btnChoice1Click, &TMainMenu1::btnChoice2Click,
                                        &TMainMenu1::btnChoice3Click, &TMainMenu1::btnChoice4Click,
                                        &TMainMenu1::btnChoice5Click};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(QString::number(i + 1), Panel2);
        const QByteArray name = "btnChoice" + QByteArray::number(i + 1);
        Place(b, name.constData(), 20, tops[i], 30, 22);
        connect(b, &QPushButton::clicked, this, handlers[i]);
        *buttons[i] = b;
    }

    Label1 = MakeLabel(Panel2, "Label1", 69, 25, 403, 23, colors::Navy, 16,
                       QT_TRANSLATE_NOOP("vemlo", "Draw Surfaces z=f(x,y) in Rectangular Coordinates"));
    Label2 = MakeLabel(Panel2, "Label2", 69, 64, 411, 23, colors::Navy, 16,
                       QT_TRANSLATE_NOOP("vemlo", "Draw Surfaces z=f(r,theta) in Cylindrical Coordinates"));
    Label3 =
        MakeLabel(Panel2, "Label3", 69, 104, 267, 23, colors::Navy, 16, QT_TRANSLATE_NOOP("vemlo", "Draw Space Curves x(t), y(t), z(t)"));
    Label4 = MakeLabel(Panel2, "Label4", 69, 138, 379, 23, colors::Navy, 16,
                       QT_TRANSLATE_NOOP("vemlo", "Draw 2 Parameter Surfaces x(u,v), y(u,v) z(u,v)"));
    Label5 = MakeLabel(Panel2, "Label5", 70, 180, 50, 23, colors::Maroon, 18, QT_TRANSLATE_NOOP("vemlo", "Quit"));

    // The implicit surfaces, on a panel of their own under the four modes and Quit.
    Panel4 = new TPanel(this);
    Place(Panel4, "Panel4", 40, 310, 496, 50);
    SetBackground(Panel4, colors::Cream);
    SetTextColor(Panel4, colors::Navy);
    SetFontHeight(Panel4, 16);
    Panel4->setBevel(5, true);
    btnChoice6 = new QPushButton(QStringLiteral("6"), Panel4);
    Place(btnChoice6, "btnChoice6", 20, 14, 30, 22);
    btnChoice6->setAccessibleName(vemlo::Tr("Implicit Surfaces"));
    connect(btnChoice6, &QPushButton::clicked, this, &TMainMenu1::btnChoice6Click);
    Label6 = MakeLabel(Panel4, "Label6", 69, 15, 403, 23, colors::Navy, 16, QT_TRANSLATE_NOOP("vemlo", "Draw Implicit Surfaces F(x,y,z)=0"));

    Image1 = new QLabel(this);
    Place(Image1, "Image1", 592, 56, 128, 112);
    Image1->setScaledContents(true);
    SetImage1Picture(StartMenuPicture());

    Panel1 = new TPanel(this);
    Place(Panel1, "Panel1", 560, 217, 180, 119);
    SetBackground(Panel1, colors::Cream);
    Memo1 = new QPlainTextEdit(Panel1);
    Place(Memo1, "Memo1", 10, 10, 158, 100);
    Memo1->setReadOnly(true);
    SetTextColor(Memo1, colors::Maroon);
    Memo1->setPlainText(
        vemlo::Tr(" Version No. 2.0\n\nGraphs of functions\nin 3-space, drawn\nfor teaching."));

    Panel3 = new TPanel(this);
    Place(Panel3, "Panel3", 32, 376, 536, 48);
    SetBackground(Panel3, colors::Teal);
    SetTextColor(Panel3, colors::Lime);
    SetFontHeight(Panel3, 20);
    Panel3->setBevel(5);
    Panel3->setText(vemlo::Tr("Vemlo is used to draw surfaces in 3-Space"));

    resize(766, 509);
    CentreOnScreen(this);
    setWindowTitle(vemlo::Tr("Vemlo Main Menu"));
}

void TMainMenu1::SetImage1Picture(const QImage& picture) { Image1->setPixmap(QPixmap::fromImage(picture)); }

void TMainMenu1::keyPressEvent(QKeyEvent* event) {
    QPushButton* const buttons[] = {btnChoice1, btnChoice2, btnChoice3, btnChoice4, btnChoice5, btnChoice6};
    // Qt::Key_1 to Qt::Key_6 are consecutive key codes, so pressing 4 gives k = 3 and clicks
    // btnChoice4; the key 0 gives -1 and is rejected.
    const int k = event->key() - Qt::Key_1;
    if (event->modifiers() == Qt::NoModifier && k >= 0 && k < 6) {
        // click() emits clicked, so the key runs the same handler as the mouse and is not passed
        // on.
        buttons[k]->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TMainMenu1::btnChoice1Click() {
    TheGraph().Choice = '1';
    Chosen();
}

void TMainMenu1::btnChoice2Click() {
    TheGraph().Choice = '2';
    Chosen();
}

void TMainMenu1::btnChoice3Click() {
    TheGraph().Choice = '3';
    Chosen();
}

void TMainMenu1::btnChoice4Click() {
    TheGraph().Choice = '4';
    Chosen();
}

void TMainMenu1::btnChoice6Click() {
    TheGraph().Choice = ImplicitChoice;
    Chosen();
}

void TMainMenu1::btnChoice5Click() {
    // Unlike the mode buttons it does not call Chosen; close() goes through closeEvent, which may
    // still keep the menu open.
    TheGraph().Choice = '5';
    close();
}

void TMainMenu1::Chosen() {
    GraphState& G = TheGraph();
    // Choices that IsGraphMode rejects, and calls made while VemloScrn1 is null, leave the graph
    // and window unchanged.
    if (!IsGraphMode(G.Choice) || !VemloScrn1) return;
    const QSize screen = ScreenSize();
    // ApplyModeDefaults sets the mode's defaults for this screen and returns the graph area size;
    // the window is then made SideWidth wider.
    const WindowSize size = ApplyModeDefaults(G, screen.width(), screen.height());
    VemloScrn1->NewGraphWidgets();
    VemloScrn1->resize(size.width + VemloScrn1->SideWidth(), size.height);
    // Only a hidden window is centred, so one already shown keeps its place.
    if (!VemloScrn1->isVisible()) CentreOnScreen(VemloScrn1);
    VemloScrn1->show();
    VemloScrn1->raise();
    VemloScrn1->activateWindow();
    QCoreApplication::processEvents();
}

void TMainMenu1::closeEvent(QCloseEvent* event) {
    // The graph window asks about unsaved changes of its file first.
    if (VemloScrn1 && VemloScrn1->isVisible() && !VemloScrn1->close()) {
        event->ignore();
        return;
    }
    event->accept();
    // main turns off quitting when the last window closes, so the event loop is ended here; main
    // then runs DestroyForms.
    QCoreApplication::quit();
}

}  // namespace vemlo
