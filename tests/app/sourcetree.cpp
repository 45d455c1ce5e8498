/*
 * Walks the repository below testenv::sourceDir() and turns its files into text that tests can
 * check. files and exists work with paths relative to that root. includes and commentText pull the
 * quoted include paths and the comment text out of a file. namedPaths then finds repository paths
 * in that text, using a pattern built from topFolders.
 */
#include "tests/app/sourcetree.h"

#include "tests/support/testenv.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

namespace sourcetree {

namespace {

// Only words that begin with one of these folders followed by "/" are taken as paths by
// namedPaths.
const QStringList topFolders = {"app",      "windows", "entry", "output",  "core",
                                "platform", "tools",   "tests", "scripts", "cmake"};

bool leftOut(const QString& relative) {
    // "build" has no slash, so build folders with any suffix are left out too.
    return relative.startsWith(QLatin1String("build")) || relative.startsWith(QLatin1String(".git/")) ||
           relative.startsWith(QLatin1String("tests/fixtures/")) || relative.contains(QLatin1String("__pycache__"));
}

}  // namespace

QStringList files(const QString& folder) {
    const QString root = testenv::sourceDir();
    QStringList found;
    QDirIterator it(folder.isEmpty() ? root : root + QLatin1Char('/') + folder, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // Drops the root and its slash: with root "/src", "/src/core/a.h" becomes "core/a.h".
        const QString relative = it.next().mid(root.size() + 1);
        if (!leftOut(relative)) found << relative;
    }
    // The sort makes the order independent of how the directory is listed.
    found.sort();
    return found;
}

bool exists(const QString& relativePath) { return QFileInfo::exists(testenv::sourceDir() + '/' + relativePath); }

QStringList includes(const QString& text) {
    // Only quoted includes match, so <...> includes are never returned.
    static const QRegularExpression include(QStringLiteral(R"re(^\s*#\s*include\s+"([^"]+)")re"),
                                            QRegularExpression::MultilineOption);
    QStringList paths;
    for (auto it = include.globalMatch(text); it.hasNext();) paths << it.next().captured(1);
    return paths;
}

QString commentText(const QString& path, const QString& text) {
    if (path.endsWith(QLatin1String(".md"))) return text;
    const bool cpp = path.endsWith(QLatin1String(".cpp")) || path.endsWith(QLatin1String(".h"));
    const QString marker = cpp ? QStringLiteral("//") : QStringLiteral("#");
    QStringList comments;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!cpp && line.trimmed().startsWith(QLatin1String("#!"))) continue;  // the interpreter line
        // Everything after the first marker on a line counts, so trailing comments on code lines
        // are included as well.
        const qsizetype at = line.indexOf(marker);
        if (at >= 0) comments << line.mid(at + marker.size());
    }
    return comments.join(QLatin1Char('\n'));
}

QStringList namedPaths(const QString& text) {
    static const QRegularExpression path(
        QStringLiteral(R"((?<![\w/.\-$}])((?:%1)/[\w./\-]*[\w/]))").arg(topFolders.join(QLatin1Char('|'))));
    // A path below the source root as CMake writes it is a path of the tree.
    const QString plain = QString(text).replace(QStringLiteral("${PROJECT_SOURCE_DIR}/"), QString());
    QStringList paths;
    for (auto it = path.globalMatch(plain); it.hasNext();) {
        const auto match = it.next();
        const QChar after = match.capturedEnd(1) < plain.size() ? plain.at(match.capturedEnd(1)) : QChar();
        if (after == QLatin1Char('*') || after == QLatin1Char('<')) continue;
        QString found = match.captured(1);
        while (found.endsWith(QLatin1Char('.'))) found.chop(1);
        paths << found;
    }
    return paths;
}

}  // namespace sourcetree
