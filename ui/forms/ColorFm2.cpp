/*
 * Builds a modeless form for the line colour and for the colours of the axes, tick marks, font and
 * background. A radio button sets DColor from a palette entry, and each panel button picks one
 * colour with PickColor. When the main window is set, visible and idle (CanDraw), the changed part
 * is drawn on its Image1 canvas and the pictures are composed again. Without CanDraw, the colour
 * is still stored in g_ and shows at the next drawing.
 */
#include "ui/forms/ColorFm2.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "engine/Axes.h"
#include "engine/Modes.h"
#include "ui/forms/ColorFm.h"
#include "engine/GraphState.h"
#include "engine/Modes.h"
#include "ui/window/FormSet.h"
#include "ui/kit/Screen.h"
#include "ui/kit/Kit.h"
#include "ui/window/TImage.h"
#include "ui/window/TVemloScrn1.h"
#include "ui/kit/Translate.h"

namespace vemlo {

namespace {

// The line colour buttons: caption and palette entry.
struct LineRow {
    const char* caption;
    int entry;
};

// entry is the index into g.DrawColor. The background row uses palette entry 7.
const LineRow kLines[] = {
    {QT_TRANSLATE_NOOP("vemlo", "Blue"), 1}, {QT_TRANSLATE_NOOP("vemlo", "Green"), 3}, {QT_TRANSLATE_NOOP("vemlo", "Purple"), 4}, {QT_TRANSLATE_NOOP("vemlo", "Red"), 5}, {QT_TRANSLATE_NOOP("vemlo", "Lime"), 6}, {QT_TRANSLATE_NOOP("vemlo", "BackGround (Erase)"), 7},
};

}  // namespace

TColorForm2::TColorForm2(GraphState& g, QWidget* parent) : QDialog(parent), g_(g) {
    setObjectName(QStringLiteral("ColorForm2"));
    SetBackground(this, colors::SkyBlue);
    SetFontHeight(this, 14);

    Label1 = Make<QLabel>(this, "Label1", 24, 16, 140, 20);
    SetTextColor(Label1, colors::Navy);
    Label1->setText(vemlo::Tr("Line Colors"));
    // The buttons are numbered 1 to 6, matching kLines[i - 1], and stand 30 pixels apart.
    for (int i = 1; i <= 6; ++i) {
        const QByteArray name = "RadioButton" + QByteArray::number(i);
        RadioButton[i] = Make<QRadioButton>(this, name.constData(), 24, 44 + 30 * (i - 1), 160, 22);
        RadioButton[i]->setText(vemlo::Tr(kLines[i - 1].caption));
        const int entry = kLines[i - 1].entry;
        connect(RadioButton[i], &QRadioButton::clicked, this, [this, entry] { LineColorClick(entry); });
    }
    // Blue starts checked, but DColor is not written until a click.
    RadioButton[1]->setChecked(true);
    Others = Make<QPushButton>(this, "Others", 24, 230, 90, 25);
    Others->setText(vemlo::Tr("Others"));

    Panel1 = new TPanel(this);
    Place(Panel1, "Panel1", 192, 40, 124, 200);
    SetBackground(Panel1, colors::Silver);
    Panel1->setBevel(1);
    QPushButton** buttons[] = {&AxesBtn, &TickBtn, &FontBtn, &BackBtn};
    const char* names[] = {"AxesBtn", "TickBtn", "FontBtn", "BackBtn"};
    const char* captions[] = {QT_TRANSLATE_NOOP("vemlo", "Axes Color"), QT_TRANSLATE_NOOP("vemlo", "TickMarks"), QT_TRANSLATE_NOOP("vemlo", "FontColor"), QT_TRANSLATE_NOOP("vemlo", "BackGround")};
    for (int i = 0; i < 4; ++i) {
        *buttons[i] = Make<QPushButton>(Panel1, names[i], 12, 20 + 45 * i, 100, 25);
        (*buttons[i])->setText(vemlo::Tr(captions[i]));
    }
    CloseBtn = Make<QPushButton>(this, "CloseBtn", 130, 350, 75, 25);
    CloseBtn->setText(vemlo::Tr("Close"));
    ColorDialog1 = MakeColorDialog(this);

    connect(Others, &QPushButton::clicked, this, &TColorForm2::OthersClick);
    connect(AxesBtn, &QPushButton::clicked, this, &TColorForm2::AxesBtnClick);
    connect(TickBtn, &QPushButton::clicked, this, &TColorForm2::TickBtnClick);
    connect(FontBtn, &QPushButton::clicked, this, &TColorForm2::FontBtnClick);
    connect(BackBtn, &QPushButton::clicked, this, &TColorForm2::BackBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &TColorForm2::CloseBtnClick);

    setFixedSize(335, 396);
    setWindowTitle(vemlo::Tr("Deawing Colors"));
}

// Every drawing path checks this, so with no window, a hidden window or a busy one, only the
// stored colour changes.
bool TColorForm2::CanDraw() const { return w_ && w_->isVisible() && !w_->Busy(); }

void TColorForm2::ComposePictures() {
    if (CanDraw()) w_->ComposePictures();
}

void TColorForm2::LineColorClick(int entry) {
    // Colors(g_) runs before DrawColor is read.
    Colors(g_);
    g_.DColor = g_.DrawColor[entry];
    ComposePictures();
}

void TColorForm2::OthersClick() {
    PickColor(*ColorDialog1, g_.DColor);
    // The form is repainted and pending events are handled before the pictures are composed.
    repaint();
    QCoreApplication::processEvents();
    ComposePictures();
}

void TColorForm2::AxesBtnClick() {
    PickColor(*ColorDialog1, g_.ColorAxes);
    // A cancelled pick still redraws the axes in the unchanged colour.
    if (!CanDraw()) return;
    Axes(g_, w_->Image1->canvas());
    QCoreApplication::processEvents();
    ComposePictures();
}

void TColorForm2::TickBtnClick() {
    PickColor(*ColorDialog1, g_.ColorTick);
    if (!CanDraw()) return;
    // Only the ticks are drawn again, and the pictures are not composed after them.
    Tick(g_, w_->Image1->canvas());
    QCoreApplication::processEvents();
}

void TColorForm2::FontBtnClick() {
    PickColor(*ColorDialog1, g_.ColorFont);
    if (!CanDraw()) return;
    // The title panel is rewritten in the new font colour before the axes are drawn again.
    SetTextColor(w_->Panel2, g_.ColorFont);
    w_->Panel2->setText(Qs(g_.Title));
    QCoreApplication::processEvents();
    Axes(g_, w_->Image1->canvas());
    ComposePictures();
}

void TColorForm2::BackBtnClick() {
    const Color before = g_.ColorBack;
    PickColor(*ColorDialog1, g_.ColorBack);
    // A cancelled pick, or the same colour picked again, does nothing, so the graph is not
    // redrawn.
    if (g_.ColorBack == before) return;
    // BColor follows ColorBack. Eraser rows in the other form copy BColor.
    g_.BColor = g_.ColorBack;
    if (!CanDraw()) return;
    w_->Image1->canvas().setBrushColor(g_.BColor);
    SaveToGraph();
    w_->unsetCursor();
    ComposePictures();
    repaint();
    QCoreApplication::processEvents();
    w_->RedrawGraph();
}

void TColorForm2::SaveToGraph() {
    if (!w_) return;
    TImage* image = w_->Image1;
    image->removePicture();
    // The image sits 1 pixel inside the frame from FLeft to FRight and from FHi to FLo. For FLeft
    // 10 and FRight 410 it starts at x 11 and is 398 wide. The max keeps a frame that is too small
    // at size zero.
    image->setGeometry(g_.FLeft + 1, g_.FHi + 1, std::max(0, g_.FRight - g_.FLeft - 2),
                       std::max(0, g_.FLo - g_.FHi - 2));
    // The new picture starts in the background colour, so the graph drawn
    // on it stands on the colour the user picked.
    QImageCanvas& c = image->canvas();
    c.setBrushColor(g_.BColor);
    c.setBrushStyle(TBrushStyle::Solid);
    c.fillRect(0, 0, image->width(), image->height());
    c.setBrushStyle(TBrushStyle::Clear);
    // With a clear brush, only the outline is drawn, in the pen colour.
    c.rectangle(0, 0, image->width(), image->height());
    // The graph is drawn again with the brush in the background colour.
    c.setBrushStyle(TBrushStyle::Solid);
}

// Close closes the form through QDialog.
void TColorForm2::CloseBtnClick() { close(); }

}  // namespace vemlo
