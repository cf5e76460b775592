/*
 * Runs the function-entry dialog both from the menu and for repair after a failed drawing. LayOut
 * shapes the dialog for the mode. ShowProblem then compiles the shown boxes in order; for the
 * first that fails, it shows the formula with a caret and a hint from ProblemLine, and grows the
 * dialog to make room. ShowPlace, OpenAtPlace and the setVisible override together put the caret
 * at the failing character as the dialog appears. EditFunctions, shared by ChangeFunc and
 * FixTheFunction, fills the boxes, runs the dialog and on OK passes the texts to ApplyFunctions.
 */
#include "ui/forms/Eqn1Dlg.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>

#include "engine/Modes.h"
#include "formula/Compiled.h"
#include "formula/Diagnose.h"
#include "ui/kit/Translate.h"

namespace vemlo {

namespace {

// Two lines each: the formula and its caret; the place and the hint.
constexpr int kPlaceHeight = 36;
constexpr int kHintHeight = 34;

// The formula reader's hints that are whole sentences, for the translation
// files; the reader's own words are looked up as they come.
[[maybe_unused]] const char* const kFixedHints[] = {
    QT_TRANSLATE_NOOP("vemlo", "The formula is nested too deeply; write it in simpler parts."),
    QT_TRANSLATE_NOOP("vemlo", "The formula is empty."),
    QT_TRANSLATE_NOOP("vemlo", "Write a decimal point, not a comma: 0.5, not 0,5."),
    QT_TRANSLATE_NOOP("vemlo", "Write p for pi."),
    QT_TRANSLATE_NOOP("vemlo", "This ) has no ( before it."),
    QT_TRANSLATE_NOOP("vemlo", "A ( is not closed: add a )."),
    QT_TRANSLATE_NOOP("vemlo", "A function takes its argument in parentheses: Sin(x)."),
    QT_TRANSLATE_NOOP("vemlo", "Write * between a number and what follows: 2*x, not 2x."),
    QT_TRANSLATE_NOOP("vemlo", "An operator (+ - * / ^) is missing here."),
    QT_TRANSLATE_NOOP("vemlo", "The formula ends too early: a number or a letter is missing."),
    QT_TRANSLATE_NOOP("vemlo", "A number or a letter is missing here."),
};

/// The place and the hint of a problem in the formula text, in the user's
/// language: "at character N: hint". The hints that name a piece of the
/// formula are one sentence each with the piece as %1.
QString ProblemLine(const FormulaProblem& p, const QString& text) {
    // position is zero-based: the word is read from there, and the place shown to the user is at +
    // 1, so a fault at the first character reads "at character 1".
    const int at = static_cast<int>(p.position);
    QString word;
    // The name that failed is the run of letters starting at the place: "qq" in "qq*x". It is
    // empty when the character there is not a letter.
    for (int i = at; i < text.size() && text[i].isLetter(); ++i) word += text[i];
    QString hint;
    switch (p.cause) {
    case FormulaCause::UnknownFunction:
        hint = vemlo::Tr("Unknown function %1: the 19 functions are listed in VemloHelp.").arg(word);
        break;
    case FormulaCause::UnknownName:
        hint = vemlo::Tr("Unknown name %1: the letters are x y r t u v, a to f, and p for pi.").arg(word);
        break;
    case FormulaCause::BadCharacter:
        hint = vemlo::Tr("The character %1 has no meaning in a formula.").arg(at < text.size() ? text.mid(at, 1) : QString());
        break;
    default:
        hint = vemlo::Tr(p.hint);
        break;
    }
    return vemlo::Tr("at character %1: %2").arg(at + 1).arg(hint);
}

}  // namespace

TEqnDlg::TEqnDlg(QWidget* parent) : QDialog(parent) {
    Label1 = Make<QLabel>(this, "Label1", 10, 12, 334, 24);
    Bevel1 = MakeBevel(this, "Bevel1", 10, 39, 374, 121);
    Label2 = Make<QLabel>(this, "Label2", 20, 53, 40, 16);
    Edit1 = Make<TEditBox>(this, "Edit1", 59, 49, 317, 22);
    Label3 = Make<QLabel>(this, "Label3", 20, 81, 40, 16);
    Edit2 = Make<TEditBox>(this, "Edit2", 59, 81, 319, 22);
    Label4 = Make<QLabel>(this, "Label4", 20, 108, 40, 17);
    Edit3 = Make<TEditBox>(this, "Edit3", 59, 108, 317, 22);
    OKBtn = Make<QPushButton>(this, "OKBtn", 59, 184, 86, 22);
    CancelBtn = Make<QPushButton>(this, "CancelBtn", 216, 184, 86, 22);
    ErrorPlace = Make<QLabel>(this, "ErrorPlace", 20, 0, 364, kPlaceHeight);
    ErrorHint = Make<QLabel>(this, "ErrorHint", 20, 0, 364, kHintHeight);
    ShowPlaceBtn = Make<QPushButton>(this, "ShowPlaceBtn", 308, 0, 80, 22);

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ShowPlaceBtn, &QPushButton::clicked, this, &TEqnDlg::ShowPlace);

