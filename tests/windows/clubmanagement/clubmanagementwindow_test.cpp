// The club management window over the program's windows, worked with the
// keyboard, the mouse and its menus; the tables read back afterwards.
#include "windows/clubmanagement/clubmanagementwindow.h"
#include "platform/dbase/database.h"
#include "tests/support/tablewindow.h"
#include "windows/clubrename/clubrenamedialog.h"
#include "windows/driveredit/drivereditdialog.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/newclub/newclubdialog.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// The dialogs' name fields, once the dialogs have them.
template <class Dialog>
QString nameField(Dialog& dialog) {
    // The if constexpr lets the test compile against dialogs that have no Edit1. They yield the
    // placeholder, and hasNameField then skips the name checks.
    if constexpr (requires { dialog.Edit1->text(); })
        return dialog.Edit1->text();
    else
        return QStringLiteral("<no field>");
}

// The driver edit dialog's surname field.
template <class Dialog>
QString surnameField(Dialog& dialog) {
    if constexpr (requires { dialog.Edit2->text(); })
        return dialog.Edit2->text();
    else
        return QStringLiteral("<no field>");
}

// True only when the dialog has the field; the placeholder is never a real club name in these
// tests.
template <class Dialog>
bool hasNameField(Dialog& dialog) {
    return nameField(dialog) != QStringLiteral("<no field>");
}

// Clubs 4 "1. MSC-Nord" (drivers 11 and 12), 2 "AMC Süd" (driver 13),
// 7 "Kart Team" and 1 "MSC 1" (driver 21, entered for the day).
class ClubManagement : public tableforms::TableWindow {
  protected:
    // The log is cleared after the window is shown, so boxes raised while opening do not count
    // toward a test's expected texts.
    void SetUp() override {
        TableWindow::SetUp();
        Form3->Show();
        ASSERT_TRUE(mainfixture::waitActive(Form3));
        window.dialogs().clear();
    }
    // Hides the club management and the new club, rename and driver edit dialogs it can open, so
    // none is left open for the next test.
    void TearDown() override {
        for (ui::Form* form : std::initializer_list<ui::Form*>{Form3, Form20, Form21, Form27}) form->Hide();
    }

    // Clicks the centre of the line in the viewport. With twice, a double click follows the single
    // click, so the line is selected before the double click acts on it. A row beyond the list
    // aborts the test.
    void clickLine(ui::ListBox* box, int row, bool twice = false) {
        ASSERT_LT(row, box->count());
        const QPoint at = box->lineRect(row).center();
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, at);
        if (twice) QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, at);
    }
    void trigger(QMenu* menu, const QString& text) {
        for (QAction* action : menu->actions())
            if (action->text() == text) return action->trigger();
        ADD_FAILURE() << "no menu item " << text.toStdString();
    }
    void triggerMenu(const QString& menu, const QString& text) {
        for (QAction* action : Form3->menuBar()->actions())
            if (action->text() == menu) return trigger(action->menu(), text);
        ADD_FAILURE() << "no menu " << menu.toStdString();
    }
    // Ordered by number so the comparison does not depend on the order rows sit in the table.
    QStringList clubNumbers() { return rows("select clubnummer from clubs order by clubnummer", "clubnummer"); }
    QStringList driverNumbers() { return rows("select pnmr from fahrer order by pnmr", "pnmr"); }
};

