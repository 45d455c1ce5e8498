/*
 * Writes and reads dBase fixture tables by running Python scripts through testenv::runPython.
 * writeTable turns a table layout into the dbf module's field spec and appends rows given as
 * Python source text. readTable has dbfread print the field names and each row separated by '|',
 * then splits that output back. writeRaceDay uses writeTable to create the clubs, fahrer,
 * teilnehmer and manns tables of a small race day.
 */
#include "tests/core/data/dbffixture.h"

#include "tests/support/testenv.h"

#include <gtest/gtest.h>

namespace fixture {

namespace {

// Builds the field spec: a text field becomes "name C(length)" and any other field "name
// T(length,decimals)" with its type letter, e.g. a C field of length 20 gives "name C(20)". Fields
// are joined by "; ".
QString pythonFieldSpec(const coredata::TableLayout& layout) {
    QStringList parts;
    for (const dbase::FieldDef& f : layout.fields) {
        if (f.type == 'C')
            parts << QStringLiteral("%1 C(%2)").arg(f.name).arg(f.length);
        else
            parts << QStringLiteral("%1 %2(%3,%4)").arg(f.name).arg(QChar(f.type)).arg(f.length).arg(f.decimals);
    }
    return parts.join("; ");
}

}  // namespace

// The rows text is pasted into the script as a Python expression and appended in order. The table
// is created as dBase III with the cp1252 codepage. One multi-argument arg() fills %1 to %4 in a
// single pass, so a '%' inside the folder or the rows is not substituted again.
void writeTable(const QString& folder, const coredata::TableLayout& layout, const QString& pythonRows) {
    const QString script = QStringLiteral(
                               "import dbf\n"
                               "t = dbf.Table(r'''%1/%2.dbf''', '%3', dbf_type='db3', codepage='cp1252')\n"
                               "t.open(dbf.READ_WRITE)\n"
                               "for row in %4:\n"
                               "    t.append(row)\n"
                               "t.close()\n")
                               .arg(folder, layout.name, pythonFieldSpec(layout), pythonRows);
    // ASSERT in a void helper returns from writeTable only; the calling test carries on.
    ASSERT_EQ(testenv::runPython(script), 0)
        << "python3-dbf konnte " << layout.name.toStdString() << " nicht schreiben";
}

// lowernames gives lower-case field names. Each value is printed with Python's str, so a blank
// field reads "None" and 9998 reads "9998.0".
DbfContent readTable(const QString& path) {
    const QString script = QStringLiteral(
                               "import dbfread, sys\n"
                               "t = dbfread.DBF(r'''%1''', encoding='cp1252', lowernames=True)\n"
                               "print('|'.join(t.field_names))\n"
                               "for r in t:\n"
                               "    print('|'.join(str(v) for v in r.values()))\n")
                               .arg(path);
    QString out;
    DbfContent content;
    // EXPECT rather than ASSERT, because gtest's ASSERT needs a void function.
    EXPECT_EQ(testenv::runPython(script, &out), 0) << "python3-dbfread konnte " << path.toStdString() << " nicht lesen";
    // SkipEmptyParts drops the empty piece after the final newline.
    QStringList lines = out.split('\n', Qt::SkipEmptyParts);
    // Without any output, for example when the script failed, both lists stay empty.
    if (lines.isEmpty()) return content;
    content.fields = lines.takeFirst().split('|');
    content.rows = lines;
    return content;
}

// Drivers 1 to 4, 6 and 7 exist, but none with number 5. Driver 4 is in club 99, which the clubs
// table lacks.
void writeRaceDay(const QString& folder) {
    writeTable(folder, coredata::clubsLayout(),
               "[{'clubnummer': 10, 'clubname': 'MSC Musterstadt', 'region': 1},"
               " {'clubnummer': 20, 'clubname': 'RG Nord', 'region': 2}]");
    writeTable(folder, coredata::fahrerLayout(),
               "[{'pnmr': 1, 'clnr': 10, 'sex': 'm', 'name': 'Müller', 'vorname': 'Max'},"
               " {'pnmr': 2, 'clnr': 10, 'sex': 'w', 'name': 'Huber', 'vorname': 'Eva'},"
               " {'pnmr': 3, 'clnr': 20, 'sex': 'm', 'name': 'Lang', 'vorname': 'Otto'},"
               " {'pnmr': 4, 'clnr': 99, 'sex': 'w', 'name': 'Jäger', 'vorname': 'Lea'},"
               " {'pnmr': 6, 'clnr': 20, 'sex': 'm', 'name': 'Klein', 'vorname': 'Tim'},"
               " {'pnmr': 7, 'clnr': 10, 'sex': 'm', 'name': 'Weiß', 'vorname': 'Jan'}]");
    // Every field the entry writes is filled; the unused columns stay 0.
    const QString zeros =
        "'mannum': 0, 'training': 0, 'straftr': 0, 'traing': 0, 'zeit1': 0, 'straf1': 0, "
        "'lauf_1': 0, 'zeit2': 0, 'straf2': 0, 'lauf_2': 0, 'gesamt': 0, 'geszeit': 0, "
        "'zeitgleich': 0";
    // dict(zeros, **values) lets the values given override the zero defaults, so only the listed
    // columns differ from 0.
    auto row = [&](const QString& values) { return QStringLiteral("dict({%1}, **{%2})").arg(zeros, values); };
    // Traced for start number 7: training 62.35 + 2 = 64.35, run 1 40 + 1 = 41, run 2 40.1 + 2 =
    // 42.1, total 41 + 42.1 = 83.1, geszeit 40 + 40.1 = 80.1, and the tie-break 41. Start number 8
    // reaches the same total 83.1 with tie-break 40. Start number 12 carries 9998.
    const QStringList rows = {
        row("'pnmr': 1, 'startnr': 7, 'klasse': 1, 'training': 62.35, 'straftr': 2, 'traing': 64.35, "
            "'zeit1': 40, 'straf1': 1, 'lauf_1': 41, 'zeit2': 40.1, 'straf2': 2, 'lauf_2': 42.1, "
            "'gesamt': 83.1, 'geszeit': 80.1, 'zeitgleich': 41"),
        row("'pnmr': 2, 'startnr': 8, 'klasse': 1, 'training': 60, 'traing': 60, 'zeit1': 43.1, "
            "'lauf_1': 43.1, 'zeit2': 40, 'lauf_2': 40, 'gesamt': 83.1, 'zeitgleich': 40"),
        row("'pnmr': 3, 'startnr': 9, 'klasse': 1, 'training': 70, 'traing': 70, 'zeit1': 45, 'lauf_1': 45"),
        row("'pnmr': 4, 'startnr': 10, 'klasse': 2"),
        row("'pnmr': 5, 'startnr': 11, 'klasse': 1, 'training': 50, 'traing': 50, 'zeit1': 39.5, "
            "'lauf_1': 39.5, 'zeit2': 44, 'lauf_2': 44, 'gesamt': 83.5, 'zeitgleich': 39.5"),
        row("'pnmr': 6, 'startnr': 12, 'klasse': 1, 'training': 65, 'traing': 65, 'zeit1': 50, "
            "'lauf_1': 50, 'gesamt': 9998"),
        row("'pnmr': 7, 'startnr': 13, 'klasse': 2, 'training': 55, 'traing': 55, 'zeit1': 38, 'lauf_1': 38, "
            "'zeit2': 39.5, 'lauf_2': 39.5, 'gesamt': 77.5, 'zeitgleich': 38"),
    };
    writeTable(folder, coredata::teilnehmerLayout(), "[" + rows.join(", ") + "]");
    // manns gets its layout but no rows.
    writeTable(folder, coredata::mannsLayout(), "[]");
}

}  // namespace fixture
