// Graph files in the program: a graph saved and opened again draws the same
// picture as vemlo_render draws from the file; bad files change nothing;
// unsaved changes are marked, asked about and kept as a recovery copy.
#include <unistd.h>

#include <QCheckBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>

#include "dialog_driver.h"
#include "engine/Settings.h"
#include "ui_fixture.h"
#include "ui/forms/Contour1.h"
#include "ui/commands/GraphFileCommands.h"
#include "ui/kit/Keyboard.h"
#include "ui/kit/Kit.h"
#include "ui/window/TImage.h"
#include "ui/forms/Zlevels.h"

namespace vemlo::testing {
namespace {

using Steps = ModalSteps;

class GraphFilesTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override {
        ContourDlg->CheckBox1->setChecked(false);
        VemloScrn1->DrawBox1->setChecked(false);
        ZlevelsFm->close();
        Files()->NewGraph();
        UiTest::TearDown();
    }
    static GraphFileCommands* Files() { return VemloScrn1->GraphFiles; }
    static QImage Picture() { return VemloScrn1->Image1->picture(); }
    static void Draw() {
        VemloScrn1->DrawButn2->click();
        QApplication::processEvents();
    }
    static QByteArray ReadAll(const QString& name) {
        QFile f(name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void Write(const QString& name, const QByteArray& text) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(text), text.size());
    }
    /// Mode '1' with a saddle drawn, saved as lesson.vemlo.
    QString SavedSaddle() {
        Pick('1');
        VemloScrn1->Graph().SFunc = "x^2-y^2";
        Draw();
        const QString name = dir.filePath("lesson.vemlo");
        EXPECT_TRUE(Files()->SaveFile(name));
        return name;
    }
    QTemporaryDir dir;
};

/// Whether two pictures of one size agree in every pixel at least `margin`
/// pixels inside their edges; says how many differ, and where, when not.
::testing::AssertionResult SamePixels(const QImage& a, const QImage& b, int margin = 0) {
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << "sizes " << a.width() << "x" << a.height() << " and " << b.width()
                                             << "x" << b.height();
    int differ = 0;
    QRect where;
    for (int y = margin; y < a.height() - margin; ++y)
        for (int x = margin; x < a.width() - margin; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++differ;
                where |= QRect(x, y, 1, 1);
            }
    if (differ == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differ << " pixels differ, within " << where.x() << "," << where.y()
                                         << " " << where.width() << "x" << where.height();
}

struct PictureRow {
    const char* what;
    char mode;
    std::function<void(GraphState&)> set;
    bool box = false, contours = false, contours3D = false;
};

const PictureRow kPictures[] = {
    {"rectangular with parameters", '1', [](GraphState& g) {
         g.SFunc = "a*Sin(x)*Cos(b*y)";
         g.Par[1] = 2.5, g.Par[2] = 0.7;
     }},
    {"plane, line, box, title, colours, eye, flat", '1', [](GraphState& g) {
         g.SFunc = "(x^2+y^2)/3";
         g.PlaneDraw = g.PlaneFlag = true;
         g.P1 = 1, g.P2 = 1, g.P3 = 2.0 / 3, g.N1 = 2.0 / 3, g.N2 = 2.0 / 3, g.N3 = -1;
         g.PMinX = g.PMinY = -0.5, g.PMaxX = g.PMaxY = 0.5;
         g.LineDraw = g.LineFlag = true;
         g.X1 = -3, g.Y1 = -3, g.Z1 = -5, g.X2 = 3, g.Y2 = 3, g.Z2 = 5;
         g.Title = "Bowl";
         g.AColor = 0x00A0FF, g.UColor = 0xFF8000, g.GridColor = 0x404040, g.BColor = g.ColorBack = 0xF0FFFF;
         g.Theta = DegreesToRadians(75), g.Phi = DegreesToRadians(60), g.Rho = 150;
         g.Shading = false;
     }, true},
    {"contours at their heights", '1', [](GraphState& g) {
         g.SFunc = "Sin(x)*Cos(y)*3";
         g.IUB = g.JUB = 40, g.NC = 14;
     }, false, true, true},
    {"cylindrical with flat contours", '2', [](GraphState& g) { g.SFunc = "2-r/2"; }, false, true},
    {"space curve", '3', [](GraphState& g) {
         g.XFunc = "2*Cos(4*t)", g.YFunc = "2*Sin(4*t)", g.ZFunc = "t";
         g.Step = 0.01;
     }, true},
    {"two-parameter surface", '4', [](GraphState& g) {
         g.XFunc = "(2+Cos(v))*Cos(u)", g.YFunc = "(2+Cos(v))*Sin(u)", g.ZFunc = "Sin(v)";
         g.WMinZ = -3, g.WMaxZ = 3, g.DeltaX = 20, g.DeltaY = 30;
     }},
};

// Saved, left, opened again: the same picture to the pixel, and the same as
// vemlo_render draws from the file.
TEST_F(GraphFilesTest, SavedGraphsOpenToTheSamePictureAsTheProgramAndTheRenderToolDraw) {
    for (const PictureRow& row : kPictures) {
        SCOPED_TRACE(row.what);
        Pick(row.mode);
        GraphState& G = VemloScrn1->Graph();
        row.set(G);
        CopyParameters(G);
        VemloScrn1->DrawBox1->setChecked(row.box);
        ContourDlg->CheckBox1->setChecked(row.contours3D);
        // The ground in the colours set. A first drawing with the box measures
        // the graph into the ranges, which the next drawing uses: the file
        // holds the graph as the second drawing and any after it show it.
        Item("ClearScreen1")->trigger();
        Draw();
        Item("ClearScreen1")->trigger();
        Draw();
        if (row.contours) {
            Item("Draw4")->trigger();
            QApplication::processEvents();
        }
        const QImage drawn = Picture();
        const QString name = dir.filePath(QStringLiteral("graph%1.vemlo").arg(row.mode));
        ASSERT_TRUE(Files()->SaveFile(name));
        const QByteArray saved = ReadAll(name);
        EXPECT_EQ(VemloScrn1->windowTitle(), QString::fromLatin1(ModeOf(row.mode).caption) + " - " +
                                                 QFileInfo(name).fileName());

        // Another graph in between, and the switches turned back.
        Item("Exit1")->trigger();
        Pick(row.mode == '3' ? '4' : '3');
        VemloScrn1->Graph().XFunc = "t";
        Draw();
        Item("Exit1")->trigger();
        VemloScrn1->DrawBox1->setChecked(false);
        ContourDlg->CheckBox1->setChecked(false);
        QApplication::processEvents();

        ASSERT_TRUE(Files()->OpenFile(name));
        QApplication::processEvents();
        EXPECT_TRUE(VemloScrn1->isVisible());
        EXPECT_EQ(VemloScrn1->Graph().Choice, row.mode);
        EXPECT_TRUE(SamePixels(Picture(), drawn));
        EXPECT_EQ(Files()->CurrentText(), saved);
        EXPECT_FALSE(Files()->changed());
        EXPECT_EQ(VemloScrn1->Panel2->text(), QString::fromStdString(VemloScrn1->Graph().Title));

        const QString png = dir.filePath(QStringLiteral("render%1.png").arg(row.mode));
        const int rc = QProcess::execute(QStringLiteral(VEMLO_RENDER),
                                         {name, "--size", QStringLiteral("%1x%2").arg(drawn.width()).arg(drawn.height()),
                                          "--out", png});
        ASSERT_EQ(rc, 0);
        // The window draws a two-pixel frame around its graphing image when
        // it lays itself out; the picture inside it is the drawing's.
        EXPECT_TRUE(SamePixels(QImage(png), drawn, 2));
        Item("Exit1")->trigger();
    }
}

// Whatever is wrong with a file, the graph, its picture and the caption stay
// as they were, and a message names the file and the fault.
TEST_F(GraphFilesTest, BadFilesChangeNothingAndSayWhy) {
    Pick('1');
    VemloScrn1->Graph().SFunc = "x*y";
    Draw();
    const QByteArray text = Files()->CurrentText();
    const QImage picture = Picture();
    const QString caption = VemloScrn1->windowTitle();

    const QString locked = dir.filePath("locked.vemlo");
    Write(locked, text);
    QFile::setPermissions(locked, QFileDevice::Permissions());
    const QString huge = dir.filePath("huge.vemlo");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(100LL * 1024 * 1024));
    }
    const struct {
        const char* name;
        QByteArray text;  // written unless the file is made above
        const char* fault;
    } rows[] = {
        {"empty.vemlo", "", "empty"},
        {"binary.vemlo", QByteArray("\0\x01\x02\xff\xfe", 5), "line 1"},
        {"truncated.vemlo", text.left(text.size() - 40), "line "},
        {"nested.vemlo", QByteArray(5000, '{'), "line 1"},
        {"range.vemlo", R"({"format": "vemlo-graph", "version": 1, "mode": 1, "grid": {"curvesX": 1e6}})",
         "key grid/curvesX"},
        {"formula.vemlo", R"({"format": "vemlo-graph", "version": 1, "mode": 3, "formulas": {"x": "2*"}})",
         "key formulas/x"},
        {"huge.vemlo", {}, "larger than"},
        {"locked.vemlo", {}, "cannot be read"},
        {"", {}, "folder"},
        {"missing.vemlo", {}, "no such file"},
    };
    for (const auto& row : rows) {
        if (QLatin1String(row.name) == QLatin1String("locked.vemlo") && geteuid() == 0) continue;
        SCOPED_TRACE(row.name);
        const QString name = row.name[0] ? dir.filePath(row.name) : dir.path();
        if (!row.text.isNull()) Write(name, row.text);
        ShownBox seen;
        {
            Steps steps({Steps::Box(&seen)});
            EXPECT_FALSE(Files()->OpenFile(name));
            EXPECT_TRUE(steps.allDone());
        }
        EXPECT_TRUE(seen.text.contains(QDir::toNativeSeparators(name))) << seen.text.toStdString();
        EXPECT_TRUE(seen.text.contains(QLatin1String(row.fault))) << seen.text.toStdString();
        EXPECT_EQ(seen.icon, QMessageBox::Warning);
        EXPECT_EQ(Files()->CurrentText(), text);
        EXPECT_EQ(Picture(), picture);
        EXPECT_EQ(VemloScrn1->windowTitle(), caption);
    }
}

