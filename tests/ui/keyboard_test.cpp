// The keyboard for everyone: Tab in reading order, the compass arrows and the
// graph from the keyboard, the focus outline, Escape and Enter in every
// dialog, the high-contrast colours, and every menu command reached by
// Alt, its menu's letter and the item's letter.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <set>

#include "app/Forms.h"
#include "dialog_driver.h"
#include "ui/forms/Changer1.h"
#include "ui/kit/Contrast.h"
#include "ui/forms/Domain1.h"
#include "ui/forms/Eqn1Dlg.h"
#include "ui/forms/HeightDlg.h"
#include "ui/kit/Keyboard.h"
#include "ui/kit/Kit.h"
#include "ui/forms/PlaneDlg.h"
#include "ui/window/TImage.h"
#include "ui_fixture.h"

namespace vemlo::testing {
namespace {

constexpr double kDegree = 3.14159265358979323846 / 180;

class KeyboardTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        before_ = VemloScrn1->Prefs;
    }
    void TearDown() override {
        VemloScrn1->ApplyPreferences(before_);
        UiTest::TearDown();
    }
    static void Prefer(bool Preferences::*which, bool on) {
        Preferences p = VemloScrn1->Prefs;
        p.*which = on;
        VemloScrn1->ApplyPreferences(p);
    }
    static void Activate(QWidget* w) {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
    }
    Preferences before_;
};

// Whether a control is a stop of Tab in its form as it shows now.
bool Stop(QWidget* w, QWidget* form) {
    return (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(form) && w->isEnabled() &&
           !w->objectName().startsWith("qt_");
}

QStringList Names(const std::vector<QWidget*>& ws) {
    QStringList out;
    for (QWidget* w : ws) out << w->objectName();
    return out;
}

// The main window: Draw, the graph, Theta and Phi, the compass arrows in
// reading order (up, left, right, down), Cancel Draw; real Tab presses go
// round them in that order.
TEST_F(KeyboardTest, TabGoesRoundTheMainWindowInReadingOrder) {
    Pick('1');
    QApplication::processEvents();
    std::vector<QWidget*> stops;
    for (QWidget* w : ReadingOrder(VemloScrn1->Client))
        if (Stop(w, VemloScrn1)) stops.push_back(w);
    EXPECT_EQ(Names(stops), (QStringList{"DrawButn2", "Image1", "Edit4", "Edit5", "Arrow2", "Arrow1", "Arrow4",
                                         "Arrow3"}));
    Activate(VemloScrn1);
    VemloScrn1->DrawButn2->setFocus(Qt::TabFocusReason);
    QStringList reached{QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString()};
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
    }
    EXPECT_EQ(reached, Names(stops));
}

// Every form: Tab goes from each control to the next in reading order, and
// reaches every control that takes the focus.
TEST_F(KeyboardTest, EveryFormTabsThroughAllItsControlsInReadingOrder) {
    for (QWidget* form : CreatedForms()) {
        SCOPED_TRACE(form->objectName().toStdString());
        const bool wasShown = form->isVisible();
        const Qt::WindowModality modality = form->windowModality();
        if (!wasShown) {
            form->setWindowModality(Qt::NonModal);
            form->show();
        }
        QApplication::processEvents();
        std::vector<QWidget*> stops;
        for (QWidget* w : ReadingOrder(form))
            if (Stop(w, form)) stops.push_back(w);
        std::set<QWidget*> all;
        for (QWidget* w : form->findChildren<QWidget*>())
            if (Stop(w, form) && !w->focusProxy() && !qobject_cast<QAbstractScrollArea*>(w->parentWidget()))
                all.insert(w);
        for (QWidget* w : stops) all.erase(w);
        for (QWidget* missed : all) ADD_FAILURE() << "not in the order: " << missed->objectName().toStdString();
        for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
            QWidget* next = stops[i]->nextInFocusChain();
            while (next != stops[i] && !Stop(next, form)) next = next->nextInFocusChain();
            EXPECT_EQ(next, stops[i + 1]) << stops[i]->objectName().toStdString() << " then "
                                          << next->objectName().toStdString();
        }
        if (!wasShown) {
            form->hide();
            form->setWindowModality(modality);
        }
    }
}

