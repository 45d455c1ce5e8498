#pragma once
// An event folder with the given participants, a connection and a query on
// it, a recording printer in place of the real one, scripted message boxes
// and the event texts of a typical event.
#include "core/data/mainstate.h"
#include "platform/dbase/database.h"
#include "platform/print/recordingprinter.h"
#include "platform/ui/scripteddialogs.h"
#include "tests/support/mainfixture.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

class PrintTest : public ::testing::Test {
  protected:
    using Participant = mainfixture::Participant;

    PrintTest() {
        coredata::resetMainState();
        pub_veranstalter = "MSC Musterstadt";
        pub_vatitel_druck = "Jugend-Kart-Slalom";
        pub_vadatum = "12.06.2027";
        pub_basisordner = home.home();
    }

    void enter(const std::vector<Participant>& participants) {
        folder.add(participants);
        db.refreshTables();
    }

    void run(const QString& sql) {
        dbase::TQuery q(db);
        dbase::setSql(q, sql);
        q.ExecSQL();
    }

    // Participants 1..n of a class with start numbers from first on.
    static std::vector<Participant> classOf(int n, int klasse = 1, int first = 1) {
        std::vector<Participant> result;
        for (int i = 0; i < n; ++i) {
            Participant p;
            p.startnr = first + i;
            p.klasse = klasse;
            p.name = QString("Fahrer%1").arg(first + i);
            p.vorname = "Max";
            result.push_back(p);
        }
        return result;
    }

    static int unit() { return print::RecordingPrinter::charWidth(8, print::normal); }
    int line() const { return (printer.height - 130) / 75; }
    int columnX(int units) const { return (units + 8) * unit(); }

    // The texts at the given x, in the order printed.
    std::vector<print::RecordingPrinter::Text> textsAt(int x) const {
        std::vector<print::RecordingPrinter::Text> found;
        for (const auto& t : printer.texts)
            if (t.x == x) found.push_back(t);
        return found;
    }
    std::vector<print::RecordingPrinter::Text> textsStartingWith(const QString& prefix) const {
        std::vector<print::RecordingPrinter::Text> found;
        for (const auto& t : printer.texts)
            if (t.text.startsWith(prefix)) found.push_back(t);
        return found;
    }

    testenv::IsolatedHome home;
    mainfixture::EventFolder folder{home.home() + "/event", {}};
    struct FolderDatabase : dbase::TDatabase {
        explicit FolderDatabase(const QString& path) { OpenFolder(path); }
    };
    FolderDatabase db{folder.path()};
    dbase::TQuery query{db};
    print::RecordingPrinter printer;
    print::ScopedPrinter usePrinter{printer};
    ui::ScriptedDialogs dialogs;
    ui::ScopedDialogs useDialogs{dialogs};
};
