// Several graphs in one picture: the scene of the graphs drawn since Clear
// Screen, repainted whole by a turn, changed through its panel, kept in a
// graph file and drawn by vemlo_render from several files.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

#include "color_picker.h"
#include "engine/Settings.h"
#include "output/QImageCanvas.h"
#include "ui/commands/GraphFileCommands.h"
#include "ui/window/ScenePanel.h"
#include "ui/window/TImage.h"
#include "ui_fixture.h"

namespace vemlo::testing {
namespace {

/// The side colours of the two graphs: unshaded, each pixel of a facet has one.
struct Sides {
    Color upper, under;
};
constexpr Sides kBowl{0xC04020, 0xC0C020};  // x^2+y^2
constexpr Sides kFlat{0x2040C0, 0xA020C0};  // 2

class SceneTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        Pick('1');
        G().Shading = false;
    }
    void TearDown() override {
        VemloScrn1->ScenePanel1->hide();
        Files()->NewGraph();
        UiTest::TearDown();
    }
    static GraphState& G() { return VemloScrn1->Graph(); }
    static GraphFileCommands* Files() { return VemloScrn1->GraphFiles; }
    static ScenePanel* Panel() { return VemloScrn1->ScenePanel1; }
    static QImage Picture() { return VemloScrn1->Image1->picture(); }
    static void DrawGraph(const char* formula, Sides s) {
        G().SFunc = formula;
        G().AColor = s.upper;
        G().UColor = s.under;
        VemloScrn1->DrawButn2->click();
        QApplication::processEvents();
    }
    /// The bowl, then the plane z = 2 through it.
    static void DrawBoth() {
        DrawGraph("x^2+y^2", kBowl);
        DrawGraph("2", kFlat);
    }
    static int Count(const QImage& img, Sides s) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const Color c = fromQColor(img.pixelColor(x, y));
                n += c == s.upper || c == s.under;
            }
        return n;
    }
    static void TurnLeft() {
        VemloScrn1->Arrow1Click();
        QApplication::processEvents();
    }
    static void Click(QAbstractButton* b) {
        b->click();
        QApplication::processEvents();
    }
    /// Enough pixels of a graph's colours to be that graph, not a stray pixel.
    static constexpr int kSeen = 2000;

    QTemporaryDir dir;
};

TEST_F(SceneTest, ATurnRepaintsEveryGraphInTheOrderDrawn) {
    DrawBoth();
    const Scene& scene = VemloScrn1->Scene1;
    ASSERT_EQ(scene.size(), 2);
    EXPECT_EQ(scene.current(), 1);
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        TurnLeft();
        const QImage turned = Picture();
        EXPECT_GT(Count(turned, kBowl), kSeen);
        EXPECT_GT(Count(turned, kFlat), kSeen);
    }
    // The picture saved at a scale draws the whole scene too.
    const QImage scaled = VemloScrn1->ScaledGraphPicture(2);
    EXPECT_GT(Count(scaled, kBowl), 4 * kSeen);
    EXPECT_GT(Count(scaled, kFlat), 4 * kSeen);
    // The bowl keeps the settings it was drawn with; the current graph the window's.
    EXPECT_EQ(scene.at(0).settings.SFunc, "x^2+y^2");
    EXPECT_EQ(scene.at(0).settings.AColor, kBowl.upper);
    EXPECT_EQ(G().SFunc, "2");

    // Drawing a graph that is in the scene again takes its place.
    DrawGraph("x^2+y^2", kBowl);
    EXPECT_EQ(scene.size(), 2);
    EXPECT_EQ(scene.current(), 0);

    // A slider's redraw (the current graph's parameters) moves the current graph only.
    G().SFunc = "x^2+y^2+a";
    G().Par[1] = 1;
    CopyParameters(G());
    TurnLeft();
    EXPECT_EQ(scene.size(), 2);
    EXPECT_EQ(scene.at(0).settings.SFunc, "x^2+y^2+a");
    EXPECT_GT(Count(Picture(), kFlat), kSeen);
}

TEST_F(SceneTest, ThePanelShowsHidesColoursAndRemovesGraphs) {
    EXPECT_TRUE(Panel()->isHidden()) << "hidden until asked for";
    Item("SceneGraphs1")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(Panel()->isVisible());
    DrawBoth();
    TurnLeft();
    const QImage both = Picture();
    ASSERT_EQ(Panel()->Rows(), 2);
    EXPECT_EQ(Panel()->RowAt(0).name->text(), QStringLiteral("x^2+y^2"));
    EXPECT_EQ(Panel()->RowAt(1).name->text(), QStringLiteral("2"));
    EXPECT_FALSE(Panel()->RowAt(0).remove->accessibleName().isEmpty());

    // Hidden, each graph leaves the picture; shown again, the picture is as before.
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        Click(Panel()->RowAt(i).shown);
        EXPECT_FALSE(VemloScrn1->Scene1.at(i).visible);
        EXPECT_EQ(Count(Picture(), i == 0 ? kBowl : kFlat), 0);
        EXPECT_GT(Count(Picture(), i == 0 ? kFlat : kBowl), kSeen);
        Click(Panel()->RowAt(i).shown);
        EXPECT_TRUE(Picture() == both);
    }

    // The colour buttons recolour one graph through the colour picker.
    constexpr Color kGreen = 0x30B030, kOrange = 0x1080F0;
    {
        PickerAnswer answer(Panel()->ColorDialog1, kGreen);
        Click(Panel()->RowAt(0).upper);
        EXPECT_TRUE(answer.shown());
        EXPECT_EQ(answer.preset(), kBowl.upper);
    }
    EXPECT_EQ(VemloScrn1->Scene1.at(0).settings.AColor, kGreen);
    EXPECT_GT(Count(Picture(), {kGreen, kGreen}), kSeen);
    EXPECT_GT(Count(Picture(), kFlat), kSeen);
    {
        PickerAnswer answer(Panel()->ColorDialog1, kOrange);
        Click(Panel()->RowAt(1).under);
    }
    EXPECT_EQ(G().UColor, kOrange) << "the current graph is the window's";

    // Removing the current graph keeps it out until it is drawn again.
    Click(Panel()->RowAt(1).remove);
    EXPECT_EQ(VemloScrn1->Scene1.size(), 1);
    EXPECT_EQ(Panel()->Rows(), 1);
    TurnLeft();
    EXPECT_EQ(Count(Picture(), {kFlat.upper, kOrange}), 0);
    EXPECT_GT(Count(Picture(), {kGreen, kBowl.under}), kSeen);
    Click(Panel()->RowAt(0).remove);
    EXPECT_TRUE(VemloScrn1->Scene1.empty());
    EXPECT_TRUE(Panel()->findChild<QLabel*>("NoSceneGraphs")->isVisibleTo(Panel()));
}

