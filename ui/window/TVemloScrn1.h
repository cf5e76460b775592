#pragma once
/// The main graph window: the graphing image with its frame, the title bar,
/// the formula and parameter labels, the arrow compass, the Draw and Cancel
/// Draw buttons and the menu of every command. It lays itself out for the
/// graph mode each time it is shown.
///
/// Client coordinates are those of the central widget under the menu bar.

#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GraphState.h"
#include "engine/GraphMesh.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "output/Pictures.h"
#include "ui/kit/Bitmap.h"
#include "ui/window/FormSet.h"
#include "ui/forms/Preferences.h"
#include "ui/kit/QtHost.h"

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QSettings;

namespace vemlo {

class DecorationCommands;
class ContourCommands;
class ColorCommands;
class CommandGuard;
class DragTurn;
struct DrawRequest;
struct FormulaLabels;
class ExportCommands;
class FileCommands;
class GraphFileCommands;
class KeyboardAids;
class MovieCommands;
class ParameterPanel;
class ReadoutCommands;
class ScenePanel;
class TArrow;
class TImage;
class TPanel;
class TPreferencesDlg;
class UndoHistory;

/// The window's own drawing surface: everything below the menu bar. Its
/// paint handler is the window's FormPaint: it draws the frame around the
/// graphing rectangle on every repaint, so the frame always stays visible,
/// and asks for no further repaint.
class TScrnClient : public QWidget {
    Q_OBJECT
public:
    explicit TScrnClient(QWidget* parent = nullptr);
    /// Shows the outline of r (both corners included) in colour c.
    void setFrame(const QRect& r, Color c);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect frame_;
    Color frameColor_ = 0;
    bool hasFrame_ = false;
};

class TVemloScrn1 : public QMainWindow {
    Q_OBJECT
public:
    /// The window shows and edits `graph`, which outlives it.
    explicit TVemloScrn1(GraphState& graph, QWidget* parent = nullptr);
    ~TVemloScrn1() override;

    /// The graph this window shows and edits.
    GraphState& Graph() const { return graph_; }
    /// The forms its commands open, handed over by the program once they exist.
    FormSet Forms;

    // Components.
    TScrnClient* Client;
    TImage* Image1;
    TPanel* Panel1;
    TPanel* Panel2;
    TPanel* Panel3;
    TPanel* Panel4;
    TPanel* Panel5;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    TArrow* Arrow1;
    TArrow* Arrow2;
    TArrow* Arrow3;
    TArrow* Arrow4;
    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QPushButton* DrawButn2;
    QPushButton* DrawBtn;
    QProgressBar* DrawProgress;

    // Menu: the top-level menus, then the items in menu order.
    QMenu* File1;
    QMenu* SaveGraph1;
    QMenu* Edit1;
    QMenu* Function2;
    QMenu* Axes1;
    QMenu* View2;
    QMenu* Plane1;
    QMenu* Line1;
    QMenu* Box1;
    QMenu* Contours1;
    QMenu* Movie1;
    QAction* Samples1;
    QAction* VemloHelp1;
    /// The language of the texts: the system's, English, German, Spanish.
    QMenu* Language1;
    QAction* ListFunctionValues1;
    QAction* PreviousFunctions1;
    QAction* OpenGraph1;
    QAction* SaveFullGraph1;
    QAction* SaveOnlyInsideRectangle1;
    QAction* ExportVectorGraph1;
    QAction* SaveMovieAs1;
    QAction* ExportSurfaceMesh1;
    QAction* PrintGraph1;
    QAction* PrinterSetUp1;
    QAction* Exit1;
    QAction* CopyGraph1;
    QAction* PasteGraph1;
    /// Puts the description of the graph in words on the clipboard.
    QAction* CopyGraphDescription1;
    /// Undo and redo of the settings and the view (the undo history).
    QAction* Undo1;
    QAction* Redo1;
    QAction* Parameters1;
    QAction* Domain1;
    QAction* Curves1;
    QAction* Step1;
    QAction* Colors2;
    QAction* Colors1;
    QAction* GraphTitle1;
    QAction* ClearScreen1;
    QAction* Function1;
    QAction* ChangeAxes1;
    QAction* DrawAxes1;
    QAction* View1;
    /// View > "Color by Height...": the surface colour form's height dialog.
    QAction* ColorByHeight1;
    /// View > "True Proportions": its check mark is TrueProportions.
    QAction* TrueProportions1;
    /// View > "Exact Hidden Surfaces": its check mark is ExactHidden.
    QAction* ExactHidden1;
    /// View > "Show Intersections": its check mark is ShowIntersections.
    QAction* ShowIntersections1;
    QAction* Draw2;
    QAction* Edit2;
    QAction* Draw3;
    QAction* Edit3;
    QAction* DrawBox1;
    QAction* Draw4;
    QAction* Edit6;
    QAction* Create1;
    QAction* Play1;
    QAction* Edit7;

