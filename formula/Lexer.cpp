/*
 * Splits the prepared formula text into tokens for the parser, one per NextToken call, consuming
 * each from the front of ParserUnit::Input. Numbers are converted on the spot into CurToken.Value,
 * and MathError is set when they do not convert. Function names and variable letters are matched
 * in capitals against fixed lists.
 */
#include <charconv>
#include <cmath>
#include <cstring>

#include "formula/ParserCore.h"

namespace vemlo {

// Order matters here. NextToken takes the first name that is a prefix of the input, so COSH, SINH
// and SQRT come before COS, SIN and SQR. Otherwise the shorter names would match first and leave H
// or T behind.
const char* const FunctionNames[FunctionCount] = {"ABS",  "ATAN", "TAN",   "COSH",  "COS",  "ACOS", "EXP",
                                                  "INT",  "LN",   "LOG",   "ROUND", "SINH", "SIN",  "ASIN",
                                                  "SQRT", "SQR",  "TRUNC", "UN",    "CUT"};

// Returns the name's index in FunctionNames, or -1 when it is none of them; the match is exact and
// case-sensitive.
int FunctionIndex(const char* name) {
    for (int i = 0; i < FunctionCount; ++i)
        if (std::strcmp(FunctionNames[i], name) == 0) return i;
    return -1;
}

std::string UpperCase(const std::string& s) {
    std::string u = s;
    for (char& c : u)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return u;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Overflow and underflow leave from_chars without a value; with a mantissa
// of at most 80 characters only the exponent's sign can cause either.
double ConvertNumber(const std::string& mantissa, const std::string& exponent, bool& ok) {
    // 2E, whose exponent is only the letter, fails here. A mantissa made only of a point gives 0
    // without failing.
    ok = exponent.size() != 1;  // a bare exponent letter does not convert
    if (!ok || mantissa.find_first_not_of('.') == std::string::npos) return 0.0;
    // A leading point gets a 0 before it, so .5 converts as 0.5.
    std::string digits = mantissa[0] == '.' ? "0" + mantissa : mantissa;
    // a sign without digits is exponent 0
    const bool signOnly = exponent.size() == 2 && (exponent[1] == '+' || exponent[1] == '-');
    // 2E+ therefore reads as 2.
    if (!signOnly) digits += exponent;
    double value = 0.0;
    auto res = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        const bool negativeExponent = exponent.size() > 1 && exponent[1] == '-';
        // 1E999 gives HUGE_VAL and 1E-999 gives 0.
        value = negativeExponent ? 0.0 : HUGE_VAL;
    }
    return value;
}

void ReadNumber(ParserUnit& p) {
    const std::string& in = p.Input;
    std::size_t i = 0;
    bool point = false;
    std::string mantissa, exponent;
    // The mantissa takes digits and at most one point, within MaxNumberText characters. For 1.2.3
    // it stops at the second point and leaves .3 for the next token.
    while (i < in.size() && mantissa.size() < MaxNumberText && (IsDigit(in[i]) || (in[i] == '.' && !point))) {
        if (in[i] == '.') point = true;
        mantissa += in[i++];
    }
    // The exponent shares the same character budget and takes at most three digits, so 1E1234
    // leaves 4 behind.
    std::size_t room = MaxNumberText - mantissa.size();
    // An E right after the mantissa is always read as an exponent, never as the parameter e.
    if (room > 0 && i < in.size() && in[i] == 'E') {
        exponent += in[i++];
        --room;
        if (room > 0 && i < in.size() && (in[i] == '+' || in[i] == '-')) {
            exponent += in[i++];
            --room;
        }
        for (int n = 0; n < 3 && room > 0 && i < in.size() && IsDigit(in[i]); ++n, --room)
            exponent += in[i++];
    }
    bool ok = true;
    p.CurToken.Value = ConvertNumber(mantissa, exponent, ok);
    if (!ok) p.S.MathError = true;
    // Only the characters read are consumed; the rest stays for the next call.
    p.Input.erase(0, i);
}

}  // namespace

bool IsFunc(ParserUnit& p, const char* name) {
    const std::size_t n = std::strlen(name);
    if (p.Input.compare(0, n, name) != 0) return false;
    // Copies the terminator too, which is n + 1 bytes.
    std::memcpy(p.CurToken.FuncName, name, n + 1);
    p.Input.erase(0, n);
    return true;
}

bool Variable(ParserUnit& p) {
    if (p.Input.empty()) return false;
    const char c = p.Input[0];
    const bool z = c == 'Z' && p.S.ZVariable;
    // strchr finds the terminator when c is '\0', so that character is excluded separately. Z
    // counts only while ZVariable is set. The letter is not consumed here; NextToken erases it.
    if ((std::strchr("ABCDEFPRTUVXY", c) == nullptr && !z) || c == '\0') return false;
    p.CurToken.VarLetter = c;
    return true;
}

std::uint16_t NextToken(ParserUnit& p) {
    std::string& in = p.Input;
    if (in.empty()) return TokEnd;
    const std::size_t blanks = in.find_first_not_of(' ');
    if (blanks == std::string::npos) {
        in.clear();
        return TokEnd;
    }
    in.erase(0, blanks);
    const char c = in[0];
    if (IsDigit(c) || c == '.') {
        ReadNumber(p);
        return TokNumber;
    }
    if (IsLetter(c)) {
        // Function names are tried before variables, so CUT is one function, not C, U and T.
        for (const char* name : FunctionNames)
            if (IsFunc(p, name)) return TokFunction;
        if (Variable(p)) {
            in.erase(0, 1);
            return TokVariable;
        }
        // An unknown letter is left in Input unconsumed.
        return TokBad;
    }
    // Every other character is consumed, one at a time, even when it gives TokBad, as a comma
    // does.
    in.erase(0, 1);
    switch (c) {
        case '+':
            return TokPlus;
        case '-':
            return TokMinus;
        case '*':
            return TokTimes;
        case '/':
            return TokDivide;
        case '^':
            return TokPower;
        case ':':
            return TokColon;
        case '(':
            return TokOpen;
        case ')':
            return TokClose;
        default:
            return TokBad;
    }
}

}  // namespace vemlo
