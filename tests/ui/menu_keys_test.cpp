// Every menu command reached by the keyboard alone: Alt and the menu's
// letter open the menu, the item's letter (or the arrow keys and Enter)
// runs the command; a dialog the command opens is closed with Escape.
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <set>

#include "ui/kit/Keyboard.h"
#include "ui_fixture.h"

namespace vemlo::testing {
namespace {

class MenuKeysTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        before_ = VemloScrn1->Prefs;
        Preferences p = before_;
        p.dialogKeys = true;
        VemloScrn1->ApplyPreferences(p);
        // Every window that comes up modal goes again by Escape.
        connect_ = QObject::connect(&closer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) {
                // A drawing or a movie that runs stops at Escape (Cancel Draw, Stop Movie).
                if (VemloScrn1->DrawBtn->isVisible()) {
                    ++stopped_;
                    QTest::keyClick(VemloScrn1, Qt::Key_Escape);
                }
                return;
            }
            opened_ << modal->objectName() + ":" + modal->metaObject()->className();
            QWidget* target = modal->focusWidget() ? modal->focusWidget() : modal;
            QTest::keyClick(target, Qt::Key_Escape);
        });
        closer_.start(10);
    }
    void TearDown() override {
        closer_.stop();
        QObject::disconnect(connect_);
        VemloScrn1->ApplyPreferences(before_);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != MainMenu1 && w != VemloScrn1 && w->isVisible()) w->hide();
        UiTest::TearDown();
    }

    /// The main window shown, in mode 1, and the active window.
    static void Ready() {
        if (!VemloScrn1->isVisible()) Pick('1');
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != VemloScrn1 && w->isVisible() && w != MainMenu1) w->hide();
        VemloScrn1->activateWindow();
        QApplication::setActiveWindow(VemloScrn1);
        QApplication::processEvents();
    }

    /// Presses the letter of the caption in the widget that has the keys now.
    static void Letter(const QString& caption, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        const QChar c = MnemonicOf(caption);
        ASSERT_FALSE(c.isNull()) << caption.toStdString();
        QTest::keyClick(static_cast<QWidget*>(nullptr), c.toLatin1(), mods);
        QApplication::processEvents();
    }

    Preferences before_;
    QTimer closer_;
    QMetaObject::Connection connect_;
    QStringList opened_;
    int stopped_ = 0;
};

// The items of a menu that the keyboard can run: shown, enabled, not separators.
QList<QAction*> Runnable(QMenu* m) {
    QList<QAction*> out;
    for (QAction* a : m->actions())
        if (!a->isSeparator() && a->isVisible() && a->isEnabled()) out << a;
    return out;
}

TEST_F(MenuKeysTest, EveryCommandIsReachedByItsLetters) {
    Pick('1');
    std::set<QAction*> triggered;
    std::vector<QMetaObject::Connection> watches;
    for (QAction* a : VemloScrn1->findChildren<QAction*>())
        watches.push_back(QObject::connect(a, &QAction::triggered, [a, &triggered] { triggered.insert(a); }));
    int reached = 0;
    const QList<QAction*> bar = VemloScrn1->menuBar()->actions();
    for (QAction* top : bar) {
        Ready();
        if (!top->isVisible() || !top->isEnabled()) continue;
        SCOPED_TRACE(WithoutMnemonic(top->text()).toStdString());
        if (!top->menu()) {
            // An item of the bar itself runs at Alt and its letter.
            Letter(top->text(), Qt::AltModifier);
            EXPECT_TRUE(triggered.count(top));
            ++reached;
            continue;
        }
        // Each leaf: open the menu (and its submenu) by letters, then its letter.
        std::vector<std::pair<QAction*, QAction*>> leaves;  // (submenu or null, item)
        for (QAction* a : Runnable(top->menu())) {
            if (a->menu()) {
                for (QAction* b : Runnable(a->menu()))
                    if (!b->menu()) leaves.emplace_back(a, b);
            } else {
                leaves.emplace_back(nullptr, a);
            }
        }
        for (const auto& [sub, item] : leaves) {
            SCOPED_TRACE(WithoutMnemonic(item->text()).toStdString());
            Ready();
            if (!item->isVisible() || !item->isEnabled()) continue;
            Letter(top->text(), Qt::AltModifier);
            ASSERT_EQ(QApplication::activePopupWidget(), top->menu());
            if (sub) {
                Letter(sub->text());
                ASSERT_EQ(QApplication::activePopupWidget(), sub->menu());
            }
            Letter(item->text());
            EXPECT_TRUE(triggered.count(item));
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            ++reached;
        }
    }
    for (const auto& c : watches) QObject::disconnect(c);
    EXPECT_GT(reached, 40);
    // The dialogs came up and went by Escape.
    EXPECT_FALSE(opened_.isEmpty());
    EXPECT_GT(stopped_, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The arrow keys and Enter reach an item as well as its letter.
TEST_F(MenuKeysTest, ArrowsAndEnterRunAnItem) {
    Ready();
    bool cleared = false;
    const auto watch = QObject::connect(VemloScrn1->ClearScreen1, &QAction::triggered, [&] { cleared = true; });
    Letter(VemloScrn1->Edit1->title(), Qt::AltModifier);
    ASSERT_EQ(QApplication::activePopupWidget(), VemloScrn1->Edit1);
    QMenu* menu = VemloScrn1->Edit1;
    for (int guard = 0; guard < 40 && menu->activeAction() != VemloScrn1->ClearScreen1; ++guard)
        QTest::keyClick(menu, Qt::Key_Down);
    ASSERT_EQ(menu->activeAction(), VemloScrn1->ClearScreen1);
    QTest::keyClick(menu, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(cleared);
    QObject::disconnect(watch);
}

}  // namespace
}  // namespace vemlo::testing
