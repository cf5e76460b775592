/*
 * Saves and opens .vemlo graph files holding the current graph, the other graphs of its scene and
 * some window switches. It also tracks whether that state has changed since it was last loaded or
 * saved. The test compares text: CurrentText writes out the whole state, and baseline_ holds the
 * text taken at the last open, save or new graph. Refresh compares the two after menu commands,
 * Draw, arrow clicks and once a second; it marks the caption and writes or removes a recovery
 * copy. MayLeave asks to save before the graph is replaced and then resets the tracking.
 * OfferRecovery shows a leftover recovery copy as an unsaved graph when the user agrees.
 */
#include "ui/commands/GraphFileCommands.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include "engine/Modes.h"
#include "engine/Movie.h"
#include "engine/Settings.h"
#include "ui/forms/Contour1.h"
#include "ui/commands/ContourCommands.h"
#include "engine/GraphState.h"
#include "engine/Modes.h"
#include "ui/window/FormSet.h"
#include "ui/kit/Keyboard.h"
#include "ui/kit/Screen.h"
#include "ui/kit/Kit.h"
#include "ui/window/TVemloScrn1.h"
#include "ui/kit/Translate.h"

namespace vemlo {

namespace {

// kRecentCount is the most entries the Recent Graph Files list keeps; the list is stored under
// kRecentKey in the settings.
constexpr int kRecentCount = 8;
const char* const kRecentKey = "graphFiles/recent";

// The default suffix adds .vemlo to a name typed without one.
QFileDialog* MakeGraphFileDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode) {
    auto* d = new QFileDialog(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setAcceptMode(mode);
    d->setFileMode(QFileDialog::AnyFile);
    d->setNameFilters({vemlo::Tr("Vemlo graph files (*.vemlo)"), vemlo::Tr("All files (*)")});
    d->setDefaultSuffix(QStringLiteral("vemlo"));
    return d;
}

QString Run(QFileDialog* d) {
    if (d->exec() != QDialog::Accepted) return QString();
    const QStringList chosen = d->selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

// The new item is inserted before the action given as before, or appended when before is null.
QAction* MakeItem(QMenu* menu, QAction* before, const QString& caption, const char* name) {
    auto* a = new QAction(caption, menu);
    a->setObjectName(QString::fromLatin1(name));
    menu->insertAction(before, a);
    return a;
}

/// The local .vemlo file a drag carries, or an empty name.
QString DraggedGraphFile(const QMimeData* data) {
    // Only a drag carrying exactly one URL qualifies. A URL that is not a local file gives an
    // empty name, which fails the extension test.
    if (!data || !data->hasUrls() || data->urls().size() != 1) return QString();
    const QString name = data->urls().first().toLocalFile();
    return name.endsWith(QStringLiteral(".vemlo"), Qt::CaseInsensitive) ? name : QString();
}

/// Where the list of recent files is kept (~/.config/Vemlo/Vemlo.conf on Linux).
QString SettingsName() { return QStringLiteral("Vemlo"); }

// A second file beside the recovery copy, holding the name of the graph file the copy belongs to.
QString RecoveryNameFile() { return GraphFileCommands::RecoveryFile() + QStringLiteral(".name"); }

}  // namespace

GraphFileCommands::GraphFileCommands(TVemloScrn1& w) : QObject(&w), w_(w) {
    setObjectName(QStringLiteral("GraphFileCommands"));
    OpenGraphFileDialog1 = LaterFileDialog(
        [&w] { return MakeGraphFileDialog(&w, "OpenGraphFileDialog1", QFileDialog::AcceptOpen); });
    SaveGraphFileDialog1 = LaterFileDialog(
        [&w] { return MakeGraphFileDialog(&w, "SaveGraphFileDialog1", QFileDialog::AcceptSave); });

    // Under the picture commands, before Print Graph.
    QAction* before = nullptr;
    // The last action named N2 becomes the anchor; if there is none, before stays null and the new
    // items go at the end of the menu.
    for (QAction* a : w.File1->actions())
        if (a->objectName() == QLatin1String("N2")) before = a;
    w.File1->insertSeparator(before)->setObjectName(QStringLiteral("N5"));
    OpenGraphFile1 = MakeItem(w.File1, before, vemlo::Tr("Open &Graph File..."), "OpenGraphFile1");
    SaveGraphFile1 = MakeItem(w.File1, before, vemlo::Tr("Save Graph &File"), "SaveGraphFile1");
    SaveGraphFileAs1 = MakeItem(w.File1, before, vemlo::Tr("Save Graph File &As..."), "SaveGraphFileAs1");
    RecentGraphFiles1 = new QMenu(vemlo::Tr("&Recent Graph Files"), w.File1);
    RecentGraphFiles1->setObjectName(QStringLiteral("RecentGraphFiles1"));
    RecentGraphFiles1->menuAction()->setObjectName(QStringLiteral("RecentGraphFiles1"));
    w.File1->insertMenu(before, RecentGraphFiles1);
    OpenGraphFile1->setShortcut(QKeySequence::Open);
    SaveGraphFile1->setShortcut(QKeySequence::Save);
    SaveGraphFileAs1->setShortcut(QKeySequence::SaveAs);
    connect(OpenGraphFile1, &QAction::triggered, this, &GraphFileCommands::OpenGraphFile1Click);
    connect(SaveGraphFile1, &QAction::triggered, this, &GraphFileCommands::SaveGraphFile1Click);
    connect(SaveGraphFileAs1, &QAction::triggered, this, &GraphFileCommands::SaveGraphFileAs1Click);
    // The submenu is rebuilt each time it opens, so it shows the stored list as it is then; the
    // call below sets its enabled state now.
    connect(RecentGraphFiles1, &QMenu::aboutToShow, this, &GraphFileCommands::FillRecent);
    FillRecent();

    // After every command, and once a second for the windows beside the menus.
    for (QAction* a : w.findChildren<QAction*>())
        connect(a, &QAction::triggered, this, &GraphFileCommands::Refresh, Qt::QueuedConnection);
    for (QPushButton* b : {w.DrawButn2})
        connect(b, &QPushButton::clicked, this, &GraphFileCommands::Refresh, Qt::QueuedConnection);
    for (TArrow* a : {w.Arrow1, w.Arrow2, w.Arrow3, w.Arrow4})
        connect(a, &TArrow::clicked, this, &GraphFileCommands::Refresh, Qt::QueuedConnection);
    connect(&timer_, &QTimer::timeout, this, &GraphFileCommands::Refresh);
    timer_.start(1000);

    // Drops are handled by this object's eventFilter on the window.
    w.setAcceptDrops(true);
    w.installEventFilter(this);
}

// A switch whose form or contour object has not been made counts as off.
GraphSwitches GraphFileCommands::Switches() const {
    GraphSwitches s;
    s.drawBox = w_.DrawBox1->isChecked();
    s.contours3D = w_.Forms.ContourDlg && w_.Forms.ContourDlg->CheckBox1->isChecked();
    s.contoursDrawn = w_.Contours && w_.Contours->Shown;
    return s;
}

// The scene is written with a flag on its current graph, and the entries kept aside from the file
// are written back, so unknown entries survive a save.
QByteArray GraphFileCommands::CurrentText() const {
    std::vector<SceneFileGraph> scene;
    const Scene& s = w_.Scene1;
    for (int i = 0; i < s.size(); ++i) scene.push_back({s.at(i).settings, s.at(i).visible, i == s.current()});
    return WriteGraphFile(w_.Graph(), Switches(), keptAside_, scene);
}

void GraphFileCommands::Complain(const QString& text) {
    QMessageBox box(QMessageBox::Warning, QCoreApplication::applicationName(), text, QMessageBox::Ok, &w_);
    box.exec();
}

// ---- Open -------------------------------------------------------------------

void GraphFileCommands::OpenGraphFile1Click() {
    if (w_.Busy()) return;
    const QString name = Run(OpenGraphFileDialog1);
    if (!name.isEmpty()) OpenFile(name);
}

// The file is read and checked before the save question, so a broken file neither prompts nor
// changes the graph. The question is only asked while a graph is on a visible window.
bool GraphFileCommands::OpenFile(const QString& fileName) {
    if (w_.Busy()) return false;
    const GraphFileResult r = ReadGraphFileNamed(fileName);
    if (!r.ok()) {
        Complain(vemlo::Tr("The graph file %1 cannot be opened:\n%2").arg(QDir::toNativeSeparators(fileName), r.error));
        return false;
    }
    if (w_.isVisible() && IsGraphMode(w_.Graph().Choice) && !MayLeave(true)) return false;
    Show(*r.settings);
    fileName_ = QFileInfo(fileName).absoluteFilePath();
    keptAside_ = r.settings->keptAside;
    // The baseline is taken from the state once it is shown, not from the file's bytes, so a
    // freshly opened graph counts as unchanged.
    baseline_ = CurrentText();
    RememberRecent(fileName_);
    Refresh();
    if (!r.settings->unknownKeys.isEmpty()) {
        QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(),
                        vemlo::Tr("%1 holds entries that this version of Vemlo does not know: %2.\n"
                                  "They are kept aside and written back when the graph is saved.")
                            .arg(QFileInfo(fileName).fileName(), r.settings->unknownKeys.join(QStringLiteral(", "))),
                        QMessageBox::Ok, &w_);
        box.exec();
    }
    return true;
}

void GraphFileCommands::Show(const GraphFileContent& s) {
    GraphState& G = w_.Graph();
    // Choice is set first so that ApplyModeDefaults fills in the file's mode; the file's settings
    // then overwrite those defaults.
    G.Choice = s.graph->Choice;
    const QSize screen = ScreenSize();
    const WindowSize size = ApplyModeDefaults(G, screen.width(), screen.height());
    ApplyGraphSettings(*s.graph, G);
    ClearMovie(G);
    G.Framing = false;
    w_.NewGraphWidgets();
    w_.DrawBox1->setChecked(s.switches.drawBox);
    if (w_.Forms.ContourDlg) w_.Forms.ContourDlg->CheckBox1->setChecked(s.switches.contours3D);
    // A hidden window is sized to the mode's defaults and centred on the screen; a visible one
    // keeps its size.
    if (w_.isVisible()) {
        w_.FormShow();
    } else {
        w_.resize(size.width, size.height);
        w_.move((screen.width() - w_.width()) / 2, (screen.height() - w_.height()) / 2);
        w_.show();
    }
    w_.raise();
    w_.activateWindow();
    // The compass boxes as the arrows write them.
    w_.Edit4->setText(QString::fromStdString(DegreesText(G.Theta, 5, 1)));
    w_.Edit5->setText(QString::fromStdString(DegreesText(G.Phi, 5, 1)));
    w_.Panel2->setText(QString::fromStdString(G.Title));
    // Slot 0 is null so that k = 1..6 maps directly to a label. Only nonzero parameters get their
    // label rewritten.
    QLabel* const labels[7] = {nullptr, w_.Label3, w_.Label4, w_.Label5, w_.Label6, w_.Label7, w_.Label8};
    for (int k = 1; k <= 6; ++k) {
        const double v = G.Par[static_cast<std::size_t>(k)];
        if (v != 0) labels[k]->setText(QString::fromStdString(ParamPrefix(k) + ParamValueText(v)));
    }
    // The file's other graphs go under its own, which the Draw adds.
    bool currentShown = true;
    // The last entry flagged current becomes the scene's current graph.
    for (const SceneFileGraph& e : s.scene) {
        w_.Scene1.Add(e.settings, e.visible);
        if (!e.current) continue;
        currentShown = e.visible;
        w_.Scene1.SetCurrent(w_.Scene1.size() - 1);
    }
    w_.DrawBtn2Click();
    // The Draw above makes the current graph visible, so a hidden current graph is hidden again
    // afterwards.
    if (!currentShown) {
        w_.Scene1.at(w_.Scene1.current()).visible = false;
        w_.RepaintScene();
    }
    if (s.switches.contoursDrawn) w_.Contours->Draw4Click();
}

// ---- Save -------------------------------------------------------------------

void GraphFileCommands::SaveGraphFile1Click() {
    if (w_.Busy()) return;
    if (fileName_.isEmpty())
        SaveGraphFileAs1Click();
    else
        SaveFile(fileName_);
}

void GraphFileCommands::SaveGraphFileAs1Click() {
    if (w_.Busy()) return;
    // An earlier name is preselected, so Save As starts from the file in use.
    if (!fileName_.isEmpty()) SaveGraphFileDialog1->selectFile(fileName_);
    const QString name = Run(SaveGraphFileDialog1);
    if (!name.isEmpty()) SaveFile(name);
}

bool GraphFileCommands::SaveFile(const QString& fileName) {
    // The same text is written and kept as the baseline, so the baseline matches the file exactly.
    const QByteArray text = CurrentText();
    QString error;
    if (!SaveGraphFileText(fileName, text, error)) {
        Complain(vemlo::Tr("The graph file %1 could not be written: %2\nA file of that name was left as it was.")
                     .arg(QDir::toNativeSeparators(fileName), error));
        return false;
    }
    fileName_ = QFileInfo(fileName).absoluteFilePath();
    baseline_ = text;
    RememberRecent(fileName_);
    Refresh();
    return true;
}

// ---- Changes ----------------------------------------------------------------

bool GraphFileCommands::MayLeave(bool askUntitled) {
    if (w_.isVisible() && IsGraphMode(w_.Graph().Choice)) Refresh();
    if (changed_ && (askUntitled || !fileName_.isEmpty())) {
        const QString text =
            fileName_.isEmpty()
                ? vemlo::Tr("The graph has unsaved changes. Save them in a graph file?")
                : vemlo::Tr("The graph has changed since %1 was saved. Save the changes?")
                      .arg(QFileInfo(fileName_).fileName());
        QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(), text,
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &w_);
        box.setObjectName(QStringLiteral("SaveChangesBox"));
        box.setDefaultButton(QMessageBox::Save);
        const int answer = box.exec();
        if (answer == QMessageBox::Cancel) return false;
        if (answer == QMessageBox::Save) {
            if (fileName_.isEmpty())
                SaveGraphFileAs1Click();
            else
                SaveFile(fileName_);
            // A successful save runs Refresh, which clears changed_; a cancelled Save As dialog or
            // a failed write leaves it set, so the caller is told to stay.
            if (changed_) return false;
        }
    }
    // Discard and a finished save both end here: the name, kept entries and baseline are cleared,
    // and the recovery copy is removed.
    fileName_.clear();
    keptAside_ = {};
    changed_ = false;
    baseline_.clear();
    RemoveRecovery();
    return true;
}

