/*
 * Stores an entered time for a participant. readRunEntry turns the minute, second and penalty
 * texts into a RunEntry, and storeRun checks the run code, the value and the start number before
 * choosing the training, run 1 or run 2 update. Each update writes only while its result column is
 * 0 or null, so an already stored run stays unchanged and the changed-row count tells storeRun
 * whether anything was written. All steps share one query and replace its SQL each time. The
 * message functions build the texts for each refused or failed store.
 */
#include "core/runlogic/runstore.h"

#include "core/runlogic/numbers.h"
#include "core/runlogic/runstate.h"
#include "platform/dbase/database.h"

namespace runlogic {

using dbase::execute;
using dbase::setSql;

namespace {

// Any code other than the training or run 1 code reads as the second run.
QString runName(const QString& runCode) {
    if (runCode == trainingCode) return QStringLiteral("der Trainingslauf");
    if (runCode == run1Code) return QStringLiteral("der 1. Wertungslauf");
    return QStringLiteral("der 2. Wertungslauf");
}

}  // namespace

// Empty minutes count as 0, but seconds and penalty must parse. For example "1", "2,35" and "2"
// give a time of 62.35, a penalty of 2 and a result of 64.35.
std::optional<RunEntry> readRunEntry(const QString& minutes, const QString& seconds, const QString& penalty) {
    const std::optional<double> m = minutes.isEmpty() ? std::optional<double>(0.0) : commaFloat(minutes);
    const std::optional<double> s = commaFloat(seconds);
    const std::optional<double> p = commaFloat(penalty);
    if (!m || !s || !p) return std::nullopt;
    RunEntry run;
    run.time = *m * 60 + *s;
    run.penalty = *p;
    run.result = run.time + run.penalty;
    return run;
}

QString run1ForTotalSql() {
    return QStringLiteral("select zeit1, straf1, lauf_1 from teilnehmer where startnr = :sustnum");
}

QString storeRun2Sql() {
    return QStringLiteral(
        "update teilnehmer SET zeit2 = :uzeit2, straf2 = :ustraf2, lauf_2 = :ulauf2, gesamt = :ugesamt, "
        "zeitgleich = :fslauf WHERE (startnr = :sustnum and (lauf_2 = 0 or lauf_2 is null))");
}

// Returns the smaller of the two results. On a tie both values are equal.
double betterRun(double lauf1, double lauf2) { return lauf1 < lauf2 ? lauf1 : lauf2; }

QString storeTrainingSql() {
    return QStringLiteral(
        "update teilnehmer SET training = :utraining, straftr = :ustraftr, traing = :utraing WHERE (startnr = "
        ":sustnum and (traing = 0 or traing is null))");
}

// Returns what execute reports, and storeRun reads a value above 0 as stored.
int storeTraining(dbase::TQuery& query, int startnr, const RunEntry& run) {
    setSql(query, storeTrainingSql());
    query.ParamByName(QStringLiteral("sustnum")).setAsInteger(startnr);
    query.ParamByName(QStringLiteral("utraining")).setAsFloat(run.time);
    query.ParamByName(QStringLiteral("ustraftr")).setAsFloat(run.penalty);
    query.ParamByName(QStringLiteral("utraing")).setAsFloat(run.result);
    return execute(query);
}

QString storeRun1Sql() {
    return QStringLiteral(
        "update teilnehmer SET zeit1 = :uzeit1, straf1 = :ustraf1, lauf_1 = :ulauf1 WHERE (startnr = :sustnum and "
        "(lauf_1 = 0 or lauf_1 is null))");
}

int storeRun1(dbase::TQuery& query, int startnr, const RunEntry& run) {
    setSql(query, storeRun1Sql());
    query.ParamByName(QStringLiteral("sustnum")).setAsInteger(startnr);
    query.ParamByName(QStringLiteral("uzeit1")).setAsFloat(run.time);
    query.ParamByName(QStringLiteral("ustraf1")).setAsFloat(run.penalty);
    query.ParamByName(QStringLiteral("ulauf1")).setAsFloat(run.result);
    return execute(query);
}

int storeRun2(dbase::TQuery& query, int startnr, const RunEntry& run) {
    // Reads the stored run 1 result first, because the total and the better run need it. For
    // example, lauf1 64.35 and a run 2 result of 61.0 give a gesamt of 125.35 and a zeitgleich of
    // 61.0. If lauf1 is 0, gesamt is the run 2 result alone and zeitgleich is 0.
    setSql(query, run1ForTotalSql());
    query.ParamByName(QStringLiteral("sustnum")).setAsInteger(startnr);
    query.Open();
    const double lauf1 = query.FieldByName(QStringLiteral("lauf_1")).AsFloat();
    query.Close();

    setSql(query, storeRun2Sql());
    query.ParamByName(QStringLiteral("sustnum")).setAsInteger(startnr);
    query.ParamByName(QStringLiteral("uzeit2")).setAsFloat(run.time);
    query.ParamByName(QStringLiteral("ustraf2")).setAsFloat(run.penalty);
    query.ParamByName(QStringLiteral("ulauf2")).setAsFloat(run.result);
    query.ParamByName(QStringLiteral("ugesamt")).setAsFloat(lauf1 + run.result);
    query.ParamByName(QStringLiteral("fslauf")).setAsFloat(betterRun(lauf1, run.result));
    return execute(query);
}

// One trimmed "first name surname" per participant row, ordered by pnmr. A row without a driver
// still adds an entry, so it counts toward duplicates.
QStringList driversWithStartNumber(dbase::TQuery& query, int startnr) {
    setSql(query, QStringLiteral("select f.vorname, f.name from teilnehmer t LEFT JOIN fahrer f ON f.pnmr = t.pnmr "
                                 "where t.startnr = :sustnum order by t.pnmr"));
    query.ParamByName(QStringLiteral("sustnum")).setAsInteger(startnr);
    query.Open();
    QStringList names;
    for (; !query.Eof(); query.Next())
        names << (query.FieldByName(QStringLiteral("vorname")).AsString().trimmed() + QLatin1Char(' ') +
                  query.FieldByName(QStringLiteral("name")).AsString().trimmed())
                     .trimmed();
    query.Close();
    return names;
}

StoreOutcome storeRun(dbase::TQuery& query, const QString& runCode, int startnr, const RunEntry& run) {
    const bool run2 = runCode == run2Code;
    // An unknown run code stores nothing.
    if (runCode != trainingCode && runCode != run1Code && !run2) return {StoreResult::NothingToStore, {}};
    // Run 2 checks the time without the penalty, while training and run 1 check the result. So a
    // training entry of time 0 with penalty 5 is stored, but a run 2 entry with time 0 is not.
    if ((run2 ? run.time : run.result) <= 0) return {StoreResult::NothingToStore, {}};
    try {
        const QStringList drivers = driversWithStartNumber(query, startnr);
        // A start number held by more than one participant is refused before any update runs.
        if (drivers.size() > 1)
            return {StoreResult::Refused, startNumberTwiceMessage(QString::number(startnr), drivers)};
        const int changed = runCode == trainingCode ? storeTraining(query, startnr, run)
                            : run2                  ? storeRun2(query, startnr, run)
                                                    : storeRun1(query, startnr, run);
        // No changed row means there is either no such participant or the run is already stored.
        // The driver list being empty tells the message which case applies.
        if (changed > 0) return {StoreResult::Stored, {}};
        return {StoreResult::Refused, runNotStoredMessage(runCode, QString::number(startnr), !drivers.isEmpty())};
    } catch (const dbase::EDatabaseError& e) {
        // A database error closes the query and returns the cause as text. Other exceptions leave
        // this function.
        query.Close();
        return {StoreResult::Failed, storeFailedMessage(QString::number(startnr), e.message())};
    }
}

// True when at least one participant row has the start number. The query is closed again before
// returning.
bool participantExists(dbase::TQuery& query, int startnr) {
    setSql(query, QStringLiteral("select startnr from teilnehmer where startnr = :sustnum"));
    query.ParamByName(QStringLiteral("sustnum")).setAsInteger(startnr);
    query.Open();
    const bool found = !query.Eof();
    query.Close();
    return found;
}

// For example "1", "2,35", "2" and "17" give " -- 1:2,35 / Punkte: 2  -- Stnr. 17  eingetragen".
QString trainingLogText(const QString& minutes, const QString& seconds, const QString& penalty,
                        const QString& startnr) {
    return QStringLiteral(" -- ") + minutes + QLatin1Char(':') + seconds + QStringLiteral(" / Punkte: ") + penalty +
           QStringLiteral("  -- Stnr. ") + startnr + QStringLiteral("  eingetragen");
}

// Without a participant the text says the start number is not recorded. Otherwise it names the run
// that is already stored.
QString runNotStoredMessage(const QString& runCode, const QString& startnr, bool participantExists) {
    if (!participantExists)
        return QStringLiteral("Die Startnummer ") + startnr +
               QStringLiteral(" ist nicht erfasst. Die Zeit wurde nicht gespeichert.");
    return QStringLiteral("Für die Startnummer ") + startnr + QStringLiteral(" ist ") + runName(runCode) +
           QStringLiteral(
               " bereits gespeichert. Die Zeit wurde nicht gespeichert, der gespeicherte Lauf bleibt "
               "unverändert.");
}

// Lists the drivers found, separated by commas.
QString startNumberTwiceMessage(const QString& startnr, const QStringList& drivers) {
    return QStringLiteral("Die Startnummer ") + startnr +
           QStringLiteral(" ist in der Tageswertung mehrfach vergeben (") + drivers.join(QStringLiteral(", ")) +
           QStringLiteral("). Die Zeit wurde nicht gespeichert: bitte zuerst die Startnummern ändern.");
}

// The cause goes on its own line between the two sentences.
QString storeFailedMessage(const QString& startnr, const QString& cause) {
    return QStringLiteral("Die Zeit für die Startnummer ") + startnr +
           QStringLiteral(" konnte nicht in der Tabelle teilnehmer gespeichert werden:\n") + cause +
           QStringLiteral("\nDie Zeit bleibt in den Eingabefeldern und in der Liste der empfangenen Zeiten.");
}

}  // namespace runlogic