    // Fit, preferences and the status bar (TVemloScrn1Teach.cpp).
    /// View > Fit to Graph: the window box around what was drawn, then Draw.
    QAction* Fit1 = nullptr;
    /// File > Save Graph > Save Graph at Scale...
    QAction* SaveScaledGraph1 = nullptr;
    /// The graph as Draw draws it now, at scale times the graphing image's
    /// size, pens and fonts as large.
    QImage ScaledGraphPicture(int scale) const;
    /// Edit > Preferences...
    QAction* Preferences1 = nullptr;
    /// The preferences in force; the program loads them at start.
    Preferences Prefs;
    /// The preferences dialog.
    TPreferencesDlg* PreferencesDlg = nullptr;
    /// Where the preferences are stored: the program's own settings when
    /// empty, else this INI file (tests use one of their own).
    QString SettingsFile;
    void Fit1Click();
    void Preferences1Click();
    /// Remembers the language ("" for the system's) with the preferences;
    /// it takes effect when the program starts again, which a message says.
    void ChooseLanguage(const QString& code);
    /// Takes the preferences in force: the graph's numbered axes follow them.
    void ApplyPreferences(const Preferences& p);
    /// The settings the preferences are stored in.
    std::unique_ptr<QSettings> OpenSettings() const;
    /// Shows what the program changed of what was typed, when anything.
    void ReportRepairs(const QString& notes);

    /// The Contours menu's commands.
    ContourCommands* Contours = nullptr;
    /// The colour forms and the samples window.
    ColorCommands* ColorsAndSamples = nullptr;

    /// Copy of the graphing image alone, and the full-graph picture, as
    /// they were composed last (made when read).
    KeptPicture PicMap;
    KeptPicture LMap;
    /// (0, 0)-(image width, image height) at the last layout.
    QRect PRect;
    QRect SourceRect;
    QRect DestRect;
    /// Font size of the window's own canvas.
    int CanvasFontSize = 0;

    /// The engine's GUI services for drawings started from this window.
    QtHost Host1;
    /// The graphs drawn since the screen was last cleared, each with its
    /// settings and its mesh kept between drawings: the redraws that only
    /// change the view or the colours paint them again.
    Scene Scene1;
    /// The mesh kept for the current graph (the one the forms edit).
    KeptMesh& CurrentMesh() { return Scene1.CurrentMesh(); }
    /// The scene's graphs in a panel beside the graph.
    ScenePanel* ScenePanel1 = nullptr;
    /// View > "Graphs in the Picture": shows and hides that panel.
    QAction* SceneGraphs1 = nullptr;
    /// The last value listing.
    std::shared_ptr<const ValueListing> Listing = std::make_shared<const ValueListing>();

    /// The Plane, Line and Box commands.
    DecorationCommands* Decorations = nullptr;
    /// Picture files, clipboard and printing.
    FileCommands* Files = nullptr;
    ExportCommands* Exports = nullptr;
    /// The Movie menu's commands.
    MovieCommands* Movies = nullptr;
    /// Turning the graph by hand: drags and arrow keys on the graphing image.
    DragTurn* Drag = nullptr;
    /// The point under the pointer, the keyboard's grid cursor and the pinned points.
    ReadoutCommands* Readout = nullptr;
    /// Keeps the commands from running while one draws.
    CommandGuard* Guard = nullptr;
    /// Tab order, focus outline, dialog keys and high contrast of every form.
    KeyboardAids* Aids = nullptr;
    /// Graph files: open, save, recent files, drops, caption, recovery copy.
    GraphFileCommands* GraphFiles = nullptr;
    /// Undo and redo of the settings and the view.
    UndoHistory* History = nullptr;
    /// The parameters a..f on sliders, in a dock beside the graph.
    ParameterPanel* Params = nullptr;
    /// View > "Parameter Sliders": shows and hides that dock.
    QAction* ParameterSliders1 = nullptr;
    /// The width the window has grown by for the docked parameter panel;
    /// the graph is laid out in the width without it.
    int SideWidth() const;
    int LayoutWidth() const { return width() - SideWidth(); }
    /// A side panel docked to the window widens it by the panel's side, so
    /// that the graph's part keeps its size; hidden or floated, the width is
    /// given back. `widened`: what the panel had widened it by; returns what
    /// it widens it by now.
    int WidenForDock(const QDockWidget& dock, int widened);

    /// The widget side of a new graph's defaults: labels and title bar
    /// emptied, compass boxes at 30 and 40, Cancel Draw hidden, canvas font.
    void NewGraphWidgets();

    // Layout.
    /// Runs once at creation, while the graph state is still all zero: the
    /// pictures exist from then on and the window is laid out once.
    void FormCreate();
    void Second();
    void Frame();
    void ScreenSetup();
    void FormShow();
    void ClearLabels();