void GraphFileCommands::NewGraph() {
    fileName_.clear();
    keptAside_ = {};
    // The new graph's own text becomes the baseline, so it starts out unchanged.
    baseline_ = CurrentText();
    changed_ = false;
    RemoveRecovery();
}

void GraphFileCommands::Refresh() {
    // A null baseline, as after MayLeave, stops tracking until an open, save or new graph sets
    // one. An empty but non-null baseline still compares, and so always counts as changed.
    if (!w_.isVisible() || w_.Busy() || !IsGraphMode(w_.Graph().Choice) || baseline_.isNull()) return;
    const QByteArray now = CurrentText();
    changed_ = now != baseline_;
    UpdateCaption();
    if (changed_)
        WriteRecovery(now);
    else
        RemoveRecovery();
}

void GraphFileCommands::UpdateCaption() {
    const char choice = w_.Graph().Choice;
    // The caption is only set for a named file in a graph mode; it reads as the mode's caption, a
    // dash, the file name and " *" when changed.
    if (fileName_.isEmpty() || !IsGraphMode(choice)) return;
    w_.setWindowTitle(vemlo::Tr(ModeOf(choice).caption) + QStringLiteral(" - ") +
                      QFileInfo(fileName_).fileName() + (changed_ ? QStringLiteral(" *") : QString()));
}

