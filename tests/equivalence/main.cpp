// vemlo_equivalence: draws a table of cases and compares what was drawn with
// the golden record in golden.txt, so that a change inside the drawing code
// can show that it changed nothing.
//
//   --check             draw every case and compare (the ctest test)
//   --write [--case N]  write the record again, for every case or one
//   --dump DIR          write everything each case drew, readable, into
//                       DIR/CASE/ (diff -r the dumps of two commits)
//   --golden FILE       another record than the one in the source tree
//
// The record is rewritten only for a deliberate change of what is drawn, and
// the commit message then names the cases that changed and why.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSaveFile>
#include <QStringList>
#include <clocale>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "tests/equivalence/RenderCase.h"

namespace {

using namespace vemlo::equivalence;

// WriteRecord puts this at the top of every record. ReadRecord skips it because each of its lines
// starts with '#'.
const char* const kHeader =
    "# The drawing output of every case of vemlo_equivalence (tests/equivalence/Cases.cpp).\n"
    "# Per case: the count and 64-bit hash of each component, the flags at the end,\n"
    "# and every message and status the host was asked to show, in full.\n"
    "# Regenerate with `vemlo_equivalence --write` (or `--write --case NAME`) ONLY for a\n"
    "# deliberate change of what is drawn, and name the cases and the reason in the\n"
    "# commit message. A change meant to keep the output must pass `--check` as it is.\n";

// Always 16 lowercase hex digits, zero-padded, with the buffer's 17th byte for the terminator. For
// example, 255 becomes "00000000000000ff", so the width of a record line never depends on the
// hash.
std::string Hex(std::uint64_t v) {
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
    return buf;
}

// Keeps each host message on a single record line, because ReadRecord splits on newlines.
// Backslashes are doubled so a real newline and a typed backslash-n stay apart: the first becomes
// \n, the second \\n.
std::string Escaped(const std::string& s) {
    std::string out;
    for (char ch : s) {
        if (ch == '\n')
            out += "\\n";
        else if (ch == '\\')
            out += "\\\\";
        else
            out += ch;
    }
    return out;
}

// Each line is hashed with a trailing newline, so ["ab","c"] and ["a","bc"] hash differently. An
// empty list yields the hash's starting value.
std::uint64_t LinesHash(const std::vector<std::string>& lines) {
    Hash h;
    for (const std::string& l : lines) h.addLine(l);
    return h.value();
}

/// The pixels as little-endian 0x00BBGGRR... of each snapshot, row by row.
std::uint64_t PixelsHash(const std::vector<QImage>& pictures) {
    // Every snapshot goes into one hash, so the order of snapshots matters.
    Hash h;
    for (const QImage& image : pictures) {
        // Converting to RGB32 first makes a picture hash the same whatever format it was stored
        // in.
        const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
        // Width, then height, each as four little-endian bytes, go in ahead of the pixels. A
        // 400-wide image gives 0x90, 0x01, 0, 0, so pictures of different shape but equal pixel
        // bytes still differ.
        const unsigned char size[8] = {
            static_cast<unsigned char>(rgb.width()), static_cast<unsigned char>(rgb.width() >> 8),
            static_cast<unsigned char>(rgb.width() >> 16), static_cast<unsigned char>(rgb.width() >> 24),
            static_cast<unsigned char>(rgb.height()), static_cast<unsigned char>(rgb.height() >> 8),
            static_cast<unsigned char>(rgb.height() >> 16), static_cast<unsigned char>(rgb.height() >> 24)};
        h.add(size, sizeof size);
        for (int y = 0; y < rgb.height(); ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
            for (int x = 0; x < rgb.width(); ++x) {
                // Only red, green and blue go in, three bytes per pixel and width pixels per row.
                // The fourth byte of each pixel and any padding at the end of a scan line never
                // reach the hash.
                const unsigned char px[3] = {static_cast<unsigned char>(qRed(row[x])),
                                             static_cast<unsigned char>(qGreen(row[x])),
                                             static_cast<unsigned char>(qBlue(row[x]))};
                h.add(px, sizeof px);
            }
        }
    }
    return h.value();
}

/// One case's entry of the record: "key value" lines; the components first.
std::vector<std::string> Entry(const Capture& c) {
    // The line order is fixed because Differences compares entries position by position. The
    // facets line joins the per-snapshot counts with '+', so two snapshots of 12 placed facets
    // read "facets 12+12 <hash>". Host lines starting with "message" follow in full after the
    // flags.
    std::vector<std::string> e;
    e.push_back("ops " + Num(static_cast<long long>(c.ops.size())) + " " + Hex(LinesHash(c.ops)));
    std::string counts;
    for (int n : c.facetCounts) counts += (counts.empty() ? "" : "+") + Num(n);
    e.push_back("facets " + counts + " " + Hex(LinesHash(c.facets)));
    e.push_back("listing " + Num(static_cast<long long>(c.listing.size())) + " " + Hex(LinesHash(c.listing)));
    e.push_back("pixels " + Num(static_cast<long long>(c.pictures.size())) + " " + Hex(PixelsHash(c.pictures)));
    e.push_back("host " + Num(static_cast<long long>(c.host.size())) + " " + Hex(LinesHash(c.host)));
    e.push_back("flags " + c.flags);
    for (const std::string& h : c.host)
        if (h.rfind("message", 0) == 0) e.push_back(Escaped(h));
    return e;
}

// Each case gets a fresh Capture, so nothing drawn by one case carries into the next.
Capture Run(const Case& c) {
    Capture capture;
    RenderCase(c, capture);
    return capture;
}

using Record = std::map<std::string, std::vector<std::string>>;

// A line "case NAME" starts an entry, and each later line starting with two spaces belongs to it,
// minus those spaces. Other lines, and lines before the first case, are dropped. The entry is
// created even when it has no lines. This returns false only when the file cannot be opened.
bool ReadRecord(const QString& name, Record& record, std::vector<std::string>& order) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return false;
    std::string current;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const std::string line = raw.toStdString();
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("case ", 0) == 0) {
            current = line.substr(5);
            record[current];
            order.push_back(current);
        } else if (!current.empty() && line.rfind("  ", 0) == 0) {
            record[current].push_back(line.substr(2));
        }
    }
    return true;
}

