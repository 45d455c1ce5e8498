#include "entry/textfile/driverclubfile.h"

#include "platform/ui/filechooser.h"

#include <QThread>

namespace textfile {

namespace {
const QString defaultName = QStringLiteral("Fahrer-DB");
}

void schreibeFahrerDatei(dbase::TQuery& query) {
    const QString path = ui::fileChooser().saveFile(QStringLiteral("Fahrer und Clubs speichern"), defaultName);
    if (!path.isEmpty()) writeDriverClubFile(query, path);
}

void leseFahrerDatei(dbase::TQuery& query, const std::function<void()>& wait) {
    const QString path = ui::fileChooser().openFile(QStringLiteral("Fahrer und Clubs einlesen"), defaultName);
    if (!path.isEmpty()) readDriverClubFile(query, path, wait);
}

void waitTwoSeconds() { QThread::sleep(2); }

}  // namespace textfile
