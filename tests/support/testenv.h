#pragma once
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace testenv {

// Points HOME, XDG_CONFIG_HOME and XDG_DATA_HOME at a fresh temporary folder
// for the lifetime of the object, so that no test touches the operator's files.
class IsolatedHome {
  public:
    IsolatedHome();
    ~IsolatedHome();
    QString home() const { return dir_.path(); }
    QString configDir() const;  // $XDG_CONFIG_HOME/quirlbahn
    QString dataDir() const;    // $XDG_DATA_HOME/quirlbahn
  private:
    QTemporaryDir dir_;
    QByteArray oldHome_, oldConfig_, oldData_;
};

// Runs Debian's python3 (which has the dbf modules) with a script on stdin.
// Returns the exit code; stdout is appended to *out when given.
int runPython(const QString& script, QString* out = nullptr);
// Runs tdbftool (Free Pascal's TDbf; commands in tests/support/tdbftool.pas).
// Returns the exit code; stdout is appended to *out, stderr to *err when given.
int runTdbfTool(const QStringList& args, QString* out = nullptr, QString* err = nullptr);

QString sourceDir();
QString fixturesDir();

}  // namespace testenv
