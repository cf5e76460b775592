/*
 * Builds the plane dialog and drives it. EditPlane first resets the plane. When PlaneEdit is set,
 * it fills ten boxes from the state, ties the Tangent button to FillTangent for one exec(), and on
 * OK hands the ten entries to ApplyPlane. The patch is drawn afterwards when PlaneDraw is set.
 * FillTangent reads a point of the domain, asks TangentAt for a point and a normal, and writes
 * them into the six upper boxes; nothing reaches the state until OK.
 */
#include "ui/forms/PlaneDlg.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <QMessageBox>

#include "engine/Decorations.h"
#include "engine/Modes.h"
#include "engine/Tangent.h"
#include "ui/kit/StatusNotes.h"
#include "ui/kit/Translate.h"

namespace vemlo {


TPlaneDlg::TPlaneDlg(QWidget* parent) : QDialog(parent) {
    Bevel1 = MakeBevel(this, "Bevel1", 8, 8, 368, 160);
    Label1 = Make<QLabel>(this, "Label1", 24, 16, 120, 17);
    Label2 = Make<QLabel>(this, "Label2", 24, 33, 120, 17);
    Label3 = Make<QLabel>(this, "Label3", 24, 64, 30, 17);
    Edit1 = Make<TEditBox>(this, "Edit1", 64, 60, 89, 22);
    Label4 = Make<QLabel>(this, "Label4", 24, 96, 30, 17);
    Edit2 = Make<TEditBox>(this, "Edit2", 64, 92, 89, 22);
    Label5 = Make<QLabel>(this, "Label5", 24, 128, 30, 17);
    Edit3 = Make<TEditBox>(this, "Edit3", 64, 124, 89, 22);
    Label6 = Make<QLabel>(this, "Label6", 208, 16, 150, 17);
    Label7 = Make<QLabel>(this, "Label7", 208, 33, 150, 17);
    Label8 = Make<QLabel>(this, "Label8", 208, 64, 30, 17);
    Edit4 = Make<TEditBox>(this, "Edit4", 248, 60, 89, 22);
    Label9 = Make<QLabel>(this, "Label9", 208, 96, 30, 17);
    Edit5 = Make<TEditBox>(this, "Edit5", 248, 92, 89, 22);
    Label10 = Make<QLabel>(this, "Label10", 208, 128, 30, 17);
    Edit6 = Make<TEditBox>(this, "Edit6", 248, 124, 89, 22);
    GroupBox1 = Make<QGroupBox>(this, "GroupBox1", 8, 176, 368, 92);
    Label11 = Make<QLabel>(this, "Label11", 24, 204, 50, 17);
    Edit7 = Make<TEditBox>(this, "Edit7", 80, 200, 89, 22);
    Label12 = Make<QLabel>(this, "Label12", 200, 204, 50, 17);
    Edit8 = Make<TEditBox>(this, "Edit8", 256, 200, 89, 22);
    Label13 = Make<QLabel>(this, "Label13", 24, 236, 50, 17);
    Edit9 = Make<TEditBox>(this, "Edit9", 80, 232, 89, 22);
    Label14 = Make<QLabel>(this, "Label14", 200, 236, 50, 17);
    Edit10 = Make<TEditBox>(this, "Edit10", 256, 232, 89, 22);
    TangentBox = Make<QGroupBox>(this, "TangentBox", 8, 276, 368, 60);
    Label15 = Make<QLabel>(this, "Label15", 24, 304, 30, 17);
    Edit11 = Make<TEditBox>(this, "Edit11", 56, 300, 89, 22);
    Label16 = Make<QLabel>(this, "Label16", 160, 304, 30, 17);
    Edit12 = Make<TEditBox>(this, "Edit12", 192, 300, 89, 22);
    TangentBtn = Make<QPushButton>(this, "TangentBtn", 292, 299, 75, 25);
    OKBtn = Make<QPushButton>(this, "OKBtn", 104, 344, 75, 25);
    CancelBtn = Make<QPushButton>(this, "CancelBtn", 204, 344, 75, 25);
    // Both frames go to the bottom of the dialog's stacking order. The labels and boxes inside
    // them are children of the dialog, not of the frames, so this keeps them drawn above the
    // frames.
    GroupBox1->lower();
    TangentBox->lower();

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    SetUpDialog(this, 384, 381);
    for (QLabel* l : {Label1, Label2, Label6, Label7}) SetTextColor(l, colors::Navy);
    for (QLabel* l : {Label3, Label4, Label5, Label8, Label9, Label10, Label11, Label12, Label13, Label14})
        SetTextColor(l, colors::Blue);
    SetCaption(Label1, vemlo::Tr("Enter a Point on"));
    SetCaption(Label2, vemlo::Tr("the Plane"));
    SetCaption(Label3, "X =");
    SetCaption(Label4, "Y = ");
    SetCaption(Label5, "Z = ");
    SetCaption(Label6, vemlo::Tr("Enter components of "));
    SetCaption(Label7, vemlo::Tr("a Normal vector"));
    SetCaption(Label8, "a = ");
    SetCaption(Label9, "b = ");
    SetCaption(Label10, "c = ");
    GroupBox1->setTitle(vemlo::Tr("Change Plane Size"));
    SetCaption(Label11, vemlo::Tr("MinX = "));
    SetCaption(Label12, vemlo::Tr("MaxX = "));
    SetCaption(Label13, vemlo::Tr("MinY = "));
    SetCaption(Label14, vemlo::Tr("MaxY = "));
    TangentBox->setTitle(vemlo::Tr("Tangent at a Point"));
    for (QLabel* l : {Label15, Label16}) SetTextColor(l, colors::Blue);
    SetCaption(Label15, "x =");
    SetCaption(Label16, "y =");
    TangentBtn->setText(vemlo::Tr("Tangent"));
    // Without auto-default, Tangent never becomes the default button when it has the focus, so
    // Enter in a box still means OK.
    TangentBtn->setAutoDefault(false);
    TangentBtn->setAccessibleName(vemlo::Tr("Fill the point and the normal with the tangent plane at this point"));
    OKBtn->setText(vemlo::Tr("OK"));
    OKBtn->setDefault(true);
    CancelBtn->setText(vemlo::Tr("Cancel"));
    NoEscapeKey(this);
    setObjectName("PlaneDlg");
    setWindowTitle(vemlo::Tr("  Tangent Plane Info"));
}

void FillTangent(const GraphState& g, TPlaneDlg& dlg) {
    double a = 0, b = 0;
    std::string problem;
    // Both coordinates must read. The || stops at the first failure, leaving b unread, and the
    // same message covers either box.
    if (!ReadEntryNumber(g, dlg.Edit11->entry(), a) || !ReadEntryNumber(g, dlg.Edit12->entry(), b)) {
        // QT_TRANSLATE_NOOP only marks the text; it is translated where the message box passes
        // problem to Tr.
        problem = QT_TRANSLATE_NOOP("vemlo", "Enter the point of the domain as two numbers.");
    } else {
        const TangentPlane t = TangentAt(g, a, b);
        // The problem text is taken before the ok test; on success the function returns before it
        // could be shown.
        problem = t.problem;
        if (t.ok()) {
            TEditBox* const boxes[6] = {dlg.Edit1, dlg.Edit2, dlg.Edit3, dlg.Edit4, dlg.Edit5, dlg.Edit6};
            const double values[6] = {t.point[0], t.point[1], t.point[2], t.normal[0], t.normal[1], t.normal[2]};
            for (int i = 0; i < 6; ++i) {
                // Format 'g' with 12 significant digits shows 0.5 as "0.5" and 1234567.891 as
                // "1234567.891"; very large or small values switch to exponent form.
                boxes[i]->setText(QString::number(values[i], 'g', 12));
                boxes[i]->setCursorPosition(0);  // the leading digits in sight
            }
            // The boxes now hold the tangent plane, but the state is written only when EditPlane's
            // dialog is confirmed.
            return;
        }
    }
    // The box is parented to the plane dialog, which stays open under it so the point can be
    // corrected.
    QMessageBox box(QMessageBox::Warning, vemlo::Tr("Tangent Plane"), vemlo::Tr(problem), QMessageBox::Ok, &dlg);
    box.setObjectName("TangentMessage");
    box.exec();
}

void EditPlane(GraphState& g, TPlaneDlg& dlg, Canvas& c, Host& h) {
    // ResetPlane runs on every call, before PlaneEdit is tested.
    ResetPlane(g);
    if (g.PlaneEdit) {
        const ModeRow& mode = ModeOf(g.Choice);
        // The handle is kept so the connection can be removed after exec(). Without that, each
        // call would add another connection, and one Tangent click would run FillTangent once for
        // every earlier call.
        const auto tangent = QObject::connect(dlg.TangentBtn, &QPushButton::clicked, &dlg,
                                              [&g, &dlg] { FillTangent(g, dlg); });
        // The domain's own letters: x, y; r, t; u, v.
        SetCaption(dlg.Label15, QString(mode.domainCaptions[0]).trimmed().section(' ', -2, -2) + " =");
        // Entries 0 and 2 of the mode's captions supply the two letters. section(' ', -2, -2)
        // takes the second-to-last word of the trimmed caption, so "Min u =" gives "u".
        SetCaption(dlg.Label16, QString(mode.domainCaptions[2]).trimmed().section(' ', -2, -2) + " =");
        TEditBox* const boxes[10] = {dlg.Edit1, dlg.Edit2, dlg.Edit3, dlg.Edit4, dlg.Edit5,
                                     dlg.Edit6, dlg.Edit7, dlg.Edit8, dlg.Edit9, dlg.Edit10};
        // The order pairs each box with a value: Edit1 to Edit3 take the point P1 to P3, Edit4 to
        // Edit6 the normal N1 to N3, and Edit7 to Edit10 the bounds MinX, MaxX, MinY, MaxY,
        // matching their captions.
        const double values[10] = {g.P1, g.P2, g.P3, g.N1, g.N2, g.N3, g.PMinX, g.PMaxX, g.PMinY, g.PMaxY};
        for (int i = 0; i < 10; ++i) boxes[i]->fill(Fixed(values[i], 5, 2));
        FocusBox(dlg.Edit1);
        if (dlg.exec() == QDialog::Accepted) {
            std::array<std::string, 10> texts;
            // The texts are read in the same box order, so texts[i] matches values[i] above.
            for (std::size_t i = 0; i < 10; ++i) texts[i] = boxes[i]->entry();
            ApplyPlane(g, texts);
        }
        // The disconnect runs after OK and after Cancel alike.
        QObject::disconnect(tangent);
    }
    // Drawing depends only on PlaneDraw, so it also happens when PlaneEdit is clear or the dialog
    // was cancelled.
    if (g.PlaneDraw) DrawPlane(g, c, h);
}

}  // namespace vemlo