    // Menu handlers.
    void Exit1Click();
    void ClearScreen1Click();
    void VemloHelp1Click();

    // The Draw command and the redraws (TVemloScrn1Draw.cpp).
    /// Draw: the formulas are evaluated again.
    void DrawBtn2Click();
    /// Draws as Draw does, but paints the kept mesh when it is of the
    /// graph's settings (unless `fresh`): after a change of the colours or an undo.
    void RedrawGraph(bool fresh = false);
    /// One drawing of the Draw command, without the fit that may follow it;
    /// `fresh` evaluates the formulas even for a kept mesh of the same settings.
    void DrawOnce(bool fresh = true);
    /// Sets the window box around the last listing and redraws, when that
    /// changes the box; returns whether it did.
    bool FitAndRedraw();
    /// Cancel Draw: toggles Drawing; the running builder notices it.
    void DrawBtnClick();
    void DrawAxes1Click();
    void ChangeAxes1Click();
    void ListFunctionValues1Click();
    void CopyGraphDescription1Click();
    /// The graph as drawn last, in words (engine/Description.h).
    QString GraphDescription() const;
    /// What the one drawing routine is asked for from this window: the
    /// decorations with the box as "Draw Box" is checked.
    /// The drawing uses the window's kept mesh.
    DrawRequest GraphRequest();
    /// Composes PicMap and LMap from the graphing image as it is now: keeps
    /// a copy of its pixels; the pictures are made when they are read.
    void ComposePictures();
    /// Whether a command is drawing. Meanwhile no command but Cancel Draw
    /// runs, so no command ever runs inside a drawing.
    bool Busy() const { return lockDepth_ > 0; }

    // The settings dialogs (TVemloScrn1Settings.cpp).
    void Function1Click();
    void Parameters1Click();
    void Domain1Click();
    void Curves1Click();
    void Step1Click();
    void GraphTitle1Click();
    /// Writes the formula labels; Label2 only when given.
    void WriteFormulaLabels(const FormulaLabels& labels);
    /// Writes the given parameter labels (Label3..Label8 for a..f); the
    /// others keep their text.
    void WriteParameterLabels(const ParamLabels& labels);

    // The view (TVemloScrn1View.cpp).
    void View1Click();
    /// Opens the colour-by-height dialog; the colours show at the next
    /// drawing. Showing or hiding the colour bar changes the view's fit (RefitView).
    void ColorByHeight1Click();
    /// Sets TrueProportions from the check mark, then RefitView.
    void TrueProportions1Click();
    /// Set ExactHidden or ShowIntersections from the check mark and draw
    /// the graph again when it is drawn (RedrawTurned).
    void ExactHidden1Click();
    void ShowIntersections1Click();
    void RedrawSwitched();
    /// After a change of the view's fit (true proportions, the colour bar's
    /// room): the new transform, and the image cleared to its frame and axes,
    /// as after Change Axes; the graph shows again at the next drawing. While
    /// the scene keeps graphs they are painted again at once (RepaintScene).
    void RefitView();
    void Arrow1Click();
    void Arrow2Click();
    void Arrow3Click();
    void Arrow4Click();
    /// The arrows' sequence once the angle is turned and its box rewritten:
    /// new transform, cleared image, the whole graph again, pictures, axes.
    /// When `carryOn` is given and says false before or after the graph is
    /// drawn, the rest is left out and false is returned (the drawing was
    /// abandoned for a newer one).
    bool RedrawTurned(const std::function<bool()>& carryOn = {});
    /// The image cleared to its frame and axes, then the whole scene drawn
    /// again in the view as it is, the pictures composed and the axes put
    /// on top: after a change of the scene in its panel.
    void RepaintScene();

protected:
    void showEvent(QShowEvent* event) override;
    /// Closing the window while it draws is refused; Cancel Draw ends the drawing.
    void closeEvent(QCloseEvent* event) override;

private:
    friend class CommandLock;
    void CreateComponents();
    void CreateMenu();
    void ConnectButtons();
    /// Keeps every command of this window and every other open window from
    /// running, Cancel Draw excepted, until UnlockCommands (see CommandGuard).
    void LockCommands();
    void UnlockCommands();
    /// Shows and hides the menu items that depend on the graph mode.
    void SetModeItems();

    GraphState& graph_;
    int lockDepth_ = 0;
    /// The image shows the scene: no clearing since it was last painted.
    bool sceneShown_ = false;
};

/// Holds the commands locked for the lifetime of a drawing command.
class CommandLock {
public:
    explicit CommandLock(TVemloScrn1& w) : w_(w) { w_.LockCommands(); }
    ~CommandLock() { w_.UnlockCommands(); }
    CommandLock(const CommandLock&) = delete;
    CommandLock& operator=(const CommandLock&) = delete;

private:
    TVemloScrn1& w_;
};

}  // namespace vemlo
