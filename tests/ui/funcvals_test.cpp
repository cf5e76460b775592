/*
 * Tests the window that lists a function's values (TFuncList): its look and fixed-pitch font, the
 * heading per mode, round trips of listing lines, saving and printing, copy and cut, key and
 * pointer selection, and scrolling a million lines. The fixture replaces the save dialog, the
 * print dialog and the message display with lambdas that record each call. Tests therefore drive
 * the window through its click handlers and check what was asked, written or shown. SetUp fills
 * the shared GraphState before ShowListing, and the window reads that state again on each later
 * ShowListing.
 */
#include "ui/forms/FuncVals.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>

#include "tests/FileSizeLimit.h"
#include "ui/kit/Kit.h"

namespace vemlo {
namespace {

// A missing or unreadable file yields the marker "<unreadable>", so it fails a comparison with any
// expected content, even an empty one.
QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// The window with its dialogs answered by the test: the save dialog returns
// `answer`, the print dialog sends the document to a PDF file, and messages
// are collected instead of shown.
class FuncList : public ::testing::Test {
protected:
    // Choice '1' gives the x/y/z heading, and FunctionCalled true lets Save and Print act;
    // NothingHappensBeforeAFunctionWasEntered shows that false blocks them.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        g.Choice = '1';
        g.FunctionCalled = true;
        // An empty `answer` stands for a cancelled dialog; each proposed name is kept in `asked`,
        // so tests can count how often the dialog was shown.
        w.SaveDialog1 = [this](const QString& proposed) {
            asked.push_back(proposed);
            return answer;
        };
        // Whatever the window prints goes to the PDF file `pdf`, and the return value decides
        // whether printing goes ahead; `printDialogs` counts every call, cancelled or not.
        w.PrintDialog2 = [this](QPrinter& printer) {
            ++printDialogs;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return printAccepted;
        };
        w.ShowMessage = [this](const QString& text) { messages.push_back(text); };
        w.ShowListing();
    }
    void TearDown() override { w.hide(); }

    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    GraphState g;
    // Members are built in declaration order, so `g` exists before the window takes it.
    TFuncList w{g};
    QTemporaryDir dir;
    // `dir` is declared above, so it is already built when this path is formed.
    QString pdf = dir.filePath("listing.pdf");
    std::optional<QString> answer;
    bool printAccepted = true;
    int printDialogs = 0;
    std::vector<QString> asked;
    std::vector<QString> messages;
    // Three rows in the shape of a listing, used as sample content by several tests.
    const std::vector<std::string> listing{"  -2.000  -2.000   0.000", "  -2.000  -1.500   1.750",
                                           "  -2.000  -1.000   3.000"};
};

TEST_F(FuncList, DesignContentAndCaption) {
    // A freshly shown window holds "Values" followed by four empty lines.
    EXPECT_EQ(w.Lines(), (std::vector<std::string>{"Values", "", "", "", ""}));
    EXPECT_EQ(w.windowTitle(), "Function Values");
    EXPECT_EQ(w.NFileName, "NoTitle");
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0xA6, 0xCA, 0xF0));          // sky blue
    EXPECT_EQ(w.Label1->palette().color(QPalette::Window), QColor(0xFF, 0xFB, 0xF0));  // cream
    EXPECT_EQ(w.Label1->palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
    // One pixel of tolerance allows for the platform's font rounding.
    EXPECT_NEAR(QFontMetrics(w.font()).height(), 14, 1);  // a line of text is 14 pixels high
}

// Rows 14 pixels high, and every character a listing prints as wide as any
// other, whichever font the system prefers for monospace.
TEST_F(FuncList, ValuesLineUpInAFixedPitchFont) {
    // Each character a listing can print must exist in the font and advance exactly as far as '0'.
    const QFont f = w.Values->font();
    EXPECT_EQ(QFontMetrics(f).height(), 14) << QFontInfo(f).family().toStdString();
    const QFontMetricsF m(f);
    const QString printed =
        QString::fromLatin1(kListingCharacters) + TFuncList::Heading('3') + TFuncList::Heading('2');
    for (const QChar c : printed) {
        EXPECT_TRUE(m.inFont(c)) << c.toLatin1();
        EXPECT_EQ(m.horizontalAdvance(c), m.horizontalAdvance(QLatin1Char('0'))) << c.toLatin1();
    }
    // Lines of the same length are as wide, whatever their blanks and signs.
    const QString a = QStringLiteral("    -1.000     -1.000        1.000E-07");
    const QString b = QStringLiteral("  1234.567   1234.567 12345.6789 12345");
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(m.horizontalAdvance(a), m.horizontalAdvance(b));
}

