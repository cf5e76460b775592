/*
 * Compiles a formula text once into a straight-line register program and runs that program on each
 * evaluation. BuildGraph drives the shared parser tables over the text's tokens, but asks
 * GraphBuilder for nodes instead of computing values. GraphBuilder folds constant operations that
 * raise no flag and shares identical nodes. The constructor places the constants in the first
 * registers, orders the other nodes children first, and emits one Command per node. Evaluate
 * copies the constants in, runs the commands and gathers the math and Cut flags; when byParse_ is
 * set it uses ParseAt instead.
 */
#include "formula/Compiled.h"

#include <algorithm>
#include <cstring>

#include "formula/FormulaMath.h"
#include "formula/ParseTables.h"
#include "formula/Parser.h"
#include "formula/ParserCore.h"

namespace vemlo {

namespace {

constexpr double Pi = 3.141592653589793;

// The letters in the order of Variables::Letter.
constexpr char VarLetters[] = "XYRTUVABCDEFZ";
// Keeps the letter table in step with Variables: a letter's position here is its index into
// Variables::value.
static_assert(sizeof VarLetters - 1 == Variables::Count);

// memcpy reads the bit pattern without breaking the aliasing rules.
std::uint64_t BitsOf(double d) {
    std::uint64_t b;
    std::memcpy(&b, &d, sizeof b);
    return b;
}

// Comparing bits keeps 0.0 and −0.0 as separate constants and lets identical NaN constants share a
// node; == would merge the first pair and never match the second.
bool SameBits(double a, double b) { return BitsOf(a) == BitsOf(b); }

// A node of the expression graph; equal nodes are shared, so a repeated
// subexpression such as x^2 is computed once per evaluation. The flags it may
// raise are sticky, so computing it once raises the same ones.
struct Node {
    enum Kind : std::uint8_t { Const, Var, Op };
    Kind kind = Const;
    // For a Var node, fn holds the letter's index. For a Func op, fn holds the function's index. a
    // and b are child node indices, −1 when absent.
    Command::Op op = Command::LoadVar;
    std::uint8_t fn = 0;
    int a = -1, b = -1;
    double value = 0;
};

class GraphBuilder {
public:
    std::vector<Node> nodes;

    int Constant(double v) {
        Node n;
        n.value = v;
        return Intern(n);
    }
    int Variable(char letter) {
        // The letter P becomes the constant pi, so expressions such as 2P fold.
        if (letter == 'P') return Constant(Pi);
        Node n;
        n.kind = Node::Var;
        n.fn = static_cast<std::uint8_t>(std::strchr(VarLetters, letter) - VarLetters);
        return Intern(n);
    }
    // Constant operands are folded when the result raises no flag.
    int Operation(Command::Op op, int a, int b, int fn = 0) {
        // Folding only happens when every operand is already a constant; b < 0 marks a unary
        // operation.
        if (IsConst(a) && (b < 0 || IsConst(b))) {
            double v = 0;
            // For example, 2*3 folds to the constant 6. 1/0 makes QuotientOf fail, so it stays an
            // Op node and raises its flag on every evaluation.
            if (Fold(op, nodes[a].value, b < 0 ? 0.0 : nodes[b].value, fn, v)) return Constant(v);
        }
        Node n;
        n.kind = Node::Op;
        n.op = op;
        n.fn = static_cast<std::uint8_t>(fn);
        n.a = a;
        n.b = b;
        return Intern(n);
    }

private:
    bool IsConst(int i) const { return nodes[i].kind == Node::Const; }

    static bool Fold(Command::Op op, double l, double r, int fn, double& v) {
        bool cut = false;
        switch (op) {
            case Command::Neg:
                v = -l;
                return true;
            case Command::Add:
                v = Sum(l, r);
                return true;
            case Command::Sub:
                v = Difference(l, r);
                return true;
            case Command::Mul:
                v = Product(l, r);
                return true;
            case Command::Div:
                return QuotientOf(l, r, v);
            case Command::Pow:
                return PowerOf(l, r, v);
            case Command::Func:
                // A function that called Cut is not folded, so cutCalled is still reported by each
                // Evaluate.
                return FunctionOf(fn, l, v, cut) && !cut;
            default:
                return false;
        }
    }

