#include "core/serial/portname.h"

namespace serialport {

EConvertError::EConvertError(const QString& text)
    : std::runtime_error(QStringLiteral("'%1' ist keine gültige Ganzzahl").arg(text).toStdString()) {}

QString EConvertError::message() const { return QString::fromStdString(what()); }

QString NormalizePortName(const QString& name) {
    QString rest = name;
    if (rest.left(3).toUpper() == u"COM") rest = rest.mid(3);
    // Leading blanks and a sign pass, as the number parser allowed them;
    // trailing blanks did not.
    bool ok = !rest.isEmpty() && !rest.back().isSpace();
    int number = ok ? rest.trimmed().toInt(&ok, 10) : 0;
    if (!ok) throw EConvertError(rest);
    if (number < 1 || number > 16) number = 1;
    return QStringLiteral("COM%1").arg(number);
}

}  // namespace serialport
