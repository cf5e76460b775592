// Function > Critical Points: the points listed in the table and marked on
// the graph, kept through view changes while the surface stays, and a
// message for a surface without any.

#include <QAction>
#include <QTableWidget>

#include "dialog_driver.h"
#include "output/QImageCanvas.h"
#include "ui/commands/CriticalPointsCommands.h"
#include "ui/kit/Kit.h"
#include "ui/window/TImage.h"
#include "ui_fixture.h"

namespace vemlo::testing {
namespace {

class CriticalPointsUiTest : public UiTest {
protected:
    static CriticalPointsCommands* Commands() {
        return VemloScrn1->findChild<CriticalPointsCommands*>(QStringLiteral("CriticalPointsCommands"));
    }
    static void Draw() {
        VemloScrn1->DrawButn2->click();
        QApplication::processEvents();
    }
    // Pixels of the saddle's mark colour in the picture.
    static int MarkPixels(CriticalKind k) {
        const QImage p = VemloScrn1->Image1->picture();
        const QRgb mark = toQColor(KindColor(k)).rgb();
        int n = 0;
        for (int y = 0; y < p.height(); ++y)
            for (int x = 0; x < p.width(); ++x) n += p.pixel(x, y) == mark;
        return n;
    }
};

TEST_F(CriticalPointsUiTest, SaddleListedMarkedAndKeptThroughViewChanges) {
    Pick('1');
    VemloScrn1->Graph().SFunc = "x^2-y^2";
    Draw();
    CriticalPointsCommands* c = Commands();
    ASSERT_NE(c, nullptr);
    QAction* item = VemloScrn1->findChild<QAction*>(QStringLiteral("CriticalPoints1"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->text().isEmpty());
    const int before = MarkPixels(CriticalKind::Saddle);
    {
        ModalAnswer ok(c->Dialog, {}, true, [](QDialog& d) {
            auto* table = d.findChild<QTableWidget*>(QStringLiteral("CriticalTable"));
            ASSERT_NE(table, nullptr);
            ASSERT_EQ(table->rowCount(), 1);
            EXPECT_EQ(table->item(0, 0)->text(), "saddle");
            EXPECT_EQ(table->item(0, 1)->text().toDouble(), 0);
            EXPECT_EQ(table->item(0, 3)->text().toDouble(), 0);
        });
        item->trigger();
        EXPECT_TRUE(ok.shown());
    }
    EXPECT_GT(MarkPixels(CriticalKind::Saddle), before);
    // A turn of the view redraws the graph with the mark.
    VemloScrn1->Arrow4->click();
    QApplication::processEvents();
    EXPECT_NE(c->MarksFor(VemloScrn1->Graph()), nullptr);
    EXPECT_GT(MarkPixels(CriticalKind::Saddle), before);
    // Another formula: the marks are gone.
    VemloScrn1->Graph().SFunc = "x^2-y^2+1";
    EXPECT_EQ(c->MarksFor(VemloScrn1->Graph()), nullptr);
}

TEST_F(CriticalPointsUiTest, APlaneHasNoneAndOtherModesHaveNoItem) {
    Pick('1');
    VemloScrn1->Graph().SFunc = "2*x+3*y";
    Draw();
    {
        MessageAnswer answer;
        Commands()->FindClick();
        EXPECT_EQ(answer.texts(), QStringList{"The surface has no critical points inside its domain."});
    }
    VemloScrn1->Exit1->trigger();
    Pick('3');
    emit VemloScrn1->Function2->aboutToShow();
    EXPECT_FALSE(VemloScrn1->findChild<QAction*>(QStringLiteral("CriticalPoints1"))->isEnabled());
}

}  // namespace
}  // namespace vemlo::testing