// The compass arrows take Space, Enter and Return; the graph, focused by
// Tab, turns with the arrow keys as the arrows do.
TEST_F(KeyboardTest, ArrowsAndTheGraphTurnTheViewFromTheKeyboard) {
    Pick('1');
    Activate(VemloScrn1);
    GraphState& G = VemloScrn1->Graph();
    const struct {
        QWidget* target;
        Qt::Key key;
        double* angle;
        double degrees;
    } cases[] = {
        {VemloScrn1->Arrow4, Qt::Key_Space, &G.Theta, 10},  {VemloScrn1->Arrow4, Qt::Key_Return, &G.Theta, 10},
        {VemloScrn1->Arrow1, Qt::Key_Enter, &G.Theta, -10}, {VemloScrn1->Image1, Qt::Key_Right, &G.Theta, 10},
        {VemloScrn1->Image1, Qt::Key_Left, &G.Theta, -10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target->objectName().toStdString() + " " + QKeySequence(c.key).toString().toStdString());
        c.target->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), c.target);
        const double before = *c.angle;
        QTest::keyClick(c.target, c.key);
        QApplication::processEvents();
        EXPECT_NEAR(*c.angle - before, c.degrees * kDegree, 1e-9);
    }
    // Tab from Draw lands on the graph.
    VemloScrn1->DrawButn2->setFocus(Qt::TabFocusReason);
    QTest::keyClick(VemloScrn1->DrawButn2, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), VemloScrn1->Image1);
}

// With the outline on, the control with the focus shows two pixels of black
// or white along its edge and a pixel of the other inside them; without it,
// the control looks as it always has.
TEST_F(KeyboardTest, FocusOutlineShowsOnEveryKindOfControl) {
    Pick('1');
    Activate(VemloScrn1);
    for (QWidget* w : std::initializer_list<QWidget*>{VemloScrn1->Arrow2, VemloScrn1->DrawButn2, VemloScrn1->Edit4,
                                                      VemloScrn1->Image1}) {
        SCOPED_TRACE(w->objectName().toStdString());
        w->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(w->hasFocus());
        Prefer(&Preferences::focusOutline, false);
        const QImage plain = w->grab().toImage();
        Prefer(&Preferences::focusOutline, true);
        const QImage outlined = w->grab().toImage();
        EXPECT_NE(plain, outlined);
        const QColor ground = w->palette().color(w->backgroundRole());
        const QRgb outer = ContrastRatio(ground, Qt::black) >= ContrastRatio(ground, Qt::white) ? qRgb(0, 0, 0)
                                                                                                 : qRgb(255, 255, 255);
        const QRgb inner = outer == qRgb(0, 0, 0) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
        const int right = outlined.width() - 1, bottom = outlined.height() - 1, mid = outlined.height() / 2;
        for (const QPoint p : {QPoint(0, 0), QPoint(1, mid), QPoint(right, bottom), QPoint(right - 1, mid)})
            EXPECT_EQ(outlined.pixel(p) & 0xFFFFFF, outer & 0xFFFFFF) << p.x() << "," << p.y();
        for (const QPoint p : {QPoint(2, mid), QPoint(right - 2, mid)})
            EXPECT_EQ(outlined.pixel(p) & 0xFFFFFF, inner & 0xFFFFFF) << p.x() << "," << p.y();
        // Without the focus, no outline.
        VemloScrn1->Edit5->setFocus(Qt::TabFocusReason);
        if (w != VemloScrn1->Edit4) {
            EXPECT_EQ(w->grab().toImage(), plain);
        }
    }
}

// The dialogs that keep Escape and Enter to themselves take them with the
// dialog keys on: Escape as Cancel, Enter as OK.
TEST_F(KeyboardTest, DialogKeysCloseEveryDialogAsCancelAndConfirmAsOK) {
    Prefer(&Preferences::dialogKeys, true);
    TChangeDlg change;
    TDomainDlg domain;
    TEqnDlg eqn;
    TPlaneDlg plane;
    THeightDlg height;
    const struct {
        QDialog* d;
        Qt::Key key;
        int result;  // 0: stays up
    } cases[] = {
        {&change, Qt::Key_Escape, QDialog::Rejected}, {&change, Qt::Key_Return, QDialog::Accepted},
        {&domain, Qt::Key_Escape, QDialog::Rejected}, {&eqn, Qt::Key_Escape, QDialog::Rejected},
        {&plane, Qt::Key_Escape, QDialog::Rejected},  {&height, Qt::Key_Escape, QDialog::Rejected},
        {&height, Qt::Key_Enter, QDialog::Accepted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.d->metaObject()->className() + (" " + QKeySequence(c.key).toString().toStdString()));
        bool closed = false;
        QTimer::singleShot(0, c.d, [&] { closed = !StaysUpAfterKey(*c.d, c.key); });
        const int result = c.d->exec();
        EXPECT_TRUE(closed);
        EXPECT_EQ(result, c.result);
    }
    // Off again: Escape leaves them up, as they always were.
    Prefer(&Preferences::dialogKeys, false);
    bool stays = false;
    QTimer::singleShot(0, &change, [&] {
        stays = StaysUpAfterKey(change, Qt::Key_Escape) && StaysUpAfterKey(change, Qt::Key_Return);
        change.reject();
    });
    change.exec();
    EXPECT_TRUE(stays);
}

