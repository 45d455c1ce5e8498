// Rows the tables hand over already sorted come in the order SQLite gives
// when it sorts them itself (an expression in ORDER BY makes it sort):
// empty fields first, whole and decimal numbers by value, ties by record
// number, descending keys, through a lookup of an equal value and leading
// a join.

#include "dbasetestutil.h"

#include <gtest/gtest.h>

using dbtest::Folder;

TEST(RowOrder, TakenOverOrdersMatchSqliteSortingItself) {
    Folder folder;
    dbtest::createParticipants(folder.path("teilnehmer.dbf"));
    const char* rows[] = {"(1, 7, 'A', 12.5)", "(2, 3, 'B', null)", "(3, 7, 'C', -1)",    "(4, 3, 'D', 12.5)",
                          "(5, 9, 'E', 0)",    "(6, 7, 'F', null)", "(7, 3, 'G', 12.25)", "(8, 9, 'H', 100)",
                          "(9, 7, 'I', 12.5)", "(3, 1, 'J', 2)"};
    for (const char* row : rows)
        dbtest::exec(folder.db(), QString("insert into teilnehmer (pnmr, startnr, name, gesamt) values %1").arg(row));
    dbtest::exec(folder.db(), "delete from teilnehmer where name = 'E'");
    const struct {
        const char* where;
        const char* order;
    } cases[] = {
        {"", "gesamt, t._rowid_"},
        {"", "gesamt desc, startnr"},
        {"where startnr = 7", "gesamt, t._rowid_"},
        {"where gesamt > 0", "startnr desc, gesamt desc, t._rowid_ desc"},
        {"where pnmr = 3", "t._rowid_ desc"},
    };
    for (const auto& c : cases) {
        const QString sql = QString("select t.name from teilnehmer t %1 order by %2").arg(c.where, c.order);
        QString sorted = QString(c.order).replace(QRegularExpression("(\\w+\\.?\\w*)( desc)?(,|$)"), "\\1+0\\2\\3");
        EXPECT_EQ(dbtest::column(folder.db(), sql, "name"),
                  dbtest::column(folder.db(), QString(sql).replace(c.order, sorted), "name"))
            << c.where << " order by " << c.order;
    }
    // The sorted table leads a join, as in the rankings.
    const QString join =
        "select o.name as n from teilnehmer t join teilnehmer o on o.pnmr = t.pnmr order by t.gesamt desc, t._rowid_";
    EXPECT_EQ(dbtest::column(folder.db(), join, "n"),
              dbtest::column(folder.db(), QString(join).replace("t.gesamt desc", "t.gesamt+0 desc"), "n"));
}

// Whole numbers beyond what a double holds exactly (another program may
// store 19 digits) still sort by their exact value.
TEST(RowOrder, WholeNumbersADoubleCannotHoldSortExactly) {
    Folder folder;
    const QString file = folder.path("gross.dbf");
    dbase::createTable(file, {{"NR", 'N', 19, 0}, {"NAME", 'C', 5, 0}});
    const std::pair<const char*, QByteArray> rows[] = {
        {"A", "9007199254740993"}, {"B", "9007199254740992"}, {"C", "-9007199254740993"}, {"D", "5"}};
    for (int i = 0; i < 4; ++i)
        dbtest::exec(folder.db(),
                     QString("insert into gross (nr, name) values (%1, '%2')").arg(i + 1).arg(rows[i].first));
    // The digits go into the file as another program writes them: through a
    // double they would lose the last one.
    QByteArray bytes = dbtest::readBytes(file);
    for (int i = 0; i < 4; ++i)
        bytes.replace(QByteArray::number(i + 1).rightJustified(19, ' ') + rows[i].first,
                      rows[i].second.rightJustified(19, ' ') + rows[i].first);
    dbtest::writeBytes(file, bytes);
    EXPECT_EQ(dbtest::column(folder.db(), "select nr from gross where name = 'A'", "nr"), "9007199254740993");
    EXPECT_EQ(dbtest::column(folder.db(), "select name from gross order by nr", "name"), "C|D|B|A");
    EXPECT_EQ(dbtest::column(folder.db(), "select name from gross order by nr desc", "name"), "A|B|D|C");
}
