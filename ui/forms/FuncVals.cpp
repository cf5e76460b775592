/*
 * Builds the function-values window and its file, print and clipboard actions. The listing lives
 * in the ListingView Values as a shared ValueListing; SetListing replaces it, and Save and Print
 * read it back line by line through Values->text(). Save, SaveAs and Print do nothing until a
 * function has been entered (FunctionCalled). Save writes to NFileName and falls back to SaveAs
 * while the name is still "NoTitle"; SaveAs picks a name, then calls Save. The three dialogs are
 * reached through replaceable function members set up in the constructor.
 */
#include "ui/forms/FuncVals.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "engine/Modes.h"
#include "output/Printing.h"
#include "output/SafeWrite.h"
#include "engine/GraphState.h"
#include "engine/Modes.h"
#include "ui/window/FormSet.h"
#include "ui/kit/Screen.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Translate.h"

namespace vemlo {

namespace {

// Runs a save dialog that proposes the given name and adds .dat to a name typed without a suffix.
// Cancelling, or a dialog that returns no file, gives nothing.
std::optional<QString> AskSaveName(QWidget* parent, const QString& proposed) {
    QFileDialog dlg(parent);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    dlg.setDefaultSuffix(QStringLiteral("dat"));
    dlg.selectFile(proposed);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return std::nullopt;
    return dlg.selectedFiles().first();
}

}  // namespace

TFuncList::TFuncList(GraphState& g, QWidget* parent) : QWidget(parent, Qt::Window), g_(g) {
    setObjectName(QStringLiteral("FuncList"));
    Bevel1 = Make<QFrame>(this, "Bevel1", 10, 8, 299, 64);
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Print1 = Make<QPushButton>(this, "Print1", 18, 16, 54, 22);
    Cut1 = Make<QPushButton>(this, "Cut1", 80, 16, 56, 22);
    Copy1 = Make<QPushButton>(this, "Copy1", 80, 41, 56, 22);
    SaveAs1 = Make<QPushButton>(this, "SaveAs1", 148, 16, 68, 22);
    Save1 = Make<QPushButton>(this, "Save1", 148, 41, 68, 22);
    Close1 = Make<QPushButton>(this, "Close1", 226, 16, 70, 22);
    Label1 = Make<QLabel>(this, "Label1", 16, 80, 288, 24);
    Values = Make<ListingView>(this, "Values", 10, 112, 301, 296);

    connect(Print1, &QPushButton::clicked, this, &TFuncList::Print1Click);
    connect(Cut1, &QPushButton::clicked, this, &TFuncList::Cut1Click);
    connect(Copy1, &QPushButton::clicked, this, &TFuncList::Copy1Click);
    connect(SaveAs1, &QPushButton::clicked, this, &TFuncList::SaveAs1Click);
    connect(Save1, &QPushButton::clicked, this, &TFuncList::Save1Click);
    connect(Close1, &QPushButton::clicked, this, &TFuncList::Close1Click);

    // Defaults for the replaceable dialogs; each is parented to this window.
    SaveDialog1 = [this](const QString& proposed) { return AskSaveName(this, proposed); };
    PrintDialog2 = [this](QPrinter& printer) {
        QPrintDialog dlg(&printer, this);
        return dlg.exec() == QDialog::Accepted;
    };
    ShowMessage = [this](const QString& text) {
        QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Vemlo"), text, QMessageBox::Ok, this);
        box.exec();
    };

    SetFontHeight(this, 14);
    // The listing is laid out in columns.
    Values->setFont(FixedPitchFont(14));
    SetBackground(this, colors::SkyBlue);
    SetTextColor(this, colors::Black);
    SetBackground(Label1, colors::Cream);
    SetTextColor(Label1, colors::Blue);
    SetBackground(Values, colors::White);
    SetTextColor(Values, colors::Black);
    setContentsMargins(2, 2, 2, 2);
    resize(334, 487);
    setWindowTitle(vemlo::Tr("Function Values"));

    Print1->setText(vemlo::Tr("Print"));
    Cut1->setText(vemlo::Tr("Cut"));
    Copy1->setText(vemlo::Tr("Copy"));
    SaveAs1->setText(vemlo::Tr("SaveAs"));
    Save1->setText(vemlo::Tr("Save"));
    Close1->setText(vemlo::Tr("Close"));
    Values->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Values->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The window opens with a one-line placeholder and four empty lines until a drawing hands over
    // its listing.
    SetListing({TrText(QT_TRANSLATE_NOOP("vemlo", "Values")), "", "", "", ""});
}

QString TFuncList::Heading(char choice) { return QString::fromLatin1(ModeOf(choice).listingHeading); }

void TFuncList::SetListing(const std::vector<std::string>& lines) {
    SetListing(std::make_shared<const ValueListing>(ValueListing::FromLines(lines)));
}

void TFuncList::SetListing(std::shared_ptr<const ValueListing> listing) {
    // A null listing becomes an empty one, so Values is never handed null.
    Values->setListing(listing ? std::move(listing) : std::make_shared<const ValueListing>());
}

std::vector<std::string> TFuncList::Lines() const { return Values->text().lines(); }

void TFuncList::ShowListing() {
    // Reset on each opening, so the first Save after it asks for a name through SaveAs.
    NFileName = QStringLiteral("NoTitle");
    show();
    setEnabled(true);
    raise();
    Label1->setText(Heading(g_.Choice));
}

void TFuncList::Copy1Click() { Values->copy(); }

void TFuncList::Cut1Click() { Values->cut(); }

void TFuncList::Close1Click() {
    // Hidden, not closed: the window and its listing stay for the next opening.
    hide();
    if (mainWindow_) {
        mainWindow_->raise();
        mainWindow_->activateWindow();
    }
}

void TFuncList::Save1Click() {
    if (!g_.FunctionCalled) return;
    // SaveAs stores an absolute path before calling back here. That path can never equal the bare
    // "NoTitle", so this does not loop.
    if (NFileName == QLatin1String("NoTitle")) {
        SaveAs1Click();
        return;
    }
    // The file is replaced only once it is written whole, so a failed save
    // leaves the old file as it was.
    const ListingText& text = Values->text();
    QString error;
    const bool ok = SafeWrite(
        NFileName,
        [&](QIODevice& file, QString&) {
            // In text mode Qt writes each '\n' as the platform's line end, \r\n on Windows.
            file.setTextModeEnabled(true);
            for (std::size_t i = 0; i < text.lineCount(); ++i) {
                const std::string line = text.line(i) + '\n';
                // A short write ends the writing with false.
                if (file.write(line.data(), static_cast<qint64>(line.size())) !=
                    static_cast<qint64>(line.size()))
                    return false;
            }
            return true;
        },
        &error);
    if (!ok) ShowMessage(vemlo::Tr("Cannot write the file %1: %2").arg(NFileName, error));
}

void TFuncList::SaveAs1Click() {
    if (!g_.FunctionCalled) return;
    const std::optional<QString> chosen = SaveDialog1(NFileName);
    // Cancel and an empty name both leave the save name and the title unchanged.
    if (!chosen || chosen->isEmpty()) return;
    QFileInfo info(*chosen);
    // A name without a suffix gets .dat, since a replaced SaveDialog1 need not add it: "vals"
    // becomes "vals.dat", while "vals.txt" is kept.
    if (info.suffix().isEmpty()) info.setFile(*chosen + QStringLiteral(".dat"));
    NFileName = info.absoluteFilePath();
    setWindowTitle(vemlo::Tr(" Function Values  %1").arg(info.fileName()));
    Save1Click();
}

void TFuncList::Print1Click() {
    if (!g_.FunctionCalled) return;
    QPrinter printer;
    if (!PrintDialog2(printer)) return;
    const ListingText& text = Values->text();
    // Lines are produced on demand by index, so the listing is never copied whole for printing.
    if (!PrintListing(printer, g_.Choice, text.lineCount(), [&text](std::size_t i) { return text.line(i); }))
        ShowMessage(vemlo::Tr("The listing could not be printed."));
}

}  // namespace vemlo
