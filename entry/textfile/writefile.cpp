#include "entry/textfile/driverclubfile.h"

#include "platform/dbase/database.h"
#include "platform/shell/trash.h"
#include "platform/text/cp1252.h"
#include "platform/ui/dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <stdexcept>

namespace textfile {

namespace {

QString number(dbase::TQuery& q, const char* field) {
    const dbase::TField f = q.FieldByName(QLatin1String(field));
    return f.IsNull() ? QString() : QString::number(f.AsInteger());
}

QString text(dbase::TQuery& q, const char* field) { return q.FieldByName(QLatin1String(field)).AsString(); }

// Each value is followed by "#", and all but the last "#" by a blank.
QString record(const QString& kind, const QStringList& values) {
    return kind + values.join(QStringLiteral("# ")) + QLatin1Char('#');
}

void appendRows(dbase::TQuery& q, const QString& sql, const std::function<QString(dbase::TQuery&)>& line,
                QStringList& lines) {
    dbase::setSql(q, sql);
    q.Open();
    for (; !q.Eof(); q.Next()) lines.append(line(q));
    q.Close();
}

QString driverLine(dbase::TQuery& q) {
    return record(QStringLiteral("F$"),
                  {number(q, "pnmr"), number(q, "clnr"), text(q, "sex"), text(q, "name"), text(q, "vorname"),
                   text(q, "strasse"), text(q, "plz"), text(q, "ort"), text(q, "club"), text(q, "lizenz"),
                   text(q, "nat"), number(q, "region")});
}

QString clubLine(dbase::TQuery& q) {
    return record(QStringLiteral("C$"), {number(q, "clubnummer"), text(q, "clubname"), number(q, "region")});
}

void save(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw std::runtime_error(
            QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2").arg(path, file.errorString()).toStdString());
}

// A "#" inside a value shifts every later field when the file is read back;
// the line then holds more separators than its kind has fields.
QStringList linesWithSeparatorInAValue(const QStringList& lines) {
    QStringList found;
    for (const QString& line : lines) {
        const int fields = line.startsWith(QLatin1String("F$")) ? 12 : 3;
        if (line.count(QLatin1Char('#')) > fields) found.append(line);
    }
    return found;
}

void warnAboutSeparators(const QStringList& lines) {
    const QStringList found = linesWithSeparatorInAValue(lines);
    if (found.isEmpty()) return;
    ui::dialogs().warning(QStringLiteral("Achtung! Diese Einträge enthalten das Zeichen # und werden beim Einlesen "
                                         "nicht richtig gelesen:\n") +
                          found.join(QLatin1Char('\n')));
}

}  // namespace

QStringList driverClubLines(dbase::TQuery& query) {
    QStringList lines;
    appendRows(query, QStringLiteral("select * from fahrer order by pnmr"), driverLine, lines);
    appendRows(query, QStringLiteral("select * from clubs order by clubnummer"), clubLine, lines);
    return lines;
}

QByteArray fileBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) bytes += cp1252::encode(line) + "\r\n";
    return bytes;
}

bool writeDriverClubFile(dbase::TQuery& query, const QString& path) {
    const QStringList lines = driverClubLines(query);
    if (!QFileInfo::exists(path)) {
        save(path, fileBytes(lines));
        warnAboutSeparators(lines);
        return true;
    }
    if (!ui::dialogs().yesNo(QStringLiteral("Achtung! Datei vorhanden! Überschreiben??? "), ui::MsgType::Warning))
        return false;
    // Overwriting a file the trash refused would lose the only copy.
    if (!inPapierkorb(path))
        throw std::runtime_error(QStringLiteral("Die vorhandene Datei %1 konnte nicht in den Papierkorb verschoben "
                                                "werden. Es wurde nichts geschrieben.")
                                     .arg(path)
                                     .toStdString());
    save(path, fileBytes(lines));
    ui::dialogs().information(QStringLiteral("Vorhandene Datei wurde in Papierkorb verschoben..."));
    warnAboutSeparators(lines);
    return true;
}

}  // namespace textfile
