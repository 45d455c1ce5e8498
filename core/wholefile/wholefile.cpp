#include "core/wholefile/wholefile.h"

namespace wholefile {

void writeWhole(const QString& path, const QByteArray& bytes, mode_t mode) {
    files::ReplacementFile file(path, mode);
    file.write(bytes);
    file.commit();
}

}  // namespace wholefile
