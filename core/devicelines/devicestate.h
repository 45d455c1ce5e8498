#pragma once
// The receive buffer of the timing input, and the rules of the buffer, of
// the device family (pub_uhrtyp, core/data/mainstate.h) and of the
// run-state label that the timing input reads.

#include <QByteArray>
#include <QString>
#include <optional>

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
// Takes the oldest complete line off the front of the buffer: everything up
// to and including its carriage return. Nothing while no line is complete;
// what follows the line stays for the next one, complete or not.
std::optional<QByteArray> takeLine(QByteArray& buffer);
// A line feed at the front of the buffer ends the line before it (carriage
// return, line feed) and begins no line of its own: it is dropped, so that
// the next line begins at its first character.
void dropLeadingLineFeeds(QByteArray& buffer);
// Whether bytes that arrived bring part of a line: a lone line feed or
// carriage return only ends one.
bool bringsLineText(const QByteArray& received);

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
