/*
 * Runs system programs asynchronously through QProcess, each with a kill timer, and reports a
 * single CommandResult to the caller's callback. systemCommands hands out a process-wide real
 * instance unless a ScopedSystemCommands has installed a replacement. FakeSystemCommands answers
 * from its maps through the same deferred callback, so tests see the same call order as real
 * processes.
 */
#include "platform/net/commands.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace net {

namespace {

class ProcessCommands : public SystemCommands {
  public:
    explicit ProcessCommands(int timeLimitMs) : timeLimitMs_(timeLimitMs) {}

    void start(const QString& program, const QStringList& arguments, Done done) override {
        if (QStandardPaths::findExecutable(program).isEmpty()) {
            CommandResult missing;
            missing.ending = CommandResult::Ending::Missing;
            // The answer is deferred to the event loop, so done never runs before start returns,
            // just as with a real process.
            QTimer::singleShot(0, &owner_, [done, missing] { done(missing); });
            return;
        }
        // Owned by owner_ until it has ended: a process still running when
        // the program ends is stopped with it.
        auto* process = new QProcess(&owner_);
        // The timer is a child of the process, so deleteLater on the process frees the timer too.
        auto* limit = new QTimer(process);
        limit->setSingleShot(true);
        QObject::connect(limit, &QTimer::timeout, process, &QProcess::kill);
        QObject::connect(process, &QProcess::errorOccurred, process, [process, done](QProcess::ProcessError e) {
            // Only a failed start is answered here, since QProcess emits no finished signal for
            // it. Other errors are left to the finished handler.
            if (e != QProcess::FailedToStart) return;
            CommandResult notStarted;
            notStarted.ending = CommandResult::Ending::NotStarted;
            done(notStarted);
            process->deleteLater();
        });
        QObject::connect(process, &QProcess::finished, process,
                         [process, limit, done](int exitCode, QProcess::ExitStatus status) {
                             CommandResult r;
                             // The timer is still running unless it fired, and firing killed the
                             // process. Inactive therefore means timed out, and the kill's
                             // CrashExit turns exitCode into -1.
                             const bool stopped = !limit->isActive();
                             r.ending = stopped ? CommandResult::Ending::TimedOut : CommandResult::Ending::Finished;
                             r.exitCode = status == QProcess::NormalExit ? exitCode : -1;
                             r.output = QString::fromLocal8Bit(process->readAllStandardOutput());
                             r.errors = QString::fromLocal8Bit(process->readAllStandardError());
                             // The timer is stopped after the check, so it can no longer kill the
                             // process before deleteLater takes effect.
                             limit->stop();
                             done(r);
                             process->deleteLater();
                         });
        limit->start(timeLimitMs_);
        process->start(program, arguments);
    }

  private:
    int timeLimitMs_;
    QObject owner_;
};

// This pointer does not own the replacement. ScopedSystemCommands sets it and restores the
// previous value, so nested replacements unwind in reverse order.
SystemCommands* replacementInUse = nullptr;

}  // namespace

SystemCommands::~SystemCommands() = default;

std::unique_ptr<SystemCommands> processCommands(int timeLimitMs) {
    return std::make_unique<ProcessCommands>(timeLimitMs);
}

SystemCommands& systemCommands() {
    // It is created on the first call, even while a replacement is active, and lives until the
    // program ends.
    static const std::unique_ptr<SystemCommands> real = processCommands();
    return replacementInUse ? *replacementInUse : *real;
}

ScopedSystemCommands::ScopedSystemCommands(SystemCommands& replacement) : previous_(replacementInUse) {
    replacementInUse = &replacement;
}

ScopedSystemCommands::~ScopedSystemCommands() { replacementInUse = previous_; }

void FakeSystemCommands::start(const QString& program, const QStringList& arguments, Done done) {
    commandLines << (QStringList{program} + arguments).join(QLatin1Char(' '));
    CommandResult r;
    // missingPrograms is checked before failing, and failing before outputs. A program in none of
    // them ends with status 0 and an empty output.
    if (missingPrograms.contains(program)) {
        r.ending = CommandResult::Ending::Missing;
    } else if (failing.contains(program)) {
        r.exitCode = 1;
        r.errors = failing.value(program);
    } else {
        r.output = outputs.value(program);
    }
    QTimer::singleShot(0, [done, r] { done(r); });
}

}  // namespace net
