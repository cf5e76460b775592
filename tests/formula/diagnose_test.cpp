/*
 * Tests DiagnoseFormula against Parse. Each faulty text must get its cause, a 0-based position and
 * a nonempty hint, and Parse must set TokenError for it too. Texts that parse, including ones that
 * fail only when evaluated, must give no problem and an empty ProblemText. Nesting deeper than the
 * parser's stack must come back as TooDeep.
 */
#include <gtest/gtest.h>

#include <string>

#include "formula/Diagnose.h"
#include "formula/Parser.h"

namespace vemlo {
namespace {

struct Row {
    const char* text;
    FormulaCause cause;
    // ProblemText counts from 1, so position 1 reads "at character 2".
    std::size_t position;  // 0-based, in the text as typed
};

// The common mistakes, each with the place the caret goes to.
TEST(Diagnose, CommonMistakesGetTheirCauseAndPlace) {
    // The "   " row places the caret at 3, just past the spaces, while "" places it at 0.
    const Row rows[] = {
        {"0,5*x", FormulaCause::DecimalComma, 1},
        {"Sin(x)*0,25", FormulaCause::DecimalComma, 8},
        {"2x", FormulaCause::NumberAgainstLetter, 1},
        {"3 + 2Sin(x)", FormulaCause::NumberAgainstLetter, 5},
        {"4(x+1)", FormulaCause::NumberAgainstLetter, 1},
        {"pi*x", FormulaCause::PiForP, 0},
        {"Sin(2*PI*x)", FormulaCause::PiForP, 6},
        {"Cot(x)", FormulaCause::UnknownFunction, 0},
        {"x+sen (y)", FormulaCause::UnknownFunction, 2},
        {"x*z", FormulaCause::UnknownName, 2},
        {"Sin(x", FormulaCause::OpenNotClosed, 5},
        {"((x+1)*2", FormulaCause::OpenNotClosed, 8},
        {"x+1)", FormulaCause::CloseWithoutOpen, 3},
        {"Sin x", FormulaCause::FunctionNeedsParen, 4},
        {"x y", FormulaCause::MissingOperator, 2},
        {"x+", FormulaCause::MissingOperand, 2},
        {"x*/y", FormulaCause::MissingOperand, 2},
        {"x-*y", FormulaCause::MissingOperand, 2},
        {"x#2", FormulaCause::BadCharacter, 1},
        {"", FormulaCause::Empty, 0},
        {"   ", FormulaCause::Empty, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        const FormulaProblem p = DiagnoseFormula(r.text);
        EXPECT_EQ(p.cause, r.cause);
        EXPECT_EQ(p.position, r.position);
        EXPECT_FALSE(p.hint.empty());
        FormulaState s;
        Parse(s, r.text);
        // Every row must be rejected by the parser as well as diagnosed, so the two cannot
        // disagree about what reads.
        EXPECT_TRUE(s.TokenError);
    }
}

TEST(Diagnose, TheDecimalCommaHintAndItsText) {
    const FormulaProblem p = DiagnoseFormula("0,5*x");
    EXPECT_EQ(p.hint, "Write a decimal point, not a comma: 0.5, not 0,5.");
    EXPECT_EQ(ProblemText(p), "at character 2: Write a decimal point, not a comma: 0.5, not 0,5.");
}

// Texts that read, domain errors included, have nothing to report.
TEST(Diagnose, TextsThatReadHaveNoProblem) {
    // "1/0" and "Ln(-1)" fail only when evaluated, so reading them reports nothing.
    for (const char* text : {"x", "-x^2", "Sin(x)*Cos(y)", "1/0", "Ln(-1)", "x:y", "  2 * p ", "3*-2^2", "2E"}) {
        SCOPED_TRACE(text);
        const FormulaProblem p = DiagnoseFormula(text);
        EXPECT_FALSE(p.found());
        EXPECT_EQ(ProblemText(p), "");
    }
}

// Nesting beyond the reader's stack is a fault of its own, not a crash.
TEST(Diagnose, DeepNestingIsReported) {
    // 30 opening brackets, x and 30 closing brackets make 61 characters. Parse must set TokenError
    // before DiagnoseFormula names the cause.
    const std::string text = std::string(30, '(') + "x" + std::string(30, ')');
    FormulaState s;
    Parse(s, text);
    ASSERT_TRUE(s.TokenError);
    EXPECT_EQ(DiagnoseFormula(text).cause, FormulaCause::TooDeep);
}

}  // namespace
}  // namespace vemlo
