#include "output/cuppoints/pointstable.h"

#include "platform/xls/xlsreader.h"

#include <QSize>

namespace cuppoints {

namespace {

// "A", "B", ..., "Z", "AA", ...
QString columnName(int column) {
    QString name;
    for (int c = column + 1; c > 0; c = (c - 1) / 26) name.prepend(QChar(u'A' + (c - 1) % 26));
    return name;
}

struct Misfit {
    int row;
    int column;
    int expected;
};

// The rows and columns up to the last that holds anything: cells with no
// content that only a format put into the sheet's used range come after.
QSize filled(const xls::Sheet& sheet) {
    QSize size(1, 1);
    for (int row = 0; row < sheet.rows; ++row)
        for (int column = 0; column < sheet.columns; ++column)
            if (!sheet.cell(row, column).isEmpty()) size = size.expandedTo(QSize(column + 1, row + 1));
    return size;
}

// The first heading that is not the number its position stands for: row 1
// numbers the starters from column B on, column A the places from row 2 on.
std::optional<Misfit> firstMisfit(const xls::Sheet& sheet) {
    const QSize size = filled(sheet);
    for (int column = 1; column < std::max(size.width(), 2); ++column)
        if (sheet.cell(0, column) != QString::number(column)) return Misfit{0, column, column};
    for (int row = 1; row < std::max(size.height(), 2); ++row)
        if (sheet.cell(row, 0) != QString::number(row)) return Misfit{row, 0, row};
    return std::nullopt;
}

QString misfitText(const QString& path, const xls::Sheet& sheet, const Misfit& m) {
    const QString cell = columnName(m.column) + QString::number(m.row + 1);
    const QString found = sheet.cell(m.row, m.column);
    return QStringLiteral(
               "Die Tabelle %1 hat nicht den erwarteten Aufbau und wurde nicht übernommen; die bisherige "
               "Punktetabelle gilt weiter.\n"
               "Zelle %2 %3, erwartet wird dort %4.\n"
               "Erwartet wird in Zeile 1 ab Spalte B die Zahl der Starter (1, 2, 3, …), in Spalte A ab "
               "Zeile 2 der Platz (1, 2, 3, …) und darunter und daneben die Punkte jedes Platzes.")
        .arg(path, cell, found.isEmpty() ? QStringLiteral("ist leer") : QStringLiteral("enthält „%1“").arg(found))
        .arg(m.expected);
}

}  // namespace

QString PointsTable::cell(int column, int row) const {
    if (row < 0 || column < 0 || row >= rows || column >= columns) return {};
    return cells.at(row * columns + column);
}

QString workbookPath(const QString& dataFolder) { return dataFolder + QStringLiteral("/mw_punkte.xls"); }

std::optional<QString> layoutProblem(const xls::Sheet& sheet, const QString& path) {
    const std::optional<Misfit> misfit = firstMisfit(sheet);
    if (!misfit) return std::nullopt;
    return misfitText(path, sheet, *misfit);
}

PointsTable readPointsWorkbook(const QString& path) {
    const xls::Sheet sheet = xls::readFirstSheet(path);
    if (const std::optional<QString> problem = layoutProblem(sheet, path)) throw LayoutError(problem->toStdString());
    return PointsTable{sheet.rows, sheet.columns, sheet.cells};
}

QString importMessage(int tabstarter) {
    return QStringLiteral("Tabelle mw_punkte.xls für ") + QString::number(tabstarter) +
           QStringLiteral(" Starter erfolgreich importiert!");
}

}  // namespace cuppoints
