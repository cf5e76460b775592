#pragma once
/// Compile-once evaluation: a formula text is lexed and parsed once into a flat
/// list of register commands, an object that never changes afterwards. Each
/// evaluation runs the commands over the variables it is handed, with its
/// registers on its own stack, so one formula may be evaluated from several
/// threads at once. Same values, bit for bit, and same flags as Parse.

#include <cstdint>
#include <string>
#include <vector>

#include "formula/Diagnose.h"
#include "formula/FormulaState.h"

namespace vemlo {

/// One command: dst := op(a, b) over the register file.
struct Command {
    enum Op : std::uint8_t { LoadVar, Neg, Add, Sub, Mul, Div, Pow, Func };
    Op op = LoadVar;
    std::uint8_t fn = 0;  // FunctionId for Func, Variables::Letter for LoadVar
    std::uint16_t dst = 0, a = 0, b = 0;
};

/// A formula prepared for repeated evaluation.
class CompiledFormula {
public:
    /// Compiles text; Valid() is false when the text has a syntax error, and
    /// Problem() then tells where and why. `withZ` makes the letter z a
    /// variable (FormulaState::ZVariable).
    explicit CompiledFormula(const std::string& text, bool withZ = false);

    bool Valid() const { return valid_; }
    /// Where the text fails to read (cause None when it reads).
    const FormulaProblem& Problem() const { return problem_; }
    const std::string& Text() const { return text_; }
    bool WithZ() const { return withZ_; }

    /// The formula's value at v with the flags Parse would set. A text that
    /// does not compile gives what Parse gives for it: tokenError, value 0.
    FormulaResult Evaluate(const Variables& v) const;

    /// The commands, for tests and diagnostics.
    const std::vector<Command>& Commands() const { return cmds_; }

    /// More registers than any text of MaxInput characters needs.
    static constexpr std::size_t MaxRegisters = 512;

private:
    std::string text_;
    bool withZ_ = false;
    bool valid_ = false;
    bool byParse_ = true;        // evaluated by Parse: a syntax error
    bool lexMathError_ = false;  // a number of the text did not convert
    FormulaProblem problem_;
    std::uint16_t result_ = 0;
    std::vector<Command> cmds_;
    std::vector<double> consts_;  // the first registers; the commands' follow
};

}  // namespace vemlo
