/*
 * Checks the main window's menus against a fixed table: each command's shown caption, the menu
 * that holds it, its rank among that menu's non-separator entries, and whether it is enabled.
 * Other tests fix where the separators sit in File and Edit and confirm the hidden Previous
 * Functions entry keeps its slot. They also require a mnemonic letter in every caption that no
 * sibling shares, and check the helpers that strip or read the mnemonic mark. The last test
 * follows the Draw Box check mark across a change of mode. Fixture tests work on the window
 * VemloScrn1, finding actions with Item and widgets with Find, and most first choose a graph mode
 * with Pick.
 */
#include <QMenuBar>

#include "ui/kit/Keyboard.h"
#include "ui_fixture.h"

namespace vemlo::testing {
namespace {

using MenuTest = UiTest;

// One row of kMenu; within each menu the rows are in the order expected on screen, so a row placed
// wrongly fails at its index.
struct MenuRow {
    // Object name of the action, looked up with Item.
    const char* name;
    // Caption expected once WithoutMnemonic removes the ampersand mark; it is read as UTF-8, so
    // the non-ASCII language entry matches.
    const char* caption;
    const char* menu;  // object name of the menu that holds it ("MainMenu1": the bar)
    bool enabled;      // false: the command is not available yet
};

// Every menu and item in menu order, with its caption.
const MenuRow kMenu[] = {
    {"File1", "File", "MainMenu1", true},
    {"ListFunctionValues1", "List Function Values", "File1", true},
    {"PreviousFunctions1", "Previous Functions", "File1", false},
    {"OpenGraph1", "Open Graph", "File1", true},
    {"SaveGraph1", "Save Graph", "File1", true},
    {"SaveFullGraph1", "Save Full Graph", "SaveGraph1", true},
    {"SaveOnlyInsideRectangle1", "Save Only Inside Rectangle", "SaveGraph1", true},
    {"ExportVectorGraph1", "Export Vector Graph...", "SaveGraph1", true},
    {"SaveMovieAs1", "Save Movie As...", "SaveGraph1", true},
    {"ExportSurfaceMesh1", "Export Surface Mesh...", "SaveGraph1", true},
    {"SaveScaledGraph1", "Save Graph at Scale...", "SaveGraph1", true},
    {"OpenGraphFile1", "Open Graph File...", "File1", true},
    {"SaveGraphFile1", "Save Graph File", "File1", true},
    {"SaveGraphFileAs1", "Save Graph File As...", "File1", true},
    {"RecentGraphFiles1", "Recent Graph Files", "File1", false},
    {"PrintGraph1", "Print Graph", "File1", true},
    {"PrinterSetUp1", "Printer SetUp", "File1", true},
    {"Exit1", "Exit", "File1", true},
    {"Edit1", "Edit", "MainMenu1", true},
    {"Undo1", "Undo", "Edit1", false},
    {"Redo1", "Redo", "Edit1", false},
    {"CopyGraph1", "Copy Graph", "Edit1", true},
    {"PasteGraph1", "Paste Graph", "Edit1", true},
    {"CopyGraphDescription1", "Copy Graph Description", "Edit1", true},
    {"Parameters1", "Parameters", "Edit1", true},
    {"Domain1", "Domain", "Edit1", true},
    {"Curves1", "Curves", "Edit1", true},
    {"Step1", "Step", "Edit1", true},
    {"Colors2", "Colors", "Edit1", true},
    {"Colors1", "Surface Colors", "Edit1", true},
    {"GraphTitle1", "Graph Title", "Edit1", true},
    {"ClearScreen1", "Clear Screen", "Edit1", true},
    {"Preferences1", "Preferences...", "Edit1", true},
    {"Function2", ".Function", "MainMenu1", true},
    {"Function1", "Enter Function", "Function2", true},
    {"CriticalPoints1", "Critical Points...", "Function2", true},
    {"Axes1", "Axes", "MainMenu1", true},
    {"ChangeAxes1", "Change Axes", "Axes1", true},
    {"DrawAxes1", "Draw Axes", "Axes1", true},
    {"View2", "View", "MainMenu1", true},
    {"View1", "Change View", "View2", true},
    {"ColorByHeight1", "Color by Height...", "View2", true},
    {"TrueProportions1", "True Proportions", "View2", true},
    {"ExactHidden1", "Exact Hidden Surfaces", "View2", true},
    {"ShowIntersections1", "Show Intersections", "View2", true},
    {"Fit1", "Fit to Graph", "View2", true},
    {"ParameterSliders1", "Parameter Sliders", "View2", true},
    {"SceneGraphs1", "Graphs in the Picture", "View2", true},
    {"Plane1", "Plane", "MainMenu1", true},
    {"Draw2", "Draw", "Plane1", true},
    {"Edit2", "Edit", "Plane1", true},
    {"Line1", "Line", "MainMenu1", true},
    {"Draw3", "Draw", "Line1", true},
    {"Edit3", "Edit", "Line1", true},
    {"Box1", "Box", "MainMenu1", true},
    {"DrawBox1", "Draw Box", "Box1", true},
    {"Contours1", "Contours", "MainMenu1", true},
    {"Draw4", "Draw", "Contours1", true},
    {"Edit6", "Edit", "Contours1", true},
    {"Movie1", "Movie", "MainMenu1", true},
    {"Create1", "Create", "Movie1", true},
    {"Play1", "Play", "Movie1", true},
    {"Edit7", "Edit", "Movie1", true},
    {"Samples1", "Samples", "MainMenu1", true},
    {"VemloHelp1", "VemloHelp", "MainMenu1", true},
    {"Language1", "Language", "MainMenu1", true},
    {"LanguageSystem1", "System Language", "Language1", true},
    {"LanguageEN1", "English", "Language1", true},
    {"LanguageDE1", "Deutsch", "Language1", true},
    {"LanguageES1", "Espa\u00f1ol", "Language1", true},
};

// The actions of a menu (or the bar) in order, separators left out.
QList<QAction*> Entries(QWidget* menu) {
    // Only real commands are kept, so an index here matches a row's rank in kMenu whatever
    // separators split the groups.
    QList<QAction*> out;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) out << a;
    return out;
}

TEST_F(MenuTest, EveryItemHasItsCaptionPlaceAndState) {
    QHash<QString, int> position;
    for (const MenuRow& r : kMenu) {
        SCOPED_TRACE(r.name);
        QAction* a = Item(r.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(WithoutMnemonic(a->text()), QString::fromUtf8(r.caption));
        // A hidden item counts as disabled; its own state shows once it is shown.
        const bool shown = a->isVisible();
        // Visibility is forced on only for the enabled check and restored at once, so the menu is
        // left as it was found.
        a->setVisible(true);
        EXPECT_EQ(a->isEnabled(), r.enabled);
        a->setVisible(shown);
        // The holder is found by object name under the window; for "MainMenu1" that is the menu
        // bar, so top-level menus are checked in bar order too.
        QWidget* holder = Find<QWidget>(VemloScrn1, r.menu);
        ASSERT_NE(holder, nullptr);
        const QList<QAction*> entries = Entries(holder);
        // operator[] inserts 0 for a menu not seen yet, so the n-th row naming a menu expects the
        // n-th entry. For example, OpenGraph1 is the third File1 row and must be entries[2]. After
        // the loop each value is the number of rows per menu, which the final check compares with
        // the real entry count.
        const int at = position[QString::fromLatin1(r.menu)]++;
        ASSERT_LT(at, entries.size());
        EXPECT_EQ(entries[at], a) << "item " << at << " of " << r.menu;
    }
    // Nothing else hides in the menus.
    for (auto it = position.cbegin(); it != position.cend(); ++it)
        EXPECT_EQ(Entries(Find<QWidget>(VemloScrn1, it.key().toLatin1().constData())).size(), it.value())
            << it.key().toStdString();
}

TEST_F(MenuTest, SeparatorsAndHiddenItemStayInPlace) {
    // Mode 1 is the state in which Previous Functions is hidden but still listed among the
    // actions.
    Pick('1');
    EXPECT_FALSE(Item("PreviousFunctions1")->isVisible());
    // Separators become "-" so the list shows where each group breaks; the hidden item still holds
    // its slot between them.
    const QStringList file = [] {
        QStringList l;
        for (QAction* a : VemloScrn1->File1->actions())
            l << (a->isSeparator() ? QStringLiteral("-") : WithoutMnemonic(a->text()));
        return l;
    }();
    EXPECT_EQ(file, (QStringList{"List Function Values", "Previous Functions", "-", "Open Graph", "Save Graph",
                                 "-", "Open Graph File...", "Save Graph File", "Save Graph File As...",
                                 "Recent Graph Files", "-", "Print Graph", "Printer SetUp", "Exit"}));
    int separators = 0;
    // The bool adds as 0 or 1, counting Edit's separators.
    for (QAction* a : VemloScrn1->Edit1->actions()) separators += a->isSeparator();
    EXPECT_EQ(separators, 2);
}

// Every menu and item has a mnemonic, none twice in one menu, so Alt and the
// letters reach every command.
TEST_F(MenuTest, EveryItemHasAMnemonicUniqueInItsMenu) {
    Pick('1');
    // The bar is itself a holder, so the letters of the top-level menus must also differ from each
    // other.
    QList<QWidget*> holders{VemloScrn1->menuBar()};
    // findChildren also reaches nested submenus such as Save Graph, and each is checked on its
    // own.
    for (QMenu* m : VemloScrn1->findChildren<QMenu*>()) holders << m;
    for (QWidget* holder : holders) {
        // A fresh map for each holder: the same letter may serve in different menus, as in the
        // Edit entries of Plane, Line and Contours.
        QHash<QChar, QString> taken;
        for (QAction* a : Entries(holder)) {
            SCOPED_TRACE(a->objectName().toStdString());
            // A null QChar means the caption has no mark. The cases in MnemonicText show the
            // letter comes back upper-case, 'X' for "E&xit".
            const QChar key = MnemonicOf(a->text());
            ASSERT_FALSE(key.isNull()) << a->text().toStdString();
            EXPECT_FALSE(taken.contains(key)) << "both " << taken.value(key).toStdString() << " and "
                                              << a->text().toStdString() << " in " << holder->objectName().toStdString();
            taken.insert(key, a->text());
        }
    }
}

// Plain tests of the string helpers, with no window.
TEST(MnemonicText, CaptionsShowWithoutTheirMark) {
    struct Case {
        const char* caption;
        const char* shown;
        // Expected mnemonic letter, upper-case.
        char key;  // 0: none
    } const cases[] = {
        {"&File", "File", 'F'},          {"E&xit", "Exit", 'X'},
        {"Plain", "Plain", 0},           {"&&1 a&&b", "&1 a&b", 0},
        {"Save && &Quit", "Save & Quit", 'Q'}, {"Trailing&", "Trailing", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const QString caption = QString::fromLatin1(c.caption);
        EXPECT_EQ(WithoutMnemonic(caption), QString::fromLatin1(c.shown));
        // A key of 0 stands for the null QChar that MnemonicOf gives when there is no mark: "&&"
        // is a literal ampersand and a trailing single "&" is dropped.
        EXPECT_EQ(MnemonicOf(caption), c.key ? QChar(QLatin1Char(c.key)) : QChar());
    }
    // The path holds both a single and a doubled ampersand. After LiteralAmpersands,
    // WithoutMnemonic must give it back unchanged and MnemonicOf must find no letter.
    const QString path = QStringLiteral("/home/R&D/a&&b.vemlo");
    EXPECT_EQ(WithoutMnemonic(LiteralAmpersands(path)), path);
    EXPECT_TRUE(MnemonicOf(LiteralAmpersands(path)).isNull());
}

// The check mark of Draw Box is the switch of the bounding box. It starts
// unchecked, each click toggles it, and a new mode leaves it as it is.
TEST_F(MenuTest, DrawBoxIsACheckSwitchThatOnlyItsClickChanges) {
    Pick('1');
    QAction* box = Item("DrawBox1");
    ASSERT_TRUE(box->isCheckable());
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(box->isEnabled());
    // trigger goes through the action as a click would, flipping the check.
    box->trigger();
    EXPECT_TRUE(box->isChecked());
    // The graph is left through Exit and mode 2 is picked; the check set in mode 1 must survive
    // both.
    VemloScrn1->Exit1->trigger();
    Pick('2');
    EXPECT_TRUE(box->isChecked());
    box->trigger();
    EXPECT_FALSE(box->isChecked());
}

}  // namespace
}  // namespace vemlo::testing
