/*
 * Team-scoring tests use this fixture to create the day's tables in a temporary folder and fill
 * teilnehmer, fahrer, clubs and manns through one shared query. openDay must run first, because
 * add, run and storeTeams all dereference the query it creates. Members are built in declaration
 * order: the isolated home comes before the folder and database, and the scoped dialogs after the
 * dialogs they take by reference.
 */
#pragma once
// An event folder with the day's participants, a connection and a query on
// it, scripted message boxes, and a recording printer and a chosen file in
// place of the real ones.
#include "core/data/mainstate.h"
#include "core/data/tables.h"
#include "output/teams/teamlines.h"
#include "platform/dbase/database.h"
#include "platform/print/recordingprinter.h"
#include "platform/ui/filechooser.h"
#include "platform/ui/scripteddialogs.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <memory>

namespace teamtest {

// One participant of the day with his driver and club rows.
struct Participant {
    int startnr = 0;
    int klasse = 1;
    QString name;
    QString vorname;
    int clubnummer = 1;  // club row "MSC <n>"
    // When false, only the teilnehmer row is written, with no fahrer or clubs row, so the
    // participant has no club.
    bool withDriver = true;
    double gesamt = 0;
    double zeitgleich = 0;
    // Links the teilnehmer and fahrer rows by pnmr; for example, starter 3 gets driver number
    // 1003.
    int driverNumber() const { return 1000 + startnr; }
};

// Club 1 "MSC 1": starters 1, 3, 5; club 2 "MSC 2": starters 2, 4. Class 1
// finishes 1, 2, 3; class 2 finishes 4, 5.
inline std::vector<Participant> twoClubs() {
    // Names follow the start number ("Name3", "Vor3"), and zeitgleich always equals gesamt.
    const auto p = [](int startnr, int klasse, int club, double gesamt) {
        return Participant{.startnr = startnr,
                           .klasse = klasse,
                           .name = QString("Name%1").arg(startnr),
                           .vorname = QString("Vor%1").arg(startnr),
                           .clubnummer = club,
                           .gesamt = gesamt,
                           .zeitgleich = gesamt};
    };
    // Each call reads (start number, class, club, total).
    return {p(1, 1, 1, 60), p(2, 1, 2, 61), p(3, 1, 1, 62), p(4, 2, 2, 70), p(5, 2, 1, 71)};
}

// Registers itself as the file chooser for its lifetime and unregisters on destruction. A save
// request records the title and suggested name, counts the request and returns the preset path.
class ChosenFile : public ui::FileChooser {
  public:
    ChosenFile() { ui::setFileChooser(this); }
    ~ChosenFile() override { ui::setFileChooser(nullptr); }
    QString saveFile(const QString& t, const QString& name, const QString&) override {
        title = t;
        fileName = name;
        ++asked;
        return path;
    }
    // Opening is never used here and always yields an empty path.
    QString openFile(const QString&, const QString&, const QString&) override { return {}; }

    QString path;  // empty: cancelled
    QString title;
    QString fileName;
    int asked = 0;
};

class TeamTest : public ::testing::Test {
  protected:
    void openDay(const std::vector<Participant>& participants) {
        coredata::createMissingTables(dir.path());
        db.OpenFolder(dir.path());
        // The query is bound to db after the folder is opened; all later inserts go through this
        // one query.
        query = std::make_unique<dbase::TQuery>(db);
        for (const Participant& p : participants) add(p);
    }

    void add(const Participant& p) {
        dbase::setSql(*query,
                      "insert into teilnehmer (pnmr, startnr, klasse, gesamt, zeitgleich) "
                      "values (:pnmr, :startnr, :klasse, :gesamt, :zeitgleich)");
        query->ParamByName("pnmr").setAsInteger(p.driverNumber());
        query->ParamByName("startnr").setAsInteger(p.startnr);
        query->ParamByName("klasse").setAsInteger(p.klasse);
        query->ParamByName("gesamt").setAsFloat(p.gesamt);
        query->ParamByName("zeitgleich").setAsFloat(p.zeitgleich);
        dbase::execute(*query);
        // A participant without a driver stops here, leaving no fahrer or clubs row.
        if (!p.withDriver) return;
        dbase::setSql(*query, "insert into fahrer (pnmr, clnr, name, vorname) values (:pnmr, :clnr, :name, :vorname)");
        query->ParamByName("pnmr").setAsInteger(p.driverNumber());
        query->ParamByName("clnr").setAsInteger(p.clubnummer);
        query->ParamByName("name").setAsString(p.name);
        query->ParamByName("vorname").setAsString(p.vorname);
        dbase::execute(*query);
        // Deleting before inserting keeps exactly one clubs row per number, even when several
        // participants share a club; three members of club 1 leave one "MSC 1" row.
        run(QString("delete from clubs where clubnummer = %1").arg(p.clubnummer));
        // The same %1 fills both the number and the name, so club 2 becomes "MSC 2".
        run(QString("insert into clubs (clubnummer, clubname) values (%1, 'MSC %1')").arg(p.clubnummer));
    }

    void run(const QString& sql) {
        dbase::setSql(*query, sql);
        dbase::execute(*query);
    }

    // Puts teams into manns as the computation would.
    void storeTeams(const std::vector<teams::Team>& list) {
        // Each call replaces the whole table, so teams from an earlier call never remain.
        run("delete from manns");
        for (const teams::Team& t : list) {
            dbase::setSql(*query,
                          "insert into manns(clubnr, mannam, fnmr1, fnmr2, fnmr3, punk1, punk2, punk3, allpunk, "
                          "fanam1, fanam2, fanam3, starter) values (:clubnr, :mannam, :fnmr1, :fnmr2, :fnmr3, "
                          ":punk1, :punk2, :punk3, :allpunk, :fanam1, :fanam2, :fanam3, :starter)");
            query->ParamByName("clubnr").setAsInteger(t.clubnr);
            query->ParamByName("mannam").setAsString(t.mannam);
            // All three driver slots are written for every team, including any slot the helper did
            // not fill.
            for (int i = 0; i < 3; ++i) {
                const QString n = QString::number(i + 1);
                query->ParamByName("fnmr" + n).setAsInteger(t.drivers[i].pnmr);
                query->ParamByName("punk" + n).setAsFloat(t.drivers[i].points);
                query->ParamByName("fanam" + n).setAsString(t.drivers[i].name);
            }
            query->ParamByName("allpunk").setAsFloat(t.allpunk);
            query->ParamByName("starter").setAsInteger(t.starter);
            dbase::execute(*query);
        }
    }

    // Driver numbers are 100·clubnr + index, so club 2 gets 200, 201 and so on. The starter count
    // equals the number of drivers given, and allpunk is their sum.
    static teams::Team team(int clubnr, const QString& name, std::vector<std::pair<QString, double>> drivers) {
        teams::Team t;
        t.clubnr = clubnr;
        t.mannam = name;
        t.starter = int(drivers.size());
        for (size_t i = 0; i < drivers.size(); ++i) {
            t.drivers[i] = {int(100 * clubnr + i), drivers[i].second, drivers[i].first};
            t.allpunk += drivers[i].second;
        }
        return t;
    }

    // Declared first, so it is built before the folder and database and torn down after them.
    testenv::IsolatedHome home;
    QTemporaryDir dir;
    dbase::TDatabase db;
    std::unique_ptr<dbase::TQuery> query;
    ui::ScriptedDialogs dialogs;
    // Must follow dialogs, since it is initialised with a reference to it.
    ui::ScopedDialogs scopedDialogs{dialogs};
};

}  // namespace teamtest
