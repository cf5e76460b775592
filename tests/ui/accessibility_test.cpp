/*
 * Checks that the widgets of every form can be read by a screen reader, that the start menu
 * answers number keys and that Draw and the turns have shortcuts. Each fixture test first calls
 * Pick to choose a mode, then drives the shared forms such as VemloScrn1 and MainMenu1. SpokenName
 * and NameInWords are the functions under test. The last test needs no fixture because NameInWords
 * works on a plain string.
 */
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>

#include "app/Forms.h"
#include "ui/kit/Kit.h"
#include "ui/kit/ScreenReader.h"
#include "ui_fixture.h"

namespace vemlo::testing {
namespace {

using AccessibilityTest = UiTest;

// Every control of every window, in every mode, has a name a screen reader
// can say; entry boxes are named by the captions beside them.
TEST_F(AccessibilityTest, EveryControlOfEveryFormHasASpokenName) {
    for (char mode : {'1', '2', '3', '4'}) {
        Pick(mode);
        for (QWidget* form : CreatedForms()) {
            // The form's visibility is noted so it can be hidden again at the end, leaving the
            // next mode and test with the windows as they were.
            const bool shown = form->isVisible();
            form->show();
            QApplication::processEvents();
            QList<QWidget*> all = form->findChildren<QWidget*>();
            // findChildren returns only descendants, so the form is added to check its own name
            // too.
            all.prepend(form);
            for (QWidget* w : all) {
                // Widgets without an object name and Qt's own "qt_" parts are skipped; the last
                // test shows that "qt_" names give no words.
                if (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
                EXPECT_FALSE(SpokenName(w).isEmpty())
                    << "mode " << mode << ": " << form->objectName().toStdString() << " / "
                    << w->objectName().toStdString() << " (" << w->metaObject()->className() << ")";
            }
            if (!shown) form->hide();
        }
    }
}

TEST_F(AccessibilityTest, CompassGraphAndBoxesAreNamedInWords) {
    Pick('1');
    const struct {
        const char* name;
        const char* spoken;
    } rows[] = {{"Arrow1", "Turn left"}, {"Arrow2", "Turn up"}, {"Arrow3", "Turn down"},
                {"Arrow4", "Turn right"}, {"Image1", "Graph"}};
    for (const auto& r : rows) {
        QWidget* w = Find<QWidget>(VemloScrn1, r.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(SpokenName(w), QString::fromLatin1(r.spoken)) << r.name;
    }
    // A box takes the caption of the label on its left, whatever it is called.
    QWidget form;
    // The "&" mnemonic and the trailing colon are dropped from the spoken name, so "Min &X:" is
    // read as "Min X".
    auto* label = new QLabel(QStringLiteral("Min &X:"), &form);
    label->setGeometry(10, 10, 40, 20);
    // This label is 190 pixels below the box, so only the label level with it on its left can name
    // it.
    auto* far = new QLabel(QStringLiteral("Far away"), &form);
    far->setGeometry(10, 200, 40, 20);
    auto* box = Make<QLineEdit>(&form, "Edit1", 60, 10, 80, 20);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(SpokenName(box), QStringLiteral("Min X"));
    EXPECT_EQ(box->accessibleDescription(), QStringLiteral("Type a number or a formula"));
    // A caption that changes gives a new name the next time the window shows.
    label->setText(QStringLiteral("Min R"));
    // Hiding and showing again makes the form read the caption anew.
    form.hide();
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(SpokenName(box), QStringLiteral("Min R"));
}

// The start menu answers the keys of its buttons' numbers.
TEST_F(AccessibilityTest, StartMenuAnswersTheNumberKeys) {
    for (char mode : {'2', '4', '1'}) {
        // The main window is hidden first, so finding it visible afterwards shows that the key
        // opened it.
        VemloScrn1->hide();
        MainMenu1->show();
        QApplication::processEvents();
        // The key code is offset from Key_1 by the mode, so '4' gives Key_1 + 3, which is Key_4;
        // the event also carries the digit as text.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_1 + (mode - '1'), Qt::NoModifier, QString(QChar(mode)));
        QApplication::sendEvent(MainMenu1, &press);
        QApplication::processEvents();
        EXPECT_TRUE(VemloScrn1->isVisible()) << mode;
        EXPECT_EQ(VemloScrn1->Graph().Choice, mode);
    }
}

// Draw and the four turns have keys in the main window.
TEST_F(AccessibilityTest, DrawAndTheTurnsHaveKeys) {
    Pick('1');
    const struct {
        const char* name;
        QKeySequence keys;
    } rows[] = {{"DrawKey1", QKeySequence(Qt::Key_F5)},
                {"TurnLeftKey1", QKeySequence(Qt::CTRL | Qt::Key_Left)},
                {"TurnUpKey1", QKeySequence(Qt::CTRL | Qt::Key_Up)},
                {"TurnDownKey1", QKeySequence(Qt::CTRL | Qt::Key_Down)},
                {"TurnRightKey1", QKeySequence(Qt::CTRL | Qt::Key_Right)}};
    for (const auto& r : rows) {
        QAction* a = VemloScrn1->findChild<QAction*>(QString::fromLatin1(r.name));
        ASSERT_NE(a, nullptr) << r.name;
        EXPECT_EQ(a->shortcut(), r.keys) << r.name;
    }
    const double theta = VemloScrn1->Graph().Theta;
    VemloScrn1->findChild<QAction*>("TurnRightKey1")->trigger();
    QApplication::processEvents();
    // One turn to the right adds 10 degrees in radians, about 0.1745, to Theta.
    EXPECT_NEAR(VemloScrn1->Graph().Theta, theta + 10 * 3.14159265358979323846 / 180, 1e-9);
}

TEST(ScreenReaderNames, DesignerNamesInWords) {
    const struct {
        const char* name;
        const char* words;
    } rows[] = {{"DrawButn2", "Draw button 2"}, {"OKBtn", "OK button"}, {"Label3", "Label 3"},
                {"ThetaEdit", "Theta edit"},    {"", ""},                {"qt_scrollarea_viewport", ""}};
    for (const auto& r : rows) EXPECT_EQ(NameInWords(QString::fromLatin1(r.name)), QString::fromLatin1(r.words)) << r.name;
}

}  // namespace
}  // namespace vemlo::testing
