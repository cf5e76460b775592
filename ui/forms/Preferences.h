#pragma once
/// The program's preferences, kept between runs in QSettings, and the dialog
/// that edits them: one check box per row of a table, so a new preference is
/// one more member and one more row.

#include <QDialog>
#include <QString>
#include <vector>

class QCheckBox;
class QPushButton;
class QSettings;

namespace vemlo {

struct Preferences {
    /// Every Draw sets the window box to the graph first (View > Fit to Graph).
    bool fitOnDraw = false;
    /// New graphs get numbered axes.
    bool numberedAxes = false;
    /// The control with the focus shows a clear outline.
    bool focusOutline = false;
    /// Escape cancels and Enter confirms in every dialog.
    bool dialogKeys = false;
    /// The forms' panels, buttons and captions in colours of high contrast.
    bool highContrast = false;
    /// The function dialog opens after a failed drawing with the caret at the
    /// place where the formula fails.
    bool caretAtFault = false;
    /// The language of the texts ("en", "de", "es"); empty for the system's.
    /// Chosen in the Language menu, it takes effect at the next start.
    QString language;
};

/// One preference: its check box's name and caption, its settings key.
struct PreferenceRow {
    const char* name;
    const char* caption;
    const char* key;
    bool Preferences::*value;
};

/// Every preference, in the order of the dialog.
const std::vector<PreferenceRow>& PreferenceRows();

/// The preferences as stored; a key not stored gives the default.
Preferences LoadPreferences(QSettings& settings);
void SavePreferences(QSettings& settings, const Preferences& p);

class TPreferencesDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPreferencesDlg(QWidget* parent = nullptr);

    /// The check box of each row, in the rows' order.
    std::vector<QCheckBox*> Boxes;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
};

/// Shows the dialog with p; on OK stores the boxes into p and returns true.
bool EditPreferences(Preferences& p, TPreferencesDlg& dlg);

}  // namespace vemlo