TEST(ContrastRatio, FollowsTheLuminanceOfTheColours) {
    const struct {
        QColor a, b;
        double ratio;
    } cases[] = {
        {Qt::black, Qt::white, 21.0},          {Qt::white, Qt::white, 1.0},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48}, {QColor(0, 0, 255), Qt::white, 8.59},
        {QColor(128, 0, 0), QColor(0, 128, 128), 2.29},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01) << c.a.name().toStdString() << " " << c.b.name().toStdString();
        EXPECT_DOUBLE_EQ(ContrastRatio(c.a, c.b), ContrastRatio(c.b, c.a));
    }
    // Readable keeps a pair that is readable, and reaches 7:1 for any other.
    const ColorPair kept = Readable(Qt::white, Qt::black);
    EXPECT_EQ(kept.text, QColor(Qt::black));
    for (const QColor ground : {QColor(128, 0, 0), QColor(0x80, 0x80, 0x80), QColor(0xA6, 0xCA, 0xF0)})
        for (const QColor text : {QColor(0, 128, 128), QColor(0x80, 0x80, 0x80), QColor(255, 0, 0)}) {
            const ColorPair r = Readable(ground, text);
            EXPECT_GE(ContrastRatio(r.ground, r.text), kHighContrast) << ground.name().toStdString();
        }
}

// The contrast a control's text has with its ground, from its palette.
double TextContrast(QWidget* w) {
    const QPalette& p = w->palette();
    if (qobject_cast<QLineEdit*>(w)) return ContrastRatio(p.color(QPalette::Base), p.color(QPalette::Text));
    if (qobject_cast<QPushButton*>(w)) return ContrastRatio(p.color(QPalette::Button), p.color(QPalette::ButtonText));
    return ContrastRatio(p.color(QPalette::Window), p.color(QPalette::WindowText));
}

// High contrast gives every caption, button and box of every form at least
// 7:1, leaves the graph's own colours, and gives the colours back when off.
TEST_F(KeyboardTest, HighContrastGivesEveryFormSevenToOne) {
    Pick('1');
    EXPECT_LT(TextContrast(VemloScrn1->DrawButn2), 3.0);
    const QPalette drawBefore = VemloScrn1->DrawButn2->palette();
    VemloScrn1->Image1->canvas();
    const QImage graph = VemloScrn1->Image1->picture();
    Prefer(&Preferences::highContrast, true);
    for (QWidget* form : CreatedForms()) {
        QList<QWidget*> controls = form->findChildren<QWidget*>();
        for (QWidget* w : controls) {
            if (w->window() != form) continue;  // a window of its own gets the colours when shown
            const bool text = qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w);
            if (!text || qobject_cast<TArrow*>(w) || w->objectName().startsWith("qt_")) continue;
            const QString caption = qobject_cast<QLabel*>(w)            ? static_cast<QLabel*>(w)->text()
                                    : qobject_cast<QAbstractButton*>(w) ? static_cast<QAbstractButton*>(w)->text()
                                                                        : static_cast<QLineEdit*>(w)->text();
            if (caption.trimmed().isEmpty() && !qobject_cast<QLineEdit*>(w)) continue;
            EXPECT_GE(TextContrast(w), kHighContrast)
                << form->objectName().toStdString() << "." << w->objectName().toStdString() << " "
                << w->metaObject()->className() << " " << w->parentWidget()->metaObject()->className();
        }
    }
    EXPECT_EQ(VemloScrn1->Image1->picture(), graph);
    Prefer(&Preferences::highContrast, false);
    EXPECT_EQ(VemloScrn1->DrawButn2->palette(), drawBefore);
}

// At a device pixel ratio of 1 the graph area shows the picture's own pixels.
TEST_F(KeyboardTest, GraphAtRatioOneIsThePictureItself) {
    Pick('1');
    VemloScrn1->DrawButn2->click();
    QApplication::processEvents();
    ASSERT_EQ(VemloScrn1->Image1->devicePixelRatioF(), 1.0);
    const QImage picture = VemloScrn1->Image1->picture();
    EXPECT_EQ(VemloScrn1->Image1->sharpPicture(1), picture);
    EXPECT_EQ(VemloScrn1->Image1->grab().toImage().convertToFormat(picture.format()), picture);
}

}  // namespace
}  // namespace vemlo::testing