// The inverse of ReadRecord. It throws from record.at if order names a case not in record.
// QSaveFile replaces the file only on commit, so a failed or short write leaves the old record as
// it was.
bool WriteRecord(const QString& name, const Record& record, const std::vector<std::string>& order) {
    std::string text = kHeader;
    for (const std::string& c : order) {
        text += "\ncase " + c + "\n";
        for (const std::string& line : record.at(c)) text += "  " + line + "\n";
    }
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = QByteArray::fromStdString(text);
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// If the line has no space, the whole line is the key.
std::string Key(const std::string& line) { return line.substr(0, line.find(' ')); }

/// What differs between a recorded entry and a new one, one line each.
std::vector<std::string> Differences(const std::vector<std::string>& was, const std::vector<std::string>& now) {
    std::vector<std::string> out;
    const std::size_t n = std::max(was.size(), now.size());
    for (std::size_t i = 0; i < n; ++i) {
        const std::string a = i < was.size() ? was[i] : "(none)";
        const std::string b = i < now.size() ? now[i] : "(none)";
        if (a == b) continue;
        const std::string key = Key(i < was.size() ? a : b);
        out.push_back(key + " differ: recorded \"" + a + "\", drawn \"" + b + "\"");
    }
    return out;
}

// Returns 2 when the record cannot be read, 1 when any case is missing or differs, and 0
// otherwise. Entries in the record with no row in the table are not reported.
int Check(const QString& golden) {
    Record record;
    std::vector<std::string> order;
    if (!ReadRecord(golden, record, order)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(golden));
        return 2;
    }
    int failed = 0;
    for (const Case& c : Cases()) {
        const auto it = record.find(c.name);
        if (it == record.end()) {
            std::printf("FAIL %s: not in the record (vemlo_equivalence --write --case %s)\n", c.name.c_str(),
                        c.name.c_str());
            ++failed;
            continue;
        }
        const std::vector<std::string> diff = Differences(it->second, Entry(Run(c)));
        if (diff.empty()) continue;
        ++failed;
        for (const std::string& d : diff) std::printf("FAIL %s: %s\n", c.name.c_str(), d.c_str());
        record.erase(it);
    }
    std::printf("%d of %zu cases differ from %s\n", failed, Cases().size(), qPrintable(golden));
    if (failed) std::printf("vemlo_equivalence --dump DIR writes what each case drew, to diff against another commit\n");
    return failed ? 1 : 0;
}

