// The main of every Qt test program: the tests run on the offscreen platform,
// without a display. Built with VEMLO_TEST_FORMS, the tests run against the
// program's own forms, created once in the program's order on a screen of
// 1440 x 900 pixels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#ifdef VEMLO_TEST_FORMS
#include "app/Forms.h"
#include "ui/kit/Screen.h"
#include "ui/commands/CommandGuard.h"
#include "app/Forms.h"
#include "ui/kit/Screen.h"
#include "ui/window/TVemloScrn1.h"
#endif

namespace {

QtMessageHandler standardHandler = nullptr;

// The offscreen platform cannot raise windows and says so on every showing.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& msg) {
    if (msg.contains(QLatin1String("does not support raise()"))) return;
    if (standardHandler) standardHandler(type, context, msg);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef VEMLO_SCALE_FACTOR
    // The screen of this test program has this many device pixels per pixel.
    qputenv("QT_SCALE_FACTOR", VEMLO_SCALE_FACTOR);
#endif
    standardHandler = qInstallMessageHandler(QuietHandler);
    // Settings, recent files and recovery copies of this run stay in a folder
    // of its own, apart from the user's and from test runs beside it.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.path() + "/data"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/config"));
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
#ifdef VEMLO_TEST_FORMS
    vemlo::SetScreenSizeOverride(QSize(1440, 900));
    vemlo::CreateForms();
    // The tests look at the commands while a drawing runs: they show
    // disabled from its start.
    vemlo::VemloScrn1->Guard->setDelay(0);
#endif
    const int rc = RUN_ALL_TESTS();
#ifdef VEMLO_TEST_FORMS
    vemlo::DestroyForms();
#endif
    return rc;
}
