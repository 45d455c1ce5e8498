#include "core/devicelines/devicestate.h"

QByteArray pub_empfangspuffer;

namespace devicelines {

void resetReceiveBuffer() { pub_empfangspuffer.clear(); }

bool isAlgeS4(const QString& uhrtyp) { return uhrtyp == algeS4Type; }

bool isStartImpulse(const QByteArray& buffer) { return buffer.startsWith('A'); }

int carriageReturnAt(const QByteArray& buffer) { return buffer.indexOf('\r') + 1; }

CurrentRun currentRun(const QString& runStateLabel) {
    if (runStateLabel.startsWith('T')) return CurrentRun::training;
    const QString run = runStateLabel.trimmed();
    if (run == QLatin1String("Lauf 1")) return CurrentRun::run1;
    if (run == QLatin1String("Lauf 2")) return CurrentRun::run2;
    return CurrentRun::none;
}

}  // namespace devicelines
