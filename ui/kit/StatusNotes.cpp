/*
 * Tells which typed entries the program replaced with another value, in one line for the status
 * bar. Each entry's text is parsed again and compared with the value that was kept.
 */
#include "ui/kit/StatusNotes.h"

#include <QStringList>
#include <cmath>

#include "formula/Parser.h"
#include "ui/kit/Translate.h"

namespace vemlo {

bool ReadEntryNumber(const FormulaState& s, const std::string& text, double& v) {
    if (text.empty()) return false;
    // Parsing a copy keeps the error flags, and any other change the parser makes, out of the
    // caller's state.
    FormulaState scratch = s;
    const double value = Parse(scratch, text);
    if (scratch.TokenError || scratch.MathError || !std::isfinite(value)) return false;
    v = value;
    return true;
}

QString RepairNotes(const FormulaState& s, const std::vector<TypedEntry>& entries) {
    QStringList changed;
    for (const TypedEntry& e : entries) {
        double typed = 0;
        // An empty typed text fails to read, so a box left as filled never gives a note.
        if (!ReadEntryNumber(s, e.typed, typed) || typed == e.kept) continue;
        changed << vemlo::Tr("%1 %2 to %3").arg(e.name.trimmed(), QString::number(typed, 'g', 8), QString::number(e.kept, 'g', 8));
    }
    return changed.isEmpty() ? QString() : vemlo::Tr("Changed: %1").arg(changed.join(QStringLiteral("; ")));
}

}  // namespace vemlo
