// Movie > Create, Play, Stop and Save Movie As with two graphs in the
// window's picture, the bowl x^2 + y^2 and the plane graph 2: every frame
// shows both, and the scene stays. And a new layout of the graphing image
// (View > True Proportions) paints the scene again.
#include <QApplication>
#include <QFileDialog>
#include <QImageReader>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "dialog_driver.h"
#include "engine/Movie.h"
#include "output/QImageCanvas.h"
#include "ui/kit/Kit.h"
#include "ui/window/TImage.h"
#include "ui_fixture.h"

namespace vemlo::testing {
namespace {

constexpr Color kBowl = 0xFF0000, kUnder = 0x00C000, kPlane = 0x0000FF;

// Answers what Save Movie As shows: the file dialog with `path`, the frame
// rate's dialog with OK, message boxes with OK (their texts kept); the
// progress is left to run.
class SaveAnswers {
public:
    explicit SaveAnswers(const QString& path) {
        QObject::connect(&timer_, &QTimer::timeout, [this, path] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || !w->isVisible() || qobject_cast<QProgressDialog*>(w)) return;
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                boxes << box->text();
                box->button(QMessageBox::Ok)->click();
            } else if (auto* f = qobject_cast<QFileDialog*>(w)) {
                if (f == accepting_) return;
                accepting_ = f;
                QTimer::singleShot(0, f, [this, f, path] {
                    ModalSteps::File("MovieFileDialog1", path)(*f);
                    accepting_ = nullptr;
                });
            } else if (auto* d = qobject_cast<QDialog*>(w)) {
                EXPECT_EQ(d->objectName(), QStringLiteral("MovieFileDlg"));
                d->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
            }
        });
        timer_.start(2);
    }
    QStringList boxes;

private:
    QTimer timer_;
    QFileDialog* accepting_ = nullptr;
};

int Pixels(const QImage& picture, Color a, Color b = 0xFFFFFFFF) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const Color c = fromQColor(QColor(rgb.pixel(x, y)));
            n += c == a || c == b;
        }
    return n;
}

// Whether the picture shows both graphs, each in its colours.
bool ShowsBoth(const QImage& picture) { return Pixels(picture, kBowl, kUnder) > 500 && Pixels(picture, kPlane) > 500; }

class SceneMovieWindowTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        Pick('1');
        GraphState& G = VemloScrn1->Graph();
        G.MinX = G.MinY = G.WMinX = G.WMinY = -2;
        G.MaxX = G.MaxY = G.WMaxX = G.WMaxY = 2;
        G.WMinZ = 0, G.WMaxZ = 8;
        G.DeltaX = G.DeltaY = 12;
        G.Shading = false;
        G.NumOfFrames = 4;
        G.FrameSpeed = 0;
    }
    void TearDown() override {
        GraphState& G = VemloScrn1->Graph();
        ClearMovie(G);
        G.ExactHidden = false;
        G.NumOfFrames = 16;
        G.FrameSpeed = 400;
        VemloScrn1->ClearScreen1->trigger();
        UiTest::TearDown();
    }
    // Clear Screen, then the two graphs drawn, each in its colours.
    static void DrawBoth() {
        VemloScrn1->ClearScreen1->trigger();
        GraphState& G = VemloScrn1->Graph();
        for (const char* formula : {"x^2+y^2", "2"}) {
            const bool plane = QByteArray(formula) == "2";
            G.SFunc = formula;
            G.AColor = G.GridColor = plane ? kPlane : kBowl;
            G.UColor = plane ? kPlane : kUnder;
            VemloScrn1->DrawButn2->click();
            QApplication::processEvents();
        }
        ASSERT_EQ(VemloScrn1->Scene1.size(), 2);
    }
    static QImage Picture() { return VemloScrn1->Image1->picture(); }

    QTemporaryDir dir;
};

