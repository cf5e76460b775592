/*
 * Keeps the on/off preferences in one table, PreferenceRows, and drives everything from it. That
 * covers loading and saving through QSettings, building one check box per row, and copying values
 * between the boxes and a Preferences. Row order is the index shared by the table and the dialog's
 * Boxes, so EditPreferences needs a dialog built from this same table. The language is kept
 * outside the table, under its own key.
 */
#include "ui/forms/Preferences.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <algorithm>

#include "ui/kit/Kit.h"
#include "ui/kit/Translate.h"

namespace vemlo {

namespace {

constexpr int kRowHeight = 26;
constexpr int kTop = 16;
const QString kLanguageKey = QStringLiteral("preferences/language");

}  // namespace

// The table is a function-local static, built on the first call and returned by reference. Each
// row's member pointer picks the bool of Preferences that the row reads and writes.
const std::vector<PreferenceRow>& PreferenceRows() {
    static const std::vector<PreferenceRow> rows = {
        {"FitOnDraw", QT_TR_NOOP("Fit the axes to the graph at every Draw"), "preferences/fitOnDraw", &Preferences::fitOnDraw},
        {"NumberedAxes", QT_TR_NOOP("Numbered axes"), "preferences/numberedAxes", &Preferences::numberedAxes},
        {"FocusOutline", QT_TR_NOOP("A clear outline around the control with the focus"), "preferences/focusOutline",
         &Preferences::focusOutline},
        {"DialogKeys", QT_TR_NOOP("Escape cancels and Enter confirms in every dialog"), "preferences/dialogKeys",
         &Preferences::dialogKeys},
        {"HighContrast", QT_TR_NOOP("High-contrast colours"), "preferences/highContrast", &Preferences::highContrast},
        {"CaretAtFault", QT_TR_NOOP("Put the caret where a formula fails"), "preferences/caretAtFault",
         &Preferences::caretAtFault},
    };
    return rows;
}

Preferences LoadPreferences(QSettings& settings) {
    Preferences p;
    // The fallback is the member's current value, so a key absent from the settings keeps the
    // default of a fresh Preferences.
    for (const PreferenceRow& r : PreferenceRows())
        p.*r.value = settings.value(QString::fromLatin1(r.key), p.*r.value).toBool();
    // With no fallback given, a missing language key yields an empty string.
    p.language = settings.value(kLanguageKey).toString();
    return p;
}

void SavePreferences(QSettings& settings, const Preferences& p) {
    for (const PreferenceRow& r : PreferenceRows()) settings.setValue(QString::fromLatin1(r.key), p.*r.value);
    settings.setValue(kLanguageKey, p.language);
    // sync writes the values to permanent storage now rather than at a time QSettings chooses.
    settings.sync();
}

TPreferencesDlg::TPreferencesDlg(QWidget* parent) : QDialog(parent) {
    const auto& rows = PreferenceRows();
    int top = kTop;
    // Each row moves the next box down by kRowHeight. With six rows, top ends at 16 + 6 × 26 =
    // 172, so the buttons sit at 184.
    for (const PreferenceRow& r : rows) {
        QCheckBox* box = Make<QCheckBox>(this, r.name, 20, top, 320, 22);
        box->setText(vemlo::Tr(r.caption));
        box->setAccessibleName(vemlo::Tr(r.caption));
        Boxes.push_back(box);
        top += kRowHeight;
    }
    OKBtn = Make<QPushButton>(this, "OKBtn", 70, top + 12, 86, 22);
    CancelBtn = Make<QPushButton>(this, "CancelBtn", 200, top + 12, 86, 22);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    SetUpDialog(this, 360, top + 50);
    // Each caption whole: the boxes, and the dialog with them, widen to the longest.
    int widest = 320;
    // The size hints are taken after setText, so they measure the captions in the current
    // language.
    for (QCheckBox* box : Boxes) widest = std::max(widest, box->sizeHint().width());
    for (QCheckBox* box : Boxes) box->resize(widest, box->height());
    // A longest caption needing 380 pixels widens every box to 380 and the dialog to 420; at 320
    // or less nothing changes.
    if (widest > 320) SetDialogWidth(this, widest + 40);
    OKBtn->setText(vemlo::Tr("OK"));
    OKBtn->setDefault(true);
    CancelBtn->setText(vemlo::Tr("Cancel"));
    setObjectName("PreferencesDlg");
    setWindowTitle(vemlo::Tr("Preferences"));
}

bool EditPreferences(Preferences& p, TPreferencesDlg& dlg) {
    const auto& rows = PreferenceRows();
    // Boxes[i] pairs with rows[i], in the order the constructor pushed them.
    for (std::size_t i = 0; i < rows.size(); ++i) dlg.Boxes[i]->setChecked(p.*rows[i].value);
    if (dlg.exec() != QDialog::Accepted) return false;
    // Cancel returns before this point, so p changes only on OK.
    for (std::size_t i = 0; i < rows.size(); ++i) p.*rows[i].value = dlg.Boxes[i]->isChecked();
    return true;
}

}  // namespace vemlo
