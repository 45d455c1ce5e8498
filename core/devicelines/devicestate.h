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

// A buffer that has grown past longestPending characters without a line
// end holds no line of any device in its front: everything but its last
// longestLine characters is cut off and returned as noise (nothing when the
// buffer is shorter), so that a device sending without line ends never
// makes each arrival slower.
inline constexpr int longestPending = 4096;
QByteArray cutPendingNoise(QByteArray& buffer);

// Noise as the error log shows it: at most 60 characters, control
// characters as <hex>, and the count of all of them.
QString noiseText(const QByteArray& noise);

// The run the main window's run-state label ("Trainingslauf", "Lauf 1 ",
// "Lauf 2        ", "Fertig!") says is being driven.
enum class CurrentRun { none, training, run1, run2 };
CurrentRun currentRun(const QString& runStateLabel);

}  // namespace devicelines