// A command that changes the graph marks the caption; leaving asks first.
TEST_F(GraphFilesTest, UnsavedChangesAreMarkedAndAskedAbout) {
    const QString name = SavedSaddle();
    const QByteArray saved = ReadAll(name);
    const QString caption = VemloScrn1->windowTitle();
    EXPECT_TRUE(caption.endsWith(" - lesson.vemlo"));

    Item("DrawBox1")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(VemloScrn1->windowTitle(), caption + " *");
    ShownBox seen;
    {
        Steps steps({Steps::Box(&seen, QMessageBox::Cancel)});
        Item("Exit1")->trigger();
        QApplication::processEvents();
    }
    EXPECT_TRUE(seen.text.contains("lesson.vemlo"));
    EXPECT_TRUE(VemloScrn1->isVisible()) << "Cancel keeps the graph";
    {
        Steps steps({Steps::Box(nullptr, QMessageBox::Discard)});
        Item("Exit1")->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(steps.allDone());
    }
    EXPECT_FALSE(VemloScrn1->isVisible());
    EXPECT_EQ(ReadAll(name), saved);

    // Opening another file with changes asks too; Save writes them first.
    ASSERT_TRUE(Files()->OpenFile(name));
    VemloScrn1->Graph().Title = "Saddle";
    const QString other = dir.filePath("other.vemlo");
    Write(other, saved);
    {
        Steps steps({Steps::Box(nullptr, QMessageBox::Save)});
        ASSERT_TRUE(Files()->OpenFile(other));
        EXPECT_TRUE(steps.allDone());
    }
    EXPECT_TRUE(ReadAll(name).contains("\"title\": \"Saddle\""));
    EXPECT_TRUE(VemloScrn1->windowTitle().endsWith(" - other.vemlo"));
}

