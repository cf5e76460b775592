/*
 * Builds a top-level window that lists contour levels in a read-only memo. Each show started by
 * the program appends the LevelLines of the graph's MinZ, MaxZ and NC to what the memo holds and
 * scrolls back to the top. Closing the window clears the memo completely. Lines returns the memo's
 * text split into lines, for callers that read the list.
 */
#include "ui/forms/Zlevels.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTextCursor>

#include "engine/Contours.h"
#include "engine/GraphState.h"
#include "engine/Modes.h"
#include "ui/window/FormSet.h"
#include "ui/kit/Screen.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Translate.h"

namespace vemlo {

TZlevelsFm::TZlevelsFm(GraphState& g, QWidget* parent) : QWidget(parent, Qt::Window), g_(g) {
    setObjectName(QStringLiteral("ZlevelsFm"));
    ContLevels = Make<QPlainTextEdit>(this, "ContLevels", 8, 8, 184, 190);
    CloseBtn = Make<QPushButton>(this, "CloseBtn", 58, 206, 84, 24);

    ContLevels->setReadOnly(true);
    ContLevels->setLineWrapMode(QPlainTextEdit::NoWrap);
    ContLevels->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ContLevels->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The values are right-aligned in their field.
    ContLevels->setFont(FixedPitchFont(13));
    SetBackground(this, colors::Cream);
    SetTextColor(ContLevels, colors::Navy);
    // The heading is written only here; FormClose clears it together with the levels.
    ContLevels->setPlainText(vemlo::Tr("Contour Levels") + QStringLiteral("\n"));

    CloseBtn->setText(vemlo::Tr("Close"));
    connect(CloseBtn, &QPushButton::clicked, this, &TZlevelsFm::CloseBtnClick);

    setFixedSize(200, 238);
    setWindowTitle(vemlo::Tr("Contour Levels"));
}

void TZlevelsFm::FormShow() {
    // This changes the shared GraphState, not only this list, so later drawing also sees 10
    // levels.
    if (g_.NC == 1) g_.NC = 10;
    // Lines are appended below the existing text, which is why the memo must be cleared between
    // shows.
    for (const std::string& line : LevelLines(g_.MinZ, g_.MaxZ, g_.NC, TrText))
        ContLevels->appendPlainText(QString::fromStdString(line));
    // The list is read from its first level.
    ContLevels->moveCursor(QTextCursor::Start);
    ContLevels->ensureCursorVisible();
}

void TZlevelsFm::FormClose() { ContLevels->clear(); }

void TZlevelsFm::CloseBtnClick() { close(); }

QStringList TZlevelsFm::Lines() const {
    const QString text = ContLevels->toPlainText();
    // An empty memo gives an empty list instead of a list holding one empty string.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TZlevelsFm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

// The memo is cleared before the base class handles the close, so the next show starts from an
// empty memo.
void TZlevelsFm::closeEvent(QCloseEvent* event) {
    FormClose();
    QWidget::closeEvent(event);
}

}  // namespace vemlo
