/*
 * Builds two dialogs for pinned points. TPinsDlg shows the points in a read-only table whose
 * columns follow the mode's parameter names, and TableText turns what the table shows back into
 * tab-separated text. TPinAddDlg offers one box per parameter once Prepare has named the boxes for
 * a mode. Show and Prepare both call ParameterNames, so the table headings and the add-dialog
 * captions use the same names.
 */
#include "ui/forms/PinsDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/PointMarks.h"
#include "ui/kit/Translate.h"

namespace vemlo {

namespace {

// Turning off auto-default keeps a focused Add, Copy or Remove button from taking Enter, so Enter
// reaches the default button instead.
QPushButton* Button(QWidget* parent, const QString& text, const char* name, const QString& spoken) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    b->setAccessibleName(spoken);
    b->setAutoDefault(false);
    return b;
}

// Every table cell goes through CoordinateText, so coordinates and parameters share one format.
QString Text(double v) { return QString::fromStdString(CoordinateText(v)); }

}  // namespace

TPinsDlg::TPinsDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PinsDlg"));
    setAccessibleName(vemlo::Tr("Pinned points"));
    setWindowTitle(vemlo::Tr("Pinned Points"));
    auto* layout = new QVBoxLayout(this);
    // The table starts with no rows and five columns; Show sets the real column count.
    Table = new QTableWidget(0, 5, this);
    Table->setObjectName(QStringLiteral("PinsTable"));
    Table->setAccessibleName(vemlo::Tr("Points pinned on the graph"));
    // Cells cannot be edited in place, so TableText copies exactly what Show wrote.
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    AddBtn = Button(this, vemlo::Tr("&Add..."), "AddBtn", vemlo::Tr("Add a point by its parameters"));
    CopyBtn = Button(this, vemlo::Tr("&Copy"), "CopyBtn", vemlo::Tr("Copy the table"));
    RemoveBtn = Button(this, vemlo::Tr("&Remove"), "RemoveBtn", vemlo::Tr("Remove the selected points"));
    // Its object name is "OKBtn", like the OK buttons of the other dialogs, although the member is
    // CloseBtn.
    CloseBtn = Button(this, vemlo::Tr("OK"), "OKBtn", vemlo::Tr("OK"));
    CloseBtn->setDefault(true);
    connect(CloseBtn, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {AddBtn, CopyBtn, RemoveBtn}) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(CloseBtn);
    layout->addWidget(Table);
    layout->addLayout(buttons);
    resize(520, 300);
}

void TPinsDlg::Show(const std::vector<PinnedPoint>& points, char choice) {
    const auto names = ParameterNames(choice);
    // A mode with one parameter has an empty second name, so its first character is 0 and the
    // fifth column is dropped. A curve therefore gets four columns: x, y, z and its one parameter.
    const bool two = *names[1] != 0;
    Table->setColumnCount(two ? 5 : 4);
    QStringList heads{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), QString::fromLatin1(names[0])};
    if (two) heads << QString::fromLatin1(names[1]);
    Table->setHorizontalHeaderLabels(heads);
    // Row count follows the points one for one, and any rows beyond it are removed.
    Table->setRowCount(static_cast<int>(points.size()));
    for (int row = 0; row < static_cast<int>(points.size()); ++row) {
        const PinnedPoint& p = points[static_cast<std::size_t>(row)];
        // All five texts are built, but the loop below stops at columnCount, so p.v is left out
        // when there are four columns.
        const QString cells[5] = {Text(p.at.x), Text(p.at.y), Text(p.at.z), Text(p.u), Text(p.v)};
        // The table takes ownership of each new item and deletes any item it replaces.
        for (int col = 0; col < Table->columnCount(); ++col) Table->setItem(row, col, new QTableWidgetItem(cells[col]));
    }
    // With no points there is nothing to copy or remove, so both buttons are disabled.
    CopyBtn->setEnabled(!points.empty());
    RemoveBtn->setEnabled(!points.empty());
}

QString TPinsDlg::TableText() const {
    QStringList lines;
    QStringList head;
    // The header line comes from the labels Show set. Rows follow, one line each, with cells
    // joined by tabs.
    for (int col = 0; col < Table->columnCount(); ++col) head << Table->horizontalHeaderItem(col)->text();
    lines << head.join('\t');
    for (int row = 0; row < Table->rowCount(); ++row) {
        QStringList cells;
        for (int col = 0; col < Table->columnCount(); ++col) cells << Table->item(row, col)->text();
        lines << cells.join('\t');
    }
    // Two points on a curve give three lines: a header of x, y, z and the parameter name, then one
    // line per point. The last line also ends with a newline.
    return lines.join('\n') + '\n';
}

TPinAddDlg::TPinAddDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PinAddDlg"));
    setAccessibleName(vemlo::Tr("Pin a point"));
    setWindowTitle(vemlo::Tr("Pin a Point"));
    auto* form = new QFormLayout(this);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    // The buddies tie each caption to the box it names.
    Label1->setBuddy(Edit1);
    Label2->setBuddy(Edit2);
    form->addRow(Label1, Edit1);
    form->addRow(Label2, Edit2);
    auto* box = new QDialogButtonBox(this);
    OKBtn = box->addButton(vemlo::Tr("OK"), QDialogButtonBox::AcceptRole);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setAccessibleName(vemlo::Tr("OK"));
    OKBtn->setDefault(true);
    CancelBtn = box->addButton(vemlo::Tr("Cancel"), QDialogButtonBox::RejectRole);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setAccessibleName(vemlo::Tr("Cancel"));
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(box);
}

void TPinAddDlg::Prepare(char choice) {
    const auto names = ParameterNames(choice);
    // Same test as in Show: an empty second name means one parameter.
    const bool two = *names[1] != 0;
    Label1->setText(QString::fromLatin1(names[0]) + " =");
    // Label2 gets a caption even for a one-parameter mode; it is then hidden below.
    Label2->setText(QString::fromLatin1(names[1]) + " =");
    Edit1->setAccessibleName(vemlo::Tr("Parameter %1").arg(QString::fromLatin1(names[0])));
    Edit2->setAccessibleName(vemlo::Tr("Parameter %1").arg(QString::fromLatin1(names[1])));
    Label2->setVisible(two);
    Edit2->setVisible(two);
    // Both boxes are emptied on every Prepare, so no entry from an earlier pin carries over.
    Edit1->clear();
    Edit2->clear();
    Edit1->setFocus();
}

}  // namespace vemlo
