// The participants of the current class who have no total yet, from which
// the operator and the next-driver proposal pick the next start number.
#include "core/data/mainstate.h"
#include "core/lists/listqueries.h"
#include "core/lists/rankinglines.h"
#include "core/lists/startnumber.h"
#include "core/lists/stilltodrivereader.h"
#include "core/logs/logs.h"
#include "windows/mainwindow/listrows.h"
#include "windows/mainwindow/mainwindow.h"

#include <QScopeGuard>
#include <exception>

namespace {

const QList<int> stillToDriveTabStops{4, 15, 80, 90, 100};

// The lines of the last refresh, for the next one: one main window a
// program, and a store takes one participant out of the list and leaves
// the others' lines as they were.
lists::KeptLines<lists::StillToDriveRow>& stillToDriveLines() {
    static lists::KeptLines<lists::StillToDriveRow> lines;
    return lines;
}

// The rows of the last refresh, of which a store changes one.
lists::StillToDriveReader& stillToDriveReader() {
    static lists::StillToDriveReader reader;
    return reader;
}

// One step of the fill; a failure is logged under the step's text and the
// list goes on.
template <class Step>
bool logFailure(const char* failure, Step step) {
    try {
        step();
        return true;
    } catch (const std::exception&) {
        logs::logError(QString::fromUtf8(failure));
        return false;
    }
}

}  // namespace

void TForm1::lb2result() {
    logFailure("Fehler 504 - lb1result lb2Tabulators nicht gesetzt",
               [this] { listrows::useTabStops(*ListBox2, stillToDriveTabStops); });
    Label3->setCaption(QStringLiteral("Klasse %1").arg(pub_klasse));
    Label26->setCaption(QStringLiteral("Klasse %1:").arg(pub_klasse));

    int selected = 0;
    int index = -1;
    std::optional<int> current = lists::startNumberValue(Edit1->Text());
    QStringList lines;
    {
        // The lines go into the list at once, also those read before
        // reading stopped half-way.
        const auto show = qScopeGuard([&] { listrows::showLines(*ListBox2, lines); });
        stillToDriveReader().forEach(*Query1, pub_klasse, [&](const std::optional<lists::StillToDriveRow>& read) {
            ++index;
            if (!read) {
                logs::logError(QStringLiteral("Fehler 504 - lb2result Datenübernahme zstart"));
                return;
            }
            const lists::StillToDriveRow& row = *read;
            if (current == row.startnr) selected = index;
            if (!row.driverKnown) {
                // The notice puts this start number into the field.
                listrows::showNoDriverNotice(*this, row.startnr);
                current = lists::startNumberValue(Edit1->Text());
                logs::logError(QStringLiteral("Fehler 504 - lb2result Datenübernahme zname"));
            }
            logFailure("Fehler 504 - lbaresult Itemsadd nicht in  Listbox eingefügt", [&] {
                lines.append(stillToDriveLines().line(row.startnr, row, [&] { return lists::stillToDriveLine(row); }));
            });
        });
    }
    Label39->setCaption(QString::number(ListBox2->count()));
    ListBox2->setItemIndex(selected);
}
