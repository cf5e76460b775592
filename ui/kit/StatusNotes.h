#pragma once
/// What the program changed of what was typed: a dialog's entry that reads
/// as a number the program then repaired (more than 80 curves, a reversed
/// range, a zero step, ...), said in one line for the status bar.

#include <QString>
#include <string>
#include <vector>

#include "formula/FormulaState.h"

namespace vemlo {

/// Reads an entry box's text (a number or a formula) with the parameters of
/// s; false when it is empty, does not read or is not finite.
bool ReadEntryNumber(const FormulaState& s, const std::string& text, double& v);

/// One entry of a dialog: the name it is shown under, the text typed (empty
/// when the box was left as filled) and the value the program kept.
struct TypedEntry {
    QString name;
    std::string typed;
    double kept;
};

/// "Changed: X-Curves 100 to 80; ..." for each entry whose text reads as a
/// number other than the value kept; empty when nothing was changed.
QString RepairNotes(const FormulaState& s, const std::vector<TypedEntry>& entries);

}  // namespace vemlo