TEST_F(SceneMovieWindowTest, CreatePlayStopAndSaveTurnTheWholeScene) {
    GraphState& G = VemloScrn1->Graph();
    for (const bool exact : {false, true}) {
        SCOPED_TRACE(exact ? "exact hidden surfaces" : "painter's order");
        G.ExactHidden = exact;
        DrawBoth();
        {
            MessageAnswer answer;
            Item("Create1")->trigger();
            EXPECT_EQ(answer.texts(), QStringList{"Movie Created..Click on Movie/Play"});
        }
        ASSERT_TRUE(G.SceneFrames);
        EXPECT_EQ(G.SceneFrames->size(), 4u);
        EXPECT_FALSE(G.Framing);
        EXPECT_EQ(VemloScrn1->Edit4->text(), "30");
        EXPECT_TRUE(ShowsBoth(Picture()));  // the last frame
        EXPECT_EQ(VemloScrn1->Scene1.size(), 2);

        // Play until Stop Movie: the frame on show is one of the scene.
        QImage shown;
        QTimer::singleShot(150, VemloScrn1, [&] {
            shown = Picture();
            EXPECT_EQ(VemloScrn1->DrawBtn->text(), "Stop Movie");
            VemloScrn1->DrawBtn->click();
        });
        Item("Play1")->trigger();
        EXPECT_TRUE(ShowsBoth(shown));
        EXPECT_FALSE(VemloScrn1->DrawBtn->isVisible());
        EXPECT_FALSE(G.Framing);

        // The movie saved as a GIF: every frame shows both graphs.
        const QString path = dir.filePath(exact ? "exact.gif" : "plain.gif");
        {
            SaveAnswers answers(path);
            Item("SaveMovieAs1")->trigger();
            QApplication::processEvents();
            EXPECT_TRUE(answers.boxes.isEmpty()) << answers.boxes.join('|').toStdString();
        }
        QImageReader gif(path);
        ASSERT_TRUE(gif.canRead());
        ASSERT_EQ(gif.imageCount(), 4);
        for (int k = 0; k < 4; ++k) EXPECT_TRUE(ShowsBoth(gif.read())) << k;

        // The next turn of the view paints both graphs again.
        VemloScrn1->Arrow4->click();
        EXPECT_TRUE(ShowsBoth(Picture()));
        EXPECT_EQ(VemloScrn1->Scene1.size(), 2);
    }
}

TEST_F(SceneMovieWindowTest, OneGraphStillTurnsItsFacets) {
    GraphState& G = VemloScrn1->Graph();
    VemloScrn1->ClearScreen1->trigger();
    G.SFunc = "x^2+y^2";
    VemloScrn1->DrawButn2->click();
    MessageAnswer answer;
    Item("Create1")->trigger();
    EXPECT_FALSE(G.SceneFrames);
    EXPECT_FALSE(G.movieAt(1, 1).Corners[1] == PointType{});
}

TEST_F(SceneMovieWindowTest, TrueProportionsPaintsTheSceneInItsNewLayout) {
    GraphState& G = VemloScrn1->Graph();
    for (const bool exact : {false, true}) {
        SCOPED_TRACE(exact ? "exact hidden surfaces" : "painter's order");
        G.ExactHidden = exact;
        DrawBoth();
        for (int turn = 0; turn < 2; ++turn) {
            const bool before = G.TrueProportions;
            Item("TrueProportions1")->setChecked(before);  // as the menu shows it when it opens
            Item("TrueProportions1")->trigger();
            EXPECT_NE(G.TrueProportions, before);
            EXPECT_TRUE(ShowsBoth(Picture())) << turn;
            EXPECT_EQ(VemloScrn1->Scene1.size(), 2);
        }
    }
    // With no graph kept, the new layout is an empty picture, as before.
    VemloScrn1->ClearScreen1->trigger();
    Item("TrueProportions1")->setChecked(G.TrueProportions);
    Item("TrueProportions1")->trigger();
    EXPECT_EQ(Pixels(Picture(), kUnder), 0);
    Item("TrueProportions1")->trigger();
}

}  // namespace
}  // namespace vemlo::testing
