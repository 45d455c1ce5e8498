/*
 * Reads the first worksheet of an .xls file as a rectangle of texts, reporting every failure as an
 * XlsError with a German text that names the file. workbookStream checks the file and takes its
 * Workbook or Book stream out of the compound file. readCellsApart supplies the plain cells, and
 * formulaValues reads the formula results from that same stream. readFirstSheet then widens the
 * grid until each formula cell fits, and writes each formula's text into its place.
 */
#include "platform/xls/xlsreader.h"

#include "platform/files/syserror.h"
#include "platform/text/decimalcomma.h"
#include "platform/xls/cellprocess.h"
#include "platform/xls/compoundfile.h"
#include "platform/xls/formulacells.h"

#include <QFile>

#include <algorithm>

namespace xls {

namespace {

// refuse never returns, so a function such as workbookStream may end in it without a return
// statement.
[[noreturn]] void refuse(const QString& text) { throw XlsError(text.toStdString()); }

QString damaged(const QString& path) {
    return QStringLiteral("Die Excel-Arbeitsmappe %1 ist beschädigt und kann nicht gelesen werden.").arg(path);
}

QString notAWorkbook(const QString& path) {
    return QStringLiteral("Die Datei %1 ist keine Excel-97-Arbeitsmappe (.xls).").arg(path);
}

// The file's bytes, once it is known to be a workbook of the form read
// here; every other file is refused in words that say what it is.
QByteArray workbookStream(const QString& path) {
    QFile file(path);
    if (!file.exists()) refuse(QStringLiteral("Die Tabelle %1 wurde nicht gefunden.").arg(path));
    if (const int error = files::openFile(file, QIODevice::ReadOnly))
        refuse(QStringLiteral("Die Tabelle %1 kann nicht gelesen werden: %2").arg(path, files::systemErrorText(error)));
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty()) refuse(QStringLiteral("Die Datei %1 ist leer, keine Excel-97-Arbeitsmappe (.xls).").arg(path));
    // These are the opening bytes of a zip archive, which is how an .xlsx file begins.
    if (bytes.startsWith("PK\x03\x04"))
        refuse(QStringLiteral("Die Datei %1 ist keine Excel-97-Arbeitsmappe (.xls), sondern eine Arbeitsmappe "
                              "im neueren Format (.xlsx). Bitte im Tabellenprogramm unter „Speichern unter“ als "
                              "„Excel 97-2003 (.xls)“ speichern.")
                   .arg(path));
    if (!isCompoundFile(bytes)) refuse(notAWorkbook(path));
    try {
        // "Workbook" is tried before "Book", and the first stream found is returned.
        for (const char* name : {"Workbook", "Book"})
            if (const std::optional<QByteArray> stream = compoundStream(bytes, QLatin1String(name))) return *stream;
    } catch (const DamagedCompoundFile&) {
        refuse(damaged(path));
    }
    // Reached when the compound file holds neither stream.
    refuse(notAWorkbook(path));
}

}  // namespace

QString Sheet::cell(int row, int column) const {
    if (row < 0 || column < 0 || row >= rows || column >= columns) return {};
    return cells.at(row * columns + column);
}

QString numberText(double value) { return decimalcomma::text(value); }

Sheet readFirstSheet(const QString& path) {
    const QByteArray stream = workbookStream(path);
    std::optional<SheetCells> read = readCellsApart(path);
    if (!read) refuse(damaged(path));
    // FreeXL leaves formula cells empty; their results come from the stream.
    const std::vector<FormulaValue> formulas = formulaValues(stream, read->name);
    Sheet sheet;
    // An empty read of 0 by 0 becomes 1 by 1, so A1 is the one empty cell.
    sheet.rows = std::max(1, read->rows);
    sheet.columns = std::max(1, read->columns);
    for (const FormulaValue& f : formulas) {
        if (f.column >= maxSheetColumns) refuse(damaged(path));
        // For example, a 3 by 2 read with a formula at row 4, column 5 grows to 5 rows and 6
        // columns.
        sheet.rows = std::max(sheet.rows, f.row + 1);
        sheet.columns = std::max(sheet.columns, f.column + 1);
    }
    // A read of 0 rows never takes this branch, because sheet.rows is at least 1.
    if (sheet.rows == read->rows && sheet.columns == read->columns) {
        sheet.cells = std::move(read->cells);
    } else {
        // Each old cell is copied to the same row and column, indexed by the old column count, and
        // every new cell is empty.
        sheet.cells.reserve(qsizetype(sheet.rows) * sheet.columns);
        for (int r = 0; r < sheet.rows; ++r)
            for (int c = 0; c < sheet.columns; ++c)
                sheet.cells.append(r < read->rows && c < read->columns ? read->cells.at(r * read->columns + c)
                                                                       : QString());
    }
    // The index uses the widened column count: row 4, column 5 in 6 columns is cell 29.
    for (const FormulaValue& f : formulas) sheet.cells[f.row * sheet.columns + f.column] = f.text;
    return sheet;
}

}  // namespace xls