    int Intern(const Node& n) {
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            const Node& m = nodes[i];
            // Children are compared by index. This finds equal subtrees because children are
            // interned first: in x^2+x^2 the second x^2 returns the first node's index, giving
            // Add(n, n).
            if (m.kind == n.kind && m.op == n.op && m.fn == n.fn && m.a == n.a && m.b == n.b &&
                SameBits(m.value, n.value))
                return static_cast<int>(i);
        }
        nodes.push_back(n);
        return static_cast<int>(nodes.size() - 1);
    }
};

// Runs the parser's tables over the tokens of text, building the graph where
// Parse would compute. Returns the root node, or -1 on a syntax error.
int BuildGraph(const std::string& text, bool withZ, GraphBuilder& g, bool& lexMathError) {
    // A scratch state receives the lexer's flags, so the caller's formula state is not touched.
    FormulaState scratch;
    scratch.ZVariable = withZ;
    ParserUnit p(scratch);
    p.Input = PrepareText(text);
    // nodeOf runs parallel to the parser stack and holds the node index of each stack entry, −1
    // for tokens without a value.
    int nodeOf[StackSize + 1] = {};
    auto push = [&](int state, int node) {
        // A full stack makes push fail, and callers treat that as a syntax error (−1).
        if (p.StackTop == StackSize) return false;
        ++p.StackTop;
        p.Stack[p.StackTop] = p.CurToken;
        p.Stack[p.StackTop].State = static_cast<std::uint8_t>(state);
        nodeOf[p.StackTop] = node;
        return true;
    };
    p.CurToken = TokenRec{};
    push(0, -1);
    p.TokenType = NextToken(p);
    for (;;) {
        const Action act = ActionFor(p.Stack[p.StackTop].State, p.TokenType);
        if (act.Kind == ActKind::Accept) break;
        if (act.Kind == ActKind::Error) return -1;
        if (act.Kind == ActKind::Shift) {
            int node = -1;
            // Only number and variable tokens carry nodes; operators and parentheses are pushed
            // with −1.
            if (p.TokenType == TokNumber) node = g.Constant(p.CurToken.Value);
            if (p.TokenType == TokVariable) node = g.Variable(p.CurToken.VarLetter);
            if (!push(act.Target, node)) return -1;
            p.TokenType = NextToken(p);
            continue;
        }
        const int rule = act.Target;
        const int len = RuleLength(rule);
        const int base = p.StackTop - len;  // the entry below the right-hand side
        // rhs points at the nodes of the rule's right-hand side: for binary rules rhs[0] is the
        // left operand, rhs[1] the operator, rhs[2] the right operand.
        const int* rhs = nodeOf + base + 1;
        int node = -1;
        switch (rule) {
            case 1:
                node = g.Operation(Command::Add, rhs[0], rhs[2]);
                break;
            case 2:
                node = g.Operation(Command::Sub, rhs[0], rhs[2]);
                break;
            case 4:
                node = g.Operation(Command::Mul, rhs[0], rhs[2]);
                break;
            case 5:
                node = g.Operation(Command::Div, rhs[0], rhs[2]);
                break;
            case 7:
                node = g.Operation(Command::Pow, rhs[0], rhs[2]);
                break;
            case 9:
                node = g.Operation(Command::Neg, rhs[1], -1);
                break;
            case 11:
                node = g.Variable(p.CurToken.VarLetter);
                break;
            case 14:
                // A parenthesised expression passes its middle node through.
                node = rhs[1];
                break;
            case 16:
                // In name ( expr ), the name's token sits at base+1 and the argument's node at
                // rhs[2].
                node = g.Operation(Command::Func, rhs[2], -1, FunctionIndex(p.Stack[base + 1].FuncName));
                break;
            default:
                // Rules with a single symbol pass its node up unchanged.
                node = rhs[0];
                break;
        }
        // Pops the right-hand side, then pushes the goto state from the exposed entry, as a
        // reduction does.
        p.StackTop = static_cast<std::uint16_t>(base);
        const int next = GotoState(rule, p.Stack[base].State);
        if (next < 0 || !push(next, node)) return -1;
    }
    // A math error from lexing is kept and raised again on every evaluation.
    lexMathError = scratch.MathError;
    return nodeOf[p.StackTop];
}

}  // namespace

