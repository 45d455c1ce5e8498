/*
 * Builds the fixture for the driver edit and club dialog tests: a MainWindow over a folder that
 * holds the two participants of day(), plus the clubs and the non-participant driver that moreRows
 * adds before the windows exist. SetUp shows the main window, waits until it is active and then
 * clears the scripted dialogs, so a test's checks see only the boxes of its own steps. TearDown
 * hides the four dialog forms, so none stays open into the next test. The reading helpers query
 * Form1's own connection, so they see what the dialogs wrote through it.
 */
#include "tests/support/clubdialogfixture.h"

#include "core/logs/logs.h"
#include "platform/dbase/database.h"
#include "windows/clubrename/clubrenamedialog.h"
#include "windows/driveredit/drivereditdialog.h"
#include "windows/drivereditnewclub/drivereditnewclubdialog.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/newclub/newclubdialog.h"

#include <QApplication>
#include <QTest>

namespace dialogtest {

namespace {

// Two participants of club 1 and class 1; kurz starts as a copy of lang, so only the start number
// and the names differ, giving driver numbers 1001 and 1002 through driverNumber().
std::vector<mainfixture::Participant> day() {
    mainfixture::Participant lang;
    lang.startnr = 1;
    lang.name = "Lang";
    lang.vorname = "Max";
    mainfixture::Participant kurz = lang;
    kurz.startnr = 2;
    kurz.name = "Kurz";
    kurz.vorname = "Tim";
    return {lang, kurz};
}

// MainWindow calls this after the participants are inserted and before the windows are created.
// Driver 999 gets club 5 with the same club text as club 5's row, and he has no teilnehmer row.
void moreRows(dbase::TDatabase& db) {
    dbase::TQuery q(db);
    const std::pair<int, QString> clubs[] = {{5, "ADAC Kart"}, {12, "RG Süd"}, {1234, "Racing Team"}};
    for (const auto& [nr, name] : clubs) {
        dbase::setSql(q, "insert into clubs (clubnummer, clubname, region) values (:nr, :name, 0)");
        q.ParamByName("nr").setAsInteger(nr);
        q.ParamByName("name").setAsString(name);
        dbase::execute(q);
    }
    dbase::setSql(q,
                  "insert into fahrer (pnmr, clnr, sex, name, vorname, club) "
                  "values (999, 5, 'w', 'Neun', 'Nina', 'ADAC Kart')");
    dbase::execute(q);
}

}  // namespace

// day() and moreRows are handed to MainWindow, which inserts the participants and then calls
// moreRows on the same folder.
DialogWindows::DialogWindows() : window(day(), moreRows) {}

void DialogWindows::SetUp() {
    ASSERT_TRUE(window.showActive());
    // Cleared after the show, so that anything scripted while the window came up does not count in
    // a test.
    window.dialogs().clear();
}

void DialogWindows::TearDown() {
    for (ui::Form* form : std::initializer_list<ui::Form*>{Form27, Form30, Form20, Form21}) form->Hide();
}

// Reads the first column that FieldNames() lists from the first row; Eof is checked first, so an
// empty result gives a null QString.
QString DialogWindows::value(const QString& sql) {
    dbase::TQuery q(*Form1->Database1);
    dbase::setSql(q, sql);
    q.Open();
    const QString text = q.Eof() ? QString() : q.FieldByName(q.FieldNames().first()).AsString();
    q.Close();
    return text;
}

QString DialogWindows::driverField(int pnmr, const QString& field) {
    // Both field and pnmr go into the SQL text as they are, so field must be a column name of
    // fahrer.
    return value(QString("select %1 from fahrer where pnmr = %2").arg(field).arg(pnmr));
}

QString DialogWindows::clubName(int clubnummer) {
    return value(QString("select clubname from clubs where clubnummer = %1").arg(clubnummer));
}

// value reads the first field whatever its alias; toInt turns an empty result into 0.
int DialogWindows::clubCount() { return value("select count(*) as n from clubs").toInt(); }

// Goes through EventFolder::value on a connection of its own, which throws when no participant has
// that start number.
double DialogWindows::mannum(int startnr) { return window.folder().value(startnr, "mannum"); }

void DialogWindows::type(QWidget* field, const QString& text) { QTest::keyClicks(field, text); }

void DialogWindows::key(QWidget* field, Qt::Key k, Qt::KeyboardModifiers mods) { QTest::keyClick(field, k, mods); }

QWidget* DialogWindows::focused() const { return QApplication::focusWidget(); }

// Two waits: first for the activation, then up to 2000 ms until the focus widget belongs to that
// window, because activation and focus arrive as separate events.
bool DialogWindows::active(QWidget* w) {
    const auto focusInside = [w] { return QApplication::focusWidget() && QApplication::focusWidget()->window() == w; };
    return QTest::qWaitForWindowActive(w) && QTest::qWaitFor(focusInside, 2000);
}

QString DialogWindows::errorLog() const { return mainfixture::readLog(logs::protocolLogPath()); }

}  // namespace dialogtest
