#pragma once
// Vector pictures turned back into pixels, and pictures compared with room
// for a pixel's difference in place or a little in colour.

#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <cstdlib>

namespace vemlo {

// Pixels of a that no pixel of b within `reach` matches closely, as a fraction.
inline double Misplaced(const QImage& a, const QImage& b, int reach, int tolerance = 48) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size()) return 1.0;
    auto near = [&](QRgb p, QRgb q) {
        return std::abs(qRed(p) - qRed(q)) <= tolerance && std::abs(qGreen(p) - qGreen(q)) <= tolerance &&
               std::abs(qBlue(p) - qBlue(q)) <= tolerance;
    };
    long bad = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j);
            bool found = false;
            for (int dj = -reach; dj <= reach && !found; ++dj)
                for (int di = -reach; di <= reach && !found; ++di) {
                    const int u = i + di, v = j + dj;
                    found = y.valid(u, v) && near(p, y.pixel(u, v));
                }
            bad += !found;
        }
    return double(bad) / (double(x.width()) * x.height());
}

inline QString Pdftoppm() { return QStandardPaths::findExecutable(QStringLiteral("pdftoppm")); }

// Renders the first page at four pixels per point, without smoothing, and
// takes from each four by four block the pixel at its centre: the picture
// sampled where the image canvas samples it.
inline QImage RenderPdf(const QString& pdf, const QString& stem) {
    constexpr int kScale = 4;
    QProcess p;
    p.start(Pdftoppm(), {"-r", QString::number(72 * kScale), "-aa", "no", "-aaVector", "no", "-png",
                         "-singlefile", pdf, stem});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return QImage();
    const QImage fine = QImage(stem + ".png").convertToFormat(QImage::Format_RGB32);
    QImage out(fine.width() / kScale, fine.height() / kScale, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.setPixel(x, y, fine.pixel(kScale * x + 2, kScale * y + 2));
    return out;
}

}  // namespace vemlo