    SetUpDialog(this, 393, 244);
    for (QLabel* l : {Label1, Label2, Label3, Label4}) SetTextColor(l, colors::Navy);
    SetFontHeight(Label1, 18);
    SetCaption(Label1, vemlo::Tr(" Enter your Functions"));
    SetCaption(Label2, "Z =");
    SetCaption(Label3, "Y =");
    SetCaption(Label4, "Z =");
    OKBtn->setText(vemlo::Tr("OK"));
    OKBtn->setDefault(true);
    CancelBtn->setText(vemlo::Tr("Cancel"));
    ShowPlaceBtn->setText(vemlo::Tr("Show place"));
    ShowPlaceBtn->setAutoDefault(false);
    ShowPlaceBtn->setAccessibleName(vemlo::Tr("Show the place where the formula fails"));
    ErrorPlace->setAccessibleName(vemlo::Tr("Where the formula fails"));
    ErrorHint->setAccessibleName(vemlo::Tr("Why the formula fails"));
    ErrorPlace->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    ErrorHint->setWordWrap(true);
    ErrorHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SetTextColor(ErrorPlace, colors::Navy);
    SetTextColor(ErrorHint, colors::Navy);
    ErrorPlace->hide();
    ErrorHint->hide();
    ShowPlaceBtn->hide();
    NoEscapeKey(this);
    setObjectName("EqnDlg");
}

void TEqnDlg::ShowProblem() {
    // Cleared first, so ShowPlace does nothing when no formula fails.
    problemBox_ = nullptr;
    // Whether the mode has three rows is read from the layout, which is why LayOut must come
    // first.
    const bool three = Edit2->isVisibleTo(this);
    QLabel* const labels[3] = {Label2, Label3, Label4};
    TEditBox* const boxes[3] = {Edit1, Edit2, Edit3};
    FormulaProblem problem;
    int k = 0;
    // k is incremented after each box, so when box j fails the loop stops with k = j + 1, hence
    // boxes[k - 1] below. With one row, only Edit1 is compiled.
    for (; k < (three ? 3 : 1) && !problem.found(); ++k)
        problem = CompiledFormula(Ss(boxes[k]->text()), implicit_).Problem();
    ErrorPlace->setVisible(problem.found());
    ErrorHint->setVisible(problem.found());
    ShowPlaceBtn->setVisible(problem.found());
    if (!problem.found()) return;
    problemBox_ = boxes[k - 1];
    problemAt_ = static_cast<int>(problem.position);
    // The formula as typed, a caret under the place, then the hint.
    const QString lead = labels[k - 1]->text() + " ";
    const QString text = problemBox_->text();
    // With the label "Z =", lead is "Z = " (4 characters). A fault at position 3 puts the caret
    // after 4 + 3 = 7 spaces, under the fourth character of the formula; the fixed-pitch font set
    // in the constructor keeps the two lines in the same columns.
    ErrorPlace->setText(lead + text + "\n" + QString(lead.size() + problemAt_, ' ') + "^");
    ErrorHint->setText(ProblemLine(problem, text));
    // The dialog grows by 36 + 34 + 6 = 76 from the height LayOut set. With three rows the bevel
    // ends at 39 + 97 = 136 and the place starts at 142; OK moves from 140 to 216, and the dialog
    // from 209 to 285 high. Each call grows from the current height, so LayOut must reset it in
    // between.
    const int top = Bevel1->y() + Bevel1->height() + 6;
    const int grow = kPlaceHeight + kHintHeight + 6;
    ErrorPlace->move(ErrorPlace->x(), top);
    ErrorHint->move(ErrorHint->x(), top + kPlaceHeight);
    OKBtn->move(OKBtn->x(), OKBtn->y() + grow);
    CancelBtn->move(CancelBtn->x(), CancelBtn->y() + grow);
    ShowPlaceBtn->move(ShowPlaceBtn->x(), OKBtn->y());
    SetDialogHeight(this, height() + grow);
}

bool TEqnDlg::ShowPlace() {
    if (!problemBox_) return false;
    problemBox_->setFocus(Qt::OtherFocusReason);
    // Deselect before placing the caret, so typing does not replace selected text.
    problemBox_->deselect();
    problemBox_->setCursorPosition(problemAt_);
    return true;
}

