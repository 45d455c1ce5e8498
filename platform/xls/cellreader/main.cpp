// quirl-xlsread PATH: reads the first worksheet of an Excel 97 workbook
// through FreeXL and writes its cells to standard output (encodeSheetCells).
// The program starts it for every workbook it reads: a damaged workbook
// that makes FreeXL read past its data, crash or never finish ends this
// process, and the program refuses the file.
// Exit code 0: the cells are written; 1: FreeXL refused the workbook or
// the cells could not be written; 2: no path given.
#include "platform/xls/cellreader/freexlsheet.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Aufruf: quirl-xlsread ARBEITSMAPPE.xls\n", stderr);
        return 2;
    }
    const std::optional<xls::SheetCells> sheet = xls::freexlFirstSheet(argv[1]);
    if (!sheet) return 1;
    const QByteArray answer = xls::encodeSheetCells(*sheet);
    const bool written = std::fwrite(answer.constData(), 1, size_t(answer.size()), stdout) == size_t(answer.size());
    return written && std::fflush(stdout) == 0 ? 0 : 1;
}