// ---- Recent files -------------------------------------------------------------

void GraphFileCommands::RememberRecent(const QString& fileName) {
    QSettings settings(SettingsName(), SettingsName());
    QStringList recent = settings.value(kRecentKey).toStringList();
    recent.removeAll(fileName);
    recent.prepend(fileName);
    while (recent.size() > kRecentCount) recent.removeLast();
    settings.setValue(kRecentKey, recent);
}

void GraphFileCommands::FillRecent() {
    RecentGraphFiles1->clear();
    const QStringList recent = QSettings(SettingsName(), SettingsName()).value(kRecentKey).toStringList();
    int n = 0;
    for (const QString& name : recent) {
        ++n;
        // The captions are numbered from 1 so that the digits serve as keyboard accelerators; each
        // action keeps its own copy of the name.
        QAction* a = RecentGraphFiles1->addAction(QStringLiteral("&%1 %2").arg(n).arg(LiteralAmpersands(QDir::toNativeSeparators(name))));
        a->setObjectName(QStringLiteral("RecentGraphFile%1").arg(n));
        connect(a, &QAction::triggered, this, [this, name] { OpenFile(name); });
    }
    // An empty list leaves the submenu disabled.
    RecentGraphFiles1->setEnabled(!recent.isEmpty());
}

// ---- Drops --------------------------------------------------------------------

