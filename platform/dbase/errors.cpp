#include "platform/dbase/database.h"

namespace dbase {

EDatabaseError::EDatabaseError(const QString& message) : std::runtime_error(message.toStdString()) {}

QString EDatabaseError::message() const { return QString::fromStdString(what()); }

}  // namespace dbase
