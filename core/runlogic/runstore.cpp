#include "core/runlogic/runstore.h"

#include "core/runlogic/numbers.h"
#include "core/runlogic/runstate.h"
#include "platform/dbase/database.h"

namespace runlogic {

using dbase::execute;
using dbase::setSql;

namespace {

QString runName(const QString& runCode) {
    if (runCode == trainingCode) return QStringLiteral("der Trainingslauf");
    if (runCode == run1Code) return QStringLiteral("der 1. Wertungslauf");
    return QStringLiteral("der 2. Wertungslauf");
}

}  // namespace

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

double betterRun(double lauf1, double lauf2) { return lauf1 < lauf2 ? lauf1 : lauf2; }

int storeTraining(dbase::TQuery& query, int startnr, const RunEntry& run) {
    setSql(query, QStringLiteral("update teilnehmer SET training = :utraining, straftr = :ustraftr, traing = :utraing "
                                 "WHERE (startnr = :sustnum and traing = 0)"));
    query.ParamByName(QStringLiteral("sustnum")).setAsInteger(startnr);
    query.ParamByName(QStringLiteral("utraining")).setAsFloat(run.time);
    query.ParamByName(QStringLiteral("ustraftr")).setAsFloat(run.penalty);
    query.ParamByName(QStringLiteral("utraing")).setAsFloat(run.result);
    return execute(query);
}

int storeRun1(dbase::TQuery& query, int startnr, const RunEntry& run) {
    setSql(query, QStringLiteral("update teilnehmer SET zeit1 = :uzeit1, straf1 = :ustraf1, lauf_1 = :ulauf1 "
                                 "WHERE (startnr = :sustnum and lauf_1 = 0)"));
    query.ParamByName(QStringLiteral("sustnum")).setAsInteger(startnr);
    query.ParamByName(QStringLiteral("uzeit1")).setAsFloat(run.time);
    query.ParamByName(QStringLiteral("ustraf1")).setAsFloat(run.penalty);
    query.ParamByName(QStringLiteral("ulauf1")).setAsFloat(run.result);
    return execute(query);
}

int storeRun2(dbase::TQuery& query, int startnr, const RunEntry& run) {
    setSql(query, QStringLiteral("select zeit1, straf1, lauf_1 from teilnehmer where startnr = :sustnum"));
    query.ParamByName(QStringLiteral("sustnum")).setAsInteger(startnr);
    query.Open();
    const double lauf1 = query.FieldByName(QStringLiteral("lauf_1")).AsFloat();
    query.Close();

    setSql(query, QStringLiteral("update teilnehmer SET zeit2 = :uzeit2, straf2 = :ustraf2, lauf_2 = :ulauf2, "
                                 "gesamt = :ugesamt, zeitgleich = :fslauf WHERE (startnr = :sustnum and lauf_2 = 0)"));
    query.ParamByName(QStringLiteral("sustnum")).setAsInteger(startnr);
    query.ParamByName(QStringLiteral("uzeit2")).setAsFloat(run.time);
    query.ParamByName(QStringLiteral("ustraf2")).setAsFloat(run.penalty);
    query.ParamByName(QStringLiteral("ulauf2")).setAsFloat(run.result);
    query.ParamByName(QStringLiteral("ugesamt")).setAsFloat(lauf1 + run.result);
    query.ParamByName(QStringLiteral("fslauf")).setAsFloat(betterRun(lauf1, run.result));
    return execute(query);
}

bool participantExists(dbase::TQuery& query, int startnr) {
    setSql(query, QStringLiteral("select startnr from teilnehmer where startnr = :sustnum"));
    query.ParamByName(QStringLiteral("sustnum")).setAsInteger(startnr);
    query.Open();
    const bool found = !query.Eof();
    query.Close();
    return found;
}

QString trainingLogText(const QString& minutes, const QString& seconds, const QString& penalty,
                        const QString& startnr) {
    return QStringLiteral(" -- ") + minutes + QLatin1Char(':') + seconds + QStringLiteral(" / Punkte: ") + penalty +
           QStringLiteral("  -- Stnr. ") + startnr + QStringLiteral("  eingetragen");
}

QString runNotStoredMessage(const QString& runCode, const QString& startnr, bool participantExists) {
    if (!participantExists)
        return QStringLiteral("Die Startnummer ") + startnr +
               QStringLiteral(" ist nicht erfasst. Die Zeit wurde nicht gespeichert.");
    return QStringLiteral("Für die Startnummer ") + startnr + QStringLiteral(" ist ") + runName(runCode) +
           QStringLiteral(" bereits gespeichert. Die Zeit wurde nicht gespeichert, der gespeicherte Lauf bleibt "
                          "unverändert.");
}

}  // namespace runlogic
