// Damaged workbooks, each one byte away from a fixture (offsets count from
// 0), found by tests/platform/xls/fuzz/fuzz_workbooks.py; FreeXL read past
// its data on the first four, the program crashed on the first:
//   points_damaged_record_size.xls     mw_punkte.xls, 0x1213 = 0x9B: a number
//                                      cell's record runs on over the next
//   points_damaged_text_length.xls     mw_punkte.xls, 0xBD2 = 0xB8: the text
//                                      "Platz" claims 47,109 characters
//   points_damaged_entry_name.xls      points_formulas.xls, 0x1441 = 0x36: the
//                                      root entry's name claims 13,824 bytes
//   points_damaged_format_length.xls   mw_punkte.xls, 0x933 = 0x9B: a number
//                                      format's text runs past its record
//   points_damaged_second_dimension.xls mw_punkte.xls, 0x10A9 = 0x00: a number
//                                      cell becomes a second sheet size record
//                                      (FreeXL keeps memory it never frees)
//   points_formula_far_column.xls      points_formulas.xls, 0xE62..0xE65 =
//                                      0xFF: the formula in C1 claims row and
//                                      column 65,536
#include "platform/xls/cellprocess.h"
#include "platform/xls/xlsreader.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

namespace {

QString fixture(const char* name) { return testenv::fixturesDir() + "/" + name; }

void expectRefusedAsDamaged(const QString& path) {
    try {
        const xls::Sheet sheet = xls::readFirstSheet(path);
        ADD_FAILURE() << "read " << sheet.rows << "x" << sheet.columns << ": " << path.toStdString();
    } catch (const xls::XlsError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Die Excel-Arbeitsmappe %1 ist beschädigt und kann nicht gelesen werden.").arg(path));
    }
}

}  // namespace

TEST(DamagedWorkbook, IsRefusedInWordsAndTheProgramGoesOn) {
    for (const char* name :
         {"points_damaged_record_size.xls", "points_damaged_text_length.xls", "points_damaged_entry_name.xls",
          "points_damaged_format_length.xls", "points_damaged_second_dimension.xls", "points_formula_far_column.xls"}) {
        SCOPED_TRACE(name);
        expectRefusedAsDamaged(fixture(name));
    }
    EXPECT_EQ(xls::readFirstSheet(fixture("mw_punkte.xls")).cell(1, 10), "20");
}

// What FreeXL keeps of a workbook it fails on goes with the reader's
// process; the program's own memory stays as it was however often the
// operator tries.
TEST(DamagedWorkbook, RefusingItAgainAndAgainTakesNoMemory) {
    const QString path = fixture("points_damaged_second_dimension.xls");
    const auto refuse = [&] { EXPECT_THROW(xls::readFirstSheet(path), xls::XlsError); };
    refuse();
    const size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 30; ++i) refuse();
    const size_t after = mallinfo2().uordblks;
    EXPECT_LT(after, before + 16 * 1024) << before << " -> " << after;
}

namespace {

// A stand-in for the cell reader: a shell script in a folder of its own.
class StandIn {
  public:
    explicit StandIn(const QString& body) : path_(dir_.filePath("reader")) {
        QFile script(path_);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n" + body.toUtf8() + "\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString path() const { return path_; }

  private:
    QTemporaryDir dir_;
    QString path_;
};

}  // namespace

// Whatever becomes of the reader, the program gets whole cells or none.
TEST(CellReaderProcess, ACrashAHangOrAHalfAnswerIsNoSheet) {
    const QString workbook = fixture("mw_punkte.xls");
    const QString real = xls::cellReaderProgram();
    ASSERT_TRUE(xls::readCellsApart(workbook, real).has_value());
    const struct {
        const char* what;
        QString script;
    } cases[] = {
        {"crash", "kill -SEGV $$"},
        {"hang", "exec sleep 60"},
        {"refusal", "exit 1"},
        {"half answer", QStringLiteral("'%1' \"$1\" | head -c 200").arg(real)},
        {"answer and crash", QStringLiteral("'%1' \"$1\"; kill -SEGV $$").arg(real)},
        {"other output", "echo Platz"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const StandIn reader(c.script);
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(xls::readCellsApart(workbook, reader.path(), std::chrono::milliseconds(500)).has_value());
        EXPECT_LT(clock.elapsed(), 5000);
    }
}

TEST(CellReaderProcess, AMissingReaderIsNamed) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("quirl-xlsread");
    const QString workbook = fixture("mw_punkte.xls");
    try {
        xls::readCellsApart(workbook, missing);
        ADD_FAILURE() << "no error";
    } catch (const xls::XlsError& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Die Excel-Arbeitsmappe %1 kann nicht gelesen werden: das Leseprogramm %2 fehlt "
                                 "oder lässt sich nicht starten.")
                      .arg(workbook, missing));
    }
}
