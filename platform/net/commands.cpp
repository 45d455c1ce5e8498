#include "platform/net/commands.h"

#include <QProcess>
#include <QStandardPaths>

namespace net {

namespace {

// The tools change system settings and may ask for authorisation through
// the desktop; a minute is enough for the operator to answer.
constexpr int finishTimeoutMs = 60000;

class ProcessCommands : public SystemCommands {
  public:
    std::optional<QString> run(const QString& program, const QStringList& arguments) override {
        QProcess process;
        process.start(program, arguments);
        if (!process.waitForStarted() || !process.waitForFinished(finishTimeoutMs)) return std::nullopt;
        if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) return std::nullopt;
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }
    bool available(const QString& program) override { return !QStandardPaths::findExecutable(program).isEmpty(); }
};

SystemCommands* replacementInUse = nullptr;

}  // namespace

SystemCommands::~SystemCommands() = default;

SystemCommands& systemCommands() {
    static ProcessCommands real;
    return replacementInUse ? *replacementInUse : real;
}

ScopedSystemCommands::ScopedSystemCommands(SystemCommands& replacement) : previous_(replacementInUse) {
    replacementInUse = &replacement;
}

ScopedSystemCommands::~ScopedSystemCommands() { replacementInUse = previous_; }

std::optional<QString> FakeSystemCommands::run(const QString& program, const QStringList& arguments) {
    commandLines << (QStringList{program} + arguments).join(QLatin1Char(' '));
    if (missingPrograms.contains(program) || failingPrograms.contains(program)) return std::nullopt;
    return outputs.value(program);
}

bool FakeSystemCommands::available(const QString& program) { return !missingPrograms.contains(program); }

}  // namespace net