// Under a font setup of tests/fonts (FONTCONFIG_FILE, see fonts.cmake), the
// family it prefers for monospace is the system's fixed-pitch font.
TEST(FixedPitchFont, TheFontSetupTookEffect) {
    // With FONTCONFIG_FILE unset or unreadable, the test skips.
    QFile conf(qEnvironmentVariable("FONTCONFIG_FILE"));
    if (!conf.open(QIODevice::ReadOnly)) GTEST_SKIP() << "the system's own font setup";
    // Only the first family inside a <prefer> block is captured.
    const QRegularExpressionMatch preferred =
        QRegularExpression(QStringLiteral("<prefer>\\s*<family>([^<]+)</family>"))
            .match(QString::fromUtf8(conf.readAll()));
    if (!preferred.hasMatch()) GTEST_SKIP() << "a font setup that prefers no family";
    const QString family = preferred.captured(1);
    // Skips rather than fails when the preferred family is not installed.
    if (!QFontDatabase::families().contains(family))
        GTEST_SKIP() << family.toStdString() << " is not installed";
    EXPECT_EQ(QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family(), family);
}

// The same font, chosen in one place, for the other texts in columns.
TEST(FixedPitchFont, EvenAdvancesAtTheLineHeightAsked) {
    // Checked at three line heights, so the right height is chosen by size and not by luck.
    for (const int height : {13, 14, 20}) {
        const QFont f = FixedPitchFont(height);
        EXPECT_EQ(QFontMetrics(f).height(), height) << QFontInfo(f).family().toStdString();
        EXPECT_TRUE(EvenAdvances(f)) << QFontInfo(f).family().toStdString();
    }
    // The check itself: a proportional font's digits and blanks differ.
    QFont proportional(QStringLiteral("DejaVu Sans"));
    proportional.setPixelSize(12);
    // Qt may substitute another family when DejaVu Sans is absent, so the expectation holds only
    // when it really resolved.
    if (QFontInfo(proportional).family() == QLatin1String("DejaVu Sans")) {
        EXPECT_FALSE(EvenAdvances(proportional));
    }
    // The second argument names the characters to check; U+4E00 is missing from the font, and that
    // alone makes the check fail.
    EXPECT_FALSE(EvenAdvances(FixedPitchFont(14), QStringLiteral("0\u4E00")));  // a glyph it lacks
}

TEST_F(FuncList, HeadingFollowsTheMode) {
    const struct {
        char mode;
        const char* heading;
    } rows[] = {
        {'1', "       x              y               z"},
        {'4', "       x              y               z"},
        {'2', "       r             theta            z"},
        {'3', "       t              x               y              z"},
    };
    // Modes '1' and '4' share one heading; mode '3' has a fourth column for t.
    for (const auto& r : rows) {
        g.Choice = r.mode;
        w.ShowListing();
        EXPECT_EQ(w.Label1->text(), QString::fromLatin1(r.heading)) << r.mode;
    }
}

TEST_F(FuncList, ListingLinesRoundTrip) {
    // Covers the empty listing, a trailing empty line, a lone empty line and leading empty lines,
    // so Lines must return exactly what was set.
    const std::vector<std::vector<std::string>> rows = {
        {}, {"one"}, {"one", ""}, {""}, {"", "", "x"}, listing,
    };
    for (const auto& lines : rows) {
        w.SetListing(lines);
        EXPECT_EQ(w.Lines(), lines);
    }
}

