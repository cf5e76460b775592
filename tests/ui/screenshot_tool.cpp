// Takes screenshots of the program's windows for the README: starts the
// program's forms, presses "1" on the start menu and saves one window as PNG.
// "draw" enters the formula and 40 curves through their dialogs and presses
// Draw; "arrows" then presses the right arrow twice; "heights" draws it coloured
// by height with the colour bar; "cone", "helix" and "torus" draw a sample of
// modes 2, 3 and 4, "implicit" the implicit surface of the start menu's button
// 6; "listing" shows the value listing of "draw" with a few lines selected;
// "readout" pins a point of "draw" by a click and leaves the pointer over
// another, the status bar reading it. A
// graph file (NAME.vemlo) is opened instead of pressing "1".
// "scene" draws x^2+y^2, then the plane z = 2 in other colours, opens the
// panel of the graphs in the picture and turns the view once; "scenemovie"
// draws the same two with exact hidden surfaces, makes a movie of 16 frames
// and shows its fifth.
// Usage: vemlo_screenshot OUT.png [main|start|help|draw|arrows|heights|cone|helix|torus|implicit|listing|readout|sliders|scene|scenemovie|NAME.vemlo]
// (under a display, e.g. xvfb-run)
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QLocale>
#include <QMouseEvent>
#include <cmath>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "app/Forms.h"
#include "engine/Movie.h"
#include "ui/kit/Screen.h"
#include "app/TMainMenu1.h"
#include "ui/forms/Changer1.h"
#include "ui/forms/Eqn1Dlg.h"
#include "ui/forms/FuncVals.h"
#include "app/Forms.h"
#include "ui/kit/Screen.h"
#include "ui/commands/GraphFileCommands.h"
#include "ui/kit/Kit.h"
#include "ui/window/ParameterPanel.h"
#include "ui/forms/THelpDlg.h"
#include "ui/window/TImage.h"
#include "engine/View.h"
#include "ui/window/TVemloScrn1.h"
#include "ui/kit/Translate.h"

namespace {

// Types into the dialog once it is up and presses OK; runs `command`, which opens it.
template <typename Command>
void Answer(QDialog* d, const std::map<std::string, QString>& typed, Command command) {
    QTimer t;
    QObject::connect(&t, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() != d) return;
        t.stop();
        for (const auto& [name, text] : typed)
            d->findChild<QLineEdit*>(QString::fromStdString(name))->setText(text);
        d->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    });
    t.start(10);
    command();
}

