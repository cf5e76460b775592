#pragma once
/// Where a formula text fails to read, and why: the place and a hint for the
/// user. It follows the same lexer and parser tables as Parse and reports a
/// fault exactly when Parse sets TokenError; it evaluates nothing.

#include <cstddef>
#include <string>

namespace vemlo {

enum class FormulaCause {
    None,             ///< the text reads (a domain error may still occur)
    Empty,            ///< nothing to read
    DecimalComma,     ///< 0,5 instead of 0.5
    NumberAgainstLetter,  ///< 2x instead of 2*x
    PiForP,           ///< pi instead of p
    UnknownFunction,  ///< a name before ( that is not a function
    UnknownName,      ///< letters that are neither a function nor a variable
    OpenNotClosed,    ///< more ( than )
    CloseWithoutOpen, ///< a ) with no ( before it
    FunctionNeedsParen,  ///< Sin x instead of Sin(x)
    MissingOperator,  ///< two operands side by side
    MissingOperand,   ///< an operator with nothing after it, or the text ends early
    BadCharacter,     ///< a character the language does not have
    TooDeep,          ///< nested deeper than the reader's stack
};

struct FormulaProblem {
    FormulaCause cause = FormulaCause::None;
    /// 0-based index into the text as typed where it fails (the text's
    /// length when it fails at its end).
    std::size_t position = 0;
    /// One sentence for the user, in the program's words.
    std::string hint;

    bool found() const { return cause != FormulaCause::None; }
};

/// The first place where text fails to read, with its cause and hint; cause
/// None when the text reads. withZ reads z as a variable, as implicit
/// surfaces do (FormulaState::ZVariable).
FormulaProblem DiagnoseFormula(const std::string& text, bool withZ = false);

/// "at character N: hint" (N counted from 1), or empty when nothing was found.
std::string ProblemText(const FormulaProblem& p);

}  // namespace vemlo