// A new listing shows at once, from its first line, with nothing selected,
// whether the window is open or closed.
TEST_F(FuncList, NewListingShowsFromItsFirstLineWithNothingSelected) {
    w.SetListing(listing);
    EXPECT_EQ(w.Values->toPlainText().toStdString(), listing[0] + "\n" + listing[1] + "\n" + listing[2]);

    auto numbers = std::make_shared<ValueListing>(ValueListing::Form::Value);
    for (int i = 0; i < 200; ++i) numbers->add(i, 0.5, 1e7);
    w.SetListing(numbers);
    // Selecting rows 150 to 160 scrolls them into sight, so topLine passes 100 before the reset is
    // checked.
    w.Values->select({150, 0}, {160, 3});
    ASSERT_GT(w.Values->topLine(), 100u);
    // The reset must happen whether the window is shown or hidden.
    for (bool open : {true, false}) {
        w.setVisible(open);
        w.Values->select({150, 0}, {160, 3});
        w.SetListing(numbers);
        EXPECT_EQ(w.Values->topLine(), 0u) << open;
        EXPECT_FALSE(w.Values->hasSelection()) << open;
        EXPECT_EQ(w.Lines(), numbers->lines()) << open;
    }

    // A trailing empty line shows as a final newline in the text ("1\n"), while Lines still
    // returns both entries.
    w.SetListing({"1", ""});
    EXPECT_EQ(w.Lines(), (std::vector<std::string>{"1", ""}));
    EXPECT_EQ(w.Values->toPlainText(), "1\n");
}

// A selection in the text of an earlier listing is gone with it.
TEST_F(FuncList, CopyAndCutOfANewListingStartWithoutASelection) {
    QClipboard* clip = QGuiApplication::clipboard();
    w.SetListing(listing);
    // The selection is made on the old listing and the window is hidden before the new one
    // arrives; Copy and Cut must then leave the clipboard at "before".
    w.Values->selectAll();
    w.hide();
    w.SetListing({"1", "2"});
    clip->setText("before");
    w.Copy1Click();
    w.Cut1Click();
    EXPECT_EQ(clip->text(), "before");
    EXPECT_EQ(w.Lines(), (std::vector<std::string>{"1", "2"}));
}

TEST_F(FuncList, SaveAsksOnceThenWritesToTheSameFile) {
    w.SetListing(listing);
    // The answer has no extension, so ".dat" is added: "result" becomes "result.dat", which is
    // then shown in the caption.
    answer = Path("result");
    w.Save1Click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], "NoTitle");
    EXPECT_EQ(w.NFileName, Path("result.dat"));
    EXPECT_EQ(w.windowTitle(), " Function Values  result.dat");
    // Every line is written with a trailing newline, the last one included.
    EXPECT_EQ(ReadFile(Path("result.dat")),
              "  -2.000  -2.000   0.000\n  -2.000  -1.500   1.750\n  -2.000  -1.000   3.000\n");

    w.SetListing({"1", "2"});
    // Once a name is known, Save writes to it without asking again, so `asked` stays at 1.
    w.Save1Click();
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(ReadFile(Path("result.dat")), "1\n2\n");

    // Opening the listing again forgets the name.
    w.ShowListing();
    // A name that already has an extension keeps it, and ".dat" is not added.
    answer = Path("again.txt");
    w.Save1Click();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1], "NoTitle");
    EXPECT_EQ(ReadFile(Path("again.txt")), "1\n2\n");
    EXPECT_EQ(w.windowTitle(), " Function Values  again.txt");
}

TEST_F(FuncList, CancelledSaveAsChangesNothing) {
    w.SetListing(listing);
    answer.reset();
    w.SaveAs1Click();
    EXPECT_EQ(asked.size(), 1u);
    EXPECT_EQ(w.NFileName, "NoTitle");
    EXPECT_EQ(w.windowTitle(), "Function Values");
    // A cancelled Save As creates no file and shows no message.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(FuncList, UnwritableFileGivesAMessageAndKeepsTheText) {
    // A folder named adir.dat, and a path under folders that don't exist, both fail to open for
    // writing.
    ASSERT_TRUE(QDir(dir.path()).mkdir("adir.dat"));
    for (const QString& target : {Path("missing/dir/x.dat"), Path("adir.dat")}) {
        messages.clear();
        w.SetListing(listing);
        w.ShowListing();
        answer = target;
        w.SaveAs1Click();
        ASSERT_EQ(messages.size(), 1u) << target.toStdString();
        EXPECT_TRUE(messages[0].startsWith("Cannot write the file ")) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(w.NFileName));
        EXPECT_EQ(w.Lines(), listing);
    }
}

