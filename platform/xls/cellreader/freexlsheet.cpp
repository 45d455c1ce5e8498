/*
 * Opens a workbook through FreeXL, selects its first worksheet, checks its size against the sheet
 * limits and reads every cell, row by row, as text. The scoped Workbook closes the handle on every
 * return, including each early refusal, and any FreeXL call that fails makes the whole sheet
 * nothing.
 */
#include "platform/xls/cellreader/freexlsheet.h"

#include "platform/text/decimalcomma.h"

#include <freexl.h>

namespace xls {

namespace {

// Closes the workbook however reading ends.
class Workbook {
  public:
    // The open status is kept apart from the handle: isOpen needs both, while the destructor
    // closes any handle that was set.
    explicit Workbook(const char* path) { status_ = freexl_open(path, &handle_); }
    ~Workbook() {
        if (handle_) freexl_close(handle_);
    }
    // Copying is deleted so the handle is closed exactly once.
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    bool isOpen() const { return status_ == FREEXL_OK && handle_; }
    const void* handle() const { return handle_; }

  private:
    const void* handle_ = nullptr;
    int status_ = FREEXL_OK;
};

QString cellText(const FreeXL_CellValue& value) {
    switch (value.type) {
        case FREEXL_CELL_INT: return QString::number(value.value.int_value);
        case FREEXL_CELL_DOUBLE: return decimalcomma::text(value.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        // These cell types all come as text; a null text pointer yields empty text.
        case FREEXL_CELL_TIME: return value.value.text_value ? QString::fromUtf8(value.value.text_value) : QString();
        // Any other cell type becomes empty text, which still keeps the cell's place in the grid.
        default: return {};
    }
}

}  // namespace

std::optional<SheetCells> freexlFirstSheet(const char* path) {
    const Workbook book(path);
    if (!book.isOpen() || freexl_select_active_worksheet(book.handle(), 0) != FREEXL_OK) return std::nullopt;
    const char* name = nullptr;
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_get_worksheet_name(book.handle(), 0, &name) != FREEXL_OK ||
        freexl_worksheet_dimensions(book.handle(), &rows, &columns) != FREEXL_OK)
        return std::nullopt;
    // Sheets over the limits are refused before reserve would ask for rows times columns strings.
    if (rows > unsigned(maxSheetRows) || columns > maxSheetColumns) return std::nullopt;
    SheetCells sheet{name ? QString::fromUtf8(name) : QString(), int(rows), int(columns), {}};
    // Cells are stored row by row: cell (r, c) is at r * columns + c, so with 3 columns B2 (r 1, c
    // 1) is index 4.
    sheet.cells.reserve(qsizetype(rows) * columns);
    for (unsigned int r = 0; r < rows; ++r) {
        for (unsigned short c = 0; c < columns; ++c) {
            FreeXL_CellValue value{};
            // One cell FreeXL cannot read refuses the whole sheet rather than leaving a gap that
            // would shift later cells.
            if (freexl_get_cell_value(book.handle(), r, c, &value) != FREEXL_OK) return std::nullopt;
            sheet.cells.append(cellText(value));
        }
    }
    return sheet;
}

}  // namespace xls
