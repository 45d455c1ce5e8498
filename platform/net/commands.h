#pragma once
// The operating system's network tools, run as command lines: NetworkManager
// (nmcli) for connections and addresses, Samba (net usershare) for shares.
// A command runs beside the program: the windows stay responsive while it
// does, however long it takes.

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace net {

// How a command ended.
struct CommandResult {
    enum class Ending {
        Finished,    // ended by itself, with exitCode
        Missing,     // no such program on the PATH
        NotStarted,  // there, but could not be started
        TimedOut,    // ran past the time limit and was stopped
    };
    Ending ending = Ending::Finished;
    int exitCode = 0;
    QString output;  // standard output
    QString errors;  // standard error
    bool succeeded() const { return ending == Ending::Finished && exitCode == 0; }
};

class SystemCommands {
  public:
    using Done = std::function<void(const CommandResult&)>;
    virtual ~SystemCommands();
    // Starts the program with the arguments (no shell between) and returns
    // at once; done is called once from the event loop of the calling
    // thread, when the program has ended, could not be started or was
    // stopped at the time limit.
    virtual void start(const QString& program, const QStringList& arguments, Done done) = 0;
};

// The tools change system settings and may ask for authorisation through
// the desktop: a minute leaves the operator time to answer.
inline constexpr int commandTimeLimitMs = 60000;

// Real processes, each stopped (killed) once it has run for timeLimitMs.
std::unique_ptr<SystemCommands> processCommands(int timeLimitMs = commandTimeLimitMs);

// The commands in use: real processes unless replaced.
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

// For tests: records every command line and answers from the event loop,
// as the real processes do.
class FakeSystemCommands : public SystemCommands {
  public:
    QStringList commandLines;        // program and arguments joined by blanks
    QStringList missingPrograms;     // not on the PATH
    QMap<QString, QString> outputs;  // program -> standard output
    QMap<QString, QString> failing;  // program -> standard error; it ends with status 1

    void start(const QString& program, const QStringList& arguments, Done done) override;
};

}  // namespace net
