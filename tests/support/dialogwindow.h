#pragma once
// The program's windows over an event folder, the main window showing one
// participant, for the dialogs that change him.

#include "tests/support/mainfixture.h"

#include <gtest/gtest.h>

class QWidget;
namespace ui {
class ListBox;
}

namespace changetest {

class DialogWindow : public ::testing::Test {
  protected:
    explicit DialogWindow(const std::vector<mainfixture::Participant>& participants);

    void SetUp() override;
    void TearDown() override;

    // The main window loads the participant as Enter in its start-number
    // field would.
    void show(int startnr);
    void click(QWidget* control);
    // A dialog shown by a click becomes the active window once the events
    // have run.
    static bool active(QWidget* dialog);
    static void clickLine(ui::ListBox* box, int row, bool twice = false);
    QStringList messages() { return window.dialogs().texts(); }
    // One field of a table for a condition, read through a connection of
    // the test's own.
    QStringList rows(const QString& table, const QString& field, const QString& where = "1 = 1");

    mainfixture::MainWindow window;
    TForm1& form;
};

}  // namespace changetest
