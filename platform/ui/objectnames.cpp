/*
 * Names objects from the stringized argument list of QB_NAME_OBJECTS: the comma-separated names
 * are split, trimmed and given in order; a count mismatch throws.
 */
#include "platform/ui/objectnames.h"

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace ui {

void nameObjects(const char* names, std::initializer_list<QObject*> objects) {
    const QStringList list = QString::fromLatin1(names).split(QLatin1Char(','));
    if (list.size() != qsizetype(objects.size()))
        throw std::logic_error("nameObjects: names and objects differ in number");
    qsizetype i = 0;
    for (QObject* object : objects) {
        // A null object keeps its place, since `i` still advances, so later names stay with their
        // own objects.
        if (object) object->setObjectName(list[i].trimmed());
        ++i;
    }
}

}  // namespace ui
