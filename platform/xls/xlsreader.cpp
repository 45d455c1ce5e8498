#include "platform/xls/xlsreader.h"

#include "platform/text/decimalcomma.h"

#include <QFile>
#include <freexl.h>

#include <algorithm>

namespace xls {

namespace {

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
    void require(int status, const char* what) const {
        if (status == FREEXL_OK) return;
        throw XlsError(QStringLiteral("Die Tabelle %1 konnte nicht gelesen werden (%2, Fehler %3).")
                           .arg(path_, QString::fromUtf8(what))
                           .arg(status)
                           .toStdString());
    }
    void requireOpen() const {
        if (status_ == FREEXL_FILE_NOT_FOUND)
            throw XlsError(QStringLiteral("Die Tabelle %1 wurde nicht gefunden.").arg(path_).toStdString());
        require(status_, "Öffnen");
    }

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

}  // namespace

QString Sheet::cell(int row, int column) const {
    if (row < 0 || column < 0 || row >= rows || column >= columns) return {};
    return cells.at(row * columns + column);
}

QString numberText(double value) { return decimalcomma::text(value); }

Sheet readFirstSheet(const QString& path) {
    const Workbook book(path);
    book.requireOpen();
    book.require(freexl_select_active_worksheet(book.handle(), 0), "erstes Arbeitsblatt");
    unsigned int rows = 0;
    unsigned short columns = 0;
    book.require(freexl_worksheet_dimensions(book.handle(), &rows, &columns), "Größe des Arbeitsblatts");
    Sheet sheet;
    sheet.rows = std::max(1, int(rows));
    sheet.columns = std::max(1, int(columns));
    sheet.cells.reserve(sheet.rows * sheet.columns);
    for (unsigned int r = 0; r < unsigned(sheet.rows); ++r) {
        for (unsigned short c = 0; c < sheet.columns; ++c) {
            if (r >= rows || c >= columns) {
                sheet.cells.append(QString());
                continue;
            }
            FreeXL_CellValue value{};
            book.require(freexl_get_cell_value(book.handle(), r, c, &value), "Zelle");
            sheet.cells.append(cellText(value));
        }
    }
    return sheet;
}

}  // namespace xls
