#pragma once
// The state a program killed (kill -9) while writing a file as a whole
// leaves: the new file beside the target, half written. Link qb_files.

#include "platform/files/replacement.h"
#include "tests/support/childprocess.h"

#include <QString>
#include <csignal>

namespace testenv {

inline void killedWhileWriting(const QString& target) {
    inChildProcess([&] {
        files::ReplacementFile file(target);
        file.write("1007#7#1#");
        ::kill(::getpid(), SIGKILL);
        return QString();
    });
}

}  // namespace testenv
