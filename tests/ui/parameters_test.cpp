// The parameter panel driven as a user drives it: a slider moved by the
// pointer or the keys redraws the graph at once, exactly as a Draw with the
// value typed into the Parameters dialog; a value that comes during a
// drawing abandons it for the newer one; playing runs through the range.
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <cstdio>

#include "dialog_driver.h"
#include "engine/Parameters.h"
#include "engine/Settings.h"
#include "ui/forms/Contour1.h"
#include "ui/kit/Kit.h"
#include "ui/commands/LiveRedraw.h"
#include "ui/forms/Param1.h"
#include "ui/window/ParameterPanel.h"
#include "ui/window/TImage.h"
#include "ui_fixture.h"

namespace vemlo::testing {
namespace {

struct Graph {
    char mode;
    const char *s, *x, *y, *z;
    bool box, contours;
};

// Every mode, with the box and the contours where they are on.
const Graph kGraphs[] = {
    {'1', "a*(2*x^2+3*y^2)*Exp(1-x^2-y^2)", "", "", "", false, false},
    {'1', "a*x*y/3", "", "", "", true, true},
    {'2', "2-a*r/2", "", "", "", false, true},
    {'3', "", "2*Cos(4*t)", "a*Sin(4*t)", "t", true, false},
    {'4', "", "(2+Cos(v))*Cos(u)", "(2+Cos(v))*Sin(u)", "a*Sin(v)", false, false},
};

class ParamTest : public UiTest {
protected:
    void TearDown() override {
        for (int k = 1; k <= 6; ++k) Panel()->SetPlaying(k, false);
        Panel()->hide();
        VemloScrn1->Host1.setEventInterval(8);
        Live()->setFrameMs(33);
        if (VemloScrn1->DrawBox1->isChecked()) VemloScrn1->DrawBox1->trigger();
        UiTest::TearDown();
    }
    static ParameterPanel* Panel() { return VemloScrn1->Params; }
    static QSlider* SliderA() { return Panel()->Slider(1); }
    static LiveRedraw* Live() { return Panel()->Live(); }
    static QImage Picture() { return VemloScrn1->Image1->picture(); }

