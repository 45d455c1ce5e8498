// A process that stores runs, writes backups or packs a table until it is
// killed: the fault-injection tests kill it at random points. Each finished
// step is reported on stdout at once ("s 12": run 1 of start number 12
// stored; "+ 1003" / "- 1002": row inserted / deleted; "b": backup written;
// "p": table packed), so the test knows what was done before the kill.
//
// dbase_fault_worker store|backup|pack FOLDER

#include "core/runlogic/runstore.h"
#include "output/dayfile/dayfile.h"
#include "platform/dbase/database.h"

#include <unistd.h>
#include <cstdio>
#include <cstring>

namespace {

void report(const QByteArray& line) {
    const QByteArray out = line + '\n';
    if (::write(STDOUT_FILENO, out.constData(), size_t(out.size())) != out.size()) _exit(3);
}

void exec(dbase::TQuery& query, const QString& sql) {
    dbase::setSql(query, sql);
    dbase::execute(query);
}

}  // namespace

// The run-1 result the worker stores for a start number.
double faultRunResult(int startnr) { return 40 + startnr / 100.0; }

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s store|backup|pack FOLDER\n", argv[0]);
        return 2;
    }
    const QByteArray mode = argv[1];
    const QString folder = QString::fromLocal8Bit(argv[2]);
    try {
        dbase::TDatabase db;
        db.OpenFolder(folder);
        dbase::TQuery query(db);
        report("ready");
        for (int step = 1;; ++step) {
            if (mode == "store" || mode == "backup") {
                const double result = faultRunResult(step);
                if (runlogic::storeRun1(query, step, {result, 0, result}) != 1) break;  // every participant has run 1
                report("s " + QByteArray::number(step));
                if (mode == "backup") {
                    dayfile::speichereTageswertung(db, folder + "/backup/sicherung");
                    report("b");
                }
            } else if (mode == "pack") {
                const int added = 1000 + step;
                exec(query, QString("insert into teilnehmer (pnmr, startnr, klasse) values (%1, %1, 1)").arg(added));
                report("+ " + QByteArray::number(added));
                exec(query, QString("delete from teilnehmer where startnr = %1").arg(added - 1));
                report("- " + QByteArray::number(added - 1));
                dbase::TTable table(db);
                table.setTableName("teilnehmer.dbf");
                table.setExclusive(true);
                table.Open();
                table.Pack();
                table.Close();
                report("p");
            } else {
                fprintf(stderr, "unknown mode %s\n", mode.constData());
                return 2;
            }
        }
        report("done");
    } catch (const std::exception& e) {
        fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
