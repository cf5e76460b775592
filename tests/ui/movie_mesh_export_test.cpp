// File > Save Graph > Save Movie As... and Export Surface Mesh...: the
// dialogs' choices reach the files, Cancel in the progress leaves the old
// file, and the modes without a movie or a surface say so.

#include <QCheckBox>
#include <QFile>
#include <QImageReader>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <map>

#include "dialog_driver.h"
#include "engine/MeshOps.h"
#include "engine/SurfaceMesh.h"
#include "output/MeshFile.h"
#include "ui/commands/ExportCommands.h"
#include "ui/window/TImage.h"
#include "ui_fixture.h"

namespace vemlo::testing {
namespace {

// Answers whatever modal window comes up while it lives: a file dialog with
// its path, the two export dialogs by what `fill` does to them, the progress
// (pressing its Cancel when asked) and message boxes, whose texts it keeps.
class Answers {
public:
    Answers() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || !w->isVisible()) return;
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                // Replacing a file is agreed to; every other box kept.
                if (QAbstractButton* yes = box->button(QMessageBox::Yes)) {
                    yes->click();
                    return;
                }
                boxes << box->text();
                box->button(QMessageBox::Ok)->click();
            } else if (auto* p = qobject_cast<QProgressDialog*>(w)) {
                EXPECT_EQ(p->objectName(), QStringLiteral("MovieProgress"));
                progressShown = true;
                if (cancel) p->cancel();
            } else if (auto* f = qobject_cast<QFileDialog*>(w)) {
                // Accepted from outside this slot: the question whether to
                // replace a file comes up inside the accept.
                if (f == accepting_) return;
                accepting_ = f;
                QTimer::singleShot(0, f, [this, f] {
                    ModalSteps::File(f->objectName().toLatin1().constData(), path)(*f);
                    accepting_ = nullptr;
                });
            } else if (auto* d = qobject_cast<QDialog*>(w)) {
                ASSERT_TRUE(fill.count(d->objectName())) << d->objectName().toStdString();
                fill[d->objectName()](*d);
                d->findChild<QPushButton*>("OKBtn")->click();
            }
        });
        timer_.start(2);
    }

    QString path;
    std::map<QString, std::function<void(QDialog&)>> fill;
    bool cancel = false;
    bool progressShown = false;
    QStringList boxes;

private:
    QTimer timer_;
    QFileDialog* accepting_ = nullptr;
};

class ExportCommandsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        Pick('1');
        GraphState& G = VemloScrn1->Graph();
        G.SFunc = "(2*x^2+3*y^2)*Exp(1-x^2-y^2)";
        G.DeltaX = G.DeltaY = 10;
        G.NumOfFrames = 4;
    }
    void TearDown() override {
        VemloScrn1->Graph().NumOfFrames = 16;
        UiTest::TearDown();
    }
    static void CreateMovie() {
        Answers a;
        Item("Create1")->trigger();
        QApplication::processEvents();
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QByteArray Read(const char* name) const {
        QFile f(Path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

TEST_F(ExportCommandsTest, SaveMovieAsWritesEveryFrameAtTheGraphsSizeAndRate) {
    CreateMovie();
    Answers a;
    a.path = Path("m.gif");
    a.fill["MovieFileDlg"] = [](QDialog& d) { BoxOf(d, "Edit1")->setText("4*5"); };
    Item("SaveMovieAs1")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(a.boxes.isEmpty()) << a.boxes.join('|').toStdString();
    EXPECT_TRUE(a.progressShown);
    QImageReader gif(Path("m.gif"));
    ASSERT_TRUE(gif.canRead());
    EXPECT_EQ(gif.imageCount(), 4);
    EXPECT_EQ(gif.size(), VemloScrn1->Image1->size());
    gif.read();
    EXPECT_EQ(gif.nextImageDelay(), 50);  // 20 frames a second
}

// A parameter played there and back on its slider: one frame per value, the
// graph drawn anew at each, the same value giving the same frame.
TEST_F(ExportCommandsTest, AParameterPlayingOnItsSliderIsSavedAsAMovie) {
    GraphState& G = VemloScrn1->Graph();
    G.SFunc = "a*x^2+y^2";
    G.Sliders[1] = {0, 1, 0.5, 10, PlayMode::BackAndForth};
    const double before = G.Par[1];
    Answers a;
    a.path = Path("a.gif");
    a.fill["MovieFileDlg"] = [](QDialog&) {};
    VemloScrn1->Exports->SaveParameterMovie(1);
    QApplication::processEvents();
    EXPECT_TRUE(a.boxes.isEmpty()) << a.boxes.join('|').toStdString();
    EXPECT_EQ(G.Par[1], before) << "the graph on screen keeps its parameter";
    QImageReader gif(Path("a.gif"));
    ASSERT_TRUE(gif.canRead());
    ASSERT_EQ(gif.imageCount(), 4);  // a = 0, 0.5, 1, 0.5
    std::vector<QImage> frames;
    for (int i = 0; i < 4; ++i) frames.push_back(gif.read().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(frames[0].size(), VemloScrn1->Image1->size());
    EXPECT_NE(frames[0], frames[2]);
    EXPECT_EQ(frames[1], frames[3]);
    EXPECT_NE(frames[0], frames[1]);
}

TEST_F(ExportCommandsTest, CancelInTheProgressKeepsTheOldFile) {
    CreateMovie();
    QFile old(Path("old.mp4"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    Answers a;
    a.path = Path("old.mp4");
    a.fill["MovieFileDlg"] = [](QDialog&) {};
    a.cancel = true;
    Item("SaveMovieAs1")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(a.progressShown);
    EXPECT_TRUE(a.boxes.isEmpty());
    EXPECT_EQ(Read("old.mp4"), QByteArray("old"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"old.mp4"});
}

TEST_F(ExportCommandsTest, MeshDialogChoicesReachTheFile) {
    VemloScrn1->Graph().SFunc = "x^2-y^2";
    Answers a;
    a.path = Path("s.stl");
    a.fill["MeshFileDlg"] = [](QDialog& d) {
        d.findChild<QCheckBox*>("CheckBox1")->setChecked(false);
        d.findChild<QCheckBox*>("CheckBox2")->setChecked(true);
        BoxOf(d, "Edit2")->setText("0.2");
    };
    Item("ExportSurfaceMesh1")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(a.boxes.isEmpty()) << a.boxes.join('|').toStdString();
    MeshShape solid;
    solid.solid = true;
    solid.thickness = 0.2;
    const SolidResult expected = ShapeMesh(*SurfaceMesh(VemloScrn1->Graph()), solid);
    ASSERT_TRUE(CountEdges(expected.mesh).closed());
    EXPECT_EQ(Read("s.stl"), StlBytes(expected.mesh));

    // In millimetres, as OBJ: the largest side is the size asked for.
    a.path = Path("s.obj");
    a.fill["MeshFileDlg"] = [](QDialog& d) {
        d.findChild<QCheckBox*>("CheckBox1")->setChecked(true);
        d.findChild<QCheckBox*>("CheckBox2")->setChecked(false);
        BoxOf(d, "Edit1")->setText("50");
    };
    Item("ExportSurfaceMesh1")->trigger();
    QApplication::processEvents();
    MeshShape mm;
    mm.sizeMm = 50;
    EXPECT_EQ(Read("s.obj"), ObjBytes(ShapeMesh(*SurfaceMesh(VemloScrn1->Graph()), mm).mesh));
}

TEST_F(ExportCommandsTest, ModesAndNamesWithoutAFileSaySo) {
    Answers a;
    a.path = Path("s.ply");
    Item("ExportSurfaceMesh1")->trigger();
    QApplication::processEvents();
    Pick('3');
    Item("ExportSurfaceMesh1")->trigger();
    Item("SaveMovieAs1")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(a.boxes, (QStringList{"Sorry, can only export a mesh as STL or OBJ",
                                    "A space curve has no surface to export as a mesh.",
                                    "There is no movie to save: make one first with Movie > Create."}));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace
}  // namespace vemlo::testing