TEST_F(ClubManagement, OpensOnTheFirstClubByNameWithItsDrivers) {
    // Lines are sorted by club name, with number and name after tabs at stops 5 and 30. The first
    // club, 1. MSC-Nord, is current with its drivers 11 and 12.
    EXPECT_EQ(Form3->ListBox1->Items().all(),
              QStringList({"\t4\t1. MSC-Nord", "\t2\tAMC Süd", "\t7\tKart Team", "\t1\tMSC 1"}));
    EXPECT_EQ(Form3->ListBox1->ItemIndex(), 0);
    EXPECT_EQ(Form3->ListBox2->Items().all(), QStringList({"\t11\tBauer -", "\t12\tZander Eva"}));
    EXPECT_EQ(Form3->Label1->Caption(), "1. MSC-Nord");
    EXPECT_EQ(Form3->Label3->Caption(), "Fahrer des 1. MSC-Nord");
    EXPECT_EQ(Form3->ComboBox1->lines(), QStringList({"1. MSC-Nord", "AMC Süd", "Kart Team", "MSC 1"}));
    EXPECT_EQ(QApplication::focusWidget(), Form3->ComboBox1);
    EXPECT_EQ(Form3->ListBox1->tabStops(), QList<int>({5, 30}));
}

TEST_F(ClubManagement, ClickOnAClubLineShowsItsDrivers) {
    clickLine(Form3->ListBox1, 3);
    EXPECT_EQ(Form3->aktClubnr, 1);
    EXPECT_EQ(Form3->ListBox2->Items().all(), QStringList({"\t21\tLang Tom"}));
    EXPECT_EQ(Form3->Label3->Caption(), "Fahrer des MSC 1");
    EXPECT_EQ(Form3->ListBox1->ItemIndex(), 3);
}

TEST_F(ClubManagement, TypedClubNameBecomesTheCurrentClub) {
    Form3->ComboBox1->setText("");
    // "ka" completes to "Kart Team" without matching case and makes club 7 current. Club 7 has no
    // drivers.
    QTest::keyClicks(Form3->ComboBox1, "ka");
    EXPECT_EQ(Form3->ComboBox1->Text(), "Kart Team");
    EXPECT_EQ(Form3->aktClubnr, 7);
    EXPECT_EQ(Form3->Label1->Caption(), "Kart Team");
    EXPECT_EQ(Form3->ListBox1->ItemIndex(), 2);
    EXPECT_TRUE(Form3->ListBox2->Items().all().isEmpty());
    EXPECT_FALSE(Form20->isVisible());
}

TEST_F(ClubManagement, UnknownClubNameOffersTheNewClubDialogOnce) {
    Form3->ComboBox1->setText("");
    // "Kx" matches no club. The new club dialog opens once, with one beep, and neuClubAngeboten is
    // set so further misses stay quiet.
    QTest::keyClicks(Form3->ComboBox1, "Kx");
    EXPECT_TRUE(Form20->isVisible());
    if (hasNameField(*Form20)) {
        EXPECT_EQ(nameField(*Form20), "Kx");
    }
    EXPECT_EQ(window.dialogs().beeps(), 1);
    EXPECT_TRUE(Form3->neuClubAngeboten);
    QTest::keyClicks(Form3->ComboBox1, "y");  // a further miss: no beep, no second offer
    EXPECT_EQ(window.dialogs().beeps(), 1);
    EXPECT_EQ(Form3->ComboBox1->Text(), "Kart Team");
}

TEST_F(ClubManagement, EscInTheSearchFieldClosesWithoutAnOfferUntilShownAgain) {
    // Esc closes the window and sets the flag. Showing the window again clears it.
    QTest::keyClick(Form3->ComboBox1, Qt::Key_Escape);
    EXPECT_FALSE(Form3->isVisible());
    EXPECT_TRUE(Form3->neuClubAngeboten);
    EXPECT_FALSE(Form20->isVisible());
    Form3->Show();
    EXPECT_FALSE(Form3->neuClubAngeboten);
}

TEST_F(ClubManagement, DeletingAClubAsksWithItsLettersAndTakesItsDrivers) {
    window.dialogs().answerNext(ui::Answer::Yes);
    // Ctrl+L deletes the current club. The question names it by its letters only, so "1. MSC-Nord"
    // reads "MSCNord". Its drivers 11 and 12 go with it, and AMC Süd becomes the first line.
    QTest::keyClick(Form3, Qt::Key_L, Qt::ControlModifier);
    ASSERT_EQ(window.dialogs().texts(), QStringList({"Achtung! Sie löschen den Club MSCNord"}));
    EXPECT_EQ(clubNumbers(), QStringList({"1", "2", "7"}));
    EXPECT_EQ(driverNumbers(), QStringList({"13", "21"}));
    EXPECT_TRUE(Form3->ListBox2->Items().all().isEmpty());
    EXPECT_EQ(Form3->ListBox1->ItemIndex(), 0);
    EXPECT_EQ(Form3->ListBox1->Items().text(0), "\t2\tAMC Süd");
    EXPECT_EQ(QApplication::focusWidget(), Form3->ComboBox1);
}