CompiledFormula::CompiledFormula(const std::string& text, bool withZ) : text_(text), withZ_(withZ) {
    GraphBuilder g;
    const int root = BuildGraph(text, withZ, g, lexMathError_);
    if (root < 0) {
        // Only the message is made here. byParse_ is cleared only at the end of the constructor,
        // so every early return leaves it as it was initialised.
        problem_ = DiagnoseFormula(text, withZ);
        return;
    }
    valid_ = true;
    // Constants keep their node's register; every other node gets one as it is
    // emitted, children before parents.
    std::vector<int> reg(g.nodes.size(), -1);
    // Constants take registers 0..k−1 in node order, including literals that were later folded
    // away: 2*3 keeps 2, 3 and 6.
    for (std::size_t i = 0; i < g.nodes.size(); ++i) {
        if (g.nodes[i].kind != Node::Const) continue;
        reg[i] = static_cast<int>(consts_.size());
        consts_.push_back(g.nodes[i].value);
    }
    std::vector<int> order;
    std::vector<int> todo{root};
    std::vector<char> seen(g.nodes.size(), 0);
    // An iterative post-order walk: seen 1 means the children were pushed, and seen 2 means the
    // node was emitted. Shared nodes are emitted once. a is pushed last, so the left operand is
    // emitted first.
    while (!todo.empty()) {
        const int i = todo.back();
        const Node& n = g.nodes[i];
        if (seen[i] == 2 || n.kind == Node::Const) {
            todo.pop_back();
            continue;
        }
        if (seen[i] == 1) {
            seen[i] = 2;
            order.push_back(i);
            todo.pop_back();
            continue;
        }
        seen[i] = 1;
        if (n.b >= 0) todo.push_back(n.b);
        if (n.a >= 0) todo.push_back(n.a);
    }
    // The text is cut to MaxInput characters, so this always holds; a text
    // that needed more registers would still be evaluated, by Parse.
    if (consts_.size() + order.size() > MaxRegisters) return;
    std::size_t next = consts_.size();
    for (int i : order) {
        const Node& n = g.nodes[i];
        reg[i] = static_cast<int>(next++);
        Command c;
        // A Var node becomes a LoadVar whose fn picks the variable's slot.
        c.op = n.kind == Node::Var ? Command::LoadVar : n.op;
        c.fn = n.fn;
        c.dst = static_cast<std::uint16_t>(reg[i]);
        if (n.a >= 0) c.a = static_cast<std::uint16_t>(reg[n.a]);
        if (n.b >= 0) c.b = static_cast<std::uint16_t>(reg[n.b]);
        cmds_.push_back(c);
    }
    // A formula that folds to one constant has no commands; result_ is then that constant's
    // register.
    result_ = static_cast<std::uint16_t>(reg[root]);
    byParse_ = false;
}

FormulaResult CompiledFormula::Evaluate(const Variables& v) const {
    if (byParse_) return ParseAt(text_, v, withZ_);
    double r[MaxRegisters];
    // Every other register is written before it is read, because children are emitted before their
    // parents.
    std::copy(consts_.begin(), consts_.end(), r);
    bool math = lexMathError_, cut = false;
    for (const Command& c : cmds_) {
        switch (c.op) {
            case Command::LoadVar:
                r[c.dst] = v.value[c.fn];
                break;
            case Command::Neg:
                r[c.dst] = -r[c.a];
                break;
            case Command::Add:
                r[c.dst] = Sum(r[c.a], r[c.b]);
                break;
            case Command::Sub:
                r[c.dst] = Difference(r[c.a], r[c.b]);
                break;
            case Command::Mul:
                r[c.dst] = Product(r[c.a], r[c.b]);
                break;
            case Command::Div: {
                // A failed step keeps the value it was handed: the right operand.
                double out = r[c.b];
                if (!QuotientOf(r[c.a], r[c.b], out)) math = true;
                r[c.dst] = out;
                break;
            }
            case Command::Pow: {
                double out = r[c.b];
                if (!PowerOf(r[c.a], r[c.b], out)) math = true;
                r[c.dst] = out;
                break;
            }
            case Command::Func: {
                // A failed function step keeps its argument; FunctionOf sets cut when Cut was met.
                double out = r[c.a];
                if (!FunctionOf(c.fn, r[c.a], out, cut)) math = true;
                r[c.dst] = out;
                break;
            }
        }
    }
    FormulaResult res;
    res.mathError = math;
    res.cutCalled = cut;
    // Any math error makes the value 0, whatever the registers hold.
    res.value = math ? 0.0 : r[result_];
    return res;
}

double Evaluate(FormulaState& s, const std::string& text) {
    // The formula is compiled anew on each call, with s's ZVariable setting, and the result is
    // applied to s.
    return Apply(s, CompiledFormula(text, s.ZVariable).Evaluate(VariablesOf(s)));
}

}  // namespace vemlo
