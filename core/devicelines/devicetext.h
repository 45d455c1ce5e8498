#pragma once
// Text of a timing device's line, kept as the bytes that arrived: positions
// count from 1 and reading past the end gives a shorter or empty text, never
// an error, because the devices' lines may be cut or padded.

#include <QByteArray>
#include <optional>

namespace devicelines {

// Characters `count` from position `position` (1-based); what lies beyond
// the end is left out.
QByteArray copyAt(const QByteArray& text, int position, int count);
// Without the blanks and control characters (byte 32 and below) at both ends.
QByteArray trimmed(const QByteArray& text);
// A whole number with optional leading blanks and sign, nothing after it.
std::optional<int> wholeNumber(const QByteArray& text);

}  // namespace devicelines
