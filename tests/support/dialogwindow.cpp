/*
 * Fixture for the dialogs that change one participant. The constructor builds a MainWindow over
 * the given participants, SetUp shows it and waits until it is active, and show() loads one
 * participant into the main form. TearDown hides Form13, Form15, Form16 and Form17, so no dialog
 * stays open into the next test.
 */
#include "tests/support/dialogwindow.h"

#include "platform/dbase/database.h"
#include "windows/classchange/classchangedialog.h"
#include "windows/clubassignment/clubassignmentdialog.h"
#include "windows/clubnamecorrection/clubnamecorrectiondialog.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/startnumberchange/startnumberchangedialog.h"

#include <QTest>

namespace changetest {

// form binds to the main form only once window exists; the header declares window before form, so
// it is built first.
DialogWindow::DialogWindow(const std::vector<mainfixture::Participant>& participants)
    : window(participants), form(window.form()) {}

void DialogWindow::SetUp() { ASSERT_TRUE(window.showActive()); }

void DialogWindow::TearDown() {
    for (ui::Form* dialog : std::initializer_list<ui::Form*>{Form13, Form15, Form16, Form17}) dialog->Hide();
}

// Calls ergebnII directly rather than sending Enter, then clears the scripted dialogs, so any box
// from loading does not count.
void DialogWindow::show(int startnr) {
    form.Edit1->setText(QString::number(startnr));
    form.ergebnII();
    window.dialogs().clear();
}

void DialogWindow::click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

// A hidden dialog gives false at once, without waiting.
bool DialogWindow::active(QWidget* dialog) { return dialog->isVisible() && QTest::qWaitForWindowActive(dialog); }

// Clicks the centre of the row's rectangle in the viewport; twice adds a double click at the same
// point. A failed ASSERT_LT returns only from this helper, so the calling test goes on.
void DialogWindow::clickLine(ui::ListBox* box, int row, bool twice) {
    ASSERT_LT(row, box->count());
    const QPoint at = box->lineRect(row).center();
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, at);
    if (twice) QTest::mouseDClick(box->viewport(), Qt::LeftButton, {}, at);
}

// A second TDatabase on the folder, so the reads do not go through the program's own connection.
QStringList DialogWindow::rows(const QString& table, const QString& field, const QString& where) {
    dbase::TDatabase db;
    db.OpenFolder(window.folder().path());
    return mainfixture::columnValues(db, table, field, where);
}

}  // namespace changetest