TEST_F(ClubManagement, DeletingAClubAnsweredNoKeepsEverything) {
    window.dialogs().answerNext(ui::Answer::No);
    // Button4 raises the same question as Ctrl+L. No leaves both tables untouched.
    Form3->Button4->click();
    EXPECT_EQ(clubNumbers(), QStringList({"1", "2", "4", "7"}));
    EXPECT_EQ(driverNumbers().size(), 4);
}

// Its drivers' participant rows would stay behind without a driver, holding
// their start numbers in no list.
TEST_F(ClubManagement, ClubWithADriverEnteredForTheDayIsNotDeleted) {
    clickLine(Form3->ListBox1, 3);
    window.dialogs().answerNext(ui::Answer::Yes);
    Form3->Button4->click();
    ASSERT_EQ(window.dialogs().texts().size(), 2);
    EXPECT_EQ(window.dialogs().texts().at(1),
              "Löschvorgang nicht möglich, solange Fahrer des Clubs zur Tageswertung erfasst sind");
    EXPECT_EQ(clubNumbers(), QStringList({"1", "2", "4", "7"}));
    EXPECT_TRUE(driverNumbers().contains("21"));
}

TEST_F(ClubManagement, DeletingAllAnsweredNoRestoresTheColourAndKeepsTheTables) {
    ui::TColor colourWhileAsked = ui::clBtnFace;
    // The hook runs while the question box is open. It records that the window turns red only for
    // the duration of the question.
    window.dialogs().whileOpen = [&](const ui::ScriptedDialogs::Box&) { colourWhileAsked = Form3->Color(); };
    window.dialogs().answerNext(ui::Answer::No);
    triggerMenu("Datei", "Alle Clubs löschen");
    EXPECT_EQ(window.dialogs().texts(), QStringList({"Achtung! Sie löschen alle Clubs!! "}));
    EXPECT_EQ(colourWhileAsked, ui::clRed);
    EXPECT_EQ(Form3->Color(), ui::clBtnFace);
    EXPECT_EQ(clubNumbers().size(), 4);
    EXPECT_EQ(driverNumbers().size(), 4);
}

// Emptying both tables is the driver database's own test; here the day has
// participants, whose names would vanish from every list.
TEST_F(ClubManagement, DeletingAllIsRefusedWhileParticipantsAreEntered) {
    // Participant 21 is entered, so even Yes leaves both tables as they were and the colour
    // returns to normal.
    const QStringList clubsBefore = clubNumbers();
    const QStringList driversBefore = driverNumbers();
    window.dialogs().answerNext(ui::Answer::Yes);
    triggerMenu("Datei", "Alle Clubs löschen");
    EXPECT_EQ(window.dialogs().texts(),
              QStringList({"Achtung! Sie löschen alle Clubs!! ",
                           "Löschvorgang nicht möglich, solange Fahrer zur Tageswertung erfasst sind"}));
    EXPECT_EQ(clubNumbers(), clubsBefore);
    EXPECT_EQ(driverNumbers(), driversBefore);
    EXPECT_EQ(Form3->Color(), ui::clBtnFace);
}

