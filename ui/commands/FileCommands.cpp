/*
 * Runs the File and Edit commands that move the graph picture between the window and picture
 * files, vector files, the clipboard and the printer. Every handler except Printer SetUp returns
 * at once while the window is busy. Most call ComposePictures first so that the kept pictures
 * (LMap for the full graph, PicMap for the inside of the rectangle) match the screen. They then
 * ask for a name through one of three file dialogs, check the format and pass the image to the
 * output helpers. Open Graph and Paste Graph share ShowPicture, which clears the screen before
 * drawing the new picture. Problems are reported in modal boxes, through Tell (no icon) or
 * Complain (critical).
 */
#include "ui/commands/FileCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QPrintDialog>

#include "output/Clipboard.h"
#include "output/PictureFiles.h"
#include "output/Printing.h"
#include "output/QImageCanvas.h"
#include "output/VectorGraph.h"
#include "engine/GraphState.h"
#include "engine/Modes.h"
#include "engine/Scene.h"
#include "engine/SplitScene.h"
#include "ui/window/FormSet.h"
#include "ui/kit/Screen.h"
#include "ui/window/TImage.h"
#include "ui/window/TVemloScrn1.h"
#include "ui/kit/Translate.h"

namespace vemlo {

namespace {

QFileDialog* MakePictureDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode) {
    auto* d = new QFileDialog(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setAcceptMode(mode);
    // Any name may be typed, also one that does not exist: the command
    // itself tells what is wrong with it.
    d->setFileMode(QFileDialog::AnyFile);
    // These filters only guide the user; whether a name can be used is decided by the helpers the
    // command calls.
    d->setNameFilters({vemlo::Tr("Pictures (*.bmp *.BMP *.jpg *.JPG *.jpeg *.JPEG *.png *.PNG)"),
                       vemlo::Tr("All files (*)")});
    return d;
}

// The chosen name, or an empty one when the dialog was cancelled.
QString Run(QFileDialog* d) {
    if (d->exec() != QDialog::Accepted) return QString();
    const QStringList chosen = d->selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

}  // namespace

FileCommands::FileCommands(TVemloScrn1& w) : QObject(&w), w_(w) {
    setObjectName(QStringLiteral("FileCommands"));
    OpenPictureDialog1 = LaterFileDialog(
        [&w] { return MakePictureDialog(&w, "OpenPictureDialog1", QFileDialog::AcceptOpen); });
    SavePictureDialog1 = LaterFileDialog(
        [&w] { return MakePictureDialog(&w, "SavePictureDialog1", QFileDialog::AcceptSave); });
    ExportDialog1 = LaterFileDialog([&w] {
        QFileDialog* d = MakePictureDialog(&w, "ExportDialog1", QFileDialog::AcceptSave);
        d->setNameFilters(
            {vemlo::Tr("Vector pictures (*.pdf *.PDF *.svg *.SVG)"), vemlo::Tr("All files (*)")});
        return d;
    });

    // Each menu item is paired with its handler, so every one is connected and enabled by the same
    // loop.
    const struct {
        QAction* item;
        void (FileCommands::*handler)();
    } items[] = {
        {w.OpenGraph1, &FileCommands::OpenGraph1Click},
        {w.SaveFullGraph1, &FileCommands::SaveFullGraph1Click},
        {w.SaveOnlyInsideRectangle1, &FileCommands::SaveOnlyInsideRectangle1Click},
        {w.ExportVectorGraph1, &FileCommands::ExportVectorGraph1Click},
        {w.SaveScaledGraph1, &FileCommands::SaveScaledGraph1Click},
        {w.PrintGraph1, &FileCommands::PrintGraph1Click},
        {w.PrinterSetUp1, &FileCommands::PrinterSetUp1Click},
        {w.CopyGraph1, &FileCommands::CopyGraph1Click},
        {w.PasteGraph1, &FileCommands::PasteGraph1Click},
    };
    for (const auto& i : items) {
        connect(i.item, &QAction::triggered, this, i.handler);
        i.item->setEnabled(true);
    }
}

FileCommands::~FileCommands() = default;

void FileCommands::Message(QMessageBox::Icon icon, const QString& title, const QString& text) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, &w_);
    box.exec();
}

void FileCommands::Tell(const QString& text) {
    Message(QMessageBox::NoIcon, QCoreApplication::applicationName(), text);
}

