// On a screen of twice the pixels (the program sets QT_SCALE_FACTOR=2): the graph is
// drawn at the screen's own resolution, and every form shows its texts whole.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

#include "app/Forms.h"
#include "ui/kit/Keyboard.h"
#include "ui/kit/Kit.h"
#include "ui/window/TImage.h"
#include "ui_fixture.h"

namespace vemlo::testing {
namespace {

using HiDpiTest = UiTest;

TEST_F(HiDpiTest, TheGraphIsDrawnAtTheScreensOwnResolution) {
    Pick('1');
    TImage* image = VemloScrn1->Image1;
    ASSERT_EQ(image->devicePixelRatioF(), 2.0) ;
    VemloScrn1->Graph().SFunc = "x*y/3";
    VemloScrn1->DrawButn2->click();
    QApplication::processEvents();
    const QImage one = image->picture();
    ASSERT_FALSE(one.isNull());
    const QImage sharp = image->sharpPicture(2);
    EXPECT_EQ(sharp.size(), one.size() * 2);
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    // Not the ratio-1 picture with each pixel doubled: the lines and the
    // text have pixels of their own.
    const QImage doubled = one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                               .convertToFormat(sharp.format());
    int differ = 0;
    for (int y = 0; y < sharp.height(); ++y)
        for (int x = 0; x < sharp.width(); ++x) differ += sharp.pixel(x, y) != doubled.pixel(x, y);
    EXPECT_GT(differ, sharp.width() * sharp.height() / 200) << differ;
    // Yet the same picture: at half the resolution they agree almost everywhere.
    const QImage half = sharp.scaled(one.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation).convertToFormat(one.format());
    int far = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) far += half.pixel(x, y) != one.pixel(x, y);
    EXPECT_LT(far, one.width() * one.height() / 4) << far;
    // The graph area shows the sharp picture.
    const QImage shown = image->grab().toImage().convertToFormat(sharp.format());
    ASSERT_EQ(shown.size(), sharp.size());
    EXPECT_EQ(shown, sharp);
}

/// The room a button's text needs beside its caption: a check box's or radio
/// button's indicator and spacing, a push button's frame.
int Beside(QAbstractButton* b) {
    QStyle* s = b->style();
    if (qobject_cast<QCheckBox*>(b))
        return s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, b) +
               s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
    if (qobject_cast<QRadioButton*>(b))
        return s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, b) +
               s->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, b);
    return 2 * s->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
}

// Every label and button of every form, in every graph mode, shows its
// whole text: the advance of each line of a label's text within its
// margins, a button's caption and what it needs beside it, lie within its
// geometry, and a line's height within its height.
TEST_F(HiDpiTest, EveryFormShowsItsTextsWhole) {
    for (const char mode : {'1', '2', '3', '4', '5'}) {
        Pick(mode);
        for (QWidget* form : CreatedForms()) {
            ASSERT_EQ(form->devicePixelRatioF(), 2.0);
            for (QWidget* w : form->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(form) || w->objectName().startsWith("qt_") || w->width() <= 0) continue;
                const std::string where = form->objectName().toStdString() + "." + w->objectName().toStdString() +
                                          " (mode " + mode + ")";
                if (auto* l = qobject_cast<QLabel*>(w)) {
                    if (l->text().trimmed().isEmpty() || !l->pixmap().isNull()) continue;
                    // A line of text: its advance within the label's margins.
                    const QMargins m = l->contentsMargins();
                    if (l->wordWrap()) {
                        EXPECT_LE(l->heightForWidth(l->width()), l->height()) << where;
                        continue;
                    }
                    int need = 0;
                    for (const QString& line : l->text().split('\n'))
                        need = std::max(need, l->fontMetrics().horizontalAdvance(line));
                    need += m.left() + m.right() + 2 * l->margin();
                    EXPECT_LE(need, l->width()) << where << " \"" << l->text().toStdString() << "\"";
                    EXPECT_LE(l->fontMetrics().height(), l->height()) << where;
                } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !qobject_cast<TArrow*>(w)) {
                    const QString text = WithoutMnemonic(b->text());
                    if (text.isEmpty()) continue;
                    const int need = b->fontMetrics().horizontalAdvance(text) + Beside(b);
                    EXPECT_LE(need, b->width()) << where << " \"" << text.toStdString() << "\"";
                    EXPECT_LE(b->fontMetrics().height(), b->height()) << where;
                }
            }
        }
        VemloScrn1->Exit1->trigger();
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace vemlo::testing
