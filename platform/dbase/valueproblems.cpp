/*
 * Turns the bytes of a field that reads as blank into a German operator text naming table, record
 * and field, and passes such texts to one process-wide reporter. Memo fields ask the memo file
 * about their pointer, and number fields are checked here. Each distinct text reaches the reporter
 * at most once until a new reporter is set.
 */
#include "platform/dbase/valueproblems.h"

#include "platform/dbase/database.h"
#include "platform/dbase/fieldcodec.h"
#include "platform/dbase/memofile.h"

#include <QSet>

namespace dbase {

namespace {
struct Reporter {
    std::function<void(const QString&)> report;
    QSet<QString> told;
};
Reporter& reporter() {
    static Reporter instance;
    return instance;
}
// A number field whose bytes are neither blank nor a number (dBase's '*'
// for an overflow, or bytes another program wrote there): what it holds.
QString notANumber(const DbfField& f, const char* p) {
    if (f.type != 'N' && f.type != 'F') return {};
    for (int i = 0; i < f.length; ++i)
        if (p[i] != ' ' && p[i] != '\0')
            return QStringLiteral("keine Zahl („%1“)").arg(QString::fromLatin1(QByteArray(p, f.length).trimmed()));
    return {};
}

}  // namespace

QString unreadableFieldText(const QString& table, std::uint32_t recno, const DbfHeader& h, const DbfField& f,
                            const char* field, const MemoFile* memo) {
    const QString what = memo && memoField(f, h.level7) ? memo->read(field, f.length).problem : notANumber(f, field);
    if (what.isEmpty()) return {};
    return QStringLiteral("Die Tabelle „%1“ enthält im Datensatz %2 im Feld „%3“ %4; das Feld wird als leer gelesen.")
        .arg(table)
        .arg(recno)
        .arg(f.name, what);
}

void setValueProblemReporter(std::function<void(const QString&)> report) {
    reporter().report = std::move(report);
    // A new reporter hears again texts the previous one was already told.
    reporter().told.clear();
}

void reportUnreadableValue(const QString& text) {
    Reporter& r = reporter();
    // Without a reporter the text is not marked as told, so it is still reported once one is set.
    if (text.isEmpty() || !r.report || r.told.contains(text)) return;
    r.told.insert(text);
    r.report(text);
}

}  // namespace dbase