// The menu's commands, the recent files and a dropped file.
TEST_F(GraphFilesTest, MenuRecentFilesAndDropsOpenAndSave) {
    SavedSaddle();
    const QString copy = dir.filePath("copy");
    {
        Steps steps({Steps::File("SaveGraphFileDialog1", copy)});
        Item("SaveGraphFileAs1")->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(steps.allDone());
    }
    ASSERT_TRUE(QFile::exists(copy + ".vemlo"));
    EXPECT_TRUE(VemloScrn1->windowTitle().endsWith(" - copy.vemlo"));

    Item("Exit1")->trigger();
    Pick('2');
    {
        Steps steps({Steps::File("OpenGraphFileDialog1", dir.filePath("lesson.vemlo"))});
        Item("OpenGraphFile1")->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(steps.allDone());
    }
    EXPECT_EQ(VemloScrn1->Graph().Choice, '1');
    EXPECT_EQ(VemloScrn1->Graph().SFunc, "x^2-y^2");

    emit Files()->RecentGraphFiles1->aboutToShow();
    QAction* first = Item("RecentGraphFile1");
    QAction* second = Item("RecentGraphFile2");
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->text().endsWith("lesson.vemlo"));
    EXPECT_TRUE(second->text().endsWith("copy.vemlo"));
    EXPECT_EQ(MnemonicOf(first->text()), QLatin1Char('1'));
    second->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(VemloScrn1->windowTitle().endsWith(" - copy.vemlo"));

    QMimeData text;
    text.setUrls({QUrl::fromLocalFile(dir.filePath("notes.txt"))});
    QDragEnterEvent refused(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    refused.setAccepted(false);
    QApplication::sendEvent(VemloScrn1, &refused);
    EXPECT_FALSE(refused.isAccepted());
    QMimeData graph;
    graph.setUrls({QUrl::fromLocalFile(dir.filePath("lesson.vemlo"))});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &graph, Qt::LeftButton, Qt::NoModifier);
    enter.setAccepted(false);
    QApplication::sendEvent(VemloScrn1, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &graph, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(VemloScrn1, &drop);
    QApplication::processEvents();
    EXPECT_TRUE(VemloScrn1->windowTitle().endsWith(" - lesson.vemlo"));
}

