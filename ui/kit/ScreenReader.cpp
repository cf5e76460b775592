/*
 * Gives controls names a screen reader can speak, and makes them again each time a window is
 * shown. An application-wide event filter catches each window's Show event and runs Name on the
 * window and every widget inside it. Name picks the name by the widget's kind and marks each name
 * it sets with the kGiven property. A marked name is replaced on the next pass, while a name set
 * without the mark is left alone.
 */
#include "ui/kit/ScreenReader.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include "ui/kit/Kit.h"
#include "ui/window/TImage.h"
#include "ui/kit/Translate.h"

namespace vemlo {

namespace {

// Marks a name this file gave, so it can be made again from new captions.
constexpr const char* kGiven = "vemloGivenName";

// Strips what is not read aloud: every '&' mnemonic mark, extra white space, and trailing colons
// or equals signs. For example, "&Min X: " becomes "Min X".
QString Caption(const QString& text) {
    QString s = text;
    s.remove('&');
    s = s.simplified();
    while (s.endsWith(':') || s.endsWith('=')) s.chop(1);
    return s.trimmed();
}

/// The caption of the label nearest the box on its left on the same line,
/// or else just above it, among the box's siblings.
QString LabelOf(const QWidget* box) {
    const QWidget* parent = box->parentWidget();
    if (!parent) return {};
    const QRect b = box->geometry();
    const QLabel* best = nullptr;
    int bestDistance = 1 << 30;
    for (const QLabel* l : parent->findChildren<const QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (Caption(l->text()).isEmpty()) continue;
        const QRect r = l->geometry();
        // The label is on the same line when it overlaps the box vertically and ends no more than
        // 4 pixels right of the box's left edge. It is above when it ends at most 4 pixels below
        // the box's top and overlaps it horizontally, with 8 pixels of slack to the left.
        const bool sameLine = r.bottom() >= b.top() && r.top() <= b.bottom() && r.right() <= b.left() + 4;
        const bool above = r.bottom() <= b.top() + 4 && r.right() >= b.left() - 8 && r.left() <= b.right();
        int d;
        // A vertical gap counts double plus 40, so a label on the same line usually wins: one 30
        // pixels to the left scores 30, one 5 pixels above scores 50.
        if (sameLine)
            d = b.left() - r.right();
        else if (above)
            d = 2 * (b.top() - r.bottom()) + 40;
        else
            continue;
        if (d < bestDistance) {
            bestDistance = d;
            best = l;
        }
    }
    // A label whose buddy is the box overrides the geometric choice, even when its caption is
    // empty. It is searched among all of the parent's descendants, not only its direct children.
    if (const QLabel* buddy = [&]() -> const QLabel* {
            for (const QLabel* l : parent->findChildren<const QLabel*>())
                if (l->buddy() == box) return l;
            return nullptr;
        }())
        best = buddy;
    return best ? Caption(best->text()) : QString();
}

QString ArrowName(const TArrow* a) {
    switch (a->direction()) {
    case TArrow::Left: return vemlo::Tr("Turn left");
    case TArrow::Up: return vemlo::Tr("Turn up");
    case TArrow::Down: return vemlo::Tr("Turn down");
    case TArrow::Right: return vemlo::Tr("Turn right");
    }
    return {};
}

/// What Qt's accessibility reads without a name of ours.
QString OwnText(QWidget* w) {
    // Arrows are left out although they are buttons, so Name gives them the turn they make rather
    // than their caption.
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && !qobject_cast<TArrow*>(w)) return Caption(b->text());
    if (auto* l = qobject_cast<QLabel*>(w)) return Caption(l->text());
    if (w->isWindow()) return Caption(w->windowTitle());
    return {};
}

void Name(QWidget* w) {
    if (!w->accessibleName().isEmpty() && !w->property(kGiven).toBool()) return;
    QString name, description;
    if (auto* a = qobject_cast<TArrow*>(w)) {
        name = ArrowName(a);
        description = vemlo::Tr("Turns the view of the graph by 10 degrees");
    } else if (qobject_cast<TImage*>(w)) {
        name = vemlo::Tr("Graph");
    } else if (qobject_cast<QLineEdit*>(w)) {
        name = LabelOf(w);
        if (w->accessibleDescription().isEmpty() || w->property(kGiven).toBool())
            description = vemlo::Tr("Type a number or a formula");
    } else if (!OwnText(w).isEmpty()) {
        // Clearing only a name this code gave lets Qt read the current caption, which a mode may
        // have changed since the last pass.
        if (w->property(kGiven).toBool()) w->setAccessibleName(QString());
        return;
    }
    if (name.isEmpty()) name = NameInWords(w->objectName());
    if (name.isEmpty()) return;
    w->setAccessibleName(name);
    if (!description.isEmpty()) w->setAccessibleDescription(description);
    w->setProperty(kGiven, true);
}

void NameAll(QWidget* window) {
    Name(window);
    for (QWidget* w : window->findChildren<QWidget*>()) Name(w);
}

class NameGiver : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            auto* w = static_cast<QWidget*>(o);
            if (w->isWindow()) NameAll(w);
        }
        return false;
    }
};

}  // namespace

void InstallScreenReaderNames() {
    // The static pointer stops a second call from installing a second filter. The filter is owned
    // by qApp, so it lasts as long as the application.
    static NameGiver* giver = nullptr;
    if (giver) return;
    giver = new NameGiver(qApp);
    qApp->installEventFilter(giver);
    for (QWidget* w : QApplication::topLevelWidgets()) NameAll(w);
}

QString SpokenName(QWidget* w) {
    if (!w->accessibleName().isEmpty()) return w->accessibleName();
    if (QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w)) return i->text(QAccessible::Name);
    return {};
}

QString NameInWords(const QString& objectName) {
    if (objectName.isEmpty() || objectName.startsWith(QLatin1String("qt_"))) return {};
    // Each match is one word: a run of capitals not followed by a lower-case letter (an
    // abbreviation such as OK), an optional capital with lower-case letters, or a run of digits.
    // For example, "OKBtn" splits into OK and Btn, and Btn becomes "button".
    static const QRegularExpression parts(QStringLiteral("[A-Z]+(?![a-z])|[A-Z]?[a-z]+|[0-9]+"));
    static const QHash<QString, QString> words = {
        {"btn", "button"}, {"butn", "button"}, {"dlg", "dialog"}, {"fm", "form"}, {"lbl", "label"},
        {"rb", "choice"},  {"cb", "check box"}, {"edt", "box"},   {"pnl", "panel"}};
    QStringList out;
    auto it = parts.globalMatch(objectName);
    while (it.hasNext()) {
        const QString p = it.next().captured();
        const QString lower = p.toLower();
        // The first word keeps its capital, an abbreviation (OK) its letters.
        const bool keep = out.isEmpty() || p.front().isDigit() || (p.size() > 1 && p == p.toUpper());
        out << words.value(lower, keep ? p : lower);
    }
    return out.join(' ');
}

}  // namespace vemlo
