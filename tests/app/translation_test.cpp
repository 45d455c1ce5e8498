// Qt's standard dialogs speak German once the program has installed Qt's
// German translation.
#include "app/translation.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

TEST(GermanQtDialogs, StandardButtonsAndDialogTitlesAreGerman) {
    // Every check below depends on the translation, so the test stops here if installing it fails.
    ASSERT_TRUE(installGermanQtTranslation(*QCoreApplication::instance()));

    QMessageBox overwrite(QMessageBox::Warning, "Datei", "vorhanden",
                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    // The "&" marks the mnemonic letter, so it is part of the expected text.
    EXPECT_EQ(overwrite.button(QMessageBox::Yes)->text(), "&Ja");
    EXPECT_EQ(overwrite.button(QMessageBox::No)->text(), "&Nein");
    EXPECT_EQ(overwrite.button(QMessageBox::Cancel)->text(), "Abbrechen");

    QPrinter printer;
    QPrintDialog print(&printer);
    EXPECT_EQ(print.windowTitle(), "Drucken");

    QFileDialog save(nullptr, QString(), QString(), "Textdateien (*.txt)");
    // Only Qt's own widget dialog has a QDialogButtonBox child that findChild can reach.
    save.setOption(QFileDialog::DontUseNativeDialog);
    save.setAcceptMode(QFileDialog::AcceptSave);
    const auto* buttons = save.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), "Abbrechen");
    // In save mode, the accept label is the save text.
    EXPECT_EQ(save.labelText(QFileDialog::Accept), "S&peichern");
}
