// A training run is stored and then its line in the time log cannot be
// written: the run stays stored, the error log names the step, the log and
// the cause, and the operator is told once which log and why.
#include "core/data/mainstate.h"
#include "core/logs/logs.h"
#include "tests/support/mainfixture.h"
#include "windows/mainwindow/mainwindow.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QTest>

namespace {

QWidget* focused() { return QApplication::focusWidget(); }

void type(const QString& text) { QTest::keyClicks(focused(), text); }

void press(Qt::Key key) { QTest::keyClick(focused(), key); }

TEST(StoredRun, ATimeLogThatCannotBeWrittenKeepsTheRunAndSaysWhichLogAndWhy) {
    mainfixture::MainWindow window{{{.startnr = 7, .name = "Adler", .vorname = "Anna"}}};
    TForm1& form = window.form();
    ASSERT_TRUE(window.showActive());
    // A folder where the time log belongs: only that log cannot be written.
    ASSERT_TRUE(QDir().mkpath(logs::timeProtocolLogPath()));

    ui::setFocus(form.Edit1);
    type("7");
    press(Qt::Key_Return);
    ASSERT_EQ(focused(), form.Edit2);
    type("1");
    type("10,00");
    press(Qt::Key_Return);
    ASSERT_EQ(focused(), form.Edit4);
    type("2");
    press(Qt::Key_Return);

    EXPECT_DOUBLE_EQ(window.folder().value(7, "traing"), 72);
    const QString cause =
        "Protokolldatei " + logs::timeProtocolLogPath() + " kann nicht geschrieben werden: Ist ein Ordner";
    EXPECT_TRUE(mainfixture::readLog(logs::protocolLogPath()).contains("Fehler f4_3 - procedure F4exit_3 " + cause))
        << mainfixture::readLog(logs::protocolLogPath()).toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.dialogs().texts().isEmpty(); }, 2000));
    QApplication::processEvents();
    EXPECT_EQ(window.dialogs().texts(), QStringList{"ERROR: " + cause});
}

}  // namespace
