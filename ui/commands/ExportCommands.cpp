/*
 * Writes the current graph out of the program, either as a movie file (GIF, MP4 or WebM) or as a
 * surface mesh (STL or OBJ). Each command returns at once while the window is busy. Otherwise it
 * checks that the graph has something to export, asks for a file name, checks the format from the
 * name's extension and asks a form for the frame rate or the mesh shape. It then hands a MovieJob
 * or a shaped mesh to the output writers. The two movie commands share AskMovieFile and
 * WriteWithProgress through fps_, while shape_ and sizeMm_ carry the mesh choices from one export
 * to the next.
 */
#include "ui/commands/ExportCommands.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>

#include "engine/Modes.h"
#include "engine/Movie.h"
#include "engine/Parameters.h"
#include "engine/SurfaceMesh.h"
#include "output/GraphPicture.h"
#include "output/MeshFile.h"
#include "output/MovieFile.h"
#include "output/QImageCanvas.h"
#include "engine/GraphState.h"
#include "engine/Modes.h"
#include "ui/window/FormSet.h"
#include "ui/kit/Screen.h"
#include "ui/forms/MeshFileDlg.h"
#include "ui/forms/MovieFileDlg.h"
#include "ui/kit/Kit.h"
#include "ui/window/TImage.h"
#include "ui/window/TVemloScrn1.h"
#include "ui/kit/Translate.h"

namespace vemlo {

namespace {

/// The most frames of a parameter's movie; a finer slider is thinned.
constexpr int kMaxParameterFrames = 200;

// A save dialog that takes any name, including one that does not exist yet; the filters are only
// offered, and the format is decided later from the extension of the name returned.
QFileDialog* MakeFileDialog(QWidget* parent, const char* name, const QStringList& filters) {
    auto* d = new QFileDialog(parent);
    d->setObjectName(QString::fromLatin1(name));
    d->setAcceptMode(QFileDialog::AcceptSave);
    d->setFileMode(QFileDialog::AnyFile);
    d->setNameFilters(filters);
    return d;
}

// The first selected file, or an empty string when the dialog is cancelled or selects nothing;
// callers treat an empty string as a cancel.
QString Chosen(QFileDialog* d) {
    if (d->exec() != QDialog::Accepted) return QString();
    const QStringList chosen = d->selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.first();
}

}  // namespace

// This object is a QObject child of the window, so it is deleted with the window and w_ stays
// valid for its whole life.
ExportCommands::ExportCommands(TVemloScrn1& w) : QObject(&w), w_(w) {
    setObjectName(QStringLiteral("ExportCommands"));
    // The factories capture the window by reference and parent each dialog to it.
    MovieFileDialog1 = LaterFileDialog([&w] {
        return MakeFileDialog(&w, "MovieFileDialog1",
                              {vemlo::Tr("Animated GIF (*.gif *.GIF)"),
                               vemlo::Tr("Video (*.mp4 *.MP4 *.webm *.WEBM)"), vemlo::Tr("All files (*)")});
    });
    MeshFileDialog1 = LaterFileDialog([&w] {
        return MakeFileDialog(&w, "MeshFileDialog1",
                              {vemlo::Tr("Meshes (*.stl *.STL *.obj *.OBJ)"), vemlo::Tr("All files (*)")});
    });
    // Both forms are parented to the window, so Qt deletes them along with it.
    MovieFileDlg = new TMovieFileDlg(&w);
    MeshFileDlg = new TMeshFileDlg(&w);
    // These are the starting mesh choices; ChooseMeshShape is later given shape_ and sizeMm_ to
    // change them.
    shape_.thickness = 2;
    shape_.sizeMm = sizeMm_;
    connect(w.SaveMovieAs1, &QAction::triggered, this, &ExportCommands::SaveMovieAs1Click);
    connect(w.ExportSurfaceMesh1, &QAction::triggered, this, &ExportCommands::ExportSurfaceMesh1Click);
    w.SaveMovieAs1->setEnabled(true);
    w.ExportSurfaceMesh1->setEnabled(true);
}

void ExportCommands::Complain(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), text, QMessageBox::Ok, &w_);
    box.exec();
}

// The steps run in order: name, then format, then frame rate. A refused step returns an empty
// name, and the caller then writes nothing.
QString ExportCommands::AskMovieFile() {
    const QString name = Chosen(MovieFileDialog1);
    if (name.isEmpty()) return {};
    // The format is checked before the frame-rate form so that an unusable name goes no further.
    if (MovieFormatOf(name) == MovieFormat::Unknown) {
        Complain(vemlo::Tr("Sorry, can only save a movie as GIF, MP4 or WebM"));
        return {};
    }
    if (!ChooseFrameRate(w_.Graph(), *MovieFileDlg, fps_)) return {};
    return name;
}

