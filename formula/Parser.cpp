/*
 * Evaluates formula text with a table-driven shift-reduce parser. PrepareText first upper-cases
 * the text and rewrites minus signs; Parse then loops on ActionFor, using the state on top of the
 * stack and the look-ahead kind. Shift pushes the look-ahead and reads the next token. Reduce pops
 * a rule's right-hand side through ComputeRule and pushes the result in the state GotoState gives.
 * TokenError and MathError in the shared FormulaState end the loop or void the result. ParseAt and
 * Convert wrap Parse for a fresh state and for an entry box.
 */
#include "formula/Parser.h"

#include <cmath>
#include <cstring>

#include "formula/FormulaMath.h"
#include "formula/ParseTables.h"
#include "formula/ParserCore.h"

namespace vemlo {

namespace {

// LetterValue returns this for any letter outside its thirteen cases.
constexpr double Pi = 3.141592653589793;

bool IsDigitOrPoint(char c) { return (c >= '0' && c <= '9') || c == '.'; }

double LetterValue(const FormulaState& s, char letter) {
    switch (letter) {
        case 'X':
            return s.X;
        case 'Y':
            return s.Y;
        case 'R':
            return s.R;
        case 'T':
            return s.T;
        case 'U':
            return s.U;
        case 'V':
            return s.V;
        case 'A':
            return s.A;
        case 'B':
            return s.B;
        case 'C':
            return s.C;
        case 'D':
            return s.D;
        case 'E':
            return s.E;
        case 'F':
            return s.F;
        case 'Z':
            return s.Z;
        default:
            return Pi;
    }
}

// The stack is 1-based. A push onto a full stack sets TokenError instead of writing, which ends
// Parse's loop.
void Push(ParserUnit& p, const TokenRec& entry) {
    if (p.StackTop == StackSize) {
        p.S.TokenError = true;
        return;
    }
    p.Stack[++p.StackTop] = entry;
}

// The rule being reduced fixes how many entries are popped; nothing here checks StackTop.
void Pop(ParserUnit& p, TokenRec& entry) { entry = p.Stack[p.StackTop--]; }

// The action table chose newState for the look-ahead; it is pushed with that state before
// NextToken replaces it.
void Shift(ParserUnit& p, int newState) {
    p.CurToken.State = static_cast<std::uint8_t>(newState);
    Push(p, p.CurToken);
    p.TokenType = NextToken(p);
}

// Pops the right-hand side of rule and computes its value into CurToken;
// a domain error leaves CurToken.Value as it was.
void ComputeRule(ParserUnit& p, int rule) {
    FormulaState& s = p.S;
    TokenRec right, middle, left;
    double& value = p.CurToken.Value;
    switch (rule) {
        case 1:
        case 2:
        case 4:
        case 5:
        case 7:
            Pop(p, right);
            Pop(p, middle);
            Pop(p, left);
            if (rule == 1) value = Sum(left.Value, right.Value);
            if (rule == 2) value = Difference(left.Value, right.Value);
            if (rule == 4) value = Product(left.Value, right.Value);
            if (rule == 5 && !QuotientOf(left.Value, right.Value, value)) s.MathError = true;
            if (rule == 7 && !PowerOf(left.Value, right.Value, value)) s.MathError = true;
            break;
        // Pops the operand into CurToken and drops the minus below it, so an operand of 3 becomes
        // -3.
        case 9:
            Pop(p, p.CurToken);
            Pop(p, middle);
            value = -value;
            break;
        case 11:
            Pop(p, right);
            Pop(p, middle);
            Pop(p, left);
            value = LetterValue(s, p.CurToken.VarLetter);
            break;
        case 13:
            Pop(p, p.CurToken);
            value = LetterValue(s, p.CurToken.VarLetter);
            break;
        // Keeps the middle of three entries, with its value, and drops the outer two.
        case 14:
            Pop(p, right);
            Pop(p, p.CurToken);
            Pop(p, left);
            break;
        // The value in CurToken is both the function's argument and its result; the name comes
        // from the bottom of the four entries.
        case 16: {
            Pop(p, right);
            Pop(p, p.CurToken);
            Pop(p, middle);
            Pop(p, left);
            bool cut = false;
            if (!FunctionOf(FunctionIndex(left.FuncName), value, value, cut)) s.MathError = true;
            if (cut) s.CutCalled = true;
            break;
        }
        // Any other rule pops one entry and passes its value through unchanged.
        default:
            Pop(p, p.CurToken);
            break;
    }
}

void Reduce(ParserUnit& p, int rule) {
    ComputeRule(p, rule);
    // The state uncovered by ComputeRule's pops, together with the rule, picks the goto state; a
    // negative one is a syntax error.
    const int next = GotoState(rule, p.Stack[p.StackTop].State);
    if (next < 0) {
        p.S.TokenError = true;
        return;
    }
    p.CurToken.State = static_cast<std::uint8_t>(next);
    Push(p, p.CurToken);
}

}  // namespace

std::string PrepareText(const std::string& text) { return PrepareText(text, nullptr); }

std::string PrepareText(const std::string& text, std::vector<std::size_t>* origin) {
    std::string s = UpperCase(text);
    if (origin) {
        // Starts as the identity map, then grows in step with each rewrite.
        origin->resize(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) (*origin)[i] = i;
    }
    // Replaces the minus at i; every character put in its place comes from it.
    auto rewrite = [&](std::size_t i, const char* with) {
        s.replace(i, 1, with);
        // For "(-1)*", four copies of origin[i] go before i, so all five new characters map to the
        // one minus.
        if (origin) origin->insert(origin->begin() + static_cast<std::ptrdiff_t>(i), std::strlen(with) - 1, (*origin)[i]);
    };
    if (!s.empty() && s[0] == '-') rewrite(0, "(-1)*");
    // 0-based index i is position i + 1; the scan follows the text as it grows.
    for (std::size_t i = 2; i + 1 < s.size(); ++i) {
        if (s[i] != '-' || IsDigitOrPoint(s[i + 1])) continue;
        // A minus not followed by a digit or a point becomes a product: "X*-Y" gives "X*+(-1)*Y",
        // "X*(-Y)" gives "X*((-1)*Y)". The minus inside the inserted text is followed by 1, so the
        // scan passes over it.
        rewrite(i, s[i - 1] == '(' ? "(-1)*" : "+(-1)*");
    }
    // The cut comes after the rewrites, so MaxInput limits the grown text; origin is trimmed to
    // match.
    if (s.size() > MaxInput) s.resize(MaxInput);
    if (origin) origin->resize(s.size());
    return s;
}

double Parse(FormulaState& s, const std::string& text) {
    ParserUnit p(s);
    p.Input = PrepareText(text);
    s.TokenError = false;
    s.MathError = false;
    // A default record in state 0 is the stack's bottom, below every pushed token.
    TokenRec first;
    Push(p, first);
    p.TokenType = NextToken(p);
    while (!s.TokenError) {
        const Action a = ActionFor(p.Stack[p.StackTop].State, p.TokenType);
        if (a.Kind == ActKind::Accept) break;
        if (a.Kind == ActKind::Shift) {
            Shift(p, a.Target);
        } else if (a.Kind == ActKind::Reduce) {
            Reduce(p, a.Target);
        } else {
            s.TokenError = true;
        }
    }
    if (s.TokenError || s.MathError) return 0.0;
    // On acceptance the top entry holds the value of the whole formula.
    return p.Stack[p.StackTop].Value;
}

FormulaResult ParseAt(const std::string& text, const Variables& v, bool withZ) {
    FormulaState s;
    // Each of the thirteen letters is copied into a state of its own, so no caller's state is read
    // or written.
    s.X = v[Variables::X], s.Y = v[Variables::Y], s.R = v[Variables::R], s.T = v[Variables::T];
    s.U = v[Variables::U], s.V = v[Variables::V], s.Z = v[Variables::Z];
    s.A = v[Variables::A], s.B = v[Variables::B], s.C = v[Variables::C];
    s.D = v[Variables::D], s.E = v[Variables::E], s.F = v[Variables::F];
    s.ZVariable = withZ;
    const double value = Parse(s, text);
    return {value, s.TokenError, s.MathError, s.CutCalled};
}

void Convert(FormulaState& s, const std::string& text, double& v) {
    if (text.empty()) return;
    s.MathError = false;
    s.TokenError = false;
    const double result = Parse(s, text);
    // v is written only when both flags stay clear, so a bad entry leaves the old number.
    if (!s.MathError && !s.TokenError) v = result;
}

}  // namespace vemlo
