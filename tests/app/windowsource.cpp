/*
 * Reads source files below testenv::sourceDir() to learn about the program's windows.
 * formsHeaderWindows takes each "extern Class* variable;" line of windows/forms/forms.h.
 * fixedMemberNames collects a class's initialized pointer members, then follows findClass from
 * base to base until it reaches Form or a class it cannot find.
 */
#include "tests/app/windowsource.h"

#include "tests/support/testenv.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace windowsource {

QString readSource(const QString& relativePath) {
    QFile file(testenv::sourceDir() + QLatin1Char('/') + relativePath);
    // An unreadable file gives an empty text, which the tests then see as having no matches.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

std::vector<Window> formsHeaderWindows() {
    static const QRegularExpression declaration(QStringLiteral(R"(^extern (\w+)\* (\w+);)"),
                                                QRegularExpression::MultilineOption);
    std::vector<Window> windows;
    auto it = declaration.globalMatch(readSource(QStringLiteral("windows/forms/forms.h")));
    while (it.hasNext()) {
        const auto match = it.next();
        // "extern TForm1* Form1;" gives the class TForm1 and the variable Form1.
        windows.push_back({match.captured(1), match.captured(2)});
    }
    return windows;
}

namespace {

struct ClassDeclaration {
    QString base;  // without its namespace
    QString body;
};

ClassDeclaration findClass(const QString& className) {
    // The base is captured without its namespace: "class X : public ui::Form {" gives "Form".
    const QRegularExpression head(QStringLiteral(R"(^class %1 : public (?:\w+::)*(\w+) \{)").arg(className),
                                  QRegularExpression::MultilineOption);
    QDirIterator files(testenv::sourceDir() + QStringLiteral("/windows"), {QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(file.readAll());
        const auto match = head.match(text);
        if (!match.hasMatch()) continue;
        // The body runs up to the first "\n};" after the head, and the first header that matches
        // is used.
        const qsizetype end = text.indexOf(QStringLiteral("\n};"), match.capturedEnd());
        return {match.captured(1), text.mid(match.capturedEnd(), end - match.capturedEnd())};
    }
    // An empty base ends the walk in fixedMemberNames.
    return {};
}

}  // namespace

QStringList fixedMemberNames(const QString& className) {
    // Matches indented lines such as "ui::Edit* Edit1 =" or "QTimer *Timer9 =". A member without
    // an initializer does not match.
    static const QRegularExpression member(QStringLiteral(R"(^\s+(?:ui::\w+|Q\w+)\s*\*\s*(\w+)\s*=)"),
                                           QRegularExpression::MultilineOption);
    QStringList names;
    // The walk stops before Form, so Form's own members are never collected.
    for (QString current = className; !current.isEmpty() && current != QLatin1String("Form");) {
        const ClassDeclaration declaration = findClass(current);
        auto it = member.globalMatch(declaration.body);
        while (it.hasNext()) {
            const QString name = it.next().captured(1);
            if (!name.endsWith(QLatin1Char('_'))) names << name;
        }
        current = declaration.base;
    }
    return names;
}

}  // namespace windowsource