bool GraphFileCommands::eventFilter(QObject* o, QEvent* e) {
    if (o == &w_ && e->type() == QEvent::DragEnter) {
        auto* d = static_cast<QDragEnterEvent*>(e);
        // Every drag entering the window is consumed, but it is only accepted for one .vemlo file
        // while the window is not busy.
        if (!DraggedGraphFile(d->mimeData()).isEmpty() && !w_.Busy()) d->acceptProposedAction();
        return true;
    }
    if (o == &w_ && e->type() == QEvent::Drop) {
        auto* d = static_cast<QDropEvent*>(e);
        const QString name = DraggedGraphFile(d->mimeData());
        if (name.isEmpty()) return true;
        d->acceptProposedAction();
        // Opened once the drop is over: the file may ask questions and draw.
        QTimer::singleShot(0, this, [this, name] { OpenFile(name); });
        return true;
    }
    return QObject::eventFilter(o, e);
}

// ---- Recovery -----------------------------------------------------------------

QString GraphFileCommands::RecoveryFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery.vemlo");
}

// The same text is not written twice. recoveryWritten_ changes only when both the copy and its
// name file have been written.
void GraphFileCommands::WriteRecovery(const QByteArray& text) {
    if (text == recoveryWritten_) return;
    QDir().mkpath(QFileInfo(RecoveryFile()).absolutePath());
    QString error;
    // A copy that cannot be written is tried again at the next change.
    if (!SaveGraphFileText(RecoveryFile(), text, error)) return;
    if (!SaveGraphFileText(RecoveryNameFile(), fileName_.toUtf8(), error)) return;
    recoveryWritten_ = text;
}