// Without --case, the old record is never read, so the file is rebuilt from the table and rows no
// longer in it disappear. With --case, the other cases keep their recorded lines. A case that is
// neither named nor recorded is dropped again by pop_back. The order of the file always follows
// the table.
int Write(const QString& golden, const QString& only) {
    Record record;
    std::vector<std::string> order;
    if (!only.isEmpty()) ReadRecord(golden, record, order);
    Record updated;
    std::vector<std::string> newOrder;
    bool found = false;
    for (const Case& c : Cases()) {
        newOrder.push_back(c.name);
        if (!only.isEmpty() && QString::fromStdString(c.name) != only) {
            if (record.count(c.name)) updated[c.name] = record[c.name];
            else newOrder.pop_back();
            continue;
        }
        found = true;
        updated[c.name] = Entry(Run(c));
    }
    // Reached only when --case names no row, since a write of every case sets found on the first
    // row.
    if (!found) {
        std::fprintf(stderr, "no case named %s\n", qPrintable(only));
        return 2;
    }
    if (!WriteRecord(golden, updated, newOrder)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(golden));
        return 2;
    }
    std::printf("wrote %s\n", qPrintable(golden));
    return 0;
}

// Each line is written with a trailing newline. Nothing replaces the file unless every write
// succeeds and commit does.
bool WriteLines(const QString& name, const std::vector<std::string>& lines) {
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) return false;
    for (const std::string& l : lines) {
        const QByteArray bytes = QByteArray::fromStdString(l + "\n");
        if (file.write(bytes) != bytes.size()) {
            file.cancelWriting();
            return false;
        }
    }
    return file.commit();
}

// Writes DIR/NAME/ for each case, with the lines of every component, the record entry and one PNG
// per snapshot numbered from 1. It stops with 2 at the first case it cannot write.
int Dump(const QString& dir) {
    for (const Case& c : Cases()) {
        const Capture capture = Run(c);
        const QString at = dir + "/" + QString::fromStdString(c.name);
        bool ok = QDir().mkpath(at);
        ok = ok && WriteLines(at + "/ops.txt", capture.ops) && WriteLines(at + "/facets.txt", capture.facets) &&
             WriteLines(at + "/listing.txt", capture.listing) && WriteLines(at + "/host.txt", capture.host) &&
             WriteLines(at + "/record.txt", Entry(capture));
        for (std::size_t i = 0; ok && i < capture.pictures.size(); ++i) {
            QSaveFile file(at + QStringLiteral("/picture-%1.png").arg(i + 1));
            ok = file.open(QIODevice::WriteOnly) && capture.pictures[i].save(&file, "PNG") && file.commit();
        }
        if (!ok) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(at));
            return 2;
        }
    }
    std::printf("wrote %zu cases into %s\n", Cases().size(), qPrintable(dir));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The offscreen platform lets the tool run without a display, but a platform already set in
    // the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Numbers in listings and messages read the same under any locale.
    std::setlocale(LC_ALL, "C");
    // Search order decides the mode: --check wins over --write, which wins over --dump.
    const QStringList args = QCoreApplication::arguments();
    QString golden = QStringLiteral(VEMLO_EQUIVALENCE_GOLDEN);
    // Index 0 is the program itself, so a match must be past it and have a value after it. The
    // same rule applies to --case and --dump.
    if (const int i = args.indexOf("--golden"); i > 0 && i + 1 < args.size()) golden = args[i + 1];
    if (args.contains("--check")) return Check(golden);
    if (args.contains("--write")) {
        const int i = args.indexOf("--case");
        // A --case with no value after it writes every case.
        return Write(golden, i > 0 && i + 1 < args.size() ? args[i + 1] : QString());
    }
    if (const int i = args.indexOf("--dump"); i > 0 && i + 1 < args.size()) return Dump(args[i + 1]);
    std::fprintf(stderr,
                 "usage: vemlo_equivalence --check | --write [--case NAME] | --dump DIR  [--golden FILE]\n");
    return 2;
}
