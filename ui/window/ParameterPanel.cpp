/*
 * Builds a dock with one row per parameter a to f and keeps it in step with the graph's Par values
 * and Sliders settings. Rows are indexed 1 to 6, so rows_[0] stays unused. A slider move or a
 * typed value goes to LiveRedraw, and typed range settings go through RepairSlider into the graph;
 * FillRow and FillValue then show the graph's state in the row. Playing runs a per-row timer whose
 * ticks move the slider, so a played step takes the same path as a dragged one.
 */
#include "ui/window/ParameterPanel.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "engine/Parameters.h"
#include "engine/Settings.h"
#include "ui/commands/ExportCommands.h"
#include "engine/GraphState.h"
#include "engine/Modes.h"
#include "ui/window/FormSet.h"
#include "ui/kit/Screen.h"
#include "ui/kit/Kit.h"
#include "ui/commands/LiveRedraw.h"
#include "ui/window/TVemloScrn1.h"
#include "ui/kit/Translate.h"

namespace vemlo {

namespace {

// Object names end in the parameter's number, for example ParamSlider3 for k = 3. Letter gives 'a'
// for 1 up to 'f' for 6.
QString Name(const char* stem, int k) { return QString::fromLatin1(stem) + QString::number(k); }
QChar Letter(int k) { return QChar('a' + k - 1); }
QString ValueText(double v) { return Fixed(v, 0, 5).trimmed(); }

// An index into this list is cast to PlayMode and back, so the order must match that enum. The
// texts are only marked for translation here; they are translated when the combo box is filled.
const char* const kPlayModes[] = {QT_TRANSLATE_NOOP("vemlo", "Once"), QT_TRANSLATE_NOOP("vemlo", "Loop"), QT_TRANSLATE_NOOP("vemlo", "Back and Forth")};

}  // namespace

ParameterPanel::ParameterPanel(TVemloScrn1& w) : QDockWidget(vemlo::Tr("Parameter Sliders"), &w), w_(w) {
    setObjectName(QStringLiteral("ParameterPanel"));
    setAccessibleName(vemlo::Tr("Parameter sliders"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ParameterScroll"));
    scroll->setWidgetResizable(true);
    // With no horizontal scroll bar and a resizable inner widget, the rows follow the dock's
    // width.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inner = new QWidget(scroll);
    inner->setObjectName(QStringLiteral("ParameterRows"));
    SetBackground(inner, colors::Cream);
    auto* column = new QVBoxLayout(inner);
    none_ = new QLabel(vemlo::Tr("The formulas use none of the parameters a to f."), inner);
    none_->setObjectName(QStringLiteral("NoParameters"));
    none_->setWordWrap(true);
    SetTextColor(none_, colors::Navy);
    column->addWidget(none_);
    // All six rows are made once; Refresh only shows or hides them.
    for (int k = 1; k <= 6; ++k) {
        MakeRow(k, inner);
        column->addWidget(rows_[k].box);
    }
    column->addStretch(1);
    scroll->setWidget(inner);
    scroll->setMinimumWidth(300);
    scroll->setMaximumWidth(340);  // the window grows by no more than this beside the graph
    setWidget(scroll);

    live_ = new LiveRedraw(w, this);

    w.addDockWidget(Qt::RightDockWidgetArea, this);
    hide();  // the window of every other day, to the pixel, until asked for
    // Showing, hiding, floating or moving the dock each resize the window to suit.
    connect(this, &QDockWidget::visibilityChanged, this, [this] { FitWindow(); });
    connect(this, &QDockWidget::topLevelChanged, this, [this] { FitWindow(); });
    connect(this, &QDockWidget::dockLocationChanged, this, [this] { FitWindow(); });
}

ParameterPanel::~ParameterPanel() { disconnect(this, nullptr, this, nullptr); }

// This is the dock's own toggle action, so it checks and unchecks as the dock shows and hides.
QAction* ParameterPanel::ToggleAction() {
    QAction* a = toggleViewAction();
    a->setText(vemlo::Tr("&Parameter Sliders"));
    a->setObjectName(QStringLiteral("ParameterSliders1"));
    return a;
}

void ParameterPanel::MakeRow(int k, QWidget* parent) {
    Row& r = rows_[k];
    r.box = new QGroupBox(QString(Letter(k)), parent);
    r.box->setObjectName(Name("ParamRow", k));
    SetTextColor(r.box, colors::Blue);
    auto* grid = new QGridLayout(r.box);

    r.slider = new QSlider(Qt::Horizontal, r.box);
    r.slider->setObjectName(Name("ParamSlider", k));
    r.slider->setAccessibleName(vemlo::Tr("Slider of parameter %1").arg(Letter(k)));
    // The slider's range runs from 0 to SliderSteps of the settings, and SliderValue maps a
    // position back to a value. One arrow press therefore moves one position, and a page key moves
    // ten.
    r.slider->setSingleStep(1);
    r.slider->setPageStep(10);
    // Strong focus lets the slider take focus by Tab and by click, so its keys work.
    r.slider->setFocusPolicy(Qt::StrongFocus);

    auto box = [&](const char* stem, const QString& accessible) {
        auto* e = new TEditBox(r.box);
        e->setObjectName(Name(stem, k));
        e->setAccessibleName(vemlo::Tr("%1 of parameter %2").arg(accessible, Letter(k)));
        e->setAutoSelect(true);
        SetBackground(e, colors::Cream);
        return e;
    };
    r.value = box("ParamValue", vemlo::Tr("Value"));
    r.min = box("ParamMin", vemlo::Tr("Start of the range"));
    r.max = box("ParamMax", vemlo::Tr("End of the range"));
    r.step = box("ParamStep", vemlo::Tr("Step"));
    r.speed = box("ParamSpeed", vemlo::Tr("Steps a second"));

    r.play = new QToolButton(r.box);
    r.play->setObjectName(Name("ParamPlay", k));
    r.play->setAccessibleName(vemlo::Tr("Play parameter %1").arg(Letter(k)));
    r.play->setCheckable(true);
    r.play->setText(vemlo::Tr("Play"));

    r.mode = new QComboBox(r.box);
    r.mode->setObjectName(Name("ParamPlayMode", k));
    r.mode->setAccessibleName(vemlo::Tr("End of play of parameter %1").arg(Letter(k)));
    for (const char* m : kPlayModes) r.mode->addItem(vemlo::Tr(m));

    r.movie = new QToolButton(r.box);
    r.movie->setObjectName(Name("ParamMovie", k));
    r.movie->setAccessibleName(vemlo::Tr("Save a movie of parameter %1").arg(Letter(k)));
    r.movie->setText(vemlo::Tr("Movie..."));
    r.movie->setToolTip(vemlo::Tr("Saves the graph as the parameter plays through its range, as GIF or video"));

    r.timer = new QTimer(this);
    r.timer->setObjectName(Name("ParamTimer", k));

    auto label = [&](const char* text, const char* stem) {
        auto* l = new QLabel(vemlo::Tr(text), r.box);
        l->setObjectName(Name(stem, k));
        return l;
    };
    grid->addWidget(r.slider, 0, 0, 1, 3);
    grid->addWidget(r.value, 0, 3);
    grid->addWidget(label(QT_TRANSLATE_NOOP("vemlo", "from"), "ParamFromLabel"), 1, 0);
    grid->addWidget(r.min, 1, 1);
    grid->addWidget(label(QT_TRANSLATE_NOOP("vemlo", "to"), "ParamToLabel"), 1, 2);
    grid->addWidget(r.max, 1, 3);
    grid->addWidget(label(QT_TRANSLATE_NOOP("vemlo", "step"), "ParamStepLabel"), 2, 0);
    grid->addWidget(r.step, 2, 1);
    grid->addWidget(label(QT_TRANSLATE_NOOP("vemlo", "steps/s"), "ParamSpeedLabel"), 2, 2);
    grid->addWidget(r.speed, 2, 3);
    grid->addWidget(r.play, 3, 0);
    grid->addWidget(r.mode, 3, 1, 1, 3);
    grid->addWidget(r.movie, 4, 0);
    // Only the columns holding entry boxes stretch, so the labels keep their width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    connect(r.slider, &QSlider::valueChanged, this, [this, k](int p) { SliderMoved(k, p); });
    connect(r.value, &QLineEdit::editingFinished, this, [this, k] { ValueEntered(k); });
    for (TEditBox* e : {r.min, r.max, r.step, r.speed})
        connect(e, &QLineEdit::editingFinished, this, [this, k] { SettingsEntered(k); });
    // The play mode is written straight into the graph. FillRow blocks this signal while it sets
    // the combo box from the graph, so filling does not write back.
    connect(r.mode, qOverload<int>(&QComboBox::currentIndexChanged), this, [this, k](int i) {
        w_.Graph().Sliders[static_cast<std::size_t>(k)].Play = static_cast<PlayMode>(i);
    });
    connect(r.play, &QToolButton::toggled, this, [this, k](bool on) { PlayToggled(k, on); });
    connect(r.movie, &QToolButton::clicked, this, [this, k] {
        // Exports may be null, and then the button does nothing.
        if (w_.Exports) w_.Exports->SaveParameterMovie(k);
    });
    connect(r.timer, &QTimer::timeout, this, [this, k] { Tick(k); });
}

bool ParameterPanel::Redrawing() const { return live_->Running(); }

void ParameterPanel::Refresh() {
    const std::array<bool, 7> used = UsedParameters(w_.Graph());
    bool any = false;
    for (int k = 1; k <= 6; ++k) {
        const bool on = used[static_cast<std::size_t>(k)];
        any = any || on;
        // A parameter that is no longer used stops playing before its row is hidden. Hidden rows
        // are still filled, so they are current when shown again.
        if (!on) SetPlaying(k, false);
        rows_[k].box->setVisible(on);
        FillRow(k);
    }
    none_->setVisible(!any);
}

void ParameterPanel::FillRow(int k) {
    GraphState& G = w_.Graph();
    ParameterSlider& s = G.Sliders[static_cast<std::size_t>(k)];
    // The repaired settings replace the graph's own before they are shown.
    s = RepairSlider(s);
    Row& r = rows_[k];
    const std::pair<TEditBox*, double> boxes[] = {{r.min, s.Min}, {r.max, s.Max}, {r.step, s.Step}, {r.speed, s.Speed}};
    for (const auto& [box, v] : boxes)
        if (!box->hasFocus()) box->fill(ValueText(v));
    {
        const QSignalBlocker quiet(r.mode);
        r.mode->setCurrentIndex(static_cast<int>(s.Play));
    }
    FillValue(k, G.Par[static_cast<std::size_t>(k)]);
}

void ParameterPanel::FillValue(int k, double value) {
    Row& r = rows_[k];
    const ParameterSlider& s = w_.Graph().Sliders[static_cast<std::size_t>(k)];
    if (!r.value->hasFocus()) r.value->fill(ValueText(value));
    // Blocking the slider keeps setRange and setValue from calling SliderMoved and asking for a
    // redraw. This includes the clamp that happens when the range shrinks.
    const QSignalBlocker quiet(r.slider);
    r.slider->setRange(0, SliderSteps(s));
    r.slider->setValue(SliderPosition(s, value));
}

void ParameterPanel::SliderMoved(int k, int position) {
    const double v = SliderValue(w_.Graph().Sliders[static_cast<std::size_t>(k)], position);
    // The value box follows the slider even while it has focus.
    rows_[k].value->fill(ValueText(v));
    live_->Request(k, v);
}

void ParameterPanel::ValueEntered(int k) {
    GraphState& G = w_.Graph();
    const auto i = static_cast<std::size_t>(k);
    double v = G.Par[i];
    // A text that does not read keeps the value, as in every number box.
    if (!ConvertEntry(G, rows_[k].value->entry(), v)) {
        rows_[k].value->fill(ValueText(G.Par[i]));
        return;
    }
    // The settings are replaced by WidenedTo's result for the new value, before FillRow repairs
    // and shows them.
    G.Sliders[i] = WidenedTo(G.Sliders[i], v);
    // Focus is dropped so that FillRow and FillValue, which skip focused boxes, fill the value
    // box.
    rows_[k].value->clearFocus();
    FillRow(k);
    // FillRow shows G.Par, which still holds the old value; FillValue then sets the slider and the
    // box to v.
    FillValue(k, v);
    live_->Request(k, v);
}

void ParameterPanel::SettingsEntered(int k) {
    GraphState& G = w_.Graph();
    const auto i = static_cast<std::size_t>(k);
    ParameterSlider s = G.Sliders[i];
    Row& r = rows_[k];
    // The return values are ignored here. RepairSlider settles the combined settings before they
    // enter the graph.
    ConvertEntry(G, r.min->entry(), s.Min);
    ConvertEntry(G, r.max->entry(), s.Max);
    ConvertEntry(G, r.step->entry(), s.Step);
    ConvertEntry(G, r.speed->entry(), s.Speed);
    G.Sliders[i] = RepairSlider(s);
    for (TEditBox* e : {r.min, r.max, r.step, r.speed}) e->fill(e->text());  // read once
    FillRow(k);
    // A running timer takes the new speed at once as its interval in milliseconds: 4 steps a
    // second gives 250. A stopped timer gets its interval in PlayToggled when it starts.
    if (r.timer->isActive()) r.timer->setInterval(static_cast<int>(std::lround(1000 / G.Sliders[i].Speed)));
}

void ParameterPanel::SetPlaying(int k, bool on) {
    // Going through the button makes toggled run PlayToggled, so the button's text and the timer
    // follow. Nothing happens when the button is already in that state.
    if (rows_[k].play->isChecked() != on) rows_[k].play->setChecked(on);
}

void ParameterPanel::PlayToggled(int k, bool on) {
    Row& r = rows_[k];
    r.play->setText(on ? vemlo::Tr("Pause") : vemlo::Tr("Play"));
    if (!on) {
        r.timer->stop();
        return;
    }
    const ParameterSlider& s = w_.Graph().Sliders[static_cast<std::size_t>(k)];
    // Played once to its end, it starts again from the beginning.
    if (s.Play == PlayMode::Once && r.slider->value() >= r.slider->maximum()) r.slider->setValue(0);
    // Playing always starts forwards.
    r.direction = 1;
    r.timer->start(static_cast<int>(std::lround(1000 / s.Speed)));
}

void ParameterPanel::Tick(int k) {
    Row& r = rows_[k];
    // Playing ends with the window, the panel, or the parameter's use.
    if (!w_.isVisible() || isHidden() || r.box->isHidden()) {
        SetPlaying(k, false);
        return;
    }
    // The step before is still being drawn, or another command draws: this
    // tick is left out, and the next one moves on.
    if (live_->Running() || live_->Pending() || w_.Busy()) return;
    // NextPlayTick gives the next position, the direction to keep, and whether to stop. Setting
    // the slider then runs SliderMoved, which fills the value box and asks for the redraw.
    const PlayTick t = NextPlayTick(w_.Graph().Sliders[static_cast<std::size_t>(k)], r.slider->value(), r.direction);
    r.direction = t.direction;
    r.slider->setValue(t.position);
    // Stopping goes through the button, which stops the timer.
    if (t.stop) SetPlaying(k, false);
}

// WidenForDock receives how much the window was widened before and returns the current amount,
// which is kept for the next call.
void ParameterPanel::FitWindow() { widened_ = w_.WidenForDock(*this, widened_); }

}  // namespace vemlo
