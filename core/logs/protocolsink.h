#pragma once
// The event-log viewer's share of schreibeProtokoll. Errors can be logged
// before the viewer exists (the first ranking fill at start-up runs before
// the windows after the main window are created), so the lines are kept
// here and handed over when the viewer attaches.

#include <QString>
#include <QStringList>
#include <functional>

namespace logs {

using ProtocolViewer = std::function<void(const QString& line)>;

// Hands every line kept so far to the viewer, then each new one.
void attachProtocolViewer(ProtocolViewer viewer);
// Lines written afterwards are kept again until the next attach.
void detachProtocolViewer();

// Passes a line on to the viewer, or keeps it while none is attached.
void addProtocolLine(const QString& line);
// The lines waiting for a viewer (tests and diagnostics).
QStringList pendingProtocolLines();

}  // namespace logs