// A save stopped by a file-size limit (as by a full disk) says so and keeps
// the old file whole, though the listing is smaller than the write buffer.
TEST_F(FuncList, SaveStoppedByAFileSizeLimitKeepsTheOldFile) {
    // 200 lines of 25 bytes each (24 characters and a newline) make 5000 bytes, more than the
    // 2048-byte limit set below.
    std::vector<std::string> lines;
    for (int i = 0; i < 200; ++i) lines.push_back(listing[static_cast<std::size_t>(i % 3)]);
    w.SetListing(lines);
    answer = Path("kept.dat");
    w.Save1Click();  // names the file and writes it whole
    ASSERT_TRUE(messages.empty());
    // The named file is overwritten by hand, so the test can check that the failed save leaves it
    // whole.
    const QByteArray old("the user's old listing\n");
    {
        QFile f(Path("kept.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
    }
    {
        // The limit lasts only for this block, so the file is read back without it.
        const FileSizeLimit limit(2048);
        ASSERT_TRUE(limit.set());
        w.Save1Click();
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].startsWith("Cannot write the file " + Path("kept.dat")))
        << messages[0].toStdString();
    EXPECT_EQ(ReadFile(Path("kept.dat")), old);
    // Listing hidden files too shows that no temporary file was left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.dat"});
}

TEST_F(FuncList, NothingHappensBeforeAFunctionWasEntered) {
    g.FunctionCalled = false;
    answer = Path("never.dat");
    w.SetListing(listing);
    w.Save1Click();
    w.SaveAs1Click();
    w.Print1Click();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(printDialogs, 0);
    EXPECT_FALSE(QFile::exists(Path("never.dat")));
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(FuncList, CopyAndCutNeedASelection) {
    QClipboard* clip = QGuiApplication::clipboard();
    w.SetListing(listing);
    clip->setText("before");
    w.Copy1Click();
    w.Cut1Click();
    EXPECT_EQ(clip->text(), "before");
    EXPECT_EQ(w.Lines(), listing);

    // select takes {line, column} pairs; this one covers the whole first line.
    w.Values->select({0, 0}, {0, listing[0].size()});
    w.Copy1Click();
    EXPECT_EQ(clip->text().toStdString(), listing[0]);
    EXPECT_EQ(w.Lines(), listing);

    clip->setText("before");
    w.Cut1Click();
    EXPECT_EQ(clip->text().toStdString(), listing[0]);
    // Cut empties the first line but keeps it as an empty line.
    EXPECT_EQ(w.Lines(), (std::vector<std::string>{"", listing[1], listing[2]}));
}

// Only a key press is sent, with no release.
void Key(QWidget* to, int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(to, &press);
}

void Mouse(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButtons held = Qt::LeftButton) {
    // Press and release carry LeftButton as the button that changed, and a move carries NoButton;
    // the buttons held come from `held`, and the release passes NoButton there.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), to->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(to, &e);
}

// The keys and the pointer select what Copy then takes.
TEST_F(FuncList, KeysAndPointerSelectTheTextCopyTakes) {
    QClipboard* clip = QGuiApplication::clipboard();
    w.SetListing(listing);
    ListingView* v = w.Values;
    // The cursor starts at the beginning of the listing, so Shift+End selects the first line.
    Key(v, Qt::Key_End, Qt::ShiftModifier);
    w.Copy1Click();
    EXPECT_EQ(clip->text().toStdString(), listing[0]);
    Key(v, Qt::Key_Down, Qt::ShiftModifier);
    Key(v, Qt::Key_Left, Qt::ShiftModifier);
    w.Copy1Click();
    EXPECT_EQ(clip->text().toStdString(), listing[0] + "\n" + listing[1].substr(0, listing[1].size() - 1));
    Key(v, Qt::Key_Right);
    EXPECT_FALSE(v->hasSelection()) << "a move without Shift leaves nothing selected";
    Key(v, Qt::Key_A, Qt::ControlModifier);
    Key(v, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clip->text(), v->toPlainText());

    // Characters are as wide as each other: the pointer picks columns.
    const QFontMetrics fm(v->font());
    const int cw = fm.horizontalAdvance(QLatin1Char('0'));
    const int y1 = 4 + fm.lineSpacing() + fm.lineSpacing() / 2;  // inside the second line
    QWidget* port = v->viewport();
    // Dragging from column 2 to column 8 selects six characters, listing[1].substr(2, 6), which is
    // "-2.000".
    Mouse(port, QEvent::MouseButtonPress, {4 + 2 * cw, y1});
    Mouse(port, QEvent::MouseMove, {4 + 8 * cw, y1});
    Mouse(port, QEvent::MouseButtonRelease, {4 + 8 * cw, y1}, Qt::NoButton);
    EXPECT_EQ(v->selectedText().toStdString(), listing[1].substr(2, 6));
    // Column 3 lies inside "-2.000", so a double click selects that number.
    Mouse(port, QEvent::MouseButtonDblClick, {4 + 3 * cw, y1});
    EXPECT_EQ(v->selectedText(), "-2.000") << "a double click takes the number under the pointer";
}

// Only the lines in sight are made; the scroll bar spans every line, and
// the end of a listing of a million points is a key press away.
TEST_F(FuncList, AMillionLinesScrollToTheirEnd) {
    auto numbers = std::make_shared<ValueListing>(ValueListing::Form::Curve);
    for (int i = 0; i < 1000000; ++i) numbers->add(i * 0.1, 1, 2, 3);
    w.SetListing(numbers);
    ListingView* v = w.Values;
    ASSERT_EQ(v->lineCount(), 1000000u);
    const int sight = v->verticalScrollBar()->pageStep();
    // The scroll bar counts lines: its maximum is the line count minus the lines in sight.
    EXPECT_EQ(v->verticalScrollBar()->maximum(), 1000000 - sight);
    Key(v, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(v->position().line, 999999u);
    EXPECT_EQ(v->topLine(), static_cast<std::size_t>(1000000 - sight));
    Key(v, Qt::Key_PageUp, Qt::ShiftModifier);
    // Shift+PageUp from the last line selects one page, so the selected text holds `sight`
    // newlines.
    EXPECT_EQ(v->selectedText().count(QLatin1Char('\n')), sight);
}

// The selection is painted behind its own characters and nowhere else.
TEST_F(FuncList, SelectionIsPaintedWhereItIs) {
    w.SetListing(listing);
    ListingView* v = w.Values;
    const QFontMetrics fm(v->font());
    // Six characters of the second line are selected, columns 2 to 8.
    v->select({1, 2}, {1, 8});
    const QImage shot = v->viewport()->grab().toImage();
    const QColor band = v->palette().highlight().color();
    auto highlighted = [&](int line) {
        int n = 0;
        // The pixel row sampled is the middle of the given line, at the same 4-pixel offset as the
        // text.
        const int y = 4 + line * fm.lineSpacing() + fm.lineSpacing() / 2;
        for (int x = 0; x < shot.width(); ++x) n += shot.pixelColor(x, y) == band;
        return n;
    };
    EXPECT_EQ(highlighted(0), 0);
    EXPECT_EQ(highlighted(2), 0);
    const int wide = fm.horizontalAdvance(QStringLiteral("000000"));
    // More than a third of six characters' width must be highlight colour; the bound leaves room
    // for edge pixels blended with the background.
    EXPECT_GT(highlighted(1), wide / 3);
    EXPECT_LE(highlighted(1), wide);
}

TEST_F(FuncList, PrintWritesAPdfAndACancelPrintsNothing) {
    // A cancelled dialog is still counted, but no PDF is written.
    printAccepted = false;
    w.SetListing(listing);
    w.Print1Click();
    EXPECT_EQ(printDialogs, 1);
    EXPECT_FALSE(QFile::exists(pdf));

    printAccepted = true;
    w.Print1Click();
    const QByteArray doc = ReadFile(pdf);
    EXPECT_TRUE(doc.startsWith("%PDF")) << doc.left(20).toStdString();
    // A PDF that is only a header would be smaller than 500 bytes.
    EXPECT_GT(doc.size(), 500);
    EXPECT_TRUE(messages.empty());
}

TEST_F(FuncList, CloseHidesTheWindowAndMenuShowsItAgain) {
    QWidget main;
    w.SetMainWindow(&main);
    main.show();
    ASSERT_TRUE(w.isVisible());
    // Close only hides the window; ShowListing brings it back, visible and enabled.
    w.Close1Click();
    EXPECT_FALSE(w.isVisible());
    w.ShowListing();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isEnabled());
}

}  // namespace
}  // namespace vemlo
