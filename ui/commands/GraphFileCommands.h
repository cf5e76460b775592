#pragma once
/// The graph file commands of the main window: File > "Open Graph File...",
/// "Save Graph File", "Save Graph File As..." and "Recent Graph Files",
/// opening a file dropped on the window, the caption with the file's name and
/// a "*" while the graph differs from the file, the question before unsaved
/// changes are left, and the recovery copy.
///
/// Whether the graph changed is decided by comparing its graph file text with
/// the text last saved or opened (or the graph as its mode was picked). The
/// comparison runs after every command of the window and once a second, for
/// the colour and sample windows that change the graph beside the menus.
///
/// While the graph differs, its text is kept as a recovery copy in the
/// program's data folder (QStandardPaths::AppDataLocation); leaving the graph
/// or saving removes it, and the next start offers to restore one it finds.

#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

#include "output/GraphFile.h"
#include "ui/kit/Kit.h"

class QAction;
class QFileDialog;
class QMenu;

namespace vemlo {

class TVemloScrn1;

class GraphFileCommands : public QObject {
    Q_OBJECT
public:
    explicit GraphFileCommands(TVemloScrn1& w);

    void OpenGraphFile1Click();
    void SaveGraphFile1Click();
    void SaveGraphFileAs1Click();

    /// Opens a graph file: reads and checks it whole, asks about unsaved
    /// changes, then shows the mode's window with the file's graph drawn as
    /// Draw draws it. A file that cannot be read gets a message and changes
    /// nothing. Returns whether the file's graph is shown.
    bool OpenFile(const QString& fileName);
    /// Writes the graph to the file whole or not at all; on success the file
    /// becomes the window's file.
    bool SaveFile(const QString& fileName);

    /// Before the graph is left (Exit, closing the window, the program's
    /// end, opening another file): asks Save, Discard or Cancel when a file's
    /// graph has unsaved changes, with `askUntitled` also for a graph never
    /// saved (Exit leaves such a graph without a question). On going ahead
    /// the file is let go and the recovery copy removed; false when the user
    /// cancelled or the saving failed.
    bool MayLeave(bool askUntitled = false);

    /// Compares the graph with the file, then updates the caption and the
    /// recovery copy. Runs by itself after commands; tests call it directly.
    void Refresh();
    /// The mode's caption, with " - NAME" and a "*" while a file is open.
    void UpdateCaption();
    /// A new graph of the mode just picked: no file, and its defaults are
    /// what the next changes are measured from.
    void NewGraph();

    /// The window's switches that a graph file holds.
    GraphSwitches Switches() const;
    /// The graph's text as it would be saved now.
    QByteArray CurrentText() const;

    QString fileName() const { return fileName_; }
    bool changed() const { return changed_; }

    /// Where the recovery copy is kept.
    static QString RecoveryFile();
    /// At program start: offers to restore a recovery copy found from a
    /// session that did not end properly (Yes restores it, No removes it).
    static void OfferRecovery(GraphFileCommands& files);

    LaterFileDialog OpenGraphFileDialog1;
    LaterFileDialog SaveGraphFileDialog1;
    QAction* OpenGraphFile1;
    QAction* SaveGraphFile1;
    QAction* SaveGraphFileAs1;
    QMenu* RecentGraphFiles1;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    /// Shows the settings in the window and draws them.
    void Show(const GraphFileContent& s);
    void RememberRecent(const QString& fileName);
    void FillRecent();
    void Complain(const QString& text);
    void WriteRecovery(const QByteArray& text);
    void RemoveRecovery();

    TVemloScrn1& w_;
    QString fileName_;
    QByteArray baseline_;
    QJsonObject keptAside_;
    QByteArray recoveryWritten_;
    /// Since the recovery copy was last written: it is written at most once a
    /// second (the second's check writes what came meanwhile), so a run of
    /// arrow presses or drag steps does not wait for the disk each time.
    QElapsedTimer sinceRecovery_;
    bool changed_ = false;
    QTimer timer_;
};

}  // namespace vemlo
