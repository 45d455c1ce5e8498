#include "core/lists/startnumber.h"

#include "platform/text/tabfield.h"

namespace lists {

std::optional<int> startNumberValue(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

bool sameStartNumber(const QString& a, const QString& b) {
    const std::optional<int> left = startNumberValue(a);
    return left && sameStartNumber(*left, b);
}

bool sameStartNumber(int a, const QString& b) {
    const std::optional<int> right = startNumberValue(b);
    return right && *right == a;
}

int lastLineWithStartNumber(const QStringList& lines, const QString& startnr) {
    const std::optional<int> wanted = startNumberValue(startnr);
    if (!wanted) return 0;
    int found = 0;
    for (int i = 0; i < lines.size(); ++i) {
        bool ok = false;
        const int value = text::tabField(lines[i], 0).toInt(&ok, 10);
        if (ok && value == *wanted) found = i;
    }
    return found;
}

}  // namespace lists
