// The add-driver form over the program's windows: a new driver under the
// next number with the names typed in the participant entry, his club found
// or created, and his entry for the day with the proposed start number.
#include "windows/adddriver/adddriverwindow.h"
#include "core/data/mainstate.h"
#include "tests/support/tablewindow.h"
#include "windows/drivercorrection/drivercorrectionwindow.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/participantentry/participantentrywindow.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>

namespace {

// Opens the add-driver form, Form14, in the mode chosen by mode(). The participant entry holds
// "Neu"/"Nina", class 1 is set, and the main window proposes start number 7. The dialog log is
// cleared before showing, so each test sees only the boxes raised by the form.
class AddDriverForm : public tableforms::TableWindow {
  protected:
    void SetUp() override {
        TableWindow::SetUp();
        pub_klasse = 1;
        pub_fahrermodus = mode();
        Form12->ComboBox1->setText("Neu");
        Form12->ComboBox2->setText("Nina");
        window.form().Edit1->setText("7");
        window.dialogs().clear();
        Form14->Show();
        ASSERT_TRUE(mainfixture::waitActive(Form14));
    }
    void TearDown() override {
        // pub_fahrermodus is a global. It is reset here so a browsing test cannot leave the next
        // fixture in browsing mode.
        for (ui::Form* form : std::initializer_list<ui::Form*>{Form14, Form5, Form12}) form->Hide();
        pub_fahrermodus = 0;
    }
    // 0 opens the form on a new driver. BrowsingDrivers overrides this with 1 to open it on the
    // existing drivers.
    virtual quint8 mode() const { return 0; }