void GraphFileCommands::RemoveRecovery() {
    // When nothing was written in this run and no copy exists, there is nothing to remove.
    if (recoveryWritten_.isNull() && !QFile::exists(RecoveryFile())) return;
    QFile::remove(RecoveryFile());
    QFile::remove(RecoveryNameFile());
    recoveryWritten_.clear();
}

void GraphFileCommands::OfferRecovery(GraphFileCommands& files) {
    if (!QFile::exists(RecoveryFile())) return;
    const GraphFileResult r = ReadGraphFileNamed(RecoveryFile());
    QFile nameFile(RecoveryNameFile());
    // At most 4096 bytes of the name are read; an unreadable name file leaves the restored graph
    // untitled.
    const QString original = nameFile.open(QIODevice::ReadOnly) ? QString::fromUtf8(nameFile.read(4096)) : QString();
    // A copy that cannot be read is deleted without asking.
    if (!r.ok()) {
        files.RemoveRecovery();
        return;
    }
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
                    vemlo::Tr("Vemlo ended while a graph had unsaved changes%1. Restore that graph?")
                        .arg(original.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(QFileInfo(original).fileName())),
                    QMessageBox::Yes | QMessageBox::No);
    box.setObjectName(QStringLiteral("RecoveryBox"));
    if (box.exec() != QMessageBox::Yes) {
        files.RemoveRecovery();
        return;
    }
    files.Show(*r.settings);
    // The restored graph takes the name it had when the copy was made, which may be empty.
    files.fileName_ = original;
    files.keptAside_ = r.settings->keptAside;
    // Still unsaved: measured from nothing, so it shows changed until saved.
    files.baseline_ = QByteArray("");
    files.Refresh();
}

}  // namespace vemlo