// The range starts as 0..1 and is widened to the writer's total on the first callback; for
// example, with 40 frames the bar runs from 0 to 40.
void ExportCommands::WriteWithProgress(const QString& name, MovieJob& job) {
    QProgressDialog progress(vemlo::Tr("Writing the movie..."), vemlo::Tr("Cancel"), 0, 1, &w_);
    progress.setObjectName(QStringLiteral("MovieProgress"));
    progress.setAccessibleName(vemlo::Tr("Writing the movie"));
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(0);
    job.fps = fps_;
    // The callback refers to the local dialog, so it can only be used while this method runs.
    // Calling processEvents lets a Cancel click register, and returning false tells the writer to
    // stop.
    job.progress = [&](int done, int total) {
        progress.setMaximum(total);
        progress.setValue(done);
        QCoreApplication::processEvents();
        return !progress.wasCanceled();
    };
    QString error;
    const MovieEnd end = WriteMovieFile(name, MovieFormatOf(name), job, &error);
    // The progress dialog is closed before any error box appears; only a Failed ending gives a
    // message, and any other ending passes without one.
    progress.reset();
    if (end == MovieEnd::Failed) Complain(vemlo::Tr("Cannot write the file %1: %2").arg(name, error));
}

void ExportCommands::SaveMovieAs1Click() {
    if (w_.Busy()) return;
    GraphState& G = w_.Graph();
    // A movie needs a graph mode whose mode table allows movies, and at least one movie entry made
    // beforehand.
    if (!IsGraphMode(G.Choice) || !ModeOf(G.Choice).movie || G.Movie.empty()) {
        Complain(vemlo::Tr("There is no movie to save: make one first with Movie > Create."));
        return;
    }
    const QString name = AskMovieFile();
    if (name.isEmpty()) return;

    // The frames drawn as Movie > Play draws them, each on an image of the
    // graph's size; the facet store the screen holds is put back afterwards.
    const QuadList shown = G.Quads;
    const int w = w_.Image1->width(), h = w_.Image1->height();
    MovieJob job;
    job.frames = MovieFrames(G);
    job.size = QSize(w, h);
    job.pad = toQRgb(G.ColorBack);
    // The writer counts frames from 0, while MovieFrame counts from 1: frame 0 is drawn as movie
    // frame 1.
    job.frame = [&](int k) { return MovieFrame(G, w, h, k + 1); };
    WriteWithProgress(name, job);
    G.Quads = shown;
}

void ExportCommands::SaveParameterMovie(int k) {
    if (w_.Busy()) return;
    const QString name = AskMovieFile();
    if (name.isEmpty()) return;
    // A copy of the graph is drawn at each value; the one on screen stays.
    GraphState copy = w_.Graph();
    copy.Movie = MovieList();
    copy.TriangleFrames.clear();
    const std::vector<double> values =
        PlayedValues(RepairSlider(copy.Sliders[static_cast<std::size_t>(k)]), kMaxParameterFrames);
    const int w = w_.Image1->width(), h = w_.Image1->height();
    const bool box = w_.DrawBox1->isChecked();
    MovieJob job;
    job.frames = static_cast<int>(values.size());
    job.size = QSize(w, h);
    job.pad = toQRgb(copy.ColorBack);
    // Each frame first sets parameter k on the copy to the i-th value, then draws the whole copy
    // at the size of the image on screen.
    job.frame = [&](int i) {
        SetParameter(copy, k, values[static_cast<std::size_t>(i)]);
        // With the pen the window has when Draw runs, as the render tool draws.
        return DrawGraphPicture(copy, w, h, EvalPath::Compiled, box, nullptr, nullptr, 2);
    };
    WriteWithProgress(name, job);
}

void ExportCommands::ExportSurfaceMesh1Click() {
    if (w_.Busy()) return;
    GraphState& G = w_.Graph();
    // This is checked before any dialog appears, so a graph with no surface asks nothing.
    if (!HasSurfaceMesh(G.Choice)) {
        Complain(vemlo::Tr("A space curve has no surface to export as a mesh."));
        return;
    }
    const QString name = Chosen(MeshFileDialog1);
    if (name.isEmpty()) return;
    const MeshFormat format = MeshFormatOf(name);
    if (format == MeshFormat::Unknown) {
        Complain(vemlo::Tr("Sorry, can only export a mesh as STL or OBJ"));
        return;
    }
    if (!ChooseMeshShape(G, *MeshFileDlg, shape_, sizeMm_)) return;
    // An empty optional means the surface could not be meshed; the shaping and writing below only
    // run on a mesh that exists.
    const std::optional<TriangleMesh> surface = SurfaceMesh(G);
    if (!surface) {
        Complain(vemlo::Tr("A formula failed: the surface has no mesh."));
        return;
    }
    const SolidResult shaped = ShapeMesh(*surface, shape_);
    // ShapeMesh signals failure with a non-empty error text, which is translated and shown as it
    // stands.
    if (!shaped.error.empty()) {
        Complain(vemlo::Tr(shaped.error));
        return;
    }
    QString error;
    if (!WriteMeshFile(name, format, shaped.mesh, &error))
        Complain(vemlo::Tr("Cannot write the file %1: %2").arg(name, error));
}

}  // namespace vemlo
