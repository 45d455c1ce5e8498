// ARCHITECTURE.md is the maintainer's map of the windows: its window index
// names every window that windows/forms/forms.h declares, and no other.
#include "tests/app/windowsource.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// The classes named in the first column of the window index table.
QSet<QString> indexedClasses(const QString& architecture) {
    const qsizetype start = architecture.indexOf(QStringLiteral("\n## Window index"));
    const qsizetype end = architecture.indexOf(QStringLiteral("\n## "), start + 1);
    const QString section = architecture.mid(start, end < 0 ? -1 : end - start);
    static const QRegularExpression row(QStringLiteral(R"(^\| `(\w+)` )"), QRegularExpression::MultilineOption);
    QSet<QString> classes;
    for (auto it = row.globalMatch(section); it.hasNext();) classes.insert(it.next().captured(1));
    return classes;
}

TEST(Architecture, WindowIndexListsEveryWindowOfTheFormsHeader) {
    const QString architecture = windowsource::readSource(QStringLiteral("ARCHITECTURE.md"));
    ASSERT_FALSE(architecture.isEmpty()) << "ARCHITECTURE.md is missing";
    const QSet<QString> indexed = indexedClasses(architecture);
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

}  // namespace
