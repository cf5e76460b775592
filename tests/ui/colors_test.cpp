// The two colour forms driven as a user drives them: the surface colours
// take effect at the next drawing, the graph colours redraw what they change.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <set>

#include "color_picker.h"
#include "engine/DrawGraph.h"
#include "ui/forms/ColorFm.h"
#include "ui/forms/ColorFm2.h"
#include "ui/kit/Kit.h"
#include "ui/window/TImage.h"
#include "ui_fixture.h"

namespace vemlo::testing {
namespace {

// The Color layout keeps red in the low byte and blue in the high byte, as kRed and kBlue show.
// The tests match pixels against these constants.
constexpr Color kRed = 0x0000FF, kBlue = 0xFF0000, kTeal = 0x808000, kWhite = 0xFFFFFF;

class ColorsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Pick('1');
    }
    // Both forms and the shading box are shared by every test. They are hidden and reset here, so
    // a test that unchecks shading does not leave it off for the next one.
    void TearDown() override {
        ColorForm->hide();
        ColorForm2->hide();
        ColorForm->CheckShading->setChecked(true);
        UiTest::TearDown();
    }
    // The picture is taken from the window's image each time it is called, so each call reflects
    // every drawing made so far.
    static QImage Picture() { return VemloScrn1->Image1->picture(); }
    /// Paints a patch of the image, as some earlier command could have.
    static void Scribble() {
        QImageCanvas& c = VemloScrn1->Image1->canvas();
        c.setBrushColor(0x3366AA);
        c.fillRect(10, 10, 60, 60);
    }
    /// Empties the image and draws the surface alone on it (no axes).
    static void DrawSurface(const char* formula) {
        GraphState& G = VemloScrn1->Graph();
        G.SFunc = formula;
        G.FunctionCalled = true;
        // The canvas is filled white before drawing, so the colours counted afterwards come only
        // from this surface.
        QImageCanvas& c = VemloScrn1->Image1->canvas();
        c.setBrushColor(kWhite);
        c.fillRect(0, 0, c.width(), c.height());
        DrawGraph(G, c, VemloScrn1->Host1, VemloScrn1->GraphRequest());
    }
    static std::map<Color, int> Histogram(const QImage& img) {
        std::map<Color, int> h;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) ++h[fromQColor(img.pixelColor(x, y))];
        return h;
    }
    static int Count(const QImage& img, Color c) {
        const auto h = Histogram(img);
        const auto it = h.find(c);
        // A colour that never appears counts as 0 instead of adding an entry.
        return it == h.end() ? 0 : it->second;
    }
};

TEST_F(ColorsTest, MenuShowsBothFormsBesideTheGraphAfterSavingThePicture) {
    const struct {
        QAction* item;
        QDialog* form;
        const char* name;
        const char* caption;
        QSize size;
    } rows[] = {
        {VemloScrn1->Colors1, ColorForm, "ColorForm", "Drawing Colors", {409, 269}},
        {VemloScrn1->Colors2, ColorForm2, "ColorForm2", "Deawing Colors", {335, 396}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The patch is painted before the menu item runs, so the PicMap check below shows that
        // opening the form saved the scribbled picture.
        Scribble();
        r.item->trigger();
        EXPECT_TRUE(r.form->isVisible());
        EXPECT_FALSE(r.form->isModal());
        // Both forms are modeless, so no modal widget blocks the graph window while they are open.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(r.form->objectName(), QString::fromLatin1(r.name));
        EXPECT_EQ(r.form->windowTitle(), QString::fromLatin1(r.caption));
        EXPECT_EQ(r.form->size(), r.size);
        EXPECT_EQ(VemloScrn1->PicMap.image(), Picture()) << "the picture holds what the user saw";
        auto* picker = r.form->findChild<QColorDialog*>("ColorDialog1");
        ASSERT_NE(picker, nullptr);
        // The colour picker stays hidden until one of the form's buttons asks for a colour.
        EXPECT_FALSE(picker->isVisible());
    }
}

// Each row pairs a radio button with the field it writes and the colour it gives. Buttons 7, 12
// and 19 are left out of the table because they copy another field; they are tested after the
// loop.
TEST_F(ColorsTest, EverySurfaceChoiceWritesItsColourAtOnceAndDrawsNothing) {
    GraphState& G = VemloScrn1->Graph();
    const QImage before = Picture();
    const struct {
        int button;
        Color GraphState::*field;
        Color expected;
    } rows[] = {
        {1, &GraphState::AColor, 0xFF0000},     {3, &GraphState::AColor, 0x008000},
        {4, &GraphState::AColor, 0x800080},     {5, &GraphState::AColor, 0x0000FF},
        {6, &GraphState::AColor, 0x00FFFF},     {2, &GraphState::UColor, 0xFF0000},
        {8, &GraphState::UColor, 0x00FFFF},     {9, &GraphState::UColor, 0xFFFF00},
        {10, &GraphState::UColor, 0xFF00FF},    {11, &GraphState::UColor, 0x00FF00},
        {13, &GraphState::GridColor, 0x000000}, {14, &GraphState::GridColor, 0x00FFFF},
        {15, &GraphState::GridColor, 0xC0C0C0}, {16, &GraphState::GridColor, 0xFF00FF},
        {17, &GraphState::GridColor, 0x808000}, {18, &GraphState::GridColor, 0xFFFFFF},
    };
    VemloScrn1->Colors1->trigger();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.button);
        // A colour no button gives is written first, so the field can only match if the click
        // itself wrote it.
        G.*r.field = 0x123456;
        ColorForm->RadioButton[r.button]->click();
        EXPECT_EQ(G.*r.field, r.expected);
        EXPECT_TRUE(ColorForm->RadioButton[r.button]->isChecked());
    }
    // The erasers copy the background colour, "No grids" the above colour.
    G.BColor = 0x0A0B0C;
    ColorForm->RadioButton[7]->click();
    EXPECT_EQ(G.AColor, 0x0A0B0Cu);
    ColorForm->RadioButton[12]->click();
    EXPECT_EQ(G.UColor, 0x0A0B0Cu);
    G.AColor = 0x445566;
    ColorForm->RadioButton[19]->click();
    EXPECT_EQ(G.GridColor, 0x445566u);
    // The picture is unchanged after all the clicks, so choosing surface colours draws nothing.
    EXPECT_EQ(Picture(), before);
}