    /// A fresh graph of the mode with its formulas and switches, drawn once.
    static void Start(const Graph& g) {
        VemloScrn1->Exit1->trigger();
        Pick(g.mode);
        GraphState& G = VemloScrn1->Graph();
        G.SFunc = g.s, G.XFunc = g.x, G.YFunc = g.y, G.ZFunc = g.z;
        if (VemloScrn1->DrawBox1->isChecked() != g.box) VemloScrn1->DrawBox1->trigger();
        VemloScrn1->DrawButn2->click();
        if (g.contours) VemloScrn1->Draw4->trigger();
        QApplication::processEvents();
    }
    static void ShowPanel() {
        if (Panel()->isHidden()) VemloScrn1->ParameterSliders1->trigger();
        QApplication::processEvents();
    }
    /// The value typed into the Parameters dialog as a formula of all its digits.
    static void TypeIntoDialog(double value) {
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", value);
        ModalAnswer a(ParamDlg, {{"Edit1", QString::fromLatin1(text)}});
        VemloScrn1->Parameters1->trigger();
        EXPECT_TRUE(a.shown());
    }
    static void Key(QWidget* w, int key) {
        QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
        QApplication::processEvents();
    }
    template <typename Done>
    static void Until(Done done, int ms = 10000) {
        QElapsedTimer t;
        t.start();
        while (!done() && t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
};

TEST_F(ParamTest, SliderRedrawEqualsADrawWithTheValueTypedIntoTheDialog) {
    for (const Graph& g : kGraphs) {
        SCOPED_TRACE(::testing::Message() << g.mode << " " << g.s << g.z);
        Start(g);
        ShowPanel();
        ASSERT_TRUE(SliderA()->isVisible());
        const int before = Live()->Redraws();
        SliderA()->setValue(63);
        const double v = VemloScrn1->Graph().Par[1];
        EXPECT_DOUBLE_EQ(v, 1.3);
        EXPECT_EQ(VemloScrn1->Graph().A, v);
        EXPECT_EQ(Live()->Redraws(), before + 1);
        EXPECT_EQ(VemloScrn1->Label3->text(), QString::fromStdString(ParamPrefix(1) + ParamValueText(v)));
        const QImage slid = Picture();

        Start(g);
        TypeIntoDialog(v);
        VemloScrn1->ClearScreen1->trigger();
        VemloScrn1->DrawButn2->click();
        if (g.contours) VemloScrn1->Draw4->trigger();
        QApplication::processEvents();
        EXPECT_EQ(VemloScrn1->Graph().Par[1], v);
        EXPECT_EQ(SliderA()->value(), 63) << "the panel shows what the dialog set";
        EXPECT_TRUE(slid == Picture()) << "the slider's picture differs from a Draw with a typed value";
    }
}

// Only the parameters the formulas name have rows; the panel and the dialog
// show what either of them set.
TEST_F(ParamTest, RowsFollowTheFormulasAndAgreeWithTheDialog) {
    Start({'3', "", "b*Cos(t)", "Sin(t)", "f*t+2E1", false, false});
    ShowPanel();
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(Find<QWidget>(Panel(), ("ParamRow" + std::to_string(k)).c_str())->isVisible(), k == 2 || k == 6)
            << k;
    EXPECT_FALSE(Find<QLabel>(Panel(), "NoParameters")->isVisible());

    auto* value = Find<QLineEdit>(Panel(), "ParamValue6");
    auto enter = [value](const char* text) {
        value->setFocus();
        value->setText(QString::fromLatin1(text));
        Key(value, Qt::Key_Return);
    };
    enter("p/2");
    EXPECT_EQ(VemloScrn1->Graph().Par[6], 3.141592653589793 / 2);
    EXPECT_EQ(VemloScrn1->Label8->text(), "f =   1.571");
    ModalAnswer look(ParamDlg, {}, false, [](QDialog& d) { EXPECT_EQ(BoxOf(d, "Edit6")->text(), " 1.57080"); });
    VemloScrn1->Parameters1->trigger();
    EXPECT_TRUE(look.shown());

    // A value beyond the range widens it; text that does not read keeps the value.
    enter("12");
    EXPECT_EQ(VemloScrn1->Graph().Sliders[6].Max, 12);
    EXPECT_EQ(Panel()->Slider(6)->value(), Panel()->Slider(6)->maximum());
    enter("2*(");
    EXPECT_EQ(VemloScrn1->Graph().Par[6], 12);
    EXPECT_EQ(value->text(), "12.00000");

    Start({'1', "x*y", "", "", "", false, false});
    EXPECT_TRUE(Find<QLabel>(Panel(), "NoParameters")->isVisible());
}

// Arrow keys move a focused slider one step, Page Up and Page Down ten.
TEST_F(ParamTest, KeysMoveAFocusedSliderByOneAndTenSteps) {
    Start(kGraphs[0]);
    ShowPanel();
    SliderA()->setFocus();
    const struct {
        int key, position;
    } keys[] = {{Qt::Key_Right, 51}, {Qt::Key_PageUp, 61}, {Qt::Key_Up, 62}, {Qt::Key_PageDown, 52}, {Qt::Key_Left, 51}};
    const int before = Live()->Redraws();
    int n = 0;
    for (const auto& k : keys) {
        Key(SliderA(), k.key);
        EXPECT_EQ(SliderA()->value(), k.position);
        EXPECT_DOUBLE_EQ(VemloScrn1->Graph().Par[1], SliderValue(VemloScrn1->Graph().Sliders[1], k.position));
        EXPECT_EQ(Live()->Redraws(), before + ++n);
    }
}

// Two values that come while the first is drawn: the first drawing is
// abandoned, the middle value never drawn, the last drawn once.
TEST_F(ParamTest, ANewValueDuringADrawingAbandonsItAndTheLastIsDrawn) {
    Start(kGraphs[0]);
    ShowPanel();
    VemloScrn1->Host1.setEventInterval(0);  // events at every cell
    Live()->setFrameMs(60000);              // however slow the machine, the picture is young
    const int redraws = Live()->Redraws(), abandoned = Live()->Abandoned();
    QTimer::singleShot(0, [] { SliderA()->setValue(70); });
    QTimer::singleShot(0, [] { SliderA()->setValue(80); });
    SliderA()->setValue(60);
    QApplication::processEvents();
    EXPECT_GE(Live()->Abandoned(), abandoned + 1);
    EXPECT_EQ(Live()->Redraws(), redraws + 1);
    EXPECT_DOUBLE_EQ(VemloScrn1->Graph().Par[1], 3);
    EXPECT_FALSE(Live()->Running());
    EXPECT_TRUE(VemloScrn1->Graph().Drawing) << "the abandoned drawing left no cancel behind";
    const QImage last = Picture();
    VemloScrn1->Host1.setEventInterval(8);
    Live()->setFrameMs(33);

    Start(kGraphs[0]);
    TypeIntoDialog(3);
    VemloScrn1->ClearScreen1->trigger();
    VemloScrn1->DrawButn2->click();
    EXPECT_TRUE(last == Picture());
}

// Once the picture has stood for the frame time, the running drawing is let
// finish so that a fast hand still sees the graph follow; the newest value
// comes right after it, the one in between is never drawn.
TEST_F(ParamTest, APictureThatStoodTheFrameTimeIsFinishedFirst) {
    Start(kGraphs[0]);
    ShowPanel();
    VemloScrn1->Host1.setEventInterval(0);
    Live()->setFrameMs(0);
    const int redraws = Live()->Redraws(), abandoned = Live()->Abandoned();
    QTimer::singleShot(0, [] { SliderA()->setValue(70); });
    QTimer::singleShot(0, [] { SliderA()->setValue(80); });
    SliderA()->setValue(60);
    QApplication::processEvents();
    EXPECT_EQ(Live()->Abandoned(), abandoned);
    EXPECT_EQ(Live()->Redraws(), redraws + 2);
    EXPECT_DOUBLE_EQ(VemloScrn1->Graph().Par[1], 3);
}

struct PlayRow {
    PlayMode mode;
    std::vector<double> expect;  // the values drawn from the start, in order
};

// Playing moves the slider one step a tick, each step drawn: once to the
// end and stop, or on round the loop, or back from the end.
TEST_F(ParamTest, PlayRunsThroughTheRangeAndOnceStopsAtItsEnd) {
    const PlayRow rows[] = {
        {PlayMode::Once, {0.25, 0.5, 0.75, 1}},
        {PlayMode::Loop, {0.25, 0.5, 0.75, 1, 0, 0.25}},
        {PlayMode::BackAndForth, {0.25, 0.5, 0.75, 1, 0.75, 0.5}},
    };
    for (const PlayRow& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.mode));
        Start(kGraphs[0]);
        ParameterSlider& s = VemloScrn1->Graph().Sliders[1];
        s = {0, 1, 0.25, 100, r.mode};
        ShowPanel();
        Panel()->Refresh();
        ASSERT_EQ(SliderA()->maximum(), 4);
        std::vector<double> drawn;
        const int before = Live()->Redraws();
        QMetaObject::Connection c = QObject::connect(SliderA(), &QSlider::valueChanged, [&] {
            drawn.push_back(VemloScrn1->Graph().Par[1]);
        });
        Find<QToolButton>(Panel(), "ParamPlay1")->click();
        EXPECT_TRUE(Panel()->Playing(1));
        Until([&] { return !Panel()->Playing(1) || drawn.size() >= r.expect.size(); });
        QObject::disconnect(c);
        if (r.mode == PlayMode::Once) {
            EXPECT_FALSE(Panel()->Playing(1)) << "once stops at the end";
            EXPECT_EQ(Find<QToolButton>(Panel(), "ParamPlay1")->text(), "Play");
            EXPECT_EQ(Live()->Redraws(), before + 4) << "each step drawn";
        } else {
            EXPECT_TRUE(Panel()->Playing(1));
            Panel()->SetPlaying(1, false);
        }
        drawn.resize(std::min(drawn.size(), r.expect.size()));
        EXPECT_EQ(drawn, r.expect);
        s = ParameterSlider{};
    }
}

// While a parameter plays, dragging the graph still turns the view.
TEST_F(ParamTest, DraggingTurnsTheViewWhileAParameterPlays) {
    Start(kGraphs[0]);
    VemloScrn1->Graph().Sliders[1] = {-5, 5, 0.1, 100, PlayMode::Loop};
    ShowPanel();
    Panel()->SetPlaying(1, true);
    const double theta = VemloScrn1->Graph().Theta;
    QWidget* top = VemloScrn1;
    auto send = [&](QEvent::Type t, QPoint at, Qt::MouseButtons held) {
        const QPoint p = VemloScrn1->Image1->mapTo(top, at);
        QMouseEvent e(t, p, top->mapToGlobal(p), t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
        QApplication::sendEvent(top->windowHandle(), &e);
    };
    Until([] { return VemloScrn1->Graph().Par[1] > -4.5; });
    send(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton);
    for (int x = 104; x <= 140; x += 4) {
        send(QEvent::MouseMove, {x, 100}, Qt::LeftButton);
        QApplication::processEvents();
    }
    send(QEvent::MouseButtonRelease, {140, 100}, Qt::NoButton);
    QApplication::processEvents();
    EXPECT_NE(VemloScrn1->Graph().Theta, theta);
    EXPECT_TRUE(Panel()->Playing(1));
    VemloScrn1->Graph().Sliders[1] = ParameterSlider{};
}

// Hidden at start: the window is as it always was. Docked, the window grows
// by the panel and the graph keeps its place; floated or hidden, it shrinks back.
TEST_F(ParamTest, TheDockStartsHiddenAndNeverMovesTheGraph) {
    Start(kGraphs[0]);
    EXPECT_TRUE(Panel()->isHidden());
    EXPECT_FALSE(VemloScrn1->ParameterSliders1->isChecked());
    const QSize window = VemloScrn1->size();
    const QRect image = VemloScrn1->Image1->geometry();
    const int client = VemloScrn1->Client->width();
    ShowPanel();
    EXPECT_GT(Panel()->Widened(), 0);
    EXPECT_EQ(VemloScrn1->width(), window.width() + Panel()->Widened());
    EXPECT_EQ(VemloScrn1->Client->width(), client);
    EXPECT_EQ(VemloScrn1->Image1->geometry(), image);
    Pick('1');  // a new graph lays out in the width without the panel
    EXPECT_EQ(VemloScrn1->Image1->geometry(), image);
    Panel()->setFloating(true);
    QApplication::processEvents();
    EXPECT_EQ(Panel()->Widened(), 0);
    EXPECT_EQ(VemloScrn1->size(), window);
    Panel()->setFloating(false);
    VemloScrn1->ParameterSliders1->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(Panel()->isHidden());
    EXPECT_EQ(VemloScrn1->size(), window);
    EXPECT_EQ(VemloScrn1->Image1->geometry(), image);
}

}  // namespace
}  // namespace vemlo::testing
