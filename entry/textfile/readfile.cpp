#include "entry/textfile/driverclubfile.h"

#include "entry/fields/textfield.h"
#include "platform/dbase/database.h"
#include "platform/text/cp1252.h"

#include <QFile>
#include <stdexcept>

namespace textfile {

namespace {

const QString separator = QStringLiteral("#");

// A number field: blanks around it allowed, empty as 0 (a NULL the file was
// written from).
qint64 numberField(const QString& rec, int n, int lineNumber) {
    const QString value = holeFeld(separator, rec, n).trimmed();
    if (value.isEmpty()) return 0;
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    if (!ok)
        throw std::runtime_error(QStringLiteral("Zeile %1 der Fahrer-Datei: \"%2\" ist keine Zahl. Die Datenbank "
                                                "wurde nicht verändert.")
                                     .arg(lineNumber)
                                     .arg(value)
                                     .toStdString());
    return number;
}

QString textField(const QString& rec, int n) { return holeFeld(separator, rec, n).trimmed(); }

DriverRecord driver(const QString& rec, int lineNumber) {
    DriverRecord d;
    d.pnmr = numberField(rec, 1, lineNumber);
    d.clnr = numberField(rec, 2, lineNumber);
    QString* texts[] = {&d.sex, &d.name, &d.vorname, &d.strasse, &d.plz, &d.ort, &d.club, &d.lizenz, &d.nat};
    for (int i = 0; i < 9; ++i) *texts[i] = textField(rec, i + 3);
    d.region = numberField(rec, 12, lineNumber);
    return d;
}

ClubRecord club(const QString& rec, int lineNumber) {
    return {numberField(rec, 1, lineNumber), textField(rec, 2), numberField(rec, 3, lineNumber)};
}

void insertDriver(dbase::TQuery& q, const DriverRecord& d) {
    dbase::setSql(q, QStringLiteral("insert into fahrer (pnmr, clnr, sex, name, vorname, strasse, plz, ort, club, "
                                    "lizenz, nat, region)  values(:pnmr, :clnr, :sex, :name, :vorname, :strasse, "
                                    ":plz, :ort, :club, :lizenz, :nat, :region)"));
    q.ParamByName(QStringLiteral("pnmr")).setAsInteger(d.pnmr);
    q.ParamByName(QStringLiteral("clnr")).setAsInteger(d.clnr);
    const std::pair<const char*, const QString*> texts[] = {
        {"sex", &d.sex}, {"name", &d.name}, {"vorname", &d.vorname}, {"strasse", &d.strasse}, {"plz", &d.plz},
        {"ort", &d.ort}, {"club", &d.club}, {"lizenz", &d.lizenz},   {"nat", &d.nat}};
    for (const auto& [param, value] : texts) q.ParamByName(QLatin1String(param)).setAsString(*value);
    q.ParamByName(QStringLiteral("region")).setAsInteger(d.region);
    dbase::execute(q);
}

void insertClub(dbase::TQuery& q, const ClubRecord& c) {
    dbase::setSql(q, QStringLiteral("insert into clubs (clubnummer, clubname, region)  values(:clnr, :clname, "
                                    ":clreg) "));
    q.ParamByName(QStringLiteral("clnr")).setAsInteger(c.clubnummer);
    q.ParamByName(QStringLiteral("clname")).setAsString(c.clubname);
    q.ParamByName(QStringLiteral("clreg")).setAsInteger(c.region);
    dbase::execute(q);
}

void run(dbase::TQuery& q, const QString& sql) {
    dbase::setSql(q, sql);
    dbase::execute(q);
}

}  // namespace

DriverClubContent parseDriverClubFile(const QByteArray& bytes) {
    DriverClubContent content;
    const QStringList lines = cp1252::decode(bytes).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        const QString kind = line.left(2);
        if (kind != QLatin1String("F$") && kind != QLatin1String("C$")) continue;
        QString rec = line.mid(2);
        if (rec.endsWith(separator)) rec.chop(1);
        if (kind == QLatin1String("F$"))
            content.drivers.push_back(driver(rec, i + 1));
        else
            content.clubs.push_back(club(rec, i + 1));
    }
    return content;
}

void replaceDriversAndClubs(dbase::TQuery& query, const DriverClubContent& content,
                            const std::function<void()>& wait) {
    run(query, QStringLiteral("delete from fahrer"));
    if (wait) wait();
    run(query, QStringLiteral("delete from clubs"));
    for (const DriverRecord& d : content.drivers) insertDriver(query, d);
    for (const ClubRecord& c : content.clubs) insertClub(query, c);
}

void readDriverClubFile(dbase::TQuery& query, const QString& path, const std::function<void()>& wait) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QStringLiteral("Die Datei %1 konnte nicht gelesen werden: %2").arg(path, file.errorString()).toStdString());
    replaceDriversAndClubs(query, parseDriverClubFile(file.readAll()), wait);
}

}  // namespace textfile
