// The graph leaving the program and coming back: picture files, the
// clipboard and the printer, driven through the window's menu and dialogs.
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "dialog_driver.h"
#include "tests/FileSizeLimit.h"
#include "ui_fixture.h"
#include "output/PictureFiles.h"
#include "ui/forms/Eqn1Dlg.h"
#include "ui/commands/FileCommands.h"
#include "ui/window/TImage.h"

namespace vemlo::testing {
namespace {

using Steps = ModalSteps;

// The \r breaks the message into lines; the box text is compared with it exactly, \r included.
const QString kSaveRefused = QStringLiteral("Sorry, can only save to Bitmaps\rJPEGs or PNGs ");
const QString kOpenRefused = QStringLiteral("Sorry, only Bitmaps, JPEGs\ror PNGs can be opened");

// Each test gets its own temporary directory; the commands' dialogs are pointed into it and its
// entries show what was written.
class FilesTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override {
        // Printer1 outlives the test while its output file lies in the directory being removed, so
        // the name is cleared before the next test can print to it.
        VemloScrn1->Files->Printer1.setOutputFileName(QString());
        UiTest::TearDown();
    }

    // Mode '1' with a drawn surface, so the image is far from blank.
    static void DrawHump() {
        Pick('1');
        // The answer fills Edit1 of EqnDlg when Function1 opens it; shown() proves the dialog did
        // open, so the formula really came through the dialog.
        ModalAnswer a(EqnDlg, {{"Edit1", "(2*x^2+3*y^2)*Exp(1-x^2-y^2)"}});
        VemloScrn1->Function1->trigger();
        ASSERT_TRUE(a.shown());
        VemloScrn1->DrawButn2->click();
        QApplication::processEvents();
    }
    static QImage Picture() { return VemloScrn1->Image1->picture(); }
    // Runs the command with its windows answered in turn; any other window is a failure.
    static void Run(QAction* item, std::vector<Steps::Step> answers) {
        Steps steps(std::move(answers));
        item->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(steps.allDone()) << steps.done() << " windows answered";
    }
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QStringList Entries() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }
    // An image that could not be loaded comes back null, which the replace test uses to tell that
    // the old non-picture bytes are still there.
    QImage Load(const char* name) const { return LoadPicture(Path(name)).image; }

    QTemporaryDir dir;
};

// What the graph state holds besides the image: opening or pasting changes none of it.
struct StateSnapshot {
    std::string SFunc, Title;
    double Theta, Phi, Rho, MinX, MaxX;
    double Par[7];
    explicit StateSnapshot(const GraphState& G)
        : SFunc(G.SFunc), Title(G.Title), Theta(G.Theta), Phi(G.Phi), Rho(G.Rho), MinX(G.MinX), MaxX(G.MaxX) {
        // Par is a plain array, so it is copied and compared element by element.
        std::copy(std::begin(G.Par), std::end(G.Par), Par);
    }
    bool operator==(const StateSnapshot& o) const {
        return SFunc == o.SFunc && Title == o.Title && Theta == o.Theta && Phi == o.Phi && Rho == o.Rho &&
               MinX == o.MinX && MaxX == o.MaxX && std::equal(std::begin(Par), std::end(Par), o.Par);
    }
};

TEST_F(FilesTest, SaveInsideThenOpenGivesTheSamePixels) {
    DrawHump();
    const QImage shown = Picture();
    ASSERT_EQ(shown.size(), QSize(776, 466));
    const StateSnapshot before(VemloScrn1->Graph());
    // No extension: written as BMP under the name + ".bmp"; ".BMP" is written in lower case.
    const struct {
        const char* chosen;
        const char* written;
    } rows[] = {{"graph", "graph.bmp"}, {"up.BMP", "up.bmp"}, {"inside.png", "inside.png"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.chosen);
        Run(VemloScrn1->SaveOnlyInsideRectangle1, {Steps::File("SavePictureDialog1", Path(r.chosen))});
        EXPECT_TRUE(Entries().contains(QString::fromUtf8(r.written)));
        EXPECT_EQ(Load(r.written), shown);

        VemloScrn1->ClearScreen1->trigger();
        ASSERT_NE(Picture(), shown);
        Run(VemloScrn1->OpenGraph1, {Steps::File("OpenPictureDialog1", Path(r.written))});
        // The saved picture has the image's own size, so opening it needs no stretch and must give
        // back every pixel.
        EXPECT_EQ(Picture(), shown) << "scale 1 in both directions";
        EXPECT_EQ(VemloScrn1->PicMap.image(), shown) << "the pictures are composed";
        EXPECT_TRUE(StateSnapshot(VemloScrn1->Graph()) == before);
    }
    // entryList sorts by name, so the three files come in this order.
    EXPECT_EQ(Entries(), (QStringList{"graph.bmp", "inside.png", "up.bmp"}));
    const QByteArray bmp = [&] {
        QFile f(Path("graph.bmp"));
        return f.open(QIODevice::ReadOnly) ? f.read(30) : QByteArray();
    }();
    ASSERT_EQ(bmp.size(), 30);
    // Byte 28 of a BMP file is the low byte of the header's bits-per-pixel field, so 30 bytes are
    // read to reach it.
    EXPECT_EQ(int(uchar(bmp[28])), 24) << "24 bits per pixel";
}

