/*
 * Converts dBase level-IV table files in place to the level-7 header layout. The fixed header part
 * grows from 32 to 68 bytes and each field descriptor from 32 to 48 bytes, while the records after
 * the header are copied byte for byte. rewriteFolderAsLevel7 applies this to the .dbf files of a
 * folder, and a file whose version byte already says level 7 is left as it is.
 */
#include "tests/support/dbflevel7.h"

#include <QDir>
#include <QFile>
#include <cstring>
#include <stdexcept>

namespace dbflevel7 {

namespace {

// Header sizes in bytes: the fixed part and one field descriptor, for level IV and for level 7.
constexpr int kFixedIV = 32, kDescriptorIV = 32;
constexpr int kFixed7 = 68, kDescriptor7 = 48;

QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + path.toStdString());
    return f.readAll();
}

// Little-endian 16-bit value at pos, the byte order of the dBase header length.
int u16(const QByteArray& b, int pos) { return quint8(b[pos]) | quint8(b[pos + 1]) << 8; }

}  // namespace

void rewriteAsLevel7(const QString& path) {
    const QByteArray old = readAll(path);
    const int headerLength = u16(old, 8);
    if ((quint8(old[0]) & 0x07) == 4) return;  // already level 7
    // A level-IV header is the fixed part, one descriptor per field and a 0x0D terminator: a
    // headerLength of 129 gives (129 - 32 - 1) / 32 = 3 fields and a new header of 68 + 48 * 3 + 1
    // = 213 bytes.
    const int fields = (headerLength - kFixedIV - 1) / kDescriptorIV;
    const int newHeaderLength = kFixed7 + kDescriptor7 * fields + 1;
    QByteArray header(newHeaderLength, '\0');
    header[0] = 0x04;
    std::memcpy(header.data() + 1, old.constData() + 1, 7);  // date and record count
    header[8] = char(newHeaderLength & 0xFF);
    header[9] = char(newHeaderLength >> 8);
    header[10] = old[10];  // record length
    header[11] = old[11];
    header[29] = 0x57;  // ANSI code page
    for (int i = 0; i < fields; ++i) {
        const char* from = old.constData() + kFixedIV + kDescriptorIV * i;
        char* to = header.data() + kFixed7 + kDescriptor7 * i;
        // Copies the name up to its first NUL, at most 11 bytes; the rest of the 32-byte name area
        // stays zero from the header's construction.
        std::memcpy(to, from, qstrnlen(from, 11));  // name
        // Type, length and decimals move from offsets 11, 16 and 17 of a level-IV descriptor to
        // offsets 32, 33 and 34 of a level-7 one.
        to[32] = from[11];                          // type
        to[33] = from[16];                          // length
        to[34] = from[17];                          // decimals
    }
    header[newHeaderLength - 1] = 0x0D;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write " + path.toStdString());
    f.write(header);
    // The records start at the old header length; the new length in bytes 8 and 9 places them
    // after the longer header.
    f.write(old.mid(headerLength));
}

void rewriteFolderAsLevel7(const QString& folder) {
    // Both spellings of the extension are listed, and only files match.
    for (const QString& name : QDir(folder).entryList({"*.dbf", "*.DBF"}, QDir::Files))
        rewriteAsLevel7(folder + '/' + name);
}

}  // namespace dbflevel7
