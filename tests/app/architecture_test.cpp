// ARCHITECTURE.md is the maintainer's map of the code, and the comments
// name files of the tree: both are held against the code, so that a moved
// file or folder cannot leave them telling an old story.
#include "tests/app/sourcetree.h"
#include "tests/app/windowsource.h"

#include <gtest/gtest.h>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

namespace {

struct IndexRow {
    QString className;
    QString folder;     // the folder cell, without backticks
    QString testsCell;  // the tests cell as written
};

QString section(const QString& page, const QString& heading) {
    const qsizetype start = page.indexOf(QStringLiteral("\n## ") + heading);
    const qsizetype end = page.indexOf(QStringLiteral("\n## "), start + 1);
    return page.mid(start, end < 0 ? -1 : end - start);
}

// The rows of the window index table: class | caption | purpose | folder |
// logic libraries | tests | opened from.
std::vector<IndexRow> indexRows(const QString& architecture) {
    std::vector<IndexRow> rows;
    for (const QString& line : section(architecture, QStringLiteral("Window index")).split(QLatin1Char('\n'))) {
        static const QRegularExpression row(QStringLiteral(R"(^\| `(\w+)` \()"));
        const auto match = row.match(line);
        if (!match.hasMatch()) continue;
        const QStringList cells = line.split(QStringLiteral(" | "));
        if (cells.size() < 7) {
            rows.push_back({match.captured(1), QString(), QString()});
            continue;
        }
        rows.push_back({match.captured(1), QString(cells[3]).remove(QLatin1Char('`')), cells[5]});
    }
    return rows;
}

QString architecture() { return windowsource::readSource(QStringLiteral("ARCHITECTURE.md")); }

// Every target a CMakeLists.txt of the tests defines.
QSet<QString> testTargets() {
    static const QRegularExpression definition(
        QStringLiteral(R"((?:qb_add_gtest|qb_add_benchmark|add_executable)\(\s*([\w\-]+))"));
    QSet<QString> targets;
    for (const QString& file : sourcetree::files(QStringLiteral("tests")))
        if (file.endsWith(QLatin1String("CMakeLists.txt")))
            for (auto it = definition.globalMatch(windowsource::readSource(file)); it.hasNext();)
                targets.insert(it.next().captured(1));
    return targets;
}

TEST(Architecture, WindowIndexListsEveryWindowOfTheFormsHeader) {
    ASSERT_FALSE(architecture().isEmpty()) << "ARCHITECTURE.md is missing";
    QSet<QString> indexed;
    for (const IndexRow& row : indexRows(architecture())) indexed.insert(row.className);
    const auto windows = windowsource::formsHeaderWindows();
    ASSERT_FALSE(windows.empty());
    QSet<QString> declared;
    for (const auto& window : windows) {
        declared.insert(window.className);
        EXPECT_TRUE(indexed.contains(window.className))
            << window.className.toStdString() << " (" << window.variable.toStdString()
            << ") is missing from the window index of ARCHITECTURE.md";
    }
    for (const QString& className : indexed)
        EXPECT_TRUE(declared.contains(className))
            << className.toStdString() << " is in the window index but not in windows/forms/forms.h";
}

// Each row's folder lies under windows/ and declares the row's class; each
// folder its tests cell names exists, and so does each target.
TEST(Architecture, EveryIndexRowNamesItsFolderAndItsTests) {
    const QSet<QString> targets = testTargets();
    static const QRegularExpression testFolder(QStringLiteral("`(tests(?:/[\\w\\-]+)*)`"));
    static const QRegularExpression target(QStringLiteral("\\(`([\\w\\-]+)`\\)"));
    const auto rows = indexRows(architecture());
    ASSERT_FALSE(rows.empty());
    for (const IndexRow& row : rows) {
        SCOPED_TRACE(row.className.toStdString());
        EXPECT_TRUE(row.folder.startsWith(QLatin1String("windows/")))
            << "folder " << row.folder.toStdString() << " is not under windows/";
        const QRegularExpression declaration(QStringLiteral("^class %1 : public ").arg(row.className),
                                             QRegularExpression::MultilineOption);
        bool declares = false;
        for (const QString& file : sourcetree::files(row.folder))
            if (file.endsWith(QLatin1String(".h")) && declaration.match(windowsource::readSource(file)).hasMatch())
                declares = true;
        EXPECT_TRUE(declares) << "no header in " << row.folder.toStdString() << " declares the class";
        int named = 0;
        for (auto it = testFolder.globalMatch(row.testsCell); it.hasNext(); ++named) {
            const QString folder = it.next().captured(1);
            EXPECT_TRUE(sourcetree::exists(folder)) << "tests folder " << folder.toStdString() << " is missing";
        }
        EXPECT_GT(named, 0) << "the tests cell names no folder: " << row.testsCell.toStdString();
        for (auto it = target.globalMatch(row.testsCell); it.hasNext();) {
            const QString name = it.next().captured(1);
            EXPECT_TRUE(targets.contains(name)) << "no CMakeLists.txt under tests/ defines " << name.toStdString();
        }
    }
}

// Windows live under windows/ only: no folder elsewhere adds sources to
// the windows library, and no header elsewhere declares a window class.
TEST(Architecture, EveryWindowFolderIsUnderWindows) {
    QStringList windowClasses;
    for (const auto& window : windowsource::formsHeaderWindows()) windowClasses << window.className;
    const QRegularExpression declaration(QStringLiteral("^class (%1) : public ").arg(windowClasses.join('|')),
                                         QRegularExpression::MultilineOption);
    for (const QString& file : sourcetree::files()) {
        if (file.startsWith(QLatin1String("windows/")) || file.startsWith(QLatin1String("tests/"))) continue;
        const QString text = windowsource::readSource(file);
        if (file.endsWith(QLatin1String("CMakeLists.txt"))) {
            EXPECT_FALSE(text.contains(QLatin1String("qb_window_folder()")))
                << file.toStdString() << " makes a window folder outside windows/";
        }
        if (file.endsWith(QLatin1String(".h"))) {
            const auto match = declaration.match(text);
            EXPECT_FALSE(match.hasMatch())
                << file.toStdString() << " declares the window " << match.captured(1).toStdString();
        }
    }
}

// An include runs only from a top-level folder to itself or one below it:
// app, windows, entry and output (neither includes the other), core,
// platform; tools stands beside entry and output.
TEST(Architecture, NoIncludeRunsUpward) {
    const QMap<QString, int> layer = {{"platform", 0}, {"core", 1},    {"entry", 2}, {"output", 2},
                                      {"tools", 2},    {"windows", 3}, {"app", 4}};
    for (const QString& file : sourcetree::files()) {
        const QString from = file.section(QLatin1Char('/'), 0, 0);
        if (!layer.contains(from) || !(file.endsWith(QLatin1String(".cpp")) || file.endsWith(QLatin1String(".h"))))
            continue;
        for (const QString& include : sourcetree::includes(windowsource::readSource(file))) {
            const QString to = include.section(QLatin1Char('/'), 0, 0);
            if (to == from || !layer.contains(to)) continue;
            EXPECT_LT(layer[to], layer[from]) << file.toStdString() << " includes " << include.toStdString();
        }
    }
}

// Every path of the repository that a comment or a page names exists.
TEST(Architecture, EveryPathAPageOrACommentNamesExists) {
    int checked = 0;
    for (const QString& file : sourcetree::files()) {
        static const QRegularExpression commented(
            QStringLiteral(R"((\.cpp|\.h|\.md|\.py|\.sh|\.cmake|CMakeLists\.txt)$)"));
        if (!commented.match(file).hasMatch()) continue;
        const QString comments = sourcetree::commentText(file, windowsource::readSource(file));
        for (const QString& path : sourcetree::namedPaths(comments)) {
            ++checked;
            EXPECT_TRUE(sourcetree::exists(path)) << file.toStdString() << " names " << path.toStdString();
        }
    }
    EXPECT_GT(checked, 100);
}

}  // namespace
