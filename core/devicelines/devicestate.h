#pragma once
// The receive buffer of the timing input, and the rules of the buffer, of
// the device family (pub_uhrtyp, core/data/mainstate.h) and of the
// run-state label that the timing input reads.

#include <QByteArray>
#include <QString>

// The receive buffer: what arrived since the last complete line, as bytes.
extern QByteArray pub_empfangspuffer;

namespace devicelines {

inline const QString algeS4Type = QStringLiteral("ALGE_S4");

// The buffer as at start: empty.
void resetReceiveBuffer();

// "ALGE_S4" selects the ALGE S4 format; any other text ("-", or empty
// before the first choice) the HEUER devices.
bool isAlgeS4(const QString& uhrtyp);
// A buffer whose first character is "A" announces a start (the caller also
// checks that the start panel is idle).
bool isStartImpulse(const QByteArray& buffer);
// Position (1-based) of the first carriage return, 0 when the line is not
// complete yet.
int carriageReturnAt(const QByteArray& buffer);

// The run the main window's run-state label ("Trainingslauf", "Lauf 1 ",
// "Lauf 2        ", "Fertig!") says is being driven.
enum class CurrentRun { none, training, run1, run2 };
CurrentRun currentRun(const QString& runStateLabel);

}  // namespace devicelines
