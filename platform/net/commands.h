#pragma once
// The operating system's network tools, run as command lines: NetworkManager
// (nmcli) for connections and addresses, Samba (net usershare) for shares.

#include <QString>
#include <QMap>
#include <QStringList>
#include <optional>

namespace net {

class SystemCommands {
  public:
    virtual ~SystemCommands();
    // Runs the program and waits for it; its standard output when it ran
    // and ended with status 0, nothing when it could not be started or
    // failed.
    virtual std::optional<QString> run(const QString& program, const QStringList& arguments) = 0;
    // Whether the program can be started at all.
    virtual bool available(const QString& program) = 0;
};

// The commands in use: the real ones unless replaced.
SystemCommands& systemCommands();
// Replaces the commands for the lifetime of the object.
class ScopedSystemCommands {
  public:
    explicit ScopedSystemCommands(SystemCommands& replacement);
    ~ScopedSystemCommands();
    ScopedSystemCommands(const ScopedSystemCommands&) = delete;
    ScopedSystemCommands& operator=(const ScopedSystemCommands&) = delete;

  private:
    SystemCommands* previous_;
};

// For tests: records every command line and answers with given outputs.
class FakeSystemCommands : public SystemCommands {
  public:
    QStringList commandLines;        // program and arguments joined by blanks
    QStringList missingPrograms;     // not available, their runs fail
    QMap<QString, QString> outputs;  // program -> standard output
    QStringList failingPrograms;     // run, but end with an error

    std::optional<QString> run(const QString& program, const QStringList& arguments) override;
    bool available(const QString& program) override;
};

}  // namespace net
