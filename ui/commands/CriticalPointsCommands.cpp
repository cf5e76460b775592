/*
 * SurfaceKey records which surface a search ran on, and TCriticalDlg lists the points found.
 * CriticalPointsCommands adds the menu item, runs FindCriticalPoints, draws the marks, and stores
 * the points together with their key. MarksFor gives a redraw those points only while the current
 * graph's key still equals the stored one. Changing the formula, a parameter or the domain
 * therefore drops the marks.
 */
#include "ui/commands/CriticalPointsCommands.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "engine/Modes.h"
#include "engine/Settings.h"
#include "engine/GraphState.h"
#include "engine/Modes.h"
#include "ui/window/FormSet.h"
#include "ui/kit/Translate.h"
#include "ui/window/TImage.h"
#include "ui/window/TVemloScrn1.h"

namespace vemlo {

namespace {

// All three number columns of the table use this one format.
QString Number(double v) { return QString::fromStdString(FixedText(v, 0, 6)); }

bool HasCriticalPoints(char choice) { return choice == '1' || choice == '2'; }

// Two NaNs count as equal, so a key that holds a NaN still matches itself; a plain == would never
// match it.
bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace

SurfaceKey SurfaceKey::Of(const GraphState& g) {
    SurfaceKey k;
    k.choice = g.Choice;
    // In modes marked threeFormulas the key uses the three formulas joined with newlines; in the
    // others it uses SFunc alone.
    k.formula = ModeOf(g.Choice).threeFormulas ? g.XFunc + '\n' + g.YFunc + '\n' + g.ZFunc : g.SFunc;
    k.values = {g.A, g.B, g.C, g.D, g.E, g.F};
    // Par is read from index 1 through 6; index 0 takes no part in the key.
    for (int i = 1; i <= 6; ++i) k.values.push_back(g.Par[static_cast<std::size_t>(i)]);
    // Null entries in the mode's domain list are skipped, so the number of values can differ from
    // mode to mode.
    for (double GraphState::*d : ModeOf(g.Choice).domain)
        if (d) k.values.push_back(g.*d);
    return k;
}

bool SurfaceKey::operator==(const SurfaceKey& o) const {
    // Sizes are compared first because std::equal with three iterators reads as many of o's values
    // as this key holds.
    return choice == o.choice && formula == o.formula && values.size() == o.values.size() &&
           std::equal(values.begin(), values.end(), o.values.begin(), Same);
}

TCriticalDlg::TCriticalDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CriticalDlg"));
    setAccessibleName(vemlo::Tr("Critical points"));
    setWindowTitle(vemlo::Tr("Critical Points"));
    auto* layout = new QVBoxLayout(this);
    Table = new QTableWidget(0, 4, this);
    Table->setObjectName(QStringLiteral("CriticalTable"));
    Table->setAccessibleName(vemlo::Tr("Critical points of the surface"));
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Note = new QLabel(this);
    Note->setObjectName(QStringLiteral("CriticalNote"));
    Note->setAccessibleName(vemlo::Tr("Note on the critical points"));
    Note->setWordWrap(true);
    auto* ok = new QPushButton(vemlo::Tr("OK"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    ok->setAccessibleName(vemlo::Tr("OK"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(Table);
    layout->addWidget(Note);
    layout->addWidget(ok, 0, Qt::AlignRight);
    resize(440, 300);
}

void TCriticalDlg::Show(const CriticalResult& found, bool polar) {
    Table->setHorizontalHeaderLabels({vemlo::Tr("Kind"), polar ? QStringLiteral("r") : QStringLiteral("x"),
                                      polar ? QStringLiteral("t") : QStringLiteral("y"), QStringLiteral("z")});
    // The row count is set before the rows are filled, so every setItem lands on an existing row.
    Table->setRowCount(static_cast<int>(found.points.size()));
    int row = 0;
    for (const CriticalPoint& p : found.points) {
        const QString cells[4] = {vemlo::Tr(KindName(p.kind)), Number(p.u), Number(p.v), Number(p.z)};
        for (int col = 0; col < 4; ++col) Table->setItem(row, col, new QTableWidgetItem(cells[col]));
        ++row;
    }
    // For example, 3 points and 2 degenerate places give "3 found inside the domain." followed by
    // the sentence about the 2 more.
    QString note = vemlo::Tr("%1 found inside the domain.").arg(found.points.size());
    if (found.degenerate > 0)
        note += vemlo::Tr(" %1 more where the surface is flat along some direction (a ridge, a ring) "
                          "are not classified.")
                    .arg(found.degenerate);
    Note->setText(note);
}

CriticalPointsCommands::CriticalPointsCommands(TVemloScrn1& w) : QObject(&w), w_(w) {
    setObjectName(QStringLiteral("CriticalPointsCommands"));
    CriticalPoints1 = w.Function2->addAction(vemlo::Tr("&Critical Points..."));
    CriticalPoints1->setObjectName(QStringLiteral("CriticalPoints1"));
    CriticalPoints1->setToolTip(vemlo::Tr("Marks the maxima, minima and saddle points of the surface"));
    connect(CriticalPoints1, &QAction::triggered, this, &CriticalPointsCommands::FindClick);
    // The enabled state is recomputed each time the menu opens, because the mode can change while
    // the menu is shut.
    connect(w.Function2, &QMenu::aboutToShow, this,
            [this] { CriticalPoints1->setEnabled(HasCriticalPoints(w_.Graph().Choice)); });
    // The dialog is parented to the window and is created once, then reused by every search.
    Dialog = new TCriticalDlg(&w);
}

void CriticalPointsCommands::FindClick() {
    if (w_.Busy()) return;
    GraphState& G = w_.Graph();
    if (!HasCriticalPoints(G.Choice)) return;
    // The search runs synchronously, so the busy cursor covers exactly its duration.
    w_.Host1.setCursor(CursorKind::Busy);
    const CriticalResult found = FindCriticalPoints(G);
    w_.Host1.setCursor(CursorKind::Default);
    // Points and key are stored before the error check; on an error the key is reset, so MarksFor
    // returns null whatever points_ holds.
    points_ = found.points;
    foundFor_ = SurfaceKey::Of(G);
    if (found.formulaError) {
        foundFor_.reset();
        QMessageBox::warning(&w_, vemlo::Tr("Critical Points"),
                             vemlo::Tr("The function cannot be evaluated over its domain."));
        return;
    }
    // An empty result keeps its key, but MarksFor returns null when points_ is empty, so nothing
    // is marked.
    if (found.points.empty()) {
        QString text = vemlo::Tr("The surface has no critical points inside its domain.");
        if (found.degenerate > 0)
            text += vemlo::Tr(" It is flat along some direction at %1 places (a ridge, a ring).")
                        .arg(found.degenerate);
        QMessageBox::information(&w_, vemlo::Tr("Critical Points"), text);
        return;
    }
    // The pictures are composed, the marks are drawn onto the canvas, and the pictures are
    // composed again so the shown picture carries the marks.
    w_.ComposePictures();
    DrawCriticalPoints(G, w_.Image1->canvas(), points_);
    w_.ComposePictures();
    // Mode '2' heads the coordinate columns r and t; exec blocks until OK.
    Dialog->Show(found, G.Choice == '2');
    Dialog->exec();
}

const std::vector<CriticalPoint>* CriticalPointsCommands::MarksFor(const GraphState& g) const {
    // Null when no key is stored, when no points were found, or when g's key differs from the
    // stored one.
    if (!foundFor_ || points_.empty() || !(SurfaceKey::Of(g) == *foundFor_)) return nullptr;
    return &points_;
}

}  // namespace vemlo