    // Selecting everything first makes the typed text replace the field. Return then runs the
    // field's leave handling.
    void leave(ui::Edit* field, const QString& typed) {
        ui::setFocus(field);
        field->selectAll();
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // Looks one level deep in every menu of the menu bar and triggers the first item with this
    // text. An unknown text fails the test instead of silently doing nothing.
    void menu(const QString& item) {
        for (QAction* top : Form14->menuBar()->actions())
            for (QAction* action : top->menu()->actions())
                if (action->text() == item) return action->trigger();
        ADD_FAILURE() << "no menu item " << item.toStdString();
    }
    QStringList participantsOf(int pnmr) {
        return rows(QString("select startnr from teilnehmer where pnmr = %1").arg(pnmr), "startnr");
    }
};

TEST_F(AddDriverForm, NewDriverGetsTheNextNumberAndTheNamesOfTheEntry) {
    // The highest existing driver is 21, so the new one is 22. The names come from the participant
    // entry's combo boxes.
    EXPECT_EQ(Form14->DBEdit1->Text(), "22");
    EXPECT_EQ(Form14->DBEdit3->Text(), "Neu");
    EXPECT_EQ(Form14->DBEdit4->Text(), "Nina");
    EXPECT_EQ(Form14->Edit3->Text(), "7");
    EXPECT_TRUE(Form14->Button3->isEnabled());
    EXPECT_TRUE(window.dialogs().texts().isEmpty());
    // Clubs 1, 2, 4 and 7, and drivers 11, 12, 13 and 21.
    EXPECT_EQ(Form14->DBGrid1->rowCount(), 4);  // the clubs
    EXPECT_EQ(Form14->DBGrid2->rowCount(), 4);  // the drivers before the new one
}

TEST_F(AddDriverForm, AufnehmenAnsweredYesStoresDriverAndParticipant) {
    // "amc" finds "AMC Süd" (club 2) with a success box, without matching case.
    leave(Form14->DBEdit8, "amc");
    EXPECT_EQ(window.dialogs().texts(), QStringList({"Suche erfolgreich"}));
    EXPECT_EQ(Form14->DBEdit8->Text(), "AMC Süd");
    ui::setFocus(Form14->Edit3);
    EXPECT_EQ(Form14->Edit3->Text(), "6");  // class 1 ends at start number 5
    // The answer is queued before the click because the question box opens inside the click.
    window.dialogs().answerNext(ui::Answer::Yes);
    Form14->Button1->click();
    EXPECT_EQ(window.dialogs().texts().last(),
              "Soll Nina Neu in der Klasse 1 mit Startnr 6 gleich zur Tageswertung übernommen werden?? ");
    EXPECT_EQ(driverField(22, "name"), "Neu");
    EXPECT_EQ(driverField(22, "clnr"), "2");
    EXPECT_EQ(driverField(22, "club"), "AMC Süd");
    const mainfixture::DbfRow row = window.folder().readTeilnehmer().at(6);
    EXPECT_EQ(row.value("pnmr").toDouble(), 22);
    EXPECT_EQ(row.value("klasse").toDouble(), 1);
    EXPECT_EQ(row.value("mannum").toDouble(), 2);
    for (const char* field : {"lauf_1", "lauf_2", "gesamt", "zeitgleich", "lf2_numerg"})
        EXPECT_EQ(row.value(field).toDouble(), 0) << field;
    EXPECT_NE(row.value("lauf_1"), "None");
    // The main window's start number field follows the number the new participant took.
    EXPECT_EQ(window.form().Edit1->Text(), "6");
    EXPECT_FALSE(Form14->isVisible());
}

TEST_F(AddDriverForm, AufnehmenAnsweredNoStoresTheDriverOnly) {
    window.dialogs().answerNext(ui::Answer::No);
    Form14->Button1->click();
    EXPECT_EQ(driverField(22, "vorname"), "Nina");
    EXPECT_TRUE(participantsOf(22).isEmpty());
    EXPECT_EQ(Form12->ComboBox2->Text(), "Nina");
    EXPECT_FALSE(Form14->isVisible());
}

// Abbrechen deletes the already written driver 22, leaving the four drivers from before.
TEST_F(AddDriverForm, AbbrechenWithdrawsTheNewDriver) {
    Form14->Button3->click();
    EXPECT_EQ(driverField(22, "name"), "<no row>");
    EXPECT_EQ(rows("select pnmr from fahrer", "pnmr").size(), 4);
}

TEST_F(AddDriverForm, UnknownClubAnsweredYesCreatesItUnderTheNextNumber) {
    // Yes is queued first so the question about the club management is answered at once. The new
    // club then takes number 8, one past the highest club 7, shown in the form caption.
    window.dialogs().answerNext(ui::Answer::Yes);
    leave(Form14->DBEdit8, "RSC");
    EXPECT_EQ(window.dialogs().texts(),
              QStringList({"Die Suche nach \"RSC\" war ergebnislos! Clubwerwaltung starten?"}));
    EXPECT_EQ(Form14->Caption(), "8");
    leave(Form14->DBEdit10, "RSC West");
    EXPECT_EQ(rows("select clubname from clubs where clubnummer = 8", "clubname"), QStringList({"RSC West"}));
    EXPECT_EQ(Form14->DBEdit8->Text(), "RSC West");
    EXPECT_EQ(Form14->DBGrid1->rowCount(), 5);
}

TEST_F(AddDriverForm, UnknownClubAnsweredNoReturnsToTheSexField) {
    window.dialogs().answerNext(ui::Answer::No);
    leave(Form14->DBEdit8, "RSC");
    // Answering No drops the unknown club and puts focus back on the sex field. No club is
    // created.
    EXPECT_EQ(QApplication::focusWidget(), Form14->DBEdit2);
    EXPECT_EQ(rows("select clubnummer from clubs", "clubnummer").size(), 4);
}

TEST_F(AddDriverForm, FahrerBerichtigenOpensTheCorrectionFormForTheCurrentDriver) {
    // Stores the new driver first, then reopens the form in browsing mode. Adam (13) still sorts
    // first by name ahead of the new "Neu".
    window.dialogs().answerNext(ui::Answer::No);
    Form14->Button1->click();
    pub_fahrermodus = 1;
    Form14->Show();
    menu("Fahrer berichtigen");
    EXPECT_EQ(pub_fanmr, 13);  // the first driver by name: Adam
    EXPECT_TRUE(Form5->isVisible());
    EXPECT_EQ(Form5->DBEdit2->Text(), "Adam");
}

class BrowsingDrivers : public AddDriverForm {
    quint8 mode() const override { return 1; }
};

TEST_F(BrowsingDrivers, SearchFindsTheDriverByNameOrAsksAgain) {
    menu("Fahrer suchen");
    ASSERT_TRUE(Form14->Edit1->isVisible());
    // A name search fills both the driver's first name field and Edit2. A miss asks whether to
    // search again; No hides the search field.
    leave(Form14->Edit1, "Zander");
    EXPECT_EQ(Form14->DBEdit4->Text(), "Eva");
    EXPECT_EQ(Form14->Edit2->Text(), "Eva");
    window.dialogs().answerNext(ui::Answer::No);
    leave(Form14->Edit1, "Zimmer");
    EXPECT_EQ(window.dialogs().texts(), QStringList({"Fahrer nicht gefunden, Wollen Sie neu suchen? "}));
    EXPECT_FALSE(Form14->Edit1->isVisible());
}

// His participant rows would stay behind without a driver.
TEST_F(BrowsingDrivers, DriverEnteredForTheDayIsNotDeleted) {
    menu("Fahrer suchen");
    // Lang is driver 21, the day's participant. Yes is answered to the delete question, and the
    // refusal still follows.
    leave(Form14->Edit1, "Lang");
    window.dialogs().answerNext(ui::Answer::Yes);
    menu("Fahrer löschen");
    EXPECT_EQ(window.dialogs().texts(),
              QStringList({"Sie löschen den ausgewählten Fahrer aus der Datenbank!! ",
                           "Löschvorgang nicht möglich, solange Fahrer zur Tageswertung erfasst ist"}));
    EXPECT_EQ(driverField(21, "name"), "Lang");
}

TEST_F(BrowsingDrivers, DriverNotEnteredIsDeletedAfterTheQuestion) {
    menu("Fahrer suchen");
    // Zander (12) is not entered for the day, so Yes deletes him, leaving drivers 11, 13 and 21.
    leave(Form14->Edit1, "Zander");
    window.dialogs().answerNext(ui::Answer::Yes);
    menu("Fahrer löschen");
    EXPECT_EQ(driverField(12, "name"), "<no row>");
    EXPECT_EQ(rows("select pnmr from fahrer", "pnmr").size(), 3);
}

}  // namespace
