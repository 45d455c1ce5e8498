/*
 * Finds the cell-reader program and runs it on one workbook in a child process, turning its exit
 * status and output into the sheet's cells or into nothing.
 */
#include "platform/xls/cellprocess.h"

#include "platform/xls/xlsreader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace xls {

QString cellReaderProgram() {
    if (QCoreApplication::instance()) {
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/quirl-xlsread");
        // A reader beside the program is used only when it is an executable file; without an
        // application object the path fixed at build time is used.
        if (QFileInfo(beside).isExecutable()) return beside;
    }
    return QStringLiteral(QB_XLS_CELL_READER);
}

std::optional<SheetCells> readCellsApart(const QString& path, const QString& readerProgram,
                                         std::chrono::milliseconds timeLimit) {
    QProcess reader;
    // What the reader says on its own channel (a crash report) is no
    // message for the operator.
    reader.setStandardInputFile(QProcess::nullDevice());
    // Standard input is the null device as well, so the reader never waits for input.
    reader.setStandardErrorFile(QProcess::nullDevice());
    reader.start(readerProgram, {path});
    if (!reader.waitForStarted())
        throw XlsError(QStringLiteral("Die Excel-Arbeitsmappe %1 kann nicht gelesen werden: das Leseprogramm %2 "
                                      "fehlt oder lässt sich nicht starten.")
                           .arg(path, readerProgram)
                           .toStdString());
    // waitForFinished takes an int of milliseconds, so the limit is narrowed; the 10-second
    // default fits easily.
    const bool finished = reader.waitForFinished(int(timeLimit.count()));
    if (!finished) {
        // A reader past its limit is killed and waited for, so no process is left running when
        // nothing is returned.
        reader.kill();
        reader.waitForFinished();
    }
    if (!finished || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) return std::nullopt;
    // The output is decoded only after a normal exit with code 0.
    return decodeSheetCells(reader.readAllStandardOutput());
}

}  // namespace xls
