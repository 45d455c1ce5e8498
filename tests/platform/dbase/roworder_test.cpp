// Rows the tables hand over already sorted come in the order SQLite gives
// when it sorts them itself (an expression in ORDER BY makes it sort):
// empty fields first, whole and decimal numbers by value, ties by record
// number, descending keys, through a lookup of an equal value, within a
// bound on the first key and leading a join; also after writes of ours and
// of another program moved rows of an order that was read before.

#include "dbasetestutil.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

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
        // A bound on the first key leaves out the rows beyond it.
        {"where gesamt > 0", "gesamt, t._rowid_"},
        {"where gesamt > 12.25", "gesamt desc, t._rowid_"},
        {"where gesamt >= 12.5", "gesamt, t._rowid_"},
        {"where gesamt >= 2", "gesamt desc, startnr"},
        {"where gesamt < 12.5", "gesamt, t._rowid_"},
        {"where gesamt < 12.5", "gesamt desc, t._rowid_"},
        {"where gesamt <= 2", "gesamt, startnr desc"},
        {"where gesamt <= 12.5", "gesamt desc, t._rowid_"},
        {"where gesamt > '2'", "gesamt, t._rowid_"},
        {"where startnr = 7 and gesamt > 0", "gesamt, t._rowid_"},
        {"where gesamt > 0 and gesamt < 100", "gesamt, t._rowid_ limit 2"},
        {"where startnr > 3", "startnr desc, t._rowid_"},
    };
    const auto expectAsSqliteSorts = [&](const char* when) {
        for (const auto& c : cases) {
            const QString order = c.order;
            const QString sql = QString("select t.name from teilnehmer t %1 order by %2").arg(c.where, order);
            const QString byKeys = order.section(" limit", 0, 0);
            QString sorted = QString(byKeys).replace(QRegularExpression("(\\w+\\.?\\w*)( desc)?(,|$)"), "\\1+0\\2\\3");
            EXPECT_EQ(dbtest::column(folder.db(), sql, "name"),
                      dbtest::column(folder.db(), QString(sql).replace(byKeys, sorted), "name"))
                << when << ": " << c.where << " order by " << order.toStdString();
        }
    };
    expectAsSqliteSorts("as written");
    // Rows move in the orders read above: up, down, to and from an empty
    // field, by our own writes and by another program's.
    dbtest::exec(folder.db(), "update teilnehmer set gesamt = 1 where name = 'H'");
    expectAsSqliteSorts("one row moved up");
    dbtest::exec(folder.db(), "update teilnehmer set gesamt = 50, startnr = 2 where name = 'J'");
    expectAsSqliteSorts("one row moved down");
    dbtest::exec(folder.db(), "update teilnehmer set gesamt = null where name = 'A'");
    dbtest::exec(folder.db(), "update teilnehmer set gesamt = 12.5 where name = 'B'");
    expectAsSqliteSorts("to and from an empty field");
    {
        dbase::TDatabase other;
        other.OpenFolder(folder.path());
        dbtest::exec(other, "update teilnehmer set gesamt = -5 where name = 'I'");
    }
    expectAsSqliteSorts("moved by another program");
    // The sorted table leads a join, as in the rankings.
    const QString join =
        "select o.name as n from teilnehmer t join teilnehmer o on o.pnmr = t.pnmr order by t.gesamt desc, t._rowid_";
    EXPECT_EQ(dbtest::column(folder.db(), join, "n"),
              dbtest::column(folder.db(), QString(join).replace("t.gesamt desc", "t.gesamt+0 desc"), "n"));
}

// One statement that moves several rows of an order read before, and one
// that moves nearly all of them.
TEST(RowOrder, OrdersFollowAWriteThatMovesManyRows) {
    Folder folder;
    dbtest::createParticipants(folder.path("teilnehmer.dbf"));
    for (int i = 1; i <= 40; ++i)
        dbtest::exec(folder.db(), QString("insert into teilnehmer (pnmr, startnr, name, gesamt) values (%1, %2, "
                                          "'N%1', %3)")
                                      .arg(i)
                                      .arg(i % 5)
                                      .arg(i * 7 % 40));
    const QString sql = "select t.name from teilnehmer t order by gesamt, t._rowid_";
    const QString sorted = "select t.name from teilnehmer t order by gesamt+0, t._rowid_";
    EXPECT_EQ(dbtest::column(folder.db(), sql, "name"), dbtest::column(folder.db(), sorted, "name"));
    for (const char* write : {"update teilnehmer set gesamt = 40 - gesamt where startnr = 2",
                              "update teilnehmer set gesamt = 3 where startnr = 4 or startnr = 1",
                              "update teilnehmer set gesamt = -1 - gesamt"}) {
        dbtest::exec(folder.db(), write);
        EXPECT_EQ(dbtest::column(folder.db(), sql, "name"), dbtest::column(folder.db(), sorted, "name")) << write;
    }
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
    // and a bound on them is exact, also against a number with decimals
    EXPECT_EQ(dbtest::column(folder.db(), "select name from gross where nr > 9007199254740992 order by nr", "name"),
              "A");
    EXPECT_EQ(dbtest::column(folder.db(), "select name from gross where nr > 9007199254740992.0 order by nr", "name"),
              "A");
    EXPECT_EQ(dbtest::column(folder.db(), "select name from gross where nr < 9007199254740993 order by nr", "name"),
              "C|D|B");
}

// A statement still reading an order while our own write moves rows of it
// reads on the rows it began with; the statements after the write read the
// order as the write left it, also after the reading statement ends.
TEST(RowOrder, AStatementReadingAcrossOurWriteKeepsItsRows) {
    Folder folder;
    dbtest::createParticipants(folder.path("teilnehmer.dbf"));
    for (int i = 1; i <= 20; ++i)
        dbtest::exec(folder.db(),
                     QString("insert into teilnehmer (pnmr, startnr, name, gesamt) values (%1, %1, 'N%1', %1)").arg(i));
    const QString sql = "select t.name from teilnehmer t order by gesamt, t._rowid_";
    const QString sorted = "select t.name from teilnehmer t order by gesamt+0, t._rowid_";
    const QString before = dbtest::column(folder.db(), sql, "name");
    sqlite3_stmt* reading = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(folder.db().handle(), "select name from teilnehmer order by gesamt", -1, &reading, nullptr),
        SQLITE_OK);
    QStringList read;
    const auto readOne = [&] {
        ASSERT_EQ(sqlite3_step(reading), SQLITE_ROW);
        read << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(reading, 0)));
    };
    for (int i = 0; i < 5; ++i) readOne();
    for (const char* write : {"update teilnehmer set gesamt = 30 where startnr = 8",
                              "update teilnehmer set gesamt = 0 where startnr = 15"}) {
        dbtest::exec(folder.db(), write);
        EXPECT_EQ(dbtest::column(folder.db(), sql, "name"), dbtest::column(folder.db(), sorted, "name")) << write;
    }
    while (read.size() < 20) readOne();
    EXPECT_EQ(sqlite3_step(reading), SQLITE_DONE);
    sqlite3_finalize(reading);
    EXPECT_EQ(read.join('|'), before);
    dbtest::exec(folder.db(), "update teilnehmer set gesamt = 9.5 where startnr = 3");
    EXPECT_EQ(dbtest::column(folder.db(), sql, "name"), dbtest::column(folder.db(), sorted, "name"));
}