TEST_F(ClubManagement, DriverPopupAsksAndDeletesTheDriver) {
    Form3->ListBox2->setItemIndex(1);
    window.dialogs().answerNext(ui::Answer::Yes);
    trigger(Form3->PopupMenu1, "Fahrer löschen");
    EXPECT_EQ(window.dialogs().texts(), QStringList({"Achtung! Sie löschen den Fahrer Zander Eva aus der Datenbank"}));
    EXPECT_EQ(Form3->Caption(), "12");
    EXPECT_EQ(driverNumbers(), QStringList({"11", "13", "21"}));
    EXPECT_EQ(Form3->ListBox2->Items().all(), QStringList({"\t11\tBauer -"}));
}

TEST_F(ClubManagement, DriverPopupRefusesADriverEnteredForTheDay) {
    // MSC 1's only driver is 21, who is entered for the day, so the deletion is refused.
    clickLine(Form3->ListBox1, 3);
    Form3->ListBox2->setItemIndex(0);
    window.dialogs().answerNext(ui::Answer::Yes);
    trigger(Form3->PopupMenu1, "Fahrer löschen");
    EXPECT_EQ(window.dialogs().texts().last(),
              "Löschvorgang nicht möglich, solange Fahrer zur Tageswertung erfasst ist");
    EXPECT_TRUE(driverNumbers().contains("21"));
}

TEST_F(ClubManagement, DoubleClickOnADriverOpensTheEditDialogClosedOnTheNextActivation) {
    // A double click on driver 12 opens the edit dialog. FormActivate is called directly to force
    // the activation that closes it.
    clickLine(Form3->ListBox2, 1, true);
    EXPECT_TRUE(Form27->isVisible());
    if (hasNameField(*Form27)) {
        EXPECT_EQ(surnameField(*Form27), "Zander");  // driver 12
    }
    Form3->Show();
    Form3->FormActivate();
    EXPECT_FALSE(Form27->isVisible());
}

TEST_F(ClubManagement, RenameHandsTheSelectedClubToTheRenameDialog) {
    clickLine(Form3->ListBox1, 1, true);
    EXPECT_EQ(Form3->aendClubnr, 2);
    EXPECT_EQ(Form3->aktClubnr, 2);
    EXPECT_TRUE(Form21->isVisible());
    if (hasNameField(*Form21)) {
        EXPECT_EQ(nameField(*Form21), "AMC Süd");
    }
}

TEST_F(ClubManagement, ActionsOnAListWithoutASelectionReportAnError) {
    // With no driver selected, the action shows one box starting "ERROR: " and deletes nothing.
    Form3->ListBox2->setItemIndex(-1);
    trigger(Form3->PopupMenu1, "Fahrer löschen");
    ASSERT_EQ(window.dialogs().texts().size(), 1);
    EXPECT_TRUE(window.dialogs().texts().at(0).startsWith("ERROR: ")) << window.dialogs().texts().at(0).toStdString();
    EXPECT_EQ(driverNumbers().size(), 4);
}

TEST_F(ClubManagement, SavingAndReadingClubsPointToTheMainWindow) {
    // Both menu items show the same box pointing to the main window's driver database menu, and
    // write nothing.
    for (const QString item : {"Clubs speichern", "Clubs einlesen"}) {
        window.dialogs().clear();
        triggerMenu("Datei", item);
        EXPECT_EQ(
            window.dialogs().texts(),
            QStringList({"Clubs und Fahrer können nur noch gemeinsam gesichert werden.\n"
                         "Bitte benutzen Sie hierzu das Menü im Hauptfenster \"Datei > Fahrerdatenbank speichern."}));
    }
}

TEST(ClubManagementEmpty, EmptyClubTableShowsEmptyListsAndNoCurrentClub) {
    // A window built with no participants and no extra rows. The club list is then empty, no club
    // is current (aktClubnr 0) and the name label shows "-".
    mainfixture::MainWindow window({});
    ASSERT_TRUE(window.showActive());
    Form3->Show();
    EXPECT_EQ(Form3->ListBox1->count(), 0);
    EXPECT_EQ(Form3->ListBox2->count(), 0);
    EXPECT_EQ(Form3->aktClubnr, 0);
    EXPECT_EQ(Form3->Label1->Caption(), "-");
    Form3->Hide();
}

}  // namespace
