#pragma once
// An event folder with the day's participants, a connection and a query on
// it, scripted message boxes, and a recording printer and a chosen file in
// place of the real ones.
#include "core/data/mainstate.h"
#include "output/layout/printnotice.h"
#include "platform/dbase/database.h"
#include "platform/print/recordingprinter.h"
#include "platform/ui/filechooser.h"
#include "platform/ui/scripteddialogs.h"
#include "tests/support/mainfixture.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <memory>

namespace resulttest {

using mainfixture::Participant;

// A participant of class 1 with his total (and the total as tie value).
inline Participant finisher(int startnr, double gesamt, int klasse = 1) {
    return Participant{.startnr = startnr,
                       .klasse = klasse,
                       .name = QString("Name%1").arg(startnr),
                       .vorname = QString("Vor%1").arg(startnr),
                       .gesamt = gesamt,
                       .zeitgleich = gesamt};
}

class ChosenFile : public ui::FileChooser {
  public:
    ChosenFile() { ui::setFileChooser(this); }
    ~ChosenFile() override { ui::setFileChooser(nullptr); }
    QString saveFile(const QString& t, const QString& name, const QString&) override {
        title = t;
        fileName = name;
        return path;
    }
    QString openFile(const QString&, const QString&, const QString&) override { return {}; }

    QString path;  // empty: cancelled
    QString title;
    QString fileName;
};

class ResultTest : public ::testing::Test {
  protected:
    ResultTest() {
        coredata::resetMainState();
        pub_veranstalter = "MSC Musterstadt";
        pub_vatitel_druck = "Jugend-Kart-Slalom";
        pub_vadatum = "12.06.2027";
    }

    void openDay(const std::vector<Participant>& participants) {
        folder = std::make_unique<mainfixture::EventFolder>(dir.path() + "/event", participants);
        db.OpenFolder(folder->path());
        query = std::make_unique<dbase::TQuery>(db);
    }

    // Sets a text field of a participant's driver row.
    void setDriverText(int startnr, const QString& field, const QString& value) {
        dbase::setSql(*query, "update fahrer set " + field + " = :v where pnmr = :p");
        query->ParamByName("v").setAsString(value);
        query->ParamByName("p").setAsInteger(1000 + startnr);
        dbase::execute(*query);
    }

    testenv::IsolatedHome home;
    QTemporaryDir dir;
    std::unique_ptr<mainfixture::EventFolder> folder;
    dbase::TDatabase db;
    std::unique_ptr<dbase::TQuery> query;
    print::RecordingPrinter printer;
    ui::ScriptedDialogs dialogs;
    ui::ScopedDialogs scopedDialogs{dialogs};
    // Where the main window shows a print's notices.
    printlayout::ScopedPrintNotice notices{[this](const QString& text) { dialogs.information(text); }};
};

}  // namespace resulttest
