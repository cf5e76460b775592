/*
 * Lists the graphs of the window's Scene1 in a dock on the left, one row per position. Each row
 * has a show box, buttons for the upper and under colours, and a remove button. Refresh adds or
 * deletes rows until their count matches the scene, then fills each row from the graph at that
 * position, skipping text and icons when nothing they show has changed. Each button acts on its
 * position and then repaints the scene; while the window is busy, or when the position is past the
 * scene's end, it refreshes instead.
 */
#include "ui/window/ScenePanel.h"

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "engine/GraphState.h"
#include "engine/Scene.h"
#include "output/QImageCanvas.h"
#include "ui/forms/ColorFm.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Translate.h"
#include "ui/window/TVemloScrn1.h"

namespace vemlo {

namespace {

// Rows are counted from 0 but named from 1: i = 0 gives SceneRow1.
QString Name(const char* stem, int i) { return QString::fromLatin1(stem) + QString::number(i + 1); }

// Makes a 14 by 14 pixel square of the colour, used as a colour button's icon.
QIcon Swatch(Color c) {
    QPixmap p(14, 14);
    p.fill(toQColor(c));
    return QIcon(p);
}

}  // namespace

ScenePanel::ScenePanel(TVemloScrn1& w) : QDockWidget(vemlo::Tr("Graphs in the Picture"), &w), w_(w) {
    setObjectName(QStringLiteral("ScenePanel"));
    setAccessibleName(vemlo::Tr("Graphs in the picture"));
    // The dock is allowed only on the left and lacks the movable feature, so it can be closed or
    // floated but not dragged to another side.
    setAllowedAreas(Qt::LeftDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetFloatable);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("SceneScroll"));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    inner_ = new QWidget(scroll);
    inner_->setObjectName(QStringLiteral("SceneRows"));
    SetBackground(inner_, colors::Cream);
    column_ = new QVBoxLayout(inner_);
    none_ = new QLabel(vemlo::Tr("No graph is drawn. Draw adds the graph to the picture."), inner_);
    none_->setObjectName(QStringLiteral("NoSceneGraphs"));
    none_->setWordWrap(true);
    SetTextColor(none_, colors::Navy);
    column_->addWidget(none_);
    column_->addStretch(1);
    scroll->setWidget(inner_);
    scroll->setMinimumWidth(280);
    scroll->setMaximumWidth(320);  // the window grows by no more than this beside the graph
    setWidget(scroll);

    // One colour dialog serves every row's buttons.
    ColorDialog1 = MakeColorDialog(this);

    w.addDockWidget(Qt::LeftDockWidgetArea, this);
    hide();  // the window of every other day, to the pixel, until asked for
    // Rows are brought up to date whenever the dock becomes visible.
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool on) {
        if (on) Refresh();
        FitWindow();
    });
    connect(this, &QDockWidget::topLevelChanged, this, [this] { FitWindow(); });
}

ScenePanel::~ScenePanel() { disconnect(this, nullptr, this, nullptr); }

QAction* ScenePanel::ToggleAction() {
    QAction* a = toggleViewAction();
    a->setText(vemlo::Tr("&Graphs in the Picture"));
    a->setObjectName(QStringLiteral("SceneGraphs1"));
    return a;
}

