#pragma once
/// The commands that write the graph's movie and surface for use outside the
/// program: File > Save Graph > Save Movie As... (animated GIF, MP4 or WebM
/// video of the frames Movie > Play shows) and Export Surface Mesh... (STL or
/// OBJ, scaled to millimetres and made a printable solid on request).

#include <QObject>
#include <QString>

#include "engine/MeshOps.h"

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

    QFileDialog* MovieFileDialog1;
    QFileDialog* MeshFileDialog1;
    TMovieFileDlg* MovieFileDlg;
    TMeshFileDlg* MeshFileDlg;

private:
    void Complain(const QString& text);

    TVemloScrn1& w_;
    int fps_ = 10;
    MeshShape shape_;
    double sizeMm_ = 100;
};

}  // namespace vemlo
