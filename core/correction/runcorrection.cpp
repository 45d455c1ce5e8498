/*
 * Writes a corrected run into a participant's row of teilnehmer. correctRun picks either the
 * training select or the scored-runs select, locates the row through changeLocatedRow and lets
 * overwrite replace the run. For run 1 or run 2, totalsOf rebuilds the totals from the new run and
 * the stored other run. The outcome then tells viewAfterCorrection which sort field and title the
 * class standings take.
 */
#include "core/correction/runcorrection.h"

#include "core/correction/locatedrow.h"
#include "platform/dbase/database.h"

namespace correction {

QString trainingCorrectionSql() { return QStringLiteral("select startnr, training, traing, straftr from teilnehmer"); }

QString runsCorrectionSql() {
    return QStringLiteral(
        "select startnr, zeit1, lauf_1, straf1, zeit2, lauf_2, straf2, geszeit, gesamt, zeitgleich from teilnehmer");
}

namespace {

double fieldOf(dbase::TQuery& q, const char* name) { return q.FieldByName(QString::fromLatin1(name)).AsFloat(); }

void setField(dbase::TQuery& q, const char* name, double value) {
    q.FieldByName(QString::fromLatin1(name)).setAsFloat(value);
}

void writeTotals(dbase::TQuery& q, const Totals& totals) {
    setField(q, "gesamt", totals.gesamt);
    setField(q, "geszeit", totals.geszeit);
    setField(q, "zeitgleich", totals.zeitgleich);
}

// The located row is in edit mode; the entered run replaces the stored one.
void overwrite(dbase::TQuery& q, CorrectedRun run, const runlogic::RunEntry& e, CorrectionOutcome& outcome) {
    switch (run) {
        case CorrectedRun::Training:
            setField(q, "training", e.time);
            setField(q, "straftr", e.penalty);
            setField(q, "traing", e.result);
            return;
        case CorrectedRun::Run1: {
            const double zeit2 = fieldOf(q, "zeit2");
            const double lauf2 = fieldOf(q, "lauf_2");
            // Run 2's values are read before run 1 is overwritten; the totals are rewritten only
            // when run 2 already has a result above 0.
            outcome.run2Driven = lauf2 > 0;
            setField(q, "zeit1", e.time);
            setField(q, "straf1", e.penalty);
            setField(q, "lauf_1", e.result);
            if (outcome.run2Driven) writeTotals(q, totalsOf(e.time, e.result, zeit2, lauf2));
            return;
        }
        case CorrectedRun::Run2: {
            const double zeit1 = fieldOf(q, "zeit1");
            const double lauf1 = fieldOf(q, "lauf_1");
            // This is read before lauf_2 is overwritten, so the outcome reports run 2's state from
            // before the correction.
            outcome.run2Driven = fieldOf(q, "lauf_2") > 0;
            setField(q, "zeit2", e.time);
            setField(q, "straf2", e.penalty);
            setField(q, "lauf_2", e.result);
            writeTotals(q, totalsOf(zeit1, lauf1, e.time, e.result));
            return;
        }
    }
}

}  // namespace

std::optional<CorrectedRun> correctedRun(int korrmodus) {
    switch (korrmodus) {
        case 1: return CorrectedRun::Run1;
        case 2: return CorrectedRun::Run2;
        case 3: return CorrectedRun::Training;
        default: return std::nullopt;
    }
}

Totals totalsOf(double zeit1, double lauf1, double zeit2, double lauf2) {
    Totals t;
    // Example: lauf1 62 and lauf2 58 give gesamt 120; with lauf2 at 0, gesamt is 0 while geszeit
    // still adds both times.
    t.gesamt = lauf1 > 0 && lauf2 > 0 ? lauf1 + lauf2 : 0.0;
    t.geszeit = zeit1 + zeit2;
    t.zeitgleich = runlogic::betterRun(lauf1, lauf2);
    return t;
}

CorrectionOutcome correctRun(dbase::TQuery& query, int startnr, CorrectedRun run, const runlogic::RunEntry& entered) {
    const QString sql = run == CorrectedRun::Training ? trainingCorrectionSql() : runsCorrectionSql();
    CorrectionOutcome outcome;
    // The lambda fills outcome.run2Driven by reference while the row is being edited; found
    // records whether a row was located, and without one run2Driven stays false.
    outcome.found =
        changeLocatedRow(query, sql, startnr, [&](dbase::TQuery& q) { overwrite(q, run, entered, outcome); });
    return outcome;
}

StandingsView viewAfterCorrection(CorrectedRun run, const CorrectionOutcome& outcome) {
    // With no row, or for the training, nothing changes. A run 1 correction before run 2 sorts by
    // lauf_1, and after it sorts by gesamt with the title "nach Lauf 2". A run 2 correction sorts
    // by gesamt and keeps the title.
    if (!outcome.found || run == CorrectedRun::Training) return {};
    if (run == CorrectedRun::Run1 && !outcome.run2Driven) return {QStringLiteral("lauf_1"), QString()};
    if (run == CorrectedRun::Run1) return {QStringLiteral("gesamt"), QStringLiteral("nach Lauf 2")};
    return {QStringLiteral("gesamt"), QString()};
}

}  // namespace correction
