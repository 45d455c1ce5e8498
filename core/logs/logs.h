#pragma once
// The four append-only text logs below the base folder pub_basisordner, and
// the pending error text by which every part of the program reports an
// error: assign a numbered text to pub_fehlertext, then schreibeProtokoll.
//
// Each writer makes sure the log's folder exists, writes one line in
// Windows-1252 with CR LF (a new file first gets its " Datei angelegt"
// line) and closes the file. A log that cannot be written raises
// logs::LogWriteError with a German message.

#include <QString>
#include <exception>
#include <stdexcept>

extern QString pub_fehlertext;

// proto.txt: date, time and pub_fehlertext; the same text goes to the
// event-log viewer (see protocolsink.h), which need not exist yet.
void schreibeProtokoll();
// zeitproto.txt: stored training results and device proposals, dated.
void schreibeZeitprotokoll(const QString& text);
// uhrproto.txt: the received device lines alone, without date or time.
void schreibeUhrprotokoll(const QString& text);
// zeitprotokoll/zeitstreifen.txt: received device lines, dated.
void schreibeZeitstreifen(const QString& text);

namespace logs {

// A log that cannot be written; what() names the file and the cause in
// German.
class LogWriteError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

QString protocolLogPath();       // .../quirlbahn/Fehlerprotokoll/proto.txt
QString timeProtocolLogPath();   // .../quirlbahn/Fehlerprotokoll/zeitproto.txt
QString clockProtocolLogPath();  // .../quirlbahn/Fehlerprotokoll/uhrproto.txt
QString timeStripLogPath();      // .../quirlbahn/zeitprotokoll/zeitstreifen.txt

// Sets pub_fehlertext and writes it; the short form of the two steps.
void logError(const QString& text);

// While one exists, a log that cannot be written does not break off the
// work at hand: the first failure is kept and raise() throws it once the
// work is done, so that a received time still reaches its list when the
// disk refuses a log. Unraised failures are dropped with it.
class HeldFailures {
  public:
    HeldFailures();
    ~HeldFailures();
    HeldFailures(const HeldFailures&) = delete;
    HeldFailures& operator=(const HeldFailures&) = delete;
    void raise();
    // Keeps the failure when a holder exists; false when none does.
    static bool hold(std::exception_ptr failure);

  private:
    std::exception_ptr first_;
    HeldFailures* outer_;
};

}  // namespace logs
