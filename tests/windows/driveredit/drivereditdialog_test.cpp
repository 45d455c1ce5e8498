// The driver edit dialog opened for a participant as the entry window and
// the main window open it, worked with keys and mouse clicks; the changed
// rows read back through the program's connection.

#include "windows/driveredit/drivereditdialog.h"
#include "tests/support/clubdialogfixture.h"
#include "windows/drivereditnewclub/drivereditnewclubdialog.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/participantentry/participantentrywindow.h"

#include <QLineEdit>
#include <QTest>

namespace {

// This fixture opens the driver edit dialog Form27 through the participant entry's call for a
// start number. Its helpers double-click club lines, click Button1 to save, and empty the club box
// for typing.
class DriverEditDialog : public dialogtest::DialogWindows {
  protected:
    // From the main window, as the operator opens the dialog; without a
    // window manager nothing becomes active when the dialog closes.
    void open(int startnr) {
        ASSERT_TRUE(window.showActive());
        Form12->bearbeiteFahrerZuStartnummer(startnr);
        ASSERT_TRUE(active(Form27));
    }
    void doubleClickLine(const QString& line) {
        // The line must match exactly, tabs included; a missing line fails the assert with its
        // text.
        const int row = Form27->ListBox1->Items().indexOf(line);
        ASSERT_GE(row, 0) << line.toStdString();
        const QRect rect = Form27->ListBox1->lineRect(row);
        // A double-click in the middle of the line takes that club into the dialog.
        QTest::mouseDClick(Form27->ListBox1->viewport(), Qt::LeftButton, {}, rect.center());
    }
    void save() { QTest::mouseClick(Form27->Button1, Qt::LeftButton); }
    // The club field emptied and focused, ready for typing.
    void clubField() {
        ui::setFocus(Form27->ComboBox1);
        Form27->ComboBox1->setText(QString());
    }
};

TEST_F(DriverEditDialog, OpensWithTheParticipantsDriverAndEveryClub) {
    // Start number 1 is driver 1001 of club 1, with "-" standing for empty text fields.
    open(1);
    EXPECT_EQ(Form27->Caption(), "Fahrerdaten ändern");
    const std::pair<ui::Edit*, QString> fields[] = {
        {Form27->Edit1, "m"}, {Form27->Edit2, "Lang"},  {Form27->Edit3, "Max"}, {Form27->Edit4, "-"},
        {Form27->Edit5, "D"}, {Form27->Edit6, "12345"}, {Form27->Edit7, "Ort"}, {Form27->Edit9, "-"}};
    for (const auto& [edit, text] : fields) EXPECT_EQ(edit->Text(), text);
    EXPECT_EQ(Form27->ComboBox1->Text(), "MSC 1");
    EXPECT_EQ(Form27->Label9->Caption(), "1001");
    EXPECT_EQ(Form27->Label10->Caption(), "1");
    EXPECT_EQ(Form27->aktClnr, 1);
    // The club list and the club box hold every club sorted by name, and the list uses
    // tab-number-tab-name lines.
    EXPECT_EQ(Form27->ListBox1->Items().all(),
              QStringList({"\t5\tADAC Kart", "\t1\tMSC 1", "\t1234\tRacing Team", "\t12\tRG Süd"}));
    EXPECT_EQ(Form27->ListBox1->tabStops(), QList<int>({5, 30}));
    EXPECT_EQ(Form27->ComboBox1->lines(), QStringList({"ADAC Kart", "MSC 1", "Racing Team", "RG Süd"}));
    EXPECT_EQ(focused(), Form27->Edit2);
    // The surname is focused and selected, so the first key replaces it.
    EXPECT_EQ(Form27->Edit2->selectedText(), "Lang");
    // Filling is not a change: Esc closes without the warning.
    EXPECT_FALSE(Form27->Button1->isEnabled());
    key(Form27->Edit2, Qt::Key_Escape);
    EXPECT_FALSE(Form27->isVisible());
    EXPECT_TRUE(window.dialogs().texts().isEmpty());
}

TEST_F(DriverEditDialog, DetailLabelOpensWithItsFieldFocusedAndSelected) {
    // Each code opens the dialog focused on one field with its text selected. Code 5 is the club
    // box; every other code is an Edit.
    const std::pair<int, QString> codes[] = {{1, "Lang"}, {2, "Max"}, {3, "-"}, {4, "Ort"}, {5, "MSC 1"}, {9, "-"}};
    // The detail panel's Label7 names driver 1001 for bearbeiteFahrerAusDetailanzeige.
    Form12->Label7->setCaption("interne Nr.: 1001");
    for (const auto& [code, text] : codes) {
        ASSERT_TRUE(window.showActive());
        Form12->bearbeiteFahrerAusDetailanzeige(code);
        ASSERT_TRUE(active(Form27));
        if (code == 5) {
            EXPECT_EQ(focused(), Form27->ComboBox1);
            EXPECT_EQ(Form27->ComboBox1->lineEdit()->selectedText(), text);
        } else {
            auto* edit = qobject_cast<ui::Edit*>(focused());
            ASSERT_NE(edit, nullptr) << code;
            EXPECT_EQ(edit->selectedText(), text) << code;
        }
        // Nothing was changed, so Esc closes without a box, ready for the next code.
        key(focused(), Qt::Key_Escape);
        ASSERT_FALSE(Form27->isVisible());
    }
}

TEST_F(DriverEditDialog, ClubTakenFromTheListIsSavedIntoDriverAndParticipants) {
    const struct {
        QString line;
        QString number;
        QString name;
    } cases[] = {{"\t12\tRG Süd", "12", "RG Süd"}, {"\t1234\tRacing Team", "1234", "Racing Team"}};
    for (const auto& c : cases) {
        open(2);
        // The double-click sets the club number label and the box text, and enables saving.
        doubleClickLine(c.line);
        EXPECT_EQ(Form27->Label10->Caption(), c.number);
        EXPECT_EQ(Form27->ComboBox1->Text(), c.name);
        EXPECT_TRUE(Form27->Button1->isEnabled());
        save();
        EXPECT_FALSE(Form27->isVisible());
        EXPECT_EQ(driverField(1002, "clnr"), c.number);
        EXPECT_EQ(driverField(1002, "club"), c.name);
        // Participant 2, whose driver this is, takes the new club number; participant 1 keeps club
        // 1.
        EXPECT_EQ(mannum(2), c.number.toDouble());
        EXPECT_EQ(mannum(1), 1);
        // The entry window's detail panel shows the saved driver.
        EXPECT_EQ(Form12->Label1->Caption(), "Kurz");
        EXPECT_EQ(Form12->Label5->Caption(), c.name);
        EXPECT_EQ(Form12->Label7->Caption(), "1002");
        EXPECT_EQ(Form12->Label8->Caption(), c.number);
    }
    // The texts are joined so that an unexpected box shows its wording in the failure message.
    EXPECT_EQ(window.dialogs().texts().join("|").toStdString(), "");
}

TEST_F(DriverEditDialog, UnsavedChangesAreOnlyLostAfterAWarningOnEsc) {
    const struct {
        bool esc;
        QStringList boxes;
    } cases[] = {{true, {"Sie haben die Veränderungen nicht übernommen!"}}, {false, {}}};
    for (const auto& c : cases) {
        window.dialogs().clear();
        open(1);
        Form27->Edit4->SelectAll();
        type(Form27->Edit4, "Weg 2");
        EXPECT_TRUE(Form27->Button1->isEnabled());
        if (c.esc)
            key(Form27->Edit4, Qt::Key_Escape);
        else
            QTest::mouseClick(Form27->Button2, Qt::LeftButton);
        EXPECT_FALSE(Form27->isVisible());
        EXPECT_EQ(window.dialogs().texts(), c.boxes);
        EXPECT_EQ(driverField(1001, "strasse"), "-");
    }
}

TEST_F(DriverEditDialog, TypedClubIsCompletedAndTakesItsNumber) {
    open(1);
    clubField();
    // Mixed-case "rG" completes to "RG Süd". The untyped rest, " Süd", is selected so that the
    // next key overwrites it, and club number 12 is taken.
    type(Form27->ComboBox1, "rG");
    EXPECT_EQ(Form27->ComboBox1->Text(), "RG Süd");
    EXPECT_EQ(Form27->ComboBox1->lineEdit()->selectedText(), " Süd");
    EXPECT_EQ(Form27->Label10->Caption(), "12");
    EXPECT_TRUE(Form27->Button1->isEnabled());
    EXPECT_EQ(window.dialogs().beeps(), 0);
    save();
    EXPECT_EQ(driverField(1001, "clnr"), "12");
    EXPECT_EQ(driverField(1001, "club"), "RG Süd");
}

TEST_F(DriverEditDialog, UnknownClubIsCreatedInTheNewClubDialogAndSaved) {
    open(1);
    clubField();
    // "z" matches no club. It beeps and opens Form30 with "Z" in upper case and the cursor after
    // it, and Button1 of Form27 is already enabled.
    type(Form27->ComboBox1, "z");
    EXPECT_EQ(window.dialogs().beeps(), 1);
    ASSERT_TRUE(active(Form30));
    EXPECT_EQ(Form30->Caption(), "Neuer Club....");
    EXPECT_EQ(Form30->Edit1->Text(), "Z");
    EXPECT_EQ(Form30->Edit1->cursorPosition(), 1);
    EXPECT_TRUE(Form27->Button1->isEnabled());
    type(Form30->Edit1, "ebra");
    // Return creates "Zebra" under 1235, and Form27 takes its number and name and gets the focus
    // back.
    key(Form30->Edit1, Qt::Key_Return);
    EXPECT_FALSE(Form30->isVisible());
    ASSERT_TRUE(active(Form27));
    EXPECT_EQ(clubName(1235), "Zebra");
    EXPECT_EQ(Form30->Edit2->Text(), "1235");
    EXPECT_EQ(Form27->Label10->Caption(), "1235");
    EXPECT_EQ(Form27->ComboBox1->Text(), "Zebra");
    EXPECT_EQ(focused(), Form27->ComboBox1);
    // Typed once more, the new club is found rather than offered again.
    Form27->ComboBox1->setText(QString());
    type(Form27->ComboBox1, "Ze");
    EXPECT_EQ(Form27->ComboBox1->Text(), "Zebra");
    EXPECT_FALSE(Form30->isVisible());
    save();
    EXPECT_EQ(driverField(1001, "clnr"), "1235");
    EXPECT_EQ(driverField(1001, "club"), "Zebra");
    EXPECT_EQ(mannum(1), 1235);
}

TEST_F(DriverEditDialog, EscInTheNewClubDialogCreatesNothing) {
    open(1);
    clubField();
    type(Form27->ComboBox1, "z");
    ASSERT_TRUE(active(Form30));
    key(Form30->Edit1, Qt::Key_Escape);
    EXPECT_FALSE(Form30->isVisible());
    ASSERT_TRUE(active(Form27));
    // Still four clubs, and the focus goes back to the club box.
    EXPECT_EQ(clubCount(), 4);
    EXPECT_EQ(focused(), Form27->ComboBox1);
}

TEST_F(DriverEditDialog, ClubLineWithoutNumberIsLoggedAndChangesNothing) {
    open(1);
    Form27->ListBox1->Items().add("\t\tohne Nummer");
    // A line without a number writes error 301a to the log and leaves club number 1 and "MSC 1" in
    // place. Saving is still enabled after the double-click.
    doubleClickLine("\t\tohne Nummer");
    EXPECT_TRUE(errorLog().contains("Fehler 301a - lb1klick - Auslesen der Startnr aus Klassenanzeige"));
    EXPECT_EQ(Form27->Label10->Caption(), "1");
    EXPECT_EQ(Form27->ComboBox1->Text(), "MSC 1");
    EXPECT_TRUE(Form27->Button1->isEnabled());
}

TEST_F(DriverEditDialog, EmptyDriverNumberSavesOverDriver999) {
    open(1);
    // An empty driver number label sends the save to the row of driver 999, leaving 1001
    // unchanged.
    Form27->Label9->setCaption(QString());
    Form27->Edit4->SelectAll();
    type(Form27->Edit4, "Weg 9");
    save();
    EXPECT_EQ(driverField(999, "strasse"), "Weg 9");
    EXPECT_EQ(driverField(999, "name"), "Lang");
    EXPECT_EQ(driverField(1001, "strasse"), "-");
}

// A club line the club table does not hold (the table changed since the
// dialog was filled) is not saved under its number.
TEST_F(DriverEditDialog, ClubTheTableDoesNotHoldIsRefusedAndTheDialogKeepsTheChanges) {
    open(1);
    // Club 77 is in the list but not in the club table, so saving must refuse it.
    Form27->ListBox1->Items().add("\t77\tRiesig");
    doubleClickLine("\t77\tRiesig");
    save();
    EXPECT_EQ(window.dialogs().texts(),
              QStringList{"Einen Club \"Riesig\" gibt es nicht. Der Fahrer wurde nicht gespeichert.\n"
                          "Bitte den Club über das Feld \"Club\" suchen oder neu anlegen."});
    EXPECT_TRUE(Form27->isVisible());
    EXPECT_TRUE(Form27->Button1->isEnabled());
    // The refusal keeps the dialog open with its changes and puts the focus on the club box.
    EXPECT_EQ(focused(), Form27->ComboBox1);
    EXPECT_EQ(driverField(1001, "clnr"), "1");
    EXPECT_EQ(mannum(1), 1);
}

// A value the driver table cannot hold fails the update: the operator is
// told, and the dialog stays with his corrections.
TEST_F(DriverEditDialog, FailedUpdateIsReportedAndTheDialogKeepsTheChanges) {
    open(1);
    Form27->Edit4->SelectAll();
    type(Form27->Edit4, "Weg ");
    // Ω is sent as the key's text after "Weg ". The update fails with the "keine korrektur" box,
    // and the dialog stays open.
    QTest::sendKeyEvent(QTest::Click, Form27->Edit4, Qt::Key_unknown, QString::fromUtf8("Ω"), Qt::NoModifier);
    save();
    EXPECT_EQ(window.dialogs().texts(), QStringList{"keine korrektur"});
    EXPECT_TRUE(Form27->isVisible());
    EXPECT_TRUE(Form27->Button1->isEnabled());
    EXPECT_EQ(driverField(1001, "strasse"), "-");
}

TEST_F(DriverEditDialog, MainWindowTakesTheCorrectionOnlyForTheDriverItShows) {
    const struct {
        QString shownPnmr;
        QString label1;
    } cases[] = {{"1001", "Maxi Lang"}, {"1002", "Tim Kurz"}};
    for (const auto& c : cases) {
        // The main window first shows 1001 or 1002 through zeigeFahrer. Driver 1001's first name
        // is then changed to "Maxi" each time.
        Form1->zeigeFahrer(c.shownPnmr == "1001" ? "Max Lang" : "Tim Kurz", "MSC 1", c.shownPnmr == "1001" ? "1" : "2",
                           "Klasse 1", c.shownPnmr);
        open(1);
        Form27->Edit3->setText("Maxi");
        save();
        // Label1 takes the new name only while the main window shows 1001. For 1002 it keeps "Tim
        // Kurz", and Label32 keeps the shown number.
        EXPECT_EQ(Form1->Label1->Caption(), c.label1) << c.shownPnmr.toStdString();
        EXPECT_EQ(Form1->Label32->Caption(), c.shownPnmr);
        EXPECT_EQ(driverField(1001, "vorname"), "Maxi");
    }
}

}  // namespace
