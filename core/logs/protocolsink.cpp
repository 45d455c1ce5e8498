/*
 * Holds one viewer callback and the lines logged while none is attached; attaching hands over the
 * kept lines in order, and after that each line goes straight to the viewer.
 */
#include "core/logs/protocolsink.h"

namespace logs {

namespace {
struct Sink {
    ProtocolViewer viewer;
    QStringList pending;
};
Sink& sink() {
    static Sink instance;
    return instance;
}
}  // namespace

void attachProtocolViewer(ProtocolViewer viewer) {
    Sink& s = sink();
    s.viewer = std::move(viewer);
    if (!s.viewer) return;
    // The kept lines are taken out before the calls, so a line the viewer logs during the
    // hand-over goes to it directly and is not handed over twice.
    const QStringList kept = std::exchange(s.pending, {});
    for (const QString& line : kept) s.viewer(line);
}

void detachProtocolViewer() { sink().viewer = nullptr; }

void addProtocolLine(const QString& line) {
    Sink& s = sink();
    if (s.viewer)
        s.viewer(line);
    else
        s.pending.append(line);
}

QStringList pendingProtocolLines() { return sink().pending; }

}  // namespace logs