void ScenePanel::Refresh() {
    const Scene& scene = w_.Scene1;
    none_->setVisible(scene.empty());
    // Deleting a row's box deletes its children with it. Rows go from the end, since each row
    // stands for a scene position.
    while (Rows() > scene.size()) {
        delete rows_.back().box;
        rows_.pop_back();
    }
    while (Rows() < scene.size()) {
        const int i = Rows();
        Row r;
        r.box = new QWidget(inner_);
        r.box->setObjectName(Name("SceneRow", i));
        // The name on its own line, so a long formula shows; the buttons under it.
        auto* grid = new QGridLayout(r.box);
        grid->setContentsMargins(2, 2, 2, 2);
        r.shown = new QCheckBox(r.box);
        r.shown->setObjectName(Name("SceneShown", i));
        r.name = new QLabel(r.box);
        r.name->setObjectName(Name("SceneName", i));
        // Plain text keeps the characters of a formula from being read as markup.
        r.name->setTextFormat(Qt::PlainText);
        // Ignoring the label's width keeps a long name from widening the dock; the tooltip carries
        // the whole name.
        r.name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        r.upper = new QPushButton(vemlo::Tr("Upper"), r.box);
        r.upper->setObjectName(Name("SceneUpper", i));
        r.under = new QPushButton(vemlo::Tr("Under"), r.box);
        r.under->setObjectName(Name("SceneUnder", i));
        r.remove = new QPushButton(vemlo::Tr("Remove"), r.box);
        r.remove->setObjectName(Name("SceneRemove", i));
        grid->addWidget(r.shown, 0, 0);
        grid->addWidget(r.name, 0, 1, 1, 3);
        grid->addWidget(r.upper, 1, 1);
        grid->addWidget(r.under, 1, 2);
        grid->addWidget(r.remove, 1, 3);
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(2, 1);
        grid->setColumnStretch(3, 1);
        // The connections capture the index, not a graph, so after a removal the same row serves
        // the graph that moved into its place.
        connect(r.shown, &QCheckBox::clicked, this, [this, i](bool on) { Show(i, on); });
        connect(r.upper, &QPushButton::clicked, this, [this, i] { PickUpper(i, true); });
        connect(r.under, &QPushButton::clicked, this, [this, i] { PickUpper(i, false); });
        connect(r.remove, &QPushButton::clicked, this, [this, i] { Remove(i); });
        // The row is inserted before the stretch, which stays last.
        column_->insertWidget(column_->count() - 1, r.box);
        rows_.push_back(r);
    }
    for (int i = 0; i < Rows(); ++i) {
        const SceneGraph& g = scene.at(i);
        Row& r = rows_[static_cast<std::size_t>(i)];
        const QString name = QString::fromStdString(SceneName(g.settings));
        // The check box is set on every pass, since a refused click may have left it out of step
        // with the scene.
        r.shown->setChecked(g.visible);
        const bool current = i == scene.current();
        // The rest is skipped when the name, whether the graph is current, and both colours are as
        // last shown.
        if (r.filled && r.shownName == name && r.shownCurrent == current && r.shownUpper == g.settings.AColor &&
            r.shownUnder == g.settings.UColor)
            continue;
        r.filled = true;
        r.shownName = name;
        r.shownCurrent = current;
        r.shownUpper = g.settings.AColor;
        r.shownUnder = g.settings.UColor;
        r.name->setText(name);
        r.name->setToolTip(name);
        // The current graph is shown in blue, the others in navy.
        SetTextColor(r.name, current ? colors::Blue : colors::Navy);
        r.shown->setAccessibleName(vemlo::Tr("Show %1").arg(name));
        r.upper->setIcon(Swatch(g.settings.AColor));
        r.upper->setAccessibleName(vemlo::Tr("Upper colour of %1").arg(name));
        r.under->setIcon(Swatch(g.settings.UColor));
        r.under->setAccessibleName(vemlo::Tr("Under colour of %1").arg(name));
        r.remove->setAccessibleName(vemlo::Tr("Remove %1").arg(name));
    }
}

void ScenePanel::Show(int i, bool on) {
    // Refreshing instead resets the check box the click changed and drops any rows past the
    // scene's end.
    if (w_.Busy() || i >= w_.Scene1.size()) return Refresh();
    w_.Scene1.at(i).visible = on;
    w_.RepaintScene();
}

void ScenePanel::PickUpper(int i, bool upper) {
    if (w_.Busy() || i >= w_.Scene1.size()) return Refresh();
    SceneGraph& g = w_.Scene1.at(i);
    Color c = upper ? g.settings.AColor : g.settings.UColor;
    // c starts as the present colour, and a cancelled dialog leaves both colours unchanged.
    if (!PickColor(*ColorDialog1, c)) return;
    (upper ? g.settings.AColor : g.settings.UColor) = c;
    // The current graph is painted from the window's graph: it takes the colour too.
    if (i == w_.Scene1.current()) (upper ? w_.Graph().AColor : w_.Graph().UColor) = c;
    w_.RepaintScene();
}

void ScenePanel::Remove(int i) {
    if (w_.Busy() || i >= w_.Scene1.size()) return Refresh();
    // The current graph stays out of the picture until it is drawn again.
    if (i == w_.Scene1.current()) w_.Graph().FunctionCalled = false;
    w_.Scene1.Remove(i);
    w_.RepaintScene();
    // Removal shifts later graphs down one position, so the rows are filled again and the last one
    // is deleted.
    Refresh();
}

// WidenForDock returns the current widening, which is kept for its next call.
void ScenePanel::FitWindow() { widened_ = w_.WidenForDock(*this, widened_); }

}  // namespace vemlo
