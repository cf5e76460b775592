#include <QApplication>
#include <QLocale>
#include <QSettings>
#include <cstdio>

#include "app/Forms.h"
#include "ui/kit/Screen.h"
#include "app/TMainMenu1.h"
#include "ui/commands/GraphFileCommands.h"
#include "app/Forms.h"
#include "ui/kit/Screen.h"
#include "ui/window/TVemloScrn1.h"
#include "ui/forms/Preferences.h"
#include "ui/kit/Translate.h"

namespace {

// Qt aborts without a display; say so plainly instead.
bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!HasDisplay()) {
        std::fputs("vemlo: no display found (set DISPLAY or WAYLAND_DISPLAY, or run under xvfb-run)\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vemlo"));
    // Lets the desktop match the windows with the menu entry vemlo.desktop.
    QApplication::setDesktopFileName(QStringLiteral("vemlo"));
    QApplication::setQuitOnLastWindowClosed(false);

    // The language follows the system's unless the preferences name one.
    {
        QSettings settings(QStringLiteral("Vemlo"), QStringLiteral("Vemlo"));
        const QString language = vemlo::LoadPreferences(settings).language;
        vemlo::InstallLanguage(vemlo::ChosenLanguage(language, QLocale::system().name()));
    }
    vemlo::CreateForms();
    vemlo::VemloScrn1->ApplyPreferences(vemlo::LoadPreferences(*vemlo::VemloScrn1->OpenSettings()));
    vemlo::MainMenu1->show();
    // A graph left unsaved by a session that did not end properly is offered
    // back; then `vemlo lesson.vemlo` opens the graph file (asking first
    // about a restored graph).
    vemlo::GraphFileCommands::OfferRecovery(*vemlo::VemloScrn1->GraphFiles);
    const QStringList files = QApplication::arguments().mid(1);
    if (!files.isEmpty()) vemlo::VemloScrn1->GraphFiles->OpenFile(files.first());
    const int rc = QApplication::exec();
    vemlo::DestroyForms();
    return rc;
}
