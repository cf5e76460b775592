// Reads any bytes as a graph file. A refused file must say why; an accepted
// one, written out again, must read back and write out to the same text, so
// that saving an opened file never loses or changes a setting.
#include <QByteArray>
#include <cstdint>
#include <cstdlib>

#include "output/GraphFile.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const vemlo::GraphFileResult first = vemlo::ReadGraphFile(text);
    if (!first.ok()) {
        Check(!first.error.isEmpty());
        return 0;
    }
    const vemlo::GraphFileContent& s = *first.settings;
    const QByteArray written = vemlo::WriteGraphFile(*s.graph, s.switches, s.keptAside, s.scene);
    const vemlo::GraphFileResult again = vemlo::ReadGraphFile(written);
    Check(again.ok());
    Check(again.settings->switches == s.switches);
    Check(vemlo::WriteGraphFile(*again.settings->graph, again.settings->switches, again.settings->keptAside, again.settings->scene) ==
          written);
    return 0;
}