bool Is(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

struct Sample {
    const char* name;
    const char* button;
    std::map<std::string, QString> formulas;
};

const Sample kSamples[] = {
    {"draw", "btnChoice1", {{"Edit1", QStringLiteral("(2*x^2+3*y^2)*Exp(1-x^2-y^2)")}}},
    {"arrows", "btnChoice1", {{"Edit1", QStringLiteral("(2*x^2+3*y^2)*Exp(1-x^2-y^2)")}}},
    {"listing", "btnChoice1", {{"Edit1", QStringLiteral("(2*x^2+3*y^2)*Exp(1-x^2-y^2)")}}},
    {"readout", "btnChoice1", {{"Edit1", QStringLiteral("(2*x^2+3*y^2)*Exp(1-x^2-y^2)")}}},
    {"heights", "btnChoice1", {{"Edit1", QStringLiteral("(2*x^2+3*y^2)*Exp(1-x^2-y^2)")}}},
    {"sliders", "btnChoice1", {{"Edit1", QStringLiteral("(2*x^2+3*y^2)*Exp(a-x^2-y^2)+b")}}},
    {"scene", "btnChoice1", {{"Edit1", QStringLiteral("x^2+y^2")}}},
    {"scenemovie", "btnChoice1", {{"Edit1", QStringLiteral("x^2+y^2")}}},
    {"cone", "btnChoice2", {{"Edit1", QStringLiteral("2-r/2")}}},
    {"helix",
     "btnChoice3",
     {{"Edit1", QStringLiteral("2*Cos(4*t)")},
      {"Edit2", QStringLiteral("2*Sin(4*t)")},
      {"Edit3", QStringLiteral("t")}}},
    {"torus",
     "btnChoice4",
     {{"Edit1", QStringLiteral("(2+Cos(v))*Cos(u)")},
      {"Edit2", QStringLiteral("(2+Cos(v))*Sin(u)")},
      {"Edit3", QStringLiteral("Sin(v)")}}},
    {"implicit", "btnChoice6", {{"Edit1", QStringLiteral("x^4-5*x^2+y^4-5*y^2+z^4-5*z^2+11.8")}}},
};

const Sample* FindSample(const char* which) {
    for (const Sample& s : kSamples)
        if (Is(which, s.name)) return &s;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    const char* which = argc == 3 ? argv[2] : "main";
    const Sample* sample = FindSample(which);
    const bool drawing = sample != nullptr;
    const bool graphFile = QByteArray(which).endsWith(".vemlo");
    if (argc < 2 || argc > 3 ||
        !(Is(which, "main") || Is(which, "start") || Is(which, "help") || drawing || graphFile)) {
        std::fputs("usage: vemlo_screenshot OUT.png "
                   "[main|start|help|draw|arrows|heights|cone|helix|torus|implicit|listing|readout|sliders|scene|scenemovie|NAME.vemlo]\n",
                   stderr);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    // In the system's language, as the program starts (LC_ALL=de_DE.UTF-8 for German).
    vemlo::InstallLanguage(vemlo::ChosenLanguage(QString(), QLocale::system().name()));
    vemlo::CreateForms();
    vemlo::MainMenu1->show();
    int rc = 1;
    QTimer::singleShot(500, [&] {
        using vemlo::VemloScrn1;
        if (graphFile)
            VemloScrn1->GraphFiles->OpenFile(QString::fromLocal8Bit(which));
        else
            vemlo::MainMenu1->findChild<QPushButton*>(sample ? sample->button : "btnChoice1")->click();
        if (Is(which, "help")) VemloScrn1->VemloHelp1->trigger();
        if (drawing) {
            Answer(vemlo::EqnDlg, sample->formulas, [] { VemloScrn1->Function1->trigger(); });
            Answer(vemlo::ChangeDlg, {{"Edit1", QStringLiteral("40")}, {"Edit2", QStringLiteral("40")}},
                   [] { VemloScrn1->Curves1->trigger(); });
            if (Is(which, "heights")) {
                vemlo::GraphState& G = vemlo::VemloScrn1->Graph();
                G.ColorByHeight = G.ColorBar = true;
                VemloScrn1->RefitView();  // the view leaves the bar its room
            }
            VemloScrn1->DrawButn2->click();
            if (Is(which, "arrows")) {
                VemloScrn1->Arrow4->click();
                VemloScrn1->Arrow4->click();
            }
            if (Is(which, "sliders")) {
                VemloScrn1->ParameterSliders1->trigger();
                VemloScrn1->Params->Slider(1)->setValue(60);
                VemloScrn1->Params->Slider(2)->setValue(40);
            }
            if (Is(which, "scenemovie")) {
                VemloScrn1->ExactHidden1->trigger();
                VemloScrn1->ShowIntersections1->trigger();
            }
            if (Is(which, "scene") || Is(which, "scenemovie")) {
                vemlo::GraphState& G = VemloScrn1->Graph();
                G.SFunc = "2";
                G.AColor = G.DrawColor[1];
                G.UColor = G.DrawColor[9];
                VemloScrn1->DrawButn2->click();
                VemloScrn1->SceneGraphs1->trigger();
                VemloScrn1->Arrow4->click();
            }
            if (Is(which, "scenemovie")) {
                vemlo::GraphState& G = VemloScrn1->Graph();
                G.NumOfFrames = 16;
                QTimer ok;
                QObject::connect(&ok, &QTimer::timeout, [] {
                    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                        box->button(QMessageBox::Ok)->click();
                });
                ok.start(5);
                VemloScrn1->Create1->trigger();
                vemlo::DrawMovieFrame(G, VemloScrn1->Image1->canvas(), 5, 0);
            }
            if (Is(which, "readout")) {
                QWidget* image = VemloScrn1->Image1;
                auto mouse = [image](QEvent::Type type, double x, double y, double z, Qt::MouseButton b,
                                     Qt::MouseButtons held) {
                    const vemlo::PointType p = vemlo::Shape(VemloScrn1->Graph(), x, y, z);
                    QMouseEvent e(type, QPointF(p.x, p.y), image->mapToGlobal(QPointF(p.x, p.y)), b, held,
                                  Qt::NoModifier);
                    QApplication::sendEvent(image, &e);
                };
                const double zPin = 3 * std::exp(1 - 1.0);  // the hump at (0, 1)
                mouse(QEvent::MouseButtonPress, 0, 1, zPin, Qt::LeftButton, Qt::LeftButton);
                mouse(QEvent::MouseButtonRelease, 0, 1, zPin, Qt::LeftButton, Qt::NoButton);
                mouse(QEvent::MouseMove, 1.2, -0.3, (2 * 1.44 + 3 * 0.09) * std::exp(1 - 1.53), Qt::NoButton, Qt::NoButton);
            }
            if (Is(which, "listing")) {
                VemloScrn1->ListFunctionValues1->trigger();
                vemlo::FuncList->Values->select({3, 11}, {6, 21});
            }
        }
        QTimer::singleShot(1000, [&] {
            QWidget* w = VemloScrn1;
            if (Is(which, "start")) w = vemlo::MainMenu1;
            if (Is(which, "help")) w = vemlo::HelpDlg;
            if (Is(which, "listing")) w = vemlo::FuncList;
            rc = w->grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
            QApplication::quit();
        });
    });
    QApplication::exec();
    vemlo::DestroyForms();
    return rc;
}
