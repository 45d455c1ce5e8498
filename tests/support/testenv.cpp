/*
 * Helpers that keep tests away from the operator's environment and run outside tools. IsolatedHome
 * swaps HOME and the two XDG folders for a temporary directory. It remembers the old values so its
 * destructor can put them back, which means objects must be destroyed in the reverse order of
 * creation when nested. runPython and runTdbfTool start a child process, wait up to a minute and
 * collect its output. They return -1 when the child did not exit normally. sourceDir and
 * fixturesDir come from a build-time path.
 */
#include "tests/support/testenv.h"

#include <QDir>
#include <QProcess>
#include <cstdlib>

namespace testenv {

namespace {
// A null value stands for "was not set before". That variable is removed again rather than left
// set to an empty string.
void setOrUnset(const char* name, const QByteArray& value) {
    if (value.isNull())
        unsetenv(name);
    else
        setenv(name, value.constData(), 1);
}
}  // namespace

IsolatedHome::IsolatedHome()
    : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")), oldData_(qgetenv("XDG_DATA_HOME")) {
    // Unset variables are stored as null, so the destructor unsets them. A variable that was set
    // but empty stays empty and is restored as such.
    if (!qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) oldConfig_ = QByteArray();
    if (!qEnvironmentVariableIsSet("XDG_DATA_HOME")) oldData_ = QByteArray();
    // Both folders are created up front so the XDG paths exported below exist when the program
    // first writes to them.
    QDir(dir_.path()).mkpath(".config");
    QDir(dir_.path()).mkpath(".local/share");
    setenv("HOME", dir_.path().toUtf8().constData(), 1);
    setenv("XDG_CONFIG_HOME", (dir_.path() + "/.config").toUtf8().constData(), 1);
    setenv("XDG_DATA_HOME", (dir_.path() + "/.local/share").toUtf8().constData(), 1);
}

IsolatedHome::~IsolatedHome() {
    setOrUnset("HOME", oldHome_);
    setOrUnset("XDG_CONFIG_HOME", oldConfig_);
    setOrUnset("XDG_DATA_HOME", oldData_);
}

QString IsolatedHome::configDir() const { return dir_.path() + "/.config/quirlbahn"; }
QString IsolatedHome::dataDir() const { return dir_.path() + "/.local/share/quirlbahn"; }

int runPython(const QString& script, QString* out) {
    QProcess p;
    // The "-" argument makes python read its program from stdin. Closing the write channel sends
    // end of input, which lets the script start.
    p.start("/usr/bin/python3", {"-"});
    p.write(script.toUtf8());
    p.closeWriteChannel();
    p.waitForFinished(60000);
    if (out) *out += QString::fromUtf8(p.readAllStandardOutput());
    QByteArray err = p.readAllStandardError();
    // Python's stderr is passed on to this process's stderr, so failing scripts show up in the
    // test log.
    if (!err.isEmpty()) fprintf(stderr, "%s", err.constData());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

int runTdbfTool(const QStringList& args, QString* out, QString* err) {
#ifndef QB_TDBFTOOL
    // Built without the test main (benchmarks): the tool is not there.
    const char* const QB_TDBFTOOL = "tdbftool";
#endif
    QProcess p;
    // Without the build macro, the bare name "tdbftool" is resolved on the PATH.
    p.start(QString::fromUtf8(QB_TDBFTOOL), args);
    p.waitForFinished(60000);
    if (out) *out += QString::fromUtf8(p.readAllStandardOutput());
    QString errText = QString::fromUtf8(p.readAllStandardError());
    // When no err target is given, stderr is echoed rather than dropped.
    if (err)
        *err += errText;
    else if (!errText.isEmpty())
        fprintf(stderr, "%s", qPrintable(errText));
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QString sourceDir() { return QStringLiteral(QB_TEST_SOURCE_DIR); }
QString fixturesDir() { return sourceDir() + "/tests/fixtures"; }

}  // namespace testenv