TEST_F(FilesTest, SaveFullGraphWritesTheFullPictureByItsExtension) {
    DrawHump();
    const struct {
        const char* chosen;
        const char* magic;
    } rows[] = {{"full.BMP", "BM"}, {"my.graph.png", "\x89PNG"}, {"full.JPEG", "\xFF\xD8\xFF"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.chosen);
        Run(VemloScrn1->SaveFullGraph1, {Steps::File("SavePictureDialog1", Path(r.chosen))});
        QFile f(Path(r.chosen));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().startsWith(r.magic));
        const QImage back = Load(r.chosen);
        // The full picture is the 776 x 466 image plus 240 and 150 of margin.
        EXPECT_EQ(back.size(), QSize(776 + 240, 466 + 150));
        // JPEG is lossy, so only the BMP and PNG rows are compared pixel for pixel with LMap.
        if (r.magic[0] != '\xFF') {
            EXPECT_EQ(back, VemloScrn1->LMap.image());
        }
    }
    // Save Full Graph keeps the name as chosen, so full.BMP and full.JPEG keep their upper-case
    // extensions.
    EXPECT_EQ(Entries(), (QStringList{"full.BMP", "full.JPEG", "my.graph.png"}));
}

// Names the commands refuse: the message, nothing written, the image as it was.
TEST_F(FilesTest, UnrecognisedNamesAreRefusedAndNothingIsWritten) {
    DrawHump();
    const QImage shown = Picture();
    const struct {
        QAction* item;
        const char* chosen;
    } rows[] = {{VemloScrn1->SaveFullGraph1, "graph.Jpg"},
                {VemloScrn1->SaveOnlyInsideRectangle1, "graph.Jpg"},
                {VemloScrn1->SaveFullGraph1, "graph"},
                {VemloScrn1->SaveFullGraph1, "graph.gif"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.chosen);
        ShownBox box;
        Run(r.item, {Steps::File("SavePictureDialog1", Path(r.chosen)), Steps::Box(&box)});
        EXPECT_EQ(box.text, kSaveRefused);
        EXPECT_EQ(box.icon, QMessageBox::NoIcon);
        EXPECT_TRUE(Entries().isEmpty());
    }
    // Cancelling the dialog ends the command quietly.
    Run(VemloScrn1->SaveFullGraph1, {Steps::File("SavePictureDialog1", Path("x.png"), false)});
    EXPECT_TRUE(Entries().isEmpty());
    EXPECT_EQ(Picture(), shown);
}

TEST_F(FilesTest, SavingWithoutAPictureOrWhereNoFileCanBeSaysSo) {
    DrawHump();
    ShownBox box;
    // A folder that does not exist: a critical box with the path and, after ": ", the reason.
    Run(VemloScrn1->SaveFullGraph1,
        {Steps::File("SavePictureDialog1", Path("no/such/folder/g.png")), Steps::Box(&box)});
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_TRUE(
        box.text.startsWith(QStringLiteral("Cannot write the file ") + Path("no/such/folder/g.png") + ": "))
        << box.text.toStdString();
    EXPECT_TRUE(Entries().isEmpty());

    // With no picture the command stops with "No image" before anything is written.
    VemloScrn1->Image1->removePicture();
    Run(VemloScrn1->SaveFullGraph1, {Steps::File("SavePictureDialog1", Path("g.png")), Steps::Box(&box)});
    EXPECT_EQ(box.title, QStringLiteral("No image"));
    EXPECT_EQ(box.text, QStringLiteral("Please open an image, before save"));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_TRUE(Entries().isEmpty());
}

