/*
 * Builds the help dialog: a read-only memo in a fixed-pitch font that holds HelpLines joined with
 * newlines, and a Close button that is the default button.
 */
#include "ui/forms/THelpDlg.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/kit/Kit.h"
#include "ui/kit/Translate.h"

namespace vemlo {


THelpDlg::THelpDlg(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("HelpDlg"));
    SetBackground(this, colors::SkyBlue);

    FHelp = new QPlainTextEdit(this);
    Place(FHelp, "FHelp", 24, 27, 440, 341);
    FHelp->setReadOnly(true);
    // Lines are not wrapped, so the columns stay aligned and long lines scroll sideways instead.
    FHelp->setLineWrapMode(QPlainTextEdit::NoWrap);
    FHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FHelp->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    SetBackground(FHelp, colors::Cream);
    SetTextColor(FHelp, colors::Navy);
    // The function table and the examples are laid out in columns.
    FHelp->setFont(FixedPitchFont(14));
    FHelp->setPlainText(HelpLines().join(QLatin1Char('\n')));

    CloseBtn = new QPushButton(vemlo::Tr("Close"), this);
    Place(CloseBtn, "CloseBtn", 144, 376, 93, 22);
    // As the default button, Close also answers Enter.
    CloseBtn->setDefault(true);
    connect(CloseBtn, &QPushButton::clicked, this, &THelpDlg::CloseBtnClick);

    setFixedSize(497, 430);
    setWindowTitle(vemlo::Tr("Vemlo Help"));
}

// With no WA_DeleteOnClose set here, closing only hides the dialog, and the same object can be
// shown again.
void THelpDlg::CloseBtnClick() { close(); }

}  // namespace vemlo