void FileCommands::Complain(const QString& text) {
    Message(QMessageBox::Critical, QCoreApplication::applicationName(), text);
}

void FileCommands::SaveFullGraph1Click() { SaveGraph(true); }

void FileCommands::SaveOnlyInsideRectangle1Click() { SaveGraph(false); }

// The combo box cannot be edited, so the answer is always 1x, 2x or 4x.
void FileCommands::SaveScaledGraph1Click() {
    if (w_.Busy()) return;
    QInputDialog ask(&w_);
    ask.setObjectName(QStringLiteral("ScaleDlg"));
    ask.setWindowTitle(vemlo::Tr("Picture Scale"));
    ask.setLabelText(vemlo::Tr("Draw the graph at"));
    ask.setComboBoxItems({QStringLiteral("1x"), QStringLiteral("2x"), QStringLiteral("4x")});
    ask.setComboBoxEditable(false);
    if (ask.exec() != QDialog::Accepted) return;
    // The first character gives the factor: "4x" becomes "4", which becomes 4. The
    // inside-rectangle picture is saved at that scale.
    SaveGraph(false, ask.textValue().left(1).toInt());
}

void FileCommands::SaveGraph(bool full, int scale) {
    if (w_.Busy()) return;
    // The pictures are composed before the dialog opens, so the picture saved is the one shown
    // when the command began.
    w_.ComposePictures();
    const QString chosen = Run(SavePictureDialog1);
    if (chosen.isEmpty()) return;
    // full selects the whole graph picture (LMap); otherwise the inside-rectangle picture (PicMap)
    // is used.
    KeptPicture& picture = full ? w_.LMap : w_.PicMap;
    // An empty image, or a kept picture with zero width or height, means there is nothing to save,
    // and this is only reported after a name was chosen.
    if (!w_.Image1->hasPicture() || picture.width() == 0 || picture.height() == 0) {
        Message(QMessageBox::Critical, vemlo::Tr("No image"),
                vemlo::Tr("Please open an image, before save"));
        return;
    }
    // The name written can differ from the name chosen, because the SaveTarget helpers derive it
    // from the chosen name.
    const SaveTarget target = full ? FullGraphTarget(chosen) : InsideGraphTarget(chosen);
    if (target.format == PictureFormat::Unknown) {
        Tell(vemlo::Tr("Sorry, can only save to Bitmaps\rJPEGs or PNGs "));
        return;
    }
    // The dialog asked about replacing the name chosen, not the one written.
    if (target.name != chosen && QFileInfo::exists(target.name)) {
        QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
                        vemlo::Tr("%1 already exists.\nDo you want to replace it?").arg(target.name),
                        QMessageBox::Yes | QMessageBox::No, &w_);
        box.setDefaultButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes) return;
    }
    QString error;
    // At a larger scale the graph is drawn anew, pens and fonts as large.
    const QImage written = scale > 1 ? w_.ScaledGraphPicture(scale) : picture.image();
    if (!SavePicture(written, target.name, target.format, &error)) {
        Complain(vemlo::Tr("Cannot write the file %1: %2").arg(target.name, error));
        return;
    }
    QCoreApplication::processEvents();
}

// A vector export writes the display list the image has collected, with a PDF or SVG format taken
// from the extension.
void FileCommands::ExportVectorGraph1Click() {
    if (w_.Busy()) return;
    const QString chosen = Run(ExportDialog1);
    if (chosen.isEmpty()) return;
    TImage& image = *w_.Image1;
    if (!image.hasPicture() || image.width() <= 0 || image.height() <= 0) {
        Message(QMessageBox::Critical, vemlo::Tr("No image"),
                vemlo::Tr("Please open an image, before save"));
        return;
    }
    const VectorFormat format = VectorFormatOf(chosen);
    if (format == VectorFormat::Unknown) {
        Tell(vemlo::Tr("Sorry, can only export to PDF or SVG"));
        return;
    }
    // An incomplete list would leave steps out of the file, so the command refuses instead of
    // writing part of the graph.
    if (!image.displayList().complete()) {
        Complain(
            vemlo::Tr("The graph holds too many drawing steps to export as vectors;\r"
                      "clear the screen and draw it again."));
        return;
    }
    // What is drawn so far is on the image and in its list alike.
    const QImage shown = image.picture();
    // With exact hidden surfaces the picture's things in space are written
    // as pieces cut where they cross, instead of the pixels the list holds.
    SplitPicture pieces;
    GraphState& g = w_.Graph();
    // The scene is rebuilt on a scratch canvas of the shown size with transform turned off. Its
    // crossing pieces are passed to the writer; without exact hidden surfaces the writer gets
    // nullptr and uses only the list.
    if (g.ExactHidden) {
        QImage scratch(shown.size(), QImage::Format_RGB32);
        QImageCanvas canvas(scratch);
        DrawRequest request = w_.GraphRequest();
        request.transform = false;
        pieces = SplitScene(SceneInSpace(w_.Scene1, g, canvas, w_.Host1, request), g);
    }
    QString error;
    if (!WriteVectorGraph(chosen, format, g, image.displayList(), shown.size(), &error, w_.GraphDescription(),
                          g.ExactHidden ? &pieces : nullptr)) {
        Complain(vemlo::Tr("Cannot write the file %1: %2").arg(chosen, error));
        return;
    }
    QCoreApplication::processEvents();
}