TEST_F(SceneTest, ClearScreenEmptiesTheScene) {
    DrawBoth();
    Item("ClearScreen1")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(VemloScrn1->Scene1.empty());
    EXPECT_EQ(Count(Picture(), kBowl) + Count(Picture(), kFlat), 0);
    // As ever, a turn draws the current graph again: it alone is the scene.
    TurnLeft();
    EXPECT_EQ(VemloScrn1->Scene1.size(), 1);
    EXPECT_EQ(Count(Picture(), kBowl), 0);
    EXPECT_GT(Count(Picture(), kFlat), kSeen);
}

// The scene goes into the graph file and comes back; vemlo_render draws the
// file, and several files, as the window does.
TEST_F(SceneTest, GraphFilesKeepTheSceneAndTheRenderToolDrawsIt) {
    const auto render = [this](const QStringList& files, const QString& out) {
        const QImage& p = VemloScrn1->Image1->picture();
        const int rc = QProcess::execute(QStringLiteral(VEMLO_RENDER),
                                         files + QStringList{"--size", QStringLiteral("%1x%2").arg(p.width()).arg(p.height()),
                                                             "--out", dir.filePath(out)});
        EXPECT_EQ(rc, 0);
        return QImage(dir.filePath(out)).convertToFormat(QImage::Format_RGB32);
    };
    const auto inside = [](const QImage& img) { return img.copy(2, 2, img.width() - 4, img.height() - 4); };

    const auto text = [](const QString& name) {
        QFile f(name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    DrawGraph("x^2+y^2", kBowl);
    ASSERT_TRUE(Files()->SaveFile(dir.filePath("bowl.vemlo")));
    EXPECT_FALSE(text(dir.filePath("bowl.vemlo")).contains("\"scene\"")) << "one graph: the file as ever";
    DrawGraph("2", kFlat);
    VemloScrn1->Scene1.at(0).visible = false;
    ASSERT_TRUE(Files()->SaveFile(dir.filePath("hidden.vemlo")));
    VemloScrn1->Scene1.at(0).visible = true;
    const QString both = dir.filePath("both.vemlo");
    ASSERT_TRUE(Files()->SaveFile(both));
    EXPECT_TRUE(text(both).contains("\"scene\""));

    Item("Exit1")->trigger();
    Pick('2');
    ASSERT_TRUE(Files()->OpenFile(both));
    QApplication::processEvents();
    const Scene& scene = VemloScrn1->Scene1;
    ASSERT_EQ(scene.size(), 2);
    EXPECT_EQ(scene.current(), 1);
    EXPECT_EQ(scene.at(0).settings.SFunc, "x^2+y^2");
    EXPECT_EQ(scene.at(0).settings.AColor, kBowl.upper);
    EXPECT_EQ(G().SFunc, "2");
    const QImage opened = Picture().convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(Count(opened, kBowl), kSeen);
    EXPECT_GT(Count(opened, kFlat), kSeen);
    EXPECT_TRUE(inside(render({both}, "both.png")) == inside(opened));
    EXPECT_FALSE(Files()->changed());

    ASSERT_TRUE(Files()->OpenFile(dir.filePath("hidden.vemlo")));
    QApplication::processEvents();
    ASSERT_EQ(scene.size(), 2);
    EXPECT_FALSE(scene.at(0).visible);
    EXPECT_EQ(Count(Picture(), kBowl), 0);

    // The two files of one graph each, given one after the other.
    Item("Exit1")->trigger();
    Pick('1');
    G().Shading = false;
    DrawGraph("2", kFlat);
    ASSERT_TRUE(Files()->SaveFile(dir.filePath("flat.vemlo")));
    Item("ClearScreen1")->trigger();
    G().Shading = false;
    DrawGraph("x^2+y^2", kBowl);
    DrawGraph("2", kFlat);
    EXPECT_TRUE(inside(render({dir.filePath("bowl.vemlo"), dir.filePath("flat.vemlo")}, "two.png")) ==
                inside(Picture().convertToFormat(QImage::Format_RGB32)));
}

}  // namespace
}  // namespace vemlo::testing
