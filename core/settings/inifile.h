#pragma once
// An ini file read and changed by the rules that settings files written by
// hand and by earlier versions rely on: section and key
// names without regard to case, values trimmed (and stripped of enclosing
// quotes) on reading, a changed value updated in its line, a new key added
// at the end of its section and a new section at the end of the file,
// every other line kept as it was; CR LF line ends, Windows-1252.
// (QSettings writes UTF-8, sorts and quotes, and so is not used.)

#include <QString>
#include <QStringList>

namespace settings {

class IniFile {
  public:
    // Reads the file; a missing file is an empty one. A file that exists but
    // cannot be read raises std::runtime_error.
    explicit IniFile(QString path);

    QString readString(const QString& section, const QString& key, const QString& fallback) const;
    // Decimal text with an optional sign; anything else gives the fallback.
    int readInteger(const QString& section, const QString& key, int fallback) const;
    // True for any non-zero number.
    bool readBool(const QString& section, const QString& key, bool fallback) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);

    // Writes the file as a whole (a reader never sees half of it); raises
    // std::runtime_error with a German message when that fails.
    void save() const;

    const QString& path() const { return path_; }

  private:
    struct Place {
        qsizetype sectionLine = -1;  // -1: no such section
        qsizetype keyLine = -1;      // -1: no such key in it
    };
    Place find(const QString& section, const QString& key) const;
    qsizetype endOfSection(qsizetype sectionLine) const;

    QString path_;
    QStringList lines_;
};

}  // namespace settings
