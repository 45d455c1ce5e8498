#include "platform/xls/xlsreader.h"

#include "platform/text/decimalcomma.h"
#include "platform/xls/compoundfile.h"
#include "platform/xls/formulacells.h"

#include <QFile>
#include <freexl.h>

#include <algorithm>

namespace xls {

namespace {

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
    if (!file.open(QIODevice::ReadOnly))
        refuse(QStringLiteral("Die Tabelle %1 kann nicht gelesen werden: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty()) refuse(QStringLiteral("Die Datei %1 ist leer, keine Excel-97-Arbeitsmappe (.xls).").arg(path));
    if (bytes.startsWith("PK\x03\x04"))
        refuse(QStringLiteral("Die Datei %1 ist keine Excel-97-Arbeitsmappe (.xls), sondern eine Arbeitsmappe "
                              "im neueren Format (.xlsx). Bitte im Tabellenprogramm unter „Speichern unter“ als "
                              "„Excel 97-2003 (.xls)“ speichern.")
                   .arg(path));
    if (!isCompoundFile(bytes)) refuse(notAWorkbook(path));
    try {
        for (const char* name : {"Workbook", "Book"})
            if (const std::optional<QByteArray> stream = compoundStream(bytes, QLatin1String(name))) return *stream;
    } catch (const DamagedCompoundFile&) {
        refuse(damaged(path));
    }
    refuse(notAWorkbook(path));
}

// Closes the workbook however reading ends; FreeXL wants a close also
// after a failed open.
class Workbook {
  public:
    explicit Workbook(const QString& path) : path_(path) {
        status_ = freexl_open(QFile::encodeName(path).constData(), &handle_);
    }
    ~Workbook() {
        if (handle_) freexl_close(handle_);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    const void* handle() const { return handle_; }
    // The reader's codes mean nothing to the operator: a workbook that
    // fails past the checks of workbookStream is damaged.
    void require(int status) const {
        if (status != FREEXL_OK) refuse(damaged(path_));
    }
    void requireOpen() const { require(status_); }

  private:
    QString path_;
    const void* handle_ = nullptr;
    int status_ = FREEXL_OK;
};

QString cellText(const FreeXL_CellValue& value) {
    switch (value.type) {
        case FREEXL_CELL_INT: return QString::number(value.value.int_value);
        case FREEXL_CELL_DOUBLE: return numberText(value.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME: return value.value.text_value ? QString::fromUtf8(value.value.text_value) : QString();
        default: return {};
    }
}

QString firstSheetName(const Workbook& book) {
    const char* name = nullptr;
    book.require(freexl_get_worksheet_name(book.handle(), 0, &name));
    return name ? QString::fromUtf8(name) : QString();
}

}  // namespace

QString Sheet::cell(int row, int column) const {
    if (row < 0 || column < 0 || row >= rows || column >= columns) return {};
    return cells.at(row * columns + column);
}

QString numberText(double value) { return decimalcomma::text(value); }

Sheet readFirstSheet(const QString& path) {
    const QByteArray stream = workbookStream(path);
    const Workbook book(path);
    book.requireOpen();
    book.require(freexl_select_active_worksheet(book.handle(), 0));
    unsigned int rows = 0;
    unsigned short columns = 0;
    book.require(freexl_worksheet_dimensions(book.handle(), &rows, &columns));
    // FreeXL leaves formula cells empty; their results come from the stream.
    const std::vector<FormulaValue> formulas = formulaValues(stream, firstSheetName(book));
    Sheet sheet;
    sheet.rows = std::max(1, int(rows));
    sheet.columns = std::max(1, int(columns));
    for (const FormulaValue& f : formulas) {
        sheet.rows = std::max(sheet.rows, f.row + 1);
        sheet.columns = std::max(sheet.columns, f.column + 1);
    }
    sheet.cells.reserve(sheet.rows * sheet.columns);
    for (unsigned int r = 0; r < unsigned(sheet.rows); ++r) {
        for (unsigned short c = 0; c < sheet.columns; ++c) {
            if (r >= rows || c >= columns) {
                sheet.cells.append(QString());
                continue;
            }
            FreeXL_CellValue value{};
            book.require(freexl_get_cell_value(book.handle(), r, c, &value));
            sheet.cells.append(cellText(value));
        }
    }
    for (const FormulaValue& f : formulas) sheet.cells[f.row * sheet.columns + f.column] = f.text;
    return sheet;
}

}  // namespace xls
