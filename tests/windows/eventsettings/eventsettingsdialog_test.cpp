/*
 * Tests the event settings dialog TForm4. SetUp resets the main state, sets the data folder and
 * the organiser, title and date globals, then creates and activates the dialog so its fields are
 * filled from them. Tests type into fields or press keys, then check which globals changed,
 * whether the settings file exists, and the title read back from it. TearDown destroys the dialog
 * before resetting the main state again.
 */
#include "windows/eventsettings/eventsettingsdialog.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "core/data/mainstate.h"
#include "core/settings/settingsfile.h"
#include "platform/ui/scripteddialogs.h"
#include "tests/support/mainfixture.h"
#include "tests/support/testenv.h"

namespace {

class SettingsDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Reset runs before the globals are set and the dialog is made, so the constructor reads
        // this test's values, not leftovers.
        coredata::resetMainState();
        pub_basisordner = QFileInfo(home.dataDir()).path();
        pub_veranstalter = QStringLiteral("MSC Müllheim");
        pub_vatitel = QStringLiteral("Jugend-Kart-Slalom");
        pub_vadatum = QStringLiteral("12.05.2024");
        dialog = std::make_unique<TForm4>();
        dialog->Show();
        ASSERT_TRUE(mainfixture::waitActive(dialog.get()));
    }
    void TearDown() override {
        dialog.reset();
        coredata::resetMainState();
    }
    // Reads the settings file over default Settings, so a test sees the saved title, not the
    // global one.
    static QString savedTitle() { return settings::einstellungenLaden(settings::Settings{}).vatitel; }
    testenv::IsolatedHome home;
    ui::ScriptedDialogs boxes;
    ui::ScopedDialogs scoped{boxes};
    std::unique_ptr<TForm4> dialog;
};

TEST_F(SettingsDialogTest, FilledFromTheEventTextsAtCreation) {
    EXPECT_EQ(dialog->Caption(), "Grundeinstellungen");
    EXPECT_EQ(dialog->Label1->Caption(), QStringLiteral("MSC Müllheim"));
    EXPECT_EQ(dialog->Edit1->Text(), "Jugend-Kart-Slalom");
    EXPECT_EQ(dialog->Edit2->Text(), "12.05.2024");
    EXPECT_EQ(dialog->Button1->Caption(), QStringLiteral("Übernehmen"));
}

TEST_F(SettingsDialogTest, EnterWalksTheFieldsInTabOrder) {
    // Enter moves focus one step along this order, which differs from the numbering of the edits.
    // The loop stops before pressing Enter on Button1, so the dialog stays open.
    const QList<QWidget*> order = {dialog->Edit1, dialog->Edit5, dialog->Edit6,  dialog->Edit2,
                                   dialog->Edit3, dialog->Edit4, dialog->Button1};
    dialog->Edit1->setFocus();
    for (qsizetype i = 0; i + 1 < order.size(); ++i) {
        ASSERT_EQ(QApplication::focusWidget(), order[i]) << i;
        QTest::keyClick(order[i], Qt::Key_Return);
    }
    EXPECT_EQ(QApplication::focusWidget(), dialog->Button1);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(SettingsDialogTest, EscClosesWithoutTakingOver) {
    dialog->Edit1->setFocus();
    dialog->Edit1->selectAll();
    QTest::keyClicks(dialog->Edit1, QStringLiteral("Großer Preis"));
    // Escape hides the dialog without writing any global or the settings file, yet the typed title
    // stays in Edit1.
    QTest::keyClick(dialog->Edit1, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(pub_vatitel, "Jugend-Kart-Slalom");
    EXPECT_TRUE(pub_vatitel_druck.isEmpty());
    EXPECT_FALSE(QFile::exists(settings::settingsFilePath()));
    // Reopened, it shows the edit; shut-down takes it over and saves it.
    dialog->Show();
    EXPECT_EQ(dialog->Edit1->Text(), QStringLiteral("Großer Preis"));
    dialog->veranstaltungUebernehmen();
    EXPECT_EQ(pub_vatitel_druck, QStringLiteral("Großer Preis"));
    EXPECT_EQ(savedTitle(), QStringLiteral("Großer Preis"));
}

TEST_F(SettingsDialogTest, UebernehmenTakesTextsOverSavesAndCloses) {
    dialog->Edit5->setFocus();
    QTest::keyClicks(dialog->Edit5, QStringLiteral("Lauf 3"));
    // Button1 copies Edit5's text to pub_vatitel2 and the unchanged title to pub_vatitel_druck. It
    // saves the title and closes without any message box.
    QTest::mouseClick(dialog->Button1, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(pub_vatitel2, "Lauf 3");
    EXPECT_EQ(pub_vatitel_druck, "Jugend-Kart-Slalom");
    EXPECT_EQ(pub_veranstalter, QStringLiteral("MSC Müllheim"));
    EXPECT_EQ(savedTitle(), "Jugend-Kart-Slalom");
    EXPECT_TRUE(boxes.boxes().isEmpty());
}

TEST_F(SettingsDialogTest, LeavingTheButtonTakesOverToo) {
    dialog->Button1->setFocus();
    // Return on the focused button takes over and closes as a click does; the saved title shows
    // the take-over happened.
    QTest::keyClick(dialog->Button1, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(savedTitle(), "Jugend-Kart-Slalom");
}

}  // namespace
