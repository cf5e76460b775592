/*
 * Builds a floating samples dialog with ten radio buttons in a scroll box and a Close button, all
 * working on one shared GraphState. Each time the program shows the dialog, FormShow gives the
 * buttons the captions of SamplesOf(g_.Choice) and hides the buttons that have no sample. A click
 * passes that sample to UseSample. Close hides the dialog and, once SetMainWindow has given a
 * window and the mode is a graph mode, writes its formula labels. Both a click and Close set
 * FunctionCalled.
 */
#include "ui/forms/SampleList.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QShowEvent>
#include <algorithm>

#include "engine/Modes.h"
#include "engine/Samples.h"
#include "engine/Settings.h"
#include "engine/GraphState.h"
#include "engine/Modes.h"
#include "ui/window/FormSet.h"
#include "ui/kit/Screen.h"
#include "ui/kit/Kit.h"
#include "ui/window/TVemloScrn1.h"
#include "ui/kit/Translate.h"

namespace vemlo {

namespace {

constexpr int kRowHeight = 24;

}  // namespace

TSampleFm::TSampleFm(GraphState& g, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      g_(g) {
    setObjectName(QStringLiteral("SampleFm"));
    SetBackground(this, colors::SkyBlue);
    SetFontHeight(this, 14);

    Label1 = Make<QLabel>(this, "Label1", 8, 6, 200, 18);
    Label1->setText(vemlo::Tr("  Select a Function, "));
    Label2 = Make<QLabel>(this, "Label2", 8, 24, 200, 18);
    Label2->setText(vemlo::Tr("    Click on Draw"));
    for (QLabel* l : {Label1, Label2}) SetTextColor(l, colors::Navy);

    ScrollBox1 = Make<QScrollArea>(this, "ScrollBox1", 8, 48, 384, 262);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("ScrollBox1Content"));
    SetBackground(content, colors::Cream);
    for (int i = 1; i <= 10; ++i) {
        const QByteArray name = "RadioButton" + QByteArray::number(i);
        // Rows are kRowHeight apart from y = 4, so button 3 sits at 4 + 24 * 2 = 52.
        RadioButton[i] = Make<QRadioButton>(content, name.constData(), 6, 4 + kRowHeight * (i - 1), 360, 22);
        // i is captured by value, so each button reports its own index 1 to 10, the same index it
        // has in RadioButton.
        connect(RadioButton[i], &QRadioButton::clicked, this, [this, i] { RadioButtonClick(i); });
    }
    // Room for all ten rows: 8 + 24 * 10 = 248 pixels; FormShow later shrinks or widens this to
    // what is shown.
    content->resize(372, 8 + kRowHeight * 10);
    ScrollBox1->setWidget(content);

    Close1 = Make<QPushButton>(this, "Close1", 162, 318, 75, 25);
    Close1->setText(vemlo::Tr("Close"));
    connect(Close1, &QPushButton::clicked, this, &TSampleFm::Close1Click);

    setFixedSize(400, 352);
    setWindowTitle(vemlo::Tr("Surface Samples"));
}

void TSampleFm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only shows started by the program refill the buttons; spontaneous shows from the window
    // system keep what is there.
    if (!event->spontaneous()) FormShow();
}

void TSampleFm::FormShow() {
    const std::vector<Sample>& samples = SamplesOf(g_.Choice);
    int widest = 0;
    for (int i = 1; i <= 10; ++i) {
        QRadioButton* b = RadioButton[i];
        // Samples past the tenth are not offered, and buttons past the sample count are hidden.
        const bool offered = i <= static_cast<int>(samples.size());
        if (offered) {
            b->setText(vemlo::Tr(samples[i - 1].caption));
            b->adjustSize();
            // At least 360 wide, so a short caption still gets a full-width row to click; a longer
            // one keeps its natural width.
            b->resize(std::max(b->width(), 360), 22);
            widest = std::max(widest, b->width());
        }
        b->setVisible(offered);
    }
    // The long captions scroll sideways in the box.
    const int rows = std::max<int>(1, static_cast<int>(samples.size()));
    // For example, a 420-pixel caption gives content 432 wide, which scrolls sideways. rows is at
    // least 1, so an empty list still leaves a 32-pixel content area.
    ScrollBox1->widget()->resize(std::max(372, widest + 12), 8 + kRowHeight * rows);
}

void TSampleFm::RadioButtonClick(int i) {
    const std::vector<Sample>& samples = SamplesOf(g_.Choice);
    g_.FunctionCalled = true;
    // The index is checked against the list as it is now; FunctionCalled is set even for an index
    // outside it.
    if (i >= 1 && i <= static_cast<int>(samples.size())) UseSample(g_, samples[i - 1]);
}

void TSampleFm::Close1Click() {
    hide();
    g_.FunctionCalled = true;
    // w_ stays null until SetMainWindow, and then no labels are written.
    if (w_ && IsGraphMode(g_.Choice)) w_->WriteFormulaLabels(FunctionLabels(g_, false));
}

}  // namespace vemlo