// "No grids" copies the above colour; a new above colour afterwards shows
// the outlines again, in the old above colour.
TEST_F(ColorsTest, NoGridsThenBlueGivesBlueFacetsOutlinedInRed) {
    VemloScrn1->Colors1->trigger();
    // The above colour starts as red (button 5 is a start choice). Button 19 copies that red into
    // GridColor, then button 1 turns the above colour blue, so the facets come out blue with red
    // outlines.
    ColorForm->RadioButton[19]->click();
    ColorForm->RadioButton[1]->click();
    DrawSurface("0");
    const QImage img = Picture();
    int blue = 0;
    for (const auto& [c, n] : Histogram(img))
        if ((c & 0xFF) == 0 && (c >> 16) == 0xFF) blue += n;
    EXPECT_GT(blue, img.width() * img.height() / 10) << "blue facets";
    EXPECT_GT(Count(img, kRed), 500) << "red outlines";
    // kTeal is the grid colour of button 17, a start choice, so no teal pixel shows the grid took
    // the copied colour.
    EXPECT_EQ(Count(img, kTeal), 0) << "no teal grid";

    // "No grids" with blue above: no outline at all.
    ColorForm->RadioButton[19]->click();
    // Button 19 now copies blue, so the outlines match the facets and no red is left.
    DrawSurface("0");
    EXPECT_EQ(Count(Picture(), kRed), 0);
}

TEST_F(ColorsTest, OthersTakesThePickedColourAndCancelKeepsIt) {
    GraphState& G = VemloScrn1->Graph();
    VemloScrn1->Colors1->trigger();
    const struct {
        QPushButton* button;
        Color GraphState::*field;
    } rows[] = {{ColorForm->Button2, &GraphState::AColor}, {ColorForm->Button3, &GraphState::UColor}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.button->objectName().toStdString());
        const Color start = G.*r.field;
        {
            PickerAnswer cancel(ColorForm->ColorDialog1, std::nullopt);
            r.button->click();
            ASSERT_TRUE(cancel.shown());
            // The picker opens preset to the field's current colour, and cancelling leaves the
            // field as it was.
            EXPECT_EQ(cancel.preset(), start);
        }
        EXPECT_EQ(G.*r.field, start);
        {
            PickerAnswer pick(ColorForm->ColorDialog1, Color{0x336699});
            r.button->click();
            ASSERT_TRUE(pick.shown());
        }
        EXPECT_EQ(G.*r.field, 0x336699u);
    }
}

