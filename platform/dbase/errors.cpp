/*
 * Exceptions keep their text in std::runtime_error as the UTF-8 bytes of toStdString, and
 * message() turns them back with fromStdString; EFieldValueError also carries a row and a field.
 */
#include "platform/dbase/database.h"

namespace dbase {

EDatabaseError::EDatabaseError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString EDatabaseError::message() const { return QString::fromStdString(what()); }

EFieldValueError::EFieldValueError(const QString& message, int row, const QString& field)
    : EDatabaseError(message), row_(row), field_(field) {}

int EFieldValueError::row() const { return row_; }

QString EFieldValueError::field() const { return field_; }

}  // namespace dbase
