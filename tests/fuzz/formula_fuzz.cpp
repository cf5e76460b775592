// Feeds any bytes to Parse, Evaluate and Convert, with and without z as a variable. Parse and Evaluate must agree
// bit for bit, flags included; a text compiles exactly when Parse reads it and
// otherwise carries a place inside it; one compiled formula evaluated twice
// gives the same bits; Convert must keep the old value exactly when the text
// is empty or fails.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "formula/Compiled.h"
#include "formula/Parser.h"

namespace {

const double Values[] = {0.0,
                         -0.0,
                         1,
                         -1,
                         2,
                         -2,
                         0.5,
                         -0.5,
                         1e-10,
                         88,
                         89,
                         -89,
                         1e300,
                         -1e300,
                         HUGE_VAL,
                         -HUGE_VAL,
                         1e9,
                         -2.5,
                         3.75,
                         1e18,
                         1e-310,
                         std::numeric_limits<double>::quiet_NaN(),
                         -std::numeric_limits<double>::quiet_NaN()};
constexpr std::size_t ValueCount = sizeof Values / sizeof *Values;

void Check(bool ok) {
    if (!ok) std::abort();
}

void Fill(vemlo::FormulaState& s, std::uint32_t start) {
    double* vars[] = {&s.X, &s.Y, &s.R, &s.T, &s.U, &s.V, &s.A, &s.B, &s.C, &s.D, &s.E, &s.F, &s.Z};
    for (double* v : vars) {
        start = start * 1103515245u + 12345u;
        *v = Values[(start >> 16) % ValueCount];
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::uint32_t start = 2166136261u;
    for (std::uint8_t b : text) start = (start ^ b) * 16777619u;

    // The last two rounds read z as a variable, as implicit surfaces do.
    for (std::uint32_t round = 0; round < 6; ++round) {
        vemlo::FormulaState a, b;
        Fill(a, start + round);
        Fill(b, start + round);
        a.ZVariable = b.ZVariable = round >= 4;
        const double want = vemlo::Parse(a, text);
        const double got = vemlo::Evaluate(b, text);
        Check(std::memcmp(&want, &got, sizeof want) == 0);
        Check(a.TokenError == b.TokenError && a.MathError == b.MathError && a.CutCalled == b.CutCalled);
        Check(!(a.TokenError || a.MathError) || want == 0.0);

        const vemlo::CompiledFormula f(text, round >= 4);
        Check(f.Valid() == !a.TokenError && f.Problem().found() == !f.Valid());
        Check(f.Problem().position <= text.size());
        const vemlo::Variables v = vemlo::VariablesOf(b);
        const vemlo::FormulaResult first = f.Evaluate(v), second = f.Evaluate(v);
        Check(std::memcmp(&first.value, &second.value, sizeof first.value) == 0);
        Check(std::memcmp(&first.value, &want, sizeof want) == 0 && first.mathError == a.MathError);
    }

    vemlo::FormulaState s;
    double v = 12.5;
    vemlo::Convert(s, text, v);
    if (text.empty() || s.TokenError || s.MathError) Check(v == 12.5);
    return 0;
}