TEST_F(ColorsTest, UncheckedShadingFillsFlatSideColours) {
    GraphState& G = VemloScrn1->Graph();
    VemloScrn1->Colors1->trigger();
    ColorForm->RadioButton[19]->click();  // no outlines to count
    auto surfaceColours = [&] {
        DrawSurface("x*y");
        std::set<Color> seen;
        for (const auto& [c, n] : Histogram(Picture()))
            if (c != kWhite && c != 0) seen.insert(c);
        return seen;
    };
    // More than eight colours means that shading varies the facets.
    EXPECT_GT(surfaceColours().size(), 8u) << "shaded";
    ColorForm->CheckShading->click();
    EXPECT_FALSE(G.Shading);
    const std::set<Color> flat = surfaceColours();
    EXPECT_TRUE(flat.count(G.AColor));
    EXPECT_TRUE(flat.count(G.UColor)) << "the saddle shows both sides";
    // With flat fill the saddle shows exactly two colours, the above colour and the under colour.
    EXPECT_EQ(flat.size(), 2u);
    // Shading is turned back on here; TearDown also checks the box again in case an assertion
    // stops the test early.
    ColorForm->CheckShading->click();
    EXPECT_TRUE(G.Shading);
}

TEST_F(ColorsTest, ANewGraphSelectsTheStartChoicesAgain) {
    VemloScrn1->Colors1->trigger();
    // Buttons 1, 2 and 13 replace the start choices 5, 8 and 17. After Exit and a new graph, only
    // the start choices are checked.
    for (int n : {1, 2, 13}) ColorForm->RadioButton[n]->click();
    VemloScrn1->Exit1->trigger();
    Pick('2');
    for (int n : {5, 8, 17}) EXPECT_TRUE(ColorForm->RadioButton[n]->isChecked()) << n;
    for (int n : {1, 2, 13}) EXPECT_FALSE(ColorForm->RadioButton[n]->isChecked()) << n;
}

TEST_F(ColorsTest, LineColourRestoresTheStartColoursAndSavesThePicture) {
    GraphState& G = VemloScrn1->Graph();
    VemloScrn1->Colors2->trigger();
    // Entry 0 is never read, so the array can be indexed by button number 1 to 6.
    const Color expected[] = {0, 0xFF0000, 0x008000, 0x800080, 0x0000FF, 0x00FF00, 0xFFFFFF};
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        G.BColor = 0x123456;
        // BColor and DrawColor[5] are changed first, so the check that they are white and red
        // again shows the click restored the start colours.
        G.DrawColor[5] = 0;
        Scribble();
        const QImage before = Picture();
        ColorForm2->RadioButton[i]->click();
        EXPECT_EQ(G.DColor, expected[i]);
        EXPECT_EQ(G.BColor, kWhite);
        EXPECT_EQ(G.DrawColor[5], kRed);
        EXPECT_EQ(Picture(), before) << "nothing redrawn";
        EXPECT_EQ(VemloScrn1->PicMap.image(), before);
    }
}

TEST_F(ColorsTest, OthersPicksTheLineColourAndSavesThePicture) {
    GraphState& G = VemloScrn1->Graph();
    VemloScrn1->Colors2->trigger();
    {
        PickerAnswer cancel(ColorForm2->ColorDialog1, std::nullopt);
        ColorForm2->Others->click();
        ASSERT_TRUE(cancel.shown());
        // A blue preset shows that the line colour starts blue, and cancelling keeps it blue.
        EXPECT_EQ(cancel.preset(), kBlue);
    }
    EXPECT_EQ(G.DColor, kBlue);
    // The scribble comes before the pick, so an equal PicMap shows the picture was saved after
    // choosing a colour.
    Scribble();
    {
        PickerAnswer pick(ColorForm2->ColorDialog1, Color{0x2080C0});
        ColorForm2->Others->click();
        ASSERT_TRUE(pick.shown());
    }
    EXPECT_EQ(G.DColor, 0x2080C0u);
    EXPECT_EQ(VemloScrn1->PicMap.image(), Picture());
}

// The axes and the ticks are drawn again whether or not the user changed
// their colour.
TEST_F(ColorsTest, AxesAndTicksAreDrawnAgainWhateverThePickerSays) {
    GraphState& G = VemloScrn1->Graph();
    VemloScrn1->Colors2->trigger();
    const struct {
        QPushButton* button;
        Color GraphState::*field;
        std::optional<Color> pick;
    } rows[] = {
        {ColorForm2->AxesBtn, &GraphState::ColorAxes, std::nullopt},
        {ColorForm2->AxesBtn, &GraphState::ColorAxes, Color{0x00A0F0}},
        {ColorForm2->TickBtn, &GraphState::ColorTick, std::nullopt},
        {ColorForm2->TickBtn, &GraphState::ColorTick, Color{0x3070F0}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.button->objectName().toStdString() + (r.pick ? " picked" : " cancelled"));
        const Color start = G.*r.field;
        // The image is emptied to white, so the axes or tick pixels counted come only from the
        // redraw that the click makes, even when the picker was cancelled.
        QImageCanvas& c = VemloScrn1->Image1->canvas();
        c.setBrushColor(kWhite);
        c.fillRect(0, 0, c.width(), c.height());
        {
            PickerAnswer a(ColorForm2->ColorDialog1, r.pick);
            r.button->click();
            ASSERT_TRUE(a.shown());
            EXPECT_EQ(a.preset(), start);
        }
        // A cancelled picker keeps the start colour, and value_or gives that colour as the
        // expected value.
        EXPECT_EQ(G.*r.field, r.pick.value_or(start));
        EXPECT_GT(Count(Picture(), G.*r.field), 20);
    }
}

