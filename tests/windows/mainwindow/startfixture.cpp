/*
 * Sets up and tears down a main-window environment in an isolated home. The constructor resets the
 * main state, creates the empty tables in the data folder, registers the alias quirl15 for that
 * folder and makes the home the current directory. start() then builds the windows. The destructor
 * destroys them before it restores the previous directory.
 */
#include "tests/windows/mainwindow/startfixture.h"

#include "core/data/mainstate.h"
#include "core/data/tables.h"
#include "platform/dbase/database.h"
#include "platform/shell/paths.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"

#include <QDir>
#include <QFile>
#include <QTimer>

MainWindowFixture::MainWindowFixture() : previousDirectory_(QDir::currentPath()) {
    coredata::resetMainState();
    QDir().mkpath(dataFolder());
    coredata::createMissingTables(dataFolder());
    dbase::writeAlias("quirl15", dataFolder());
    QDir::setCurrent(workFolder());
}

MainWindowFixture::~MainWindowFixture() {
    // The windows go first, so whatever their destruction writes still lands under the home before
    // the directory switches back.
    windows_.reset();
    QDir::setCurrent(previousDirectory_);
}

void MainWindowFixture::start() {
    windows_ = createWindows();
    // The start-up one-shot (backup, update check over the internet, first
    // proposal) fires only in the tests that ask for it.
    Form1->Timer2->stop();
}

QString MainWindowFixture::dataFolder() const { return shell::joinPath(home_.home(), "daten"); }

QString MainWindowFixture::settingsPath() const { return shell::joinPath(home_.configDir(), "qbeinstellungen.ini"); }

void MainWindowFixture::writeSettings(const QByteArray& iniText) const {
    QDir().mkpath(home_.configDir());
    QFile file(settingsPath());
    // In a void helper ASSERT_TRUE only returns from the helper; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(iniText);
}

QByteArray MainWindowFixture::settingsFile() const {
    QFile file(settingsPath());
    // A missing file reads as an empty array, which the tests take to mean that nothing was
    // written.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