// While the graph differs from its file a copy is kept; the next start
// offers it back, still unsaved.
TEST_F(GraphFilesTest, ARecoveryCopyIsKeptAndOfferedBack) {
    const QString recovery = GraphFileCommands::RecoveryFile();
    SavedSaddle();
    EXPECT_FALSE(QFile::exists(recovery));
    Item("DrawBox1")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(QFile::exists(recovery));
    const QByteArray kept = ReadAll(recovery);
    const QByteArray keptName = ReadAll(recovery + ".name");
    EXPECT_EQ(kept, Files()->CurrentText());

    // A session that ended without Exit, then a new graph of another mode.
    VemloScrn1->hide();
    Pick('3');
    VemloScrn1->hide();
    VemloScrn1->DrawBox1->setChecked(false);
    Write(recovery, kept);
    Write(recovery + ".name", keptName);
    {
        Steps steps({Steps::Box(nullptr, QMessageBox::Yes)});
        GraphFileCommands::OfferRecovery(*Files());
        EXPECT_TRUE(steps.allDone());
    }
    EXPECT_TRUE(VemloScrn1->isVisible());
    EXPECT_EQ(VemloScrn1->Graph().Choice, '1');
    EXPECT_TRUE(VemloScrn1->DrawBox1->isChecked());
    EXPECT_TRUE(VemloScrn1->windowTitle().endsWith(" - lesson.vemlo *"));

    // Saving ends the need for the copy; refusing the offer removes it.
    Item("SaveGraphFile1")->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(QFile::exists(recovery));
    VemloScrn1->hide();
    Write(recovery, kept);
    {
        Steps steps({Steps::Box(nullptr, QMessageBox::No)});
        GraphFileCommands::OfferRecovery(*Files());
        EXPECT_TRUE(steps.allDone());
    }
    EXPECT_FALSE(QFile::exists(recovery));
    EXPECT_FALSE(VemloScrn1->isVisible());
}

// A recent file whose path holds a '&' shows it as it is, not as a mnemonic.
TEST_F(GraphFilesTest, RecentFileShowsAnAmpersandInItsPath) {
    Pick('1');
    VemloScrn1->Graph().SFunc = "x*y";
    Draw();
    const QString name = dir.filePath("R&D notes.vemlo");
    ASSERT_TRUE(Files()->SaveFile(name));
    emit Files()->RecentGraphFiles1->aboutToShow();
    QAction* first = Item("RecentGraphFile1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(WithoutMnemonic(first->text()), QStringLiteral("1 ") + QDir::toNativeSeparators(name));
    EXPECT_EQ(MnemonicOf(first->text()), QLatin1Char('1'));
}

}  // namespace
}  // namespace vemlo::testing
