/*
 * Checks how the main window lays itself out for each graphing mode. Each test calls Pick to show
 * VemloScrn1 in a mode, then reads the title, the graphing rectangle kept in GraphState, the
 * widget geometry and which mode-dependent menu items show. Most loops trigger Exit1 before
 * picking the next mode, because a Pick made while the window is still open keeps the earlier
 * layout. kModes holds the expected values shared by several tests, and the screen tests set a
 * size override before Pick so that the layout comes from that size.
 */
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

#include "ui_fixture.h"
#include "ui/kit/Kit.h"
#include "ui/window/TImage.h"

namespace vemlo::testing {
namespace {

using MainWindowTest = UiTest;

// Expected layout for one mode; the image sits one pixel inside the graphing rectangle's top-left
// corner, and its width is FRight - FLeft - 2 (934 - 156 - 2 = 776).
struct ModeRow {
    char mode;
    const char* caption;
    // Built from two corners, so the QRect is inclusive and its width() is FRight - FLeft + 1.
    QRect graphing;  // FLeft, FHi, FRight, FLo as a rectangle of corners
    QRect image;
    // Plane, Line, Contours, Curves, Step, Movie
    bool items[6];
};

// Ordered by mode, so kModes[m - '1'] is the row for mode character m; the captions, leading
// spaces included, must match the title exactly.
const ModeRow kModes[] = {
    {'1',
     "        Vemlo  Rectangular Coordinates",
     QRect(QPoint(156, 72), QPoint(934, 540)),
     QRect(157, 73, 776, 466),
     {true, true, true, true, false, true}},
    {'2',
     "   Vemlo Cylindrical Coordinates",
     QRect(QPoint(156, 72), QPoint(624, 540)),
     QRect(157, 73, 466, 466),
     {false, true, true, true, false, true}},
    {'3',
     "        Vemlo  Space Curves",
     QRect(QPoint(156, 72), QPoint(624, 540)),
     QRect(157, 73, 466, 466),
     {false, true, false, false, true, false}},
    {'4',
     "        Vemlo  2 Parameter Surfaces",
     QRect(QPoint(156, 72), QPoint(934, 540)),
     QRect(157, 73, 776, 466),
     {false, true, false, true, false, true}},
};

void ExpectModeItems(const ModeRow& r) {
    // Plane, Line, Contours and Movie are submenus, so their visibility is read from menuAction();
    // Curves and Step are plain actions and are read directly.
    const bool shown[] = {
        VemloScrn1->Plane1->menuAction()->isVisible(),
        VemloScrn1->Line1->menuAction()->isVisible(),
        VemloScrn1->Contours1->menuAction()->isVisible(),
        VemloScrn1->Curves1->isVisible(),
        VemloScrn1->Step1->isVisible(),
        VemloScrn1->Movie1->menuAction()->isVisible(),
    };
    // Names only for the failure message; the order must match shown[] and ModeRow::items.
    const char* names[] = {"Plane", "Line", "Contours", "Curves", "Step", "Movie"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(shown[i], r.items[i]) << names[i] << " in mode " << r.mode;
}

QRect GraphingRect() {
    const GraphState& G = VemloScrn1->Graph();
    // FHi is the top corner and FLo the bottom one, since screen y grows downward.
    return QRect(QPoint(G.FLeft, G.FHi), QPoint(G.FRight, G.FLo));
}

TEST_F(MainWindowTest, EachModeLaysTheWindowOut) {
    for (const ModeRow& r : kModes) {
        SCOPED_TRACE(std::string("mode ") + r.mode);
        // Each pick follows an Exit of the previous mode, so every row is laid out from a freshly
        // shown window.
        Pick(r.mode);
        ASSERT_TRUE(VemloScrn1->isVisible());
        EXPECT_TRUE(MainMenu1->isVisible());
        EXPECT_EQ(VemloScrn1->Graph().Choice, r.mode);
        EXPECT_EQ(VemloScrn1->windowTitle(), QString::fromLatin1(r.caption));
        EXPECT_EQ(VemloScrn1->size(), QSize(1296, 720));
        EXPECT_EQ(GraphingRect(), r.graphing);
        EXPECT_EQ(VemloScrn1->Image1->geometry(), r.image);
        EXPECT_EQ(VemloScrn1->Image1->picture().size(), r.image.size());
        EXPECT_EQ(VemloScrn1->Image1->parentWidget(), VemloScrn1->centralWidget());
        ExpectModeItems(r);
        // Returning to the start menu here is what lets the next Pick lay the window out anew.
        VemloScrn1->Exit1->trigger();
        QApplication::processEvents();
    }
}

TEST_F(MainWindowTest, PickingAModeEmptiesTheWindowForANewGraph) {
    Pick('1');
    VemloScrn1->Label1->setText(QStringLiteral("Z= x"));
    VemloScrn1->Label5->setText(QStringLiteral("b=2"));
    VemloScrn1->Panel2->setText(QStringLiteral("old title"));
    VemloScrn1->Edit4->setText(QStringLiteral("120.0"));
    VemloScrn1->DrawBtn->show();
    // The exit comes first so that the new mode's reset runs on a window that is shown again.
    VemloScrn1->Exit1->trigger();
    Pick('4');
    for (QLabel* l : {VemloScrn1->Label1, VemloScrn1->Label2, VemloScrn1->Label3, VemloScrn1->Label4,
                      VemloScrn1->Label5, VemloScrn1->Label6, VemloScrn1->Label7, VemloScrn1->Label8})
        EXPECT_TRUE(l->text().isEmpty()) << l->objectName().toStdString();
    EXPECT_TRUE(VemloScrn1->Panel2->text().isEmpty());
    EXPECT_EQ(VemloScrn1->Label9->text(), QStringLiteral("  Phi ="));
    // Theta and Phi go back to 30 and 40 whatever was typed before.
    EXPECT_EQ(VemloScrn1->Edit4->text(), QStringLiteral("30"));
    EXPECT_EQ(VemloScrn1->Edit5->text(), QStringLiteral("40"));
    EXPECT_FALSE(VemloScrn1->DrawBtn->isVisible());
    EXPECT_EQ(VemloScrn1->CanvasFontSize, 18);
}

// Menu items that depend on the mode follow the mode each time the window
// is shown again, whatever the previous mode hid.
TEST_F(MainWindowTest, ModeItemsFollowEverySwitchOfMode) {
    // Mode 3 comes between the others so that the items it hides (Plane, Contours, Curves, Movie)
    // have to come back each time.
    const char sequence[] = {'3', '1', '2', '3', '4', '3', '2', '1'};
    for (char m : sequence) {
        Pick(m);
        // For example, '3' gives kModes[2].
        ExpectModeItems(kModes[m - '1']);
        VemloScrn1->Exit1->trigger();
        QApplication::processEvents();
    }
}

// With the window still open, picking another mode applies the defaults but
// only brings the window to the front: its layout stays that of the first mode.
TEST_F(MainWindowTest, PickingAModeWhileOpenKeepsTheLayout) {
    Pick('3');
    // The window is still open from mode 3 here.
    Pick('1');
    EXPECT_EQ(VemloScrn1->Graph().Choice, '1');
    // Choice already reads '1', but the title, the rectangle and the menu items are still those of
    // mode 3 (kModes[2]).
    EXPECT_EQ(VemloScrn1->windowTitle(), QString::fromLatin1(kModes[2].caption));
    EXPECT_EQ(GraphingRect(), kModes[2].graphing);
    ExpectModeItems(kModes[2]);
}

struct Placed {
    const char* name;
    const char* parent;
    QRect geometry;
};

TEST_F(MainWindowTest, ComponentsArePlacedAroundTheGraphingRectangle) {
    // Geometries are relative to each parent; in this table Panel2 shares the image's x and width
    // (157, 776), and Panel3 starts 25 pixels right of FRight (934 + 25 = 959).
    Pick('1');
    // Mode '1' on 1440 x 900: FRight 934, FLo 540, image at (157, 73) 776 wide.
    const Placed rows[] = {
        {"Panel2", "Client", {157, 43, 776, 25}},  {"Panel1", "Client", {64, 580, 554, 58}},
        {"Panel4", "Client", {40, 650, 627, 32}},  {"Panel3", "Client", {959, 73, 120, 128}},
        {"DrawBtn", "Client", {959, 510, 96, 20}}, {"DrawButn2", "Client", {16, 8, 88, 41}},
        {"Label1", "Panel1", {22, 8, 528, 30}},    {"Arrow1", "Panel3", {28, 80, 20, 20}},
        {"Arrow2", "Panel3", {48, 64, 20, 20}},    {"Arrow3", "Panel3", {48, 96, 20, 20}},
        {"Arrow4", "Panel3", {68, 80, 20, 20}},    {"Panel5", "Panel3", {5, 9, 48, 18}},
        {"Edit4", "Panel3", {64, 9, 49, 23}},      {"Label9", "Panel3", {13, 34, 40, 16}},
        {"Edit5", "Panel3", {63, 34, 50, 23}},     {"Label3", "Panel4", {10, 8, 90, 18}},
        {"Label8", "Panel4", {450, 8, 177, 18}},
    };
    for (const Placed& p : rows) {
        SCOPED_TRACE(p.name);
        // Looked up by object name, so a renamed widget fails at the ASSERT rather than crashing
        // the loop.
        QWidget* w = Find<QWidget>(VemloScrn1, p.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(p.parent));
        EXPECT_EQ(w->geometry(), p.geometry);
    }
    EXPECT_EQ(VemloScrn1->Panel5->text(), QStringLiteral("Theta ="));
    EXPECT_EQ(VemloScrn1->DrawButn2->text(), QStringLiteral("Draw"));
    EXPECT_EQ(VemloScrn1->DrawBtn->text(), QStringLiteral("Cancel Draw"));
    // fromQColor gives the packed value that is compared with the constant.
    EXPECT_EQ(fromQColor(VemloScrn1->Panel3->palette().color(QPalette::Window)), 0xF0CAA6u);
    EXPECT_TRUE(VemloScrn1->DrawButn2->font().italic());
}

struct ScreenRow {
    QSize screen;
    QSize window;
    QRect mode1, mode2;
};

// The window is 90% by 80% of the screen, and the graphing rectangle follows
// the window's size.
TEST_F(MainWindowTest, WindowAndRectangleFollowTheScreen) {
    // The window is 90% by 80% of the screen, truncated: 1024 * 0.8 = 819.2 gives 819. Mode 2's
    // rectangle is square, e.g. 624 - 156 = 540 - 72 = 468.
    const ScreenRow rows[] = {
        {{1440, 900},
         {1296, 720},
         QRect(QPoint(156, 72), QPoint(934, 540)),
         QRect(QPoint(156, 72), QPoint(624, 540))},
        {{1280, 1024},
         {1152, 819},
         QRect(QPoint(138, 82), QPoint(829, 614)),
         QRect(QPoint(138, 82), QPoint(670, 614))},
        {{1920, 1080},
         {1728, 864},
         QRect(QPoint(207, 86), QPoint(1244, 648)),
         QRect(QPoint(207, 86), QPoint(769, 648))},
    };
    for (const ScreenRow& r : rows) {
        SCOPED_TRACE(r.screen.width());
        SetScreenSizeOverride(r.screen);
        for (char m : {'1', '2'}) {
            Pick(m);
            EXPECT_EQ(VemloScrn1->size(), r.window);
            EXPECT_EQ(GraphingRect(), m == '1' ? r.mode1 : r.mode2) << "mode " << m;
            // DWidth and DHeight keep the screen's size, not the window's.
            EXPECT_EQ(VemloScrn1->Graph().DWidth, r.screen.width());
            EXPECT_EQ(VemloScrn1->Graph().DHeight, r.screen.height());
            VemloScrn1->Exit1->trigger();
        }
    }
}

// A screen too small for the window's parts gives a window grown until they
// fit: every part inside the client area, Cancel Draw included, none over
// another, a graphing image to draw on with the axes drawn. A screen that
// is only a little short grows the window only a little and it stays on it.
TEST_F(MainWindowTest, TinyScreenStillLaysTheWindowOut) {
    // 20x10 and 1x1 are far too small for any layout; 1366x768 is only a little short.
    for (QSize screen : {QSize(20, 10), QSize(1, 1), QSize(1366, 768)}) {
        SCOPED_TRACE(screen.width());
        SetScreenSizeOverride(screen);
        for (char m : {'1', '2', '3', '4'}) {
            SCOPED_TRACE(m);
            Pick(m);
            ASSERT_TRUE(VemloScrn1->isVisible());
            QWidget* client = VemloScrn1->Client;
            // DrawBtn is listed first so its place is checked even while it is hidden, since the
            // loop below adds only visible children.
            std::vector<QWidget*> parts{VemloScrn1->DrawBtn};
            for (QWidget* w : client->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (w->isVisible()) parts.push_back(w);
            // A smaller count would mean the layout dropped some of its parts.
            ASSERT_GE(parts.size(), 7u);
            for (std::size_t i = 0; i < parts.size(); ++i) {
                const std::string name = parts[i]->objectName().toStdString();
                EXPECT_TRUE(client->rect().contains(parts[i]->geometry())) << name;
                for (std::size_t j = i + 1; j < parts.size(); ++j)
                    EXPECT_FALSE(parts[i]->geometry().intersects(parts[j]->geometry()))
                        << name << " over " << parts[j]->objectName().toStdString();
            }
            const QImage image = VemloScrn1->Image1->picture();
            EXPECT_GE(image.width(), 200);
            EXPECT_GE(image.height(), 200);
            // Counts the pixels in the axes colour; more than 100 of them shows that the axes were
            // drawn on the grown image.
            int axes = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    axes += fromQColor(image.pixelColor(x, y)) == VemloScrn1->Graph().ColorAxes;
            EXPECT_GT(axes, 100);
            // Only the 1366x768 screen is required to hold the whole window; the tiny ones may
            // give a window larger than the screen.
            if (screen.height() > 700) {
                EXPECT_LE(VemloScrn1->height(), screen.height());
                EXPECT_LE(VemloScrn1->width(), screen.width());
            }
            VemloScrn1->Exit1->trigger();
        }
    }
}

TEST_F(MainWindowTest, ExitReturnsToTheStartMenu) {
    Pick('2');
    // These flags are set by hand to check that Exit clears them whatever state it finds.
    VemloScrn1->Graph().FunctionCalled = true;
    VemloScrn1->Graph().Drawing = true;
    VemloScrn1->Graph().Framing = true;
    VemloScrn1->Exit1->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(VemloScrn1->isVisible());
    EXPECT_TRUE(MainMenu1->isVisible());
    EXPECT_FALSE(VemloScrn1->Graph().FunctionCalled);
    EXPECT_FALSE(VemloScrn1->Graph().Drawing);
    EXPECT_FALSE(VemloScrn1->Graph().Framing);
    // Exit leaves an empty PicMap and no picture in the image.
    EXPECT_EQ(VemloScrn1->PicMap.width(), 0);
    EXPECT_EQ(VemloScrn1->PicMap.height(), 0);
    EXPECT_FALSE(VemloScrn1->Image1->hasPicture());
    // A new mode starts again from a laid-out window.
    Pick('1');
    // A new pick sizes PicMap to the image width again, and LMap is 120 wider and 150 taller: 896
    // x 616.
    EXPECT_EQ(VemloScrn1->PicMap.width(), 776);
    EXPECT_EQ(VemloScrn1->LMap.width(), 776 + 120);
    EXPECT_EQ(VemloScrn1->LMap.height(), 466 + 150);
}

}  // namespace
}  // namespace vemlo::testing
