// Fit to Graph, the preferences and the status bar of the main window.

#include <QCoreApplication>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>

#include "engine/DrawGraph.h"
#include "engine/Fit.h"
#include "output/GraphPicture.h"
#include "engine/GraphState.h"
#include "engine/Modes.h"
#include "ui/window/FormSet.h"
#include "ui/commands/ReadoutCommands.h"
#include "ui/kit/Keyboard.h"
#include "ui/kit/Screen.h"
#include "ui/window/TImage.h"
#include "ui/window/TVemloScrn1.h"
#include "ui/kit/Translate.h"

namespace vemlo {

QImage TVemloScrn1::ScaledGraphPicture(int scale) const {
    // A copy of the graph is used, so UpdateView and the drawing leave the window's graph
    // untouched.
    GraphState copy = Graph();
    // The scene's other graphs under the current one.
    Scene others = Scene1.Unpainted();
    const auto under = [&copy, &others](Canvas& c) {
        NullHost host;
        UpdateView(copy);
        PaintOthers(others, copy, c, host, DrawRequest{});
    };
    // The size is the image size times scale; for example, a 400 by 300 image at scale 2 gives 800
    // by 600.
    return DrawGraphPicture(copy, Image1->width() * scale, Image1->height() * scale, EvalPath::Compiled,
                            DrawBox1->isChecked(), nullptr, nullptr, 2, scale, nullptr,
                            Readout ? Readout->PinsFor(copy) : nullptr, under);
}

bool TVemloScrn1::FitAndRedraw() {
    GraphState& G = Graph();
    // Returns false when nothing was redrawn: a function error, a non-graph mode, no fitted box,
    // or a box equal to the current one in all six bounds.
    if (G.FuncError || !IsGraphMode(G.Choice)) return false;
    const auto box = FitWindowBox(*Listing);
    if (!box) return false;
    const WindowBox old = WindowBoxOf(G);
    if (box->minX == old.minX && box->maxX == old.maxX && box->minY == old.minY && box->maxY == old.maxY &&
        box->minZ == old.minZ && box->maxZ == old.maxZ)
        return false;
    SetWindowBox(G, *box);
    UpdateView(G);
    ScreenSetup();
    // The kept mesh is built again only where the box bounds the surface.
    DrawOnce(false);
    return true;
}

void TVemloScrn1::Fit1Click() {
    if (Busy()) return;
    GraphState& G = Graph();
    if (!IsGraphMode(G.Choice)) return;
    // The box is fitted to a drawing of the formula as it is now.
    DrawOnce();
    FitAndRedraw();
}

std::unique_ptr<QSettings> TVemloScrn1::OpenSettings() const {
    // With no settings file named, the platform's own store is used under the name Vemlo;
    // otherwise an INI file is used.
    if (SettingsFile.isEmpty()) return std::make_unique<QSettings>(QStringLiteral("Vemlo"), QStringLiteral("Vemlo"));
    return std::make_unique<QSettings>(SettingsFile, QSettings::IniFormat);
}

void TVemloScrn1::ApplyPreferences(const Preferences& p) {
    Prefs = p;
    Graph().NumberedAxes = p.numberedAxes;
    Aids->setFocusOutline(p.focusOutline);
    Aids->setDialogKeys(p.dialogKeys);
    Aids->setHighContrast(p.highContrast);
}

void TVemloScrn1::Preferences1Click() {
    if (Busy()) return;
    Preferences p = Prefs;
    if (!EditPreferences(p, *PreferencesDlg)) return;
    // Compared before ApplyPreferences overwrites Prefs.
    const bool numbersChanged = p.numberedAxes != Prefs.numberedAxes;
    ApplyPreferences(p);
    const auto settings = OpenSettings();
    SavePreferences(*settings, p);
    // A failed save is only reported; the new preferences stay applied.
    if (settings->status() != QSettings::NoError)
        ReportRepairs(vemlo::Tr("The preferences could not be saved; they hold until the program ends."));
    // The axes are drawn again only when numbered axes changed.
    if (numbersChanged) DrawAxes1Click();
}

void TVemloScrn1::ChooseLanguage(const QString& code) {
    // Choosing the language already set does nothing; otherwise the choice is saved and a message
    // is shown, with no redraw.
    if (code == Prefs.language) return;
    Prefs.language = code;
    const auto settings = OpenSettings();
    SavePreferences(*settings, Prefs);
    QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(),
                    vemlo::Tr("The language changes when Vemlo starts again."), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("LanguageMessage"));
    box.exec();
}

void TVemloScrn1::ReportRepairs(const QString& notes) {
    // Shown for a while, then the bar goes again.
    if (!notes.isEmpty()) statusBar()->showMessage(notes, 10000);
}

}  // namespace vemlo
