// Reads one workbook through the program's reader, as the points import
// does, and says what came of it: the sheet's size and a digest of its
// cells, or the refusal. The fuzz run starts it once for every damaged copy,
// so that a crash ends only that one reading.
#include "platform/xls/xlsreader.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QTextStream>

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    int refused = 0;
    for (int i = 1; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        try {
            const xls::Sheet sheet = xls::readFirstSheet(path);
            const QByteArray digest =
                QCryptographicHash::hash(sheet.cells.join(QChar(0)).toUtf8(), QCryptographicHash::Sha1).toHex();
            out << "read " << sheet.rows << "x" << sheet.columns << " " << digest << "\n";
        } catch (const xls::XlsError& e) {
            out << "refused " << QString::fromUtf8(e.what()) << "\n";
            ++refused;
        }
    }
    return refused == 0 ? 0 : 1;
}