TEST_F(ColorsTest, FontColourColoursTheTitleBar) {
    GraphState& G = VemloScrn1->Graph();
    G.Title = "Saddle";
    // The title bar is emptied, so finding "Saddle" there shows that picking a font colour wrote
    // the title again.
    VemloScrn1->Panel2->clear();
    VemloScrn1->Colors2->trigger();
    {
        PickerAnswer a(ColorForm2->ColorDialog1, Color{0x008040});
        ColorForm2->FontBtn->click();
        ASSERT_TRUE(a.shown());
    }
    EXPECT_EQ(G.ColorFont, 0x008040u);
    EXPECT_EQ(VemloScrn1->Panel2->text(), QStringLiteral("Saddle"));
    EXPECT_EQ(fromQColor(VemloScrn1->Panel2->palette().color(QPalette::WindowText)), 0x008040u);
}

TEST_F(ColorsTest, BackgroundRedrawsTheGraphOnThePickedColour) {
    GraphState& G = VemloScrn1->Graph();
    G.SFunc = "x*y";
    VemloScrn1->Colors2->trigger();
    const Color green = 0xC0F0C0;
    {
        PickerAnswer a(ColorForm2->ColorDialog1, green);
        ColorForm2->BackBtn->click();
        ASSERT_TRUE(a.shown());
        // The background starts white, so the picker opens preset to white.
        EXPECT_EQ(a.preset(), kWhite);
    }
    EXPECT_EQ(G.ColorBack, green);
    EXPECT_EQ(G.BColor, green);
    const QImage img = Picture();
    // The corner pixel at (3, 3) shows the image was filled with the picked colour before the
    // graph was drawn.
    EXPECT_EQ(fromQColor(img.pixelColor(3, 3)), green) << "the image starts in the picked colour";
    EXPECT_GT(Count(img, green), img.width() * img.height() / 4);
    int surface = 0;
    for (const auto& [c, n] : Histogram(img))
        if ((c & 0xFF) > 0x80 && ((c >> 16) & 0xFF) < 0x40) surface += n;  // red to yellow facets
    EXPECT_GT(surface, 2000) << "the graph is drawn again";
    EXPECT_EQ(VemloScrn1->Label1->text(), QStringLiteral("Z= x*y"));
    EXPECT_GT(Count(img, G.ColorAxes), 20) << "with its axes";

    // A line colour restores the start-up colours: the eraser is white again,
    // while the colour of cut-away facets keeps the pick.
    ColorForm2->RadioButton[1]->click();
    EXPECT_EQ(G.BColor, kWhite);
    EXPECT_EQ(G.ColorBack, green);
    ColorForm->RadioButton[7]->click();
    EXPECT_EQ(G.AColor, kWhite);
}

TEST_F(ColorsTest, BackgroundUnchangedDoesNothing) {
    GraphState& G = VemloScrn1->Graph();
    VemloScrn1->Colors2->trigger();
    // Both a cancel and picking the current white count as no change.
    for (std::optional<Color> answer : {std::optional<Color>(), std::optional<Color>(kWhite)}) {
        SCOPED_TRACE(answer ? "same colour" : "cancelled");
        // FunctionCalled is cleared first, so the last check can see whether the click drew the
        // graph.
        G.FunctionCalled = false;
        Scribble();
        const QImage before = Picture();
        {
            PickerAnswer a(ColorForm2->ColorDialog1, answer);
            ColorForm2->BackBtn->click();
            ASSERT_TRUE(a.shown());
        }
        EXPECT_EQ(G.ColorBack, kWhite);
        EXPECT_EQ(G.BColor, kWhite);
        EXPECT_EQ(Picture(), before);
        EXPECT_FALSE(G.FunctionCalled) << "not drawn";
    }
}

}  // namespace
}  // namespace vemlo::testing
