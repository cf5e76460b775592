/*
 * Finds where a formula text stops reading and turns that stop into a cause and a hint for the
 * user. FindStop replays the parser's shift and reduce tables over the prepared text, and for each
 * token it notes where the token began in the text as typed. Classify then tests the stop against
 * a fixed order of cases, and the first case that matches wins. DiagnoseFormula joins the two
 * steps, and ProblemText formats the result.
 */
#include "formula/Diagnose.h"

#include <vector>

#include "formula/ParseTables.h"
#include "formula/ParserCore.h"

namespace vemlo {

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The token the parser stopped at: its kind, where it starts in the text as
// typed, and the kind of the token before it.
struct Stop {
    std::uint16_t kind = TokEnd;
    std::uint16_t before = TokEnd;  // TokEnd: none before
    std::size_t at = 0;
    bool tooDeep = false;
};

// Runs the parser's tables over the prepared text without computing any value.
// Returns false when the text reads; otherwise fills stop.
bool FindStop(const std::string& text, bool withZ, Stop& stop) {
    std::vector<std::size_t> origin;
    FormulaState scratch;
    scratch.ZVariable = withZ;
    ParserUnit p(scratch);
    const std::string prepared = PrepareText(text, &origin);
    p.Input = prepared;
    const std::size_t n = prepared.size();
    // Maps a prepared-text index back to the text as typed through origin. An index at or past the
    // end maps to the text's length, which is the place reported for a stop at the end.
    auto where = [&](std::size_t i) { return i < n ? origin[i] : text.size(); };
    // Start of the next token in the prepared text, blanks skipped.
    auto nextStart = [&] {
        // The prepared text's length minus what NextToken has not yet consumed gives where the
        // lexer stands. Blanks are skipped here because NextToken skips them before it reads.
        std::size_t i = n - p.Input.size();
        while (i < n && prepared[i] == ' ') ++i;
        return i;
    };
    std::vector<int> states{0};
    std::uint16_t before = TokEnd;
    // start is taken before each NextToken call because the call consumes the token from p.Input.
    std::size_t start = nextStart();
    std::uint16_t kind = NextToken(p);
    for (;;) {
        const Action a = ActionFor(states.back(), kind);
        if (a.Kind == ActKind::Accept) return false;
        if (a.Kind == ActKind::Error) {
            stop = {kind, before, where(start), false};
            return true;
        }
        if (a.Kind == ActKind::Shift) {
            // A shift that would grow the stack past StackSize is reported as TooDeep at the token
            // being shifted.
            if (states.size() >= static_cast<std::size_t>(StackSize)) {
                stop = {kind, before, where(start), true};
                return true;
            }
            states.push_back(a.Target);
            before = kind;
            start = nextStart();
            kind = NextToken(p);
            continue;
        }
        // A reduce pops the rule's length and looks up the goto table without reading a new token,
        // so kind and start stay those of the waiting token. A missing goto is a plain error,
        // while an overfull stack is TooDeep.
        states.resize(states.size() - static_cast<std::size_t>(RuleLength(a.Target)));
        const int next = GotoState(a.Target, states.back());
        if (next < 0 || states.size() > static_cast<std::size_t>(StackSize)) {
            stop = {kind, before, where(start), next >= 0};
            return true;
        }
        states.push_back(next);
    }
}

// The run of letters of text around i.
std::string WordAt(const std::string& text, std::size_t i, std::size_t& first) {
    // Walks both ways from i over letters, so a stop in the middle of a word still yields the
    // whole word. For example, a stop on the i of pi after p was read as a variable gives PI, with
    // first at the p.
    first = i;
    while (first > 0 && IsLetter(text[first - 1])) --first;
    std::size_t last = i;
    while (last < text.size() && IsLetter(text[last])) ++last;
    return UpperCase(text.substr(first, last - first));
}

bool FollowedByOpen(const std::string& text, std::size_t i) {
    while (i < text.size() && IsLetter(text[i])) ++i;
    while (i < text.size() && text[i] == ' ') ++i;
    return i < text.size() && text[i] == '(';
}

// ( minus ) over the text as typed up to (not including) end; sets unmatched
// when some ) comes before its (.
int Depth(const std::string& text, std::size_t end, bool& unmatched) {
    int depth = 0;
    unmatched = false;
    for (std::size_t i = 0; i < end && i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        // unmatched stays set once depth dips below zero, even when a later ( brings it back. For
        // (x))( the depth runs 1, 0, -1 by index 3.
        if (text[i] == ')' && --depth < 0) unmatched = true;
    }
    return depth;
}

bool IsOperand(std::uint16_t kind) {
    return kind == TokNumber || kind == TokVariable || kind == TokFunction || kind == TokOpen;
}

// Cases are tried in order and the first match wins. A comma is DecimalComma before it can be
// BadCharacter. An unknown word is read as pi, as a function name (letters, then blanks, then a
// parenthesis), or else as any other name.
FormulaProblem Classify(const std::string& text, const Stop& s) {
    FormulaProblem p;
    p.position = s.at;
    // c comes from the text as typed; it is '\0' when the stop is at the end.
    const char c = s.at < text.size() ? text[s.at] : '\0';
    bool unmatched = false;
    if (s.tooDeep) {
        p.cause = FormulaCause::TooDeep;
        p.hint = "The formula is nested too deeply; write it in simpler parts.";
    } else if (text.find_first_not_of(' ') == std::string::npos) {
        p.cause = FormulaCause::Empty;
        p.hint = "The formula is empty.";
    } else if (c == ',') {
        p.cause = FormulaCause::DecimalComma;
        p.hint = "Write a decimal point, not a comma: 0.5, not 0,5.";
    } else if (s.kind == TokBad && IsLetter(c)) {
        std::size_t first = 0;
        const std::string word = WordAt(text, s.at, first);
        p.position = first;
        if (word == "PI") {
            p.cause = FormulaCause::PiForP;
            p.hint = "Write p for pi.";
        } else if (FollowedByOpen(text, s.at)) {
            p.cause = FormulaCause::UnknownFunction;
            p.hint = "Unknown function " + text.substr(first, word.size()) +
                     ": the 19 functions are listed in VemloHelp.";
        } else {
            p.cause = FormulaCause::UnknownName;
            p.hint = "Unknown name " + text.substr(first, word.size()) +
                     ": the letters are x y r t u v, a to f, and p for pi.";
        }
    } else if (s.kind == TokBad) {
        p.cause = FormulaCause::BadCharacter;
        p.hint = std::string("The character ") + c + " has no meaning in a formula.";
    } else if (s.kind == TokClose && Depth(text, s.at + 1, unmatched) < 0 && unmatched) {
        p.cause = FormulaCause::CloseWithoutOpen;
        p.hint = "This ) has no ( before it.";
    } else if (s.kind == TokEnd && Depth(text, text.size(), unmatched) > 0) {
        p.cause = FormulaCause::OpenNotClosed;
        p.hint = "A ( is not closed: add a ).";
    } else if (s.before == TokFunction) {
        p.cause = FormulaCause::FunctionNeedsParen;
        p.hint = "A function takes its argument in parentheses: Sin(x).";
    } else if (s.before == TokNumber && (s.kind == TokVariable || s.kind == TokFunction || s.kind == TokOpen)) {
        p.cause = FormulaCause::NumberAgainstLetter;
        p.hint = "Write * between a number and what follows: 2*x, not 2x.";
    } else if (IsOperand(s.kind) && s.before != TokEnd) {
        p.cause = FormulaCause::MissingOperator;
        p.hint = "An operator (+ - * / ^) is missing here.";
    } else {
        p.cause = FormulaCause::MissingOperand;
        p.hint = s.kind == TokEnd ? "The formula ends too early: a number or a letter is missing."
                                  : "A number or a letter is missing here.";
    }
    return p;
}

}  // namespace

FormulaProblem DiagnoseFormula(const std::string& text, bool withZ) {
    Stop stop;
    // A default FormulaProblem has cause None.
    if (!FindStop(text, withZ, stop)) return {};
    return Classify(text, stop);
}

std::string ProblemText(const FormulaProblem& p) {
    if (!p.found()) return {};
    // position is 0-based, so a fault at the first character reads "at character 1".
    return "at character " + std::to_string(p.position + 1) + ": " + p.hint;
}

}  // namespace vemlo
