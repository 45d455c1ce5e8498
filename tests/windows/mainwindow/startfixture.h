#pragma once
// The program's windows over an empty event folder in a temporary home,
// with scripted message boxes and the temporary folder as current directory.
#include "app/windows.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/scripteddialogs.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <QString>
#include <memory>

class MainWindowFixture : public ::testing::Test {
  protected:
    MainWindowFixture();
    ~MainWindowFixture() override;

    // Creates every window as the main block does.
    void start();
    // Destroys them again (FormDestroy of the main window runs).
    void stop() { windows_.reset(); }
    // Writes the settings file before start.
    void writeSettings(const QByteArray& iniText) const;
    QByteArray settingsFile() const;
    QString settingsPath() const;
    QString dataFolder() const;
    QString workFolder() const { return home_.home(); }

    testenv::IsolatedHome home_;
    ui::ScriptedDialogs dialogs_;

  private:
    ui::ScopedDialogs scopedDialogs_{dialogs_};
    std::unique_ptr<ProgramWindows> windows_;
    QString previousDirectory_;
};