// A save stopped part-way by a file-size limit (as by a full disk) says so
// and leaves the old file as it was, for a picture and for vectors alike.
TEST_F(FilesTest, ASaveStoppedByAFileSizeLimitKeepsTheOldFileAndSaysSo) {
    DrawHump();
    const struct {
        QAction* item;
        const char* dialog;
        const char* name;
    } rows[] = {
        {VemloScrn1->SaveFullGraph1, "SavePictureDialog1", "g.png"},
        {VemloScrn1->SaveOnlyInsideRectangle1, "SavePictureDialog1", "g.jpg"},
        {VemloScrn1->ExportVectorGraph1, "ExportDialog1", "g.svg"},
        {VemloScrn1->ExportVectorGraph1, "ExportDialog1", "g.pdf"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The file is written before the save so that its old bytes can be checked afterwards.
        const QByteArray old("the user's old picture");
        {
            QFile f(Path(r.name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
        }
        ShownBox box;
        {
            // The limit holds only inside this block, so the checks that follow read the file
            // without it; 4096 bytes is far below any of the four saves.
            const FileSizeLimit limit(4096);
            ASSERT_TRUE(limit.set());
            // The dialog's question whether to replace the file is taken as a yes.
            const Steps::Step chosen = [file = Steps::File(r.dialog, Path(r.name))](QWidget& w) {
                if (auto* d = qobject_cast<QFileDialog*>(&w)) d->setOption(QFileDialog::DontConfirmOverwrite);
                file(w);
            };
            Run(r.item, {chosen, Steps::Box(&box)});
        }
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_TRUE(box.text.startsWith(QStringLiteral("Cannot write the file ") + Path(r.name) + ": "))
            << box.text.toStdString();
        QFile f(Path(r.name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), old);
        // Only the old file is in the directory, so a failed save leaves no other file behind.
        EXPECT_EQ(Entries(), QStringList{QString::fromLatin1(r.name)});
        // Removed so that the next row starts from an empty directory.
        QFile::remove(Path(r.name));
    }
}

// Save Only Inside Rectangle writes another name than the one chosen; an
// existing file of that name is replaced only when the user says so.
TEST_F(FilesTest, TheAddedExtensionDoesNotReplaceAFileUnasked) {
    DrawHump();
    {
        QFile f(Path("graph.bmp"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    ShownBox box;
    Run(VemloScrn1->SaveOnlyInsideRectangle1,
        {Steps::File("SavePictureDialog1", Path("graph")), Steps::Box(&box, QMessageBox::No)});
    EXPECT_TRUE(box.text.contains(Path("graph.bmp")));
    EXPECT_TRUE(LoadPicture(Path("graph.bmp")).image.isNull());

    Run(VemloScrn1->SaveOnlyInsideRectangle1,
        {Steps::File("SavePictureDialog1", Path("graph")), Steps::Box(&box, QMessageBox::Yes)});
    // Yes replaces it with the image and makes no other file.
    EXPECT_EQ(Load("graph.bmp"), Picture());
    EXPECT_EQ(Entries(), QStringList{"graph.bmp"});
}

// Every refusal leaves the graphing image and the graph state as they were.
TEST_F(FilesTest, OpenRefusesWhatItCannotShow) {
    DrawHump();
    const QImage shown = Picture();
    const StateSnapshot before(VemloScrn1->Graph());
    {
        QFile f(Path("notes.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Z= x*y\n");
        QFile g(Path("cut.png"));
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        QImage(50, 50, QImage::Format_RGB32).save(&g, "PNG");
        // Half a PNG has the right signature but too few bytes to decode, so it passes the format
        // check and fails on reading.
        g.resize(g.size() / 2);
    }
    const struct {
        const char* name;
        QMessageBox::Icon icon;
        QString text;  // the start of the message
    } rows[] = {
        {"missing.png", QMessageBox::Critical, QStringLiteral("File does not exist.")},
        {"notes.txt", QMessageBox::NoIcon, kOpenRefused},
        {"cut.png", QMessageBox::Critical, QStringLiteral("Cannot open the file ") + Path("cut.png") + ": "},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        ShownBox box;
        Run(VemloScrn1->OpenGraph1, {Steps::File("OpenPictureDialog1", Path(r.name)), Steps::Box(&box)});
        EXPECT_TRUE(box.text.startsWith(r.text)) << box.text.toStdString();
        EXPECT_EQ(box.icon, r.icon);
        EXPECT_EQ(Picture(), shown);
    }
    // No refusal changed the formula, title, view or parameters.
    EXPECT_TRUE(StateSnapshot(VemloScrn1->Graph()) == before);
    EXPECT_EQ(Entries(), (QStringList{"cut.png", "notes.txt"})) << "opening writes nothing";
}

TEST_F(FilesTest, OpenStretchesThePictureOverTheWholeImage) {
    DrawHump();
    QImage small(100, 100, QImage::Format_RGB32);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) small.setPixel(x, y, qRgb(x * 2, y * 2, 77));
    ASSERT_TRUE(small.save(Path("small.png")));
    Run(VemloScrn1->OpenGraph1, {Steps::File("OpenPictureDialog1", Path("small.png"))});
    const QImage img = Picture();
    ASSERT_EQ(img.size(), QSize(776, 466));
    // The stretched picture covers the whole image, axes drawn by DrawHump included.
    EXPECT_EQ(img, StretchPicture(small, 776, 466)) << "the axes just drawn are covered too";
    EXPECT_EQ(img.pixel(775, 465), small.pixel(99, 99));
    // 776 / 100 = 7.76 and 466 / 100 = 4.66: x 7 and y 4 still come from source (0, 0), and x 8, y
    // 5 from (1, 1), since 8 / 7.76 ≈ 1.03 and 5 / 4.66 ≈ 1.07.
    EXPECT_EQ(img.pixel(7, 4), small.pixel(0, 0));
    EXPECT_EQ(img.pixel(8, 5), small.pixel(1, 1));
    EXPECT_EQ(VemloScrn1->PicMap.image(), img);
}

TEST_F(FilesTest, CopyThenPasteGivesTheSameImage) {
    DrawHump();
    const QImage shown = Picture();
    VemloScrn1->CopyGraph1->trigger();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage()) << "the clipboard holds an image";
    // The clipboard may give the image in another pixel format, so it is turned into RGB32 before
    // comparing.
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32), shown);

    VemloScrn1->ClearScreen1->trigger();
    ASSERT_NE(Picture(), shown);
    // Events are let through after the paste so the image and PicMap are composed before they are
    // read.
    VemloScrn1->PasteGraph1->trigger();
    QApplication::processEvents();
    EXPECT_EQ(Picture(), shown);
    EXPECT_EQ(VemloScrn1->PicMap.image(), shown);

    // Text on the clipboard, or nothing: the message, and the image stays.
    for (bool text : {true, false}) {
        // Text and an empty clipboard both count as no bitmap, and the image must stay as it was.
        if (text)
            QGuiApplication::clipboard()->setText(QStringLiteral("not a picture"));
        else
            QGuiApplication::clipboard()->clear();
        ShownBox box;
        Run(VemloScrn1->PasteGraph1, {Steps::Box(&box)});
        EXPECT_EQ(box.text, QStringLiteral("Sorry..not a bitmap"));
        EXPECT_EQ(box.icon, QMessageBox::NoIcon);
        EXPECT_EQ(Picture(), shown);
    }
}

TEST_F(FilesTest, PasteStretchesIntoTheSquareImage) {
    // Mode '2' has a square 466 x 466 image, so a 200 x 100 picture is stretched more down than
    // across.
    Pick('2');
    QImage wide(200, 100, QImage::Format_ARGB32);
    wide.fill(qRgba(10, 20, 30, 255));
    // One transparent pixel at the corner shows how alpha is treated on the way in.
    wide.setPixel(0, 0, qRgba(0, 0, 0, 0));
    QGuiApplication::clipboard()->setImage(wide);
    VemloScrn1->PasteGraph1->trigger();
    QApplication::processEvents();
    const QImage img = Picture();
    ASSERT_EQ(img.size(), QSize(466, 466));
    EXPECT_EQ(img, StretchPicture(wide, 466, 466));
    EXPECT_EQ(img.pixel(0, 0), qRgb(255, 255, 255)) << "a transparent pixel comes in white";
    EXPECT_EQ(img.pixel(465, 465), qRgb(10, 20, 30));
}

// Counts objects of type /Page; the [^s] leaves out the /Pages tree node. The file is read as
// Latin-1 so binary streams cannot break the text, and -1 means it could not be opened.
int PdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return int(QString::fromLatin1(f.readAll()).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

TEST_F(FilesTest, PrintGraphPrintsOnePageAndPrinterSetUpOnlyTalks) {
    DrawHump();
    QPrinter& printer = VemloScrn1->Files->Printer1;
    // Printing goes to a PDF in the test's directory, so the pages can be counted without a
    // printer.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Path("graph.pdf"));

    // A cancelled print dialog must leave no file behind.
    Run(VemloScrn1->PrintGraph1, {Steps::Print(false)});
    EXPECT_FALSE(QFile::exists(Path("graph.pdf"))) << "a cancelled dialog prints nothing";

    Run(VemloScrn1->PrintGraph1, {Steps::Print()});
    EXPECT_EQ(PdfPages(Path("graph.pdf")), 1);

    ShownBox box;
    // Printer Set Up opens no dialog of its own, only a message box.
    Run(VemloScrn1->PrinterSetUp1, {Steps::Box(&box)});
    EXPECT_EQ(box.text, QStringLiteral("Printer SetUp is not available in Carbon for Apple"));
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
}

}  // namespace
}  // namespace vemlo::testing