void FileCommands::OpenGraph1Click() {
    if (w_.Busy()) return;
    const QString chosen = Run(OpenPictureDialog1);
    if (chosen.isEmpty()) return;
    // Decoded whole before anything is cleared, so a bad file changes nothing.
    const LoadedPicture loaded = LoadPicture(chosen);
    // Each status other than Loaded reports its own message and returns, leaving the screen
    // untouched.
    switch (loaded.status) {
        case LoadedPicture::Missing:
            Complain(vemlo::Tr("File does not exist."));
            return;
        case LoadedPicture::NotAPictureName:
            Tell(vemlo::Tr("Sorry, only Bitmaps, JPEGs\ror PNGs can be opened"));
            return;
        case LoadedPicture::Failed:
            Complain(vemlo::Tr("Cannot open the file %1: %2").arg(chosen, loaded.error));
            return;
        case LoadedPicture::Loaded:
            break;
    }
    ShowPicture(loaded.image);
}

// The screen is cleared first, then the picture is stretched to the full canvas size and copied at
// the origin. Composing afterwards puts it into the kept pictures, so later saves and copies
// include it.
void FileCommands::ShowPicture(const QImage& picture) {
    w_.ClearScreen1Click();
    QImageCanvas& canvas = w_.Image1->canvas();
    canvas.copyPicture(0, 0, StretchPicture(picture, canvas.width(), canvas.height()));
    w_.ComposePictures();
}

// The image's picture goes to the clipboard after composing, so it matches what is on screen.
void FileCommands::CopyGraph1Click() {
    if (w_.Busy()) return;
    w_.ComposePictures();
    PutPictureOnClipboard(w_.Image1->picture());
}

void FileCommands::PasteGraph1Click() {
    if (w_.Busy()) return;
    const ClipboardPicture pasted = PictureFromClipboard();
    switch (pasted.status) {
        case ClipboardPicture::NoBitmap:
            Tell(vemlo::Tr("Sorry..not a bitmap"));
            return;
        case ClipboardPicture::Failed:
            Complain(vemlo::Tr("Cannot paste the picture: %1").arg(pasted.error));
            return;
        case ClipboardPicture::Loaded:
            break;
    }
    ShowPicture(pasted.image);
}

void FileCommands::PrintGraph1Click() {
    if (w_.Busy()) return;
    w_.ComposePictures();
    // The full graph picture is printed. A picture with no width or height returns silently,
    // before r could divide by zero.
    const QImage sheet = w_.LMap.image();
    if (sheet.width() <= 0 || sheet.height() <= 0) return;
    // r is the height-to-width ratio handed to PrintPicture; for example, an 800 by 600 picture
    // gives r = 0.75.
    const double r = static_cast<double>(sheet.height()) / sheet.width();
    // Made anew each time, so that it shows the printer as it is set now.
    QPrintDialog PrintDialog1(&Printer1, &w_);
    PrintDialog1.setObjectName(QStringLiteral("PrintDialog1"));
    if (PrintDialog1.exec() != QDialog::Accepted) return;
    if (!PrintPicture(Printer1, sheet, r)) Complain(vemlo::Tr("The graph could not be printed."));
}

// This command only shows a message and, unlike the others, does not check whether the window is
// busy.
void FileCommands::PrinterSetUp1Click() {
    Tell(vemlo::Tr("Printer SetUp is not available in Carbon for Apple"));
}

}  // namespace vemlo
