// vemlo_icon: writes the program's icon as PNG files, one per size:
// vemlo_icon DIR 16 32 ... gives DIR/vemlo-16.png, DIR/vemlo-32.png, ...

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "output/GraphPicture.h"
#include "output/SafeWrite.h"

int main(int argc, char** argv) {
    // Runs during the build, where no display may be at hand.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Arguments are read after the application is built; the first is the program, the second DIR,
    // and any after it sizes, so fewer than three means no size was given.
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fputs("usage: vemlo_icon DIR SIZE...\n", stderr);
        return 2;
    }
    const QDir dir(args[1]);
    // Exit code 2 marks bad input and 3 a file that could not be made or written.
    if (!dir.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "vemlo_icon: cannot make %s\n", qPrintable(args[1]));
        return 3;
    }
    // Each size is checked just before its file, so "16 x 32" writes vemlo-16.png and then stops
    // at x.
    for (int i = 2; i < args.size(); ++i) {
        bool ok = false;
        const int size = args[i].toInt(&ok);
        if (!ok || size < 8 || size > 1024) {
            std::fprintf(stderr, "vemlo_icon: bad size %s (8 to 1024)\n", qPrintable(args[i]));
            return 2;
        }
        const QString name = dir.filePath(QStringLiteral("vemlo-%1.png").arg(size));
        QString error;
        // The callback renders the icon at this size and saves it as PNG into the device SafeWrite
        // hands it. It leaves its error string alone, so any error text comes from SafeWrite.
        if (!vemlo::SafeWrite(
                name, [&](QIODevice& file, QString&) { return vemlo::IconPicture(size).save(&file, "PNG"); },
                &error)) {
            std::fprintf(stderr, "vemlo_icon: cannot write %s: %s\n", qPrintable(name), qPrintable(error));
            return 3;
        }
    }
    return 0;
}
