#pragma once
/// The commands that write the graph's movie and surface for use outside the
/// program: File > Save Graph > Save Movie As... (animated GIF, MP4 or WebM
/// video of the frames Movie > Play shows) and Export Surface Mesh... (STL or
/// OBJ, scaled to millimetres and made a printable solid on request).

#include <QObject>
#include <QString>

#include "engine/MeshOps.h"

#include "output/MovieFile.h"
#include "ui/kit/Kit.h"

class QFileDialog;

namespace vemlo {

class TVemloScrn1;
class TMeshFileDlg;
class TMovieFileDlg;

class ExportCommands : public QObject {
    Q_OBJECT
public:
    /// Creates the dialogs in the window and connects and enables the two items.
    explicit ExportCommands(TVemloScrn1& w);

    void SaveMovieAs1Click();
    void ExportSurfaceMesh1Click();
    /// Saves a movie of parameter k (1..6) playing through its slider's range
    /// once (there and back when it plays back and forth), the graph drawn at
    /// each value as the window draws it.
    void SaveParameterMovie(int k);

    LaterFileDialog MovieFileDialog1;
    LaterFileDialog MeshFileDialog1;
    TMovieFileDlg* MovieFileDlg;
    TMeshFileDlg* MeshFileDlg;

private:
    void Complain(const QString& text);
    /// The movie file's name and frame rate, asked for; empty when cancelled.
    QString AskMovieFile();
    /// Writes the job with a progress dialog and Cancel; a failure is told.
    void WriteWithProgress(const QString& name, MovieJob& job);

    TVemloScrn1& w_;
    int fps_ = 10;
    MeshShape shape_;
    double sizeMm_ = 100;
};

}  // namespace vemlo
