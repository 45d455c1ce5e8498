#pragma once
// Values of table fields as they go into the lines of an export file that
// other programs read column by column: a value never breaks its line nor
// shifts the columns after it.
#include <QString>
#include <QStringList>

namespace exportfile {

// The value with every control character (tab, carriage return, line feed
// and the like, which other programs may have stored in a field) as a
// blank: the line stays one line.
QString blankControls(const QString& value);

// The lines of a file whose values are separated by ";". A ";" inside a
// value is written as ",", and the lines where that happened are noted for
// the operator; control characters become blanks.
class SemicolonLines {
  public:
    // Whether each value is followed by ";" (the last one too) or only the
    // values before the last.
    enum class Ending { AfterEachValue, BetweenValues };
    explicit SemicolonLines(Ending ending);

    void add(const QStringList& values);
    const QStringList& lines() const { return lines_; }
    // Each value written with "," for ";": "Zeile 2: „L;5“ → „L,5“".
    const QStringList& changed() const { return changed_; }

  private:
    Ending ending_;
    QStringList lines_;
    QStringList changed_;
};

// What the operator is told after such a file was written with changed
// values: which entries, and that their ";" became ",".
QString semicolonWarning(const QStringList& changed);

}  // namespace exportfile
