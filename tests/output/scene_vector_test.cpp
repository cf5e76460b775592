// The render tool's pictures of a scene of two crossing graphs (the bowl
// x^2 + y^2 and the plane graph 2) with exact hidden surfaces: the vector
// picture, rasterised, shows what the pixel picture shows, at the picture's
// size and n times it, and neither depends on the order of the graphs.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "tests/output/VectorRaster.h"

namespace vemlo {
namespace {

class SceneVectors : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QStringList view = {"--domain", "-2,2,-2,2", "--window", "-2,2,-2,2,0,8", "--curves", "30",
                                  "--size", "320x240"};
        ASSERT_EQ(Render(QStringList{"-f", "x^2+y^2"} + view + QStringList{"--out", Path("bowl.vemlo")}), 0);
        ASSERT_EQ(Render(QStringList{"-f", "2"} + view + QStringList{"--out", Path("plane.vemlo")}), 0);
    }
    int Render(const QStringList& args) { return QProcess::execute(QStringLiteral(VEMLO_RENDER), args); }
    QString Path(const QString& name) const { return dir.filePath(name); }
    /// The two graphs drawn with exact hidden surfaces into `out`.
    QImage Scene(const QString& first, const QString& second, const QString& out, int scale = 1) {
        EXPECT_EQ(Render({Path(first), Path(second), "--exact", "--size", "320x240", "--scale",
                          QString::number(scale), "--out", Path(out)}),
                  0);
        if (out.endsWith(".svg")) return QImage();
        return out.endsWith(".pdf") ? RenderPdf(Path(out), Path(out + "-raster")) : QImage(Path(out));
    }

    QTemporaryDir dir;
};

TEST_F(SceneVectors, ThePdfShowsWhatThePictureShows) {
    if (Pdftoppm().isEmpty()) GTEST_SKIP() << "pdftoppm is not installed";
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "scale " << scale);
        const QImage png = Scene("bowl.vemlo", "plane.vemlo", "scene.png", scale);
        const QImage pdf = Scene("bowl.vemlo", "plane.vemlo", "scene.pdf", scale);
        ASSERT_EQ(png.size(), QSize(320 * scale, 240 * scale));
        ASSERT_EQ(pdf.size(), png.size());
        EXPECT_LT(Misplaced(pdf, png, 1), 0.01);
        EXPECT_LT(Misplaced(png, pdf, 1), 0.01);
    }
    // The things in space are pieces, not the pixels of the depth buffer.
    Scene("bowl.vemlo", "plane.vemlo", "scene.svg");
    QFile svg(Path("scene.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    EXPECT_FALSE(text.contains("<image"));
    EXPECT_GT(text.count("<path"), 1000);
}

TEST_F(SceneVectors, TheOrderOfTheGraphsDoesNotMatter) {
    const QImage one = Scene("bowl.vemlo", "plane.vemlo", "one.png");
    const QImage other = Scene("plane.vemlo", "bowl.vemlo", "other.png");
    EXPECT_EQ(one.convertToFormat(QImage::Format_RGB32), other.convertToFormat(QImage::Format_RGB32));
    // The painter's order does depend on it: the test tells them apart.
    ASSERT_EQ(Render({Path("bowl.vemlo"), Path("plane.vemlo"), "--size", "320x240", "--out", Path("p1.png")}), 0);
    ASSERT_EQ(Render({Path("plane.vemlo"), Path("bowl.vemlo"), "--size", "320x240", "--out", Path("p2.png")}), 0);
    EXPECT_NE(QImage(Path("p1.png")), QImage(Path("p2.png")));
}

}  // namespace
}  // namespace vemlo