bool TEqnDlg::OpenAtPlace() {
    openAtPlace_ = ShowPlace();
    // Nor may the window's activation select the text (FocusBox turns this
    // back on for the next plain opening).
    if (openAtPlace_) problemBox_->setAutoSelect(false);
    return openAtPlace_;
}

void TEqnDlg::setVisible(bool visible) {
    QDialog::setVisible(visible);
    if (!visible || !openAtPlace_) return;
    // Cleared before ShowPlace, so only the showing right after OpenAtPlace goes to the place;
    // later showings behave as usual.
    openAtPlace_ = false;
    ShowPlace();
}

void TEqnDlg::LayOut(char choice) {
    implicit_ = choice == ImplicitChoice;
    const bool three = ModeOf(choice).threeFormulas;
    // Three rows: bevel 97, dialog 209, buttons at 140. One row: 75, 180 and 120. Setting these
    // absolutely also undoes any growth by ShowProblem.
    Bevel1->resize(Bevel1->width(), three ? 97 : 75);
    SetDialogHeight(this, three ? 209 : 180);
    const int top = three ? 140 : 120;
    OKBtn->move(OKBtn->x(), top);
    CancelBtn->move(CancelBtn->x(), top);
    for (QWidget* w : {static_cast<QWidget*>(Label3), static_cast<QWidget*>(Edit2),
                       static_cast<QWidget*>(Label4), static_cast<QWidget*>(Edit3)})
        w->setVisible(three);
    SetCaption(Label2, three ? QStringLiteral("X =") : QString::fromLatin1(ModeOf(choice).formulaName) + " =");
}

const char* FunctionPrompt(char choice) { return ModeOf(choice).functionPrompt; }

namespace {

// Fills the boxes, shows the dialog and on OK stores what was typed. It
// opens in Edit1 with its text selected, or at the fault when toFault.
bool EditFunctions(GraphState& g, TEqnDlg& dlg, bool toFault = false) {
    const bool three = ModeOf(g.Choice).threeFormulas;
    dlg.Edit1->setText(Qs(three ? g.XFunc : g.SFunc));
    if (three) {
        dlg.Edit2->setText(Qs(g.YFunc));
        dlg.Edit3->setText(Qs(g.ZFunc));
    }
    // The && short-circuits: OpenAtPlace runs only when toFault. When it finds no failing formula,
    // Edit1 gets the focus as usual.
    if (!(toFault && dlg.OpenAtPlace())) FocusBox(dlg.Edit1);
    if (dlg.exec() != QDialog::Accepted) return false;
    // All three texts go over in every mode; in one-row modes Edit2 and Edit3 still hold whatever
    // they held last.
    ApplyFunctions(g, {Ss(dlg.Edit1->text()), Ss(dlg.Edit2->text()), Ss(dlg.Edit3->text())});
    return true;
}

}  // namespace

bool ChangeFunc(GraphState& g, TEqnDlg& dlg) {
    dlg.LayOut(g.Choice);
    // A previous FixTheFunction may have left the hint showing. LayOut has just reset the height
    // and the button row, so hiding the hint leaves no gap.
    for (QWidget* w : {static_cast<QWidget*>(dlg.ErrorPlace), static_cast<QWidget*>(dlg.ErrorHint),
                       static_cast<QWidget*>(dlg.ShowPlaceBtn)})
        w->hide();
    SetCaption(dlg.Label1, vemlo::Tr(FunctionPrompt(g.Choice)));
    if (!EditFunctions(g, dlg)) return false;
    g.FunctionCalled = true;
    return true;
}

std::optional<FormulaLabels> FixTheFunction(GraphState& g, TEqnDlg& dlg) {
    dlg.LayOut(g.Choice);
    SetCaption(dlg.Label1, FunctionErrorPrompt);
    const bool three = ModeOf(g.Choice).threeFormulas;
    dlg.Edit1->setText(Qs(three ? g.XFunc : g.SFunc));
    // The boxes are filled here as well as in EditFunctions because ShowProblem compiles their
    // text before the dialog opens.
    if (three) dlg.Edit2->setText(Qs(g.YFunc)), dlg.Edit3->setText(Qs(g.ZFunc));
    dlg.ShowProblem();
    // CaretAtFault chooses between opening at the failing place and opening in Edit1 with its text
    // selected.
    if (!EditFunctions(g, dlg, dlg.CaretAtFault)) return std::nullopt;
    return FunctionLabels(g, true);
}

}  // namespace vemlo
