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

namespace {

// A field's whole number as QStringView::toInt reads it. The list's fields
// are plain digits: those are read here, which after every store spares a
// conversion per line; anything else (a sign, more digits) goes the long way.
std::optional<int> fieldValue(QStringView field) {
    if (!field.isEmpty() && field.size() <= 9) {
        int value = 0;
        bool digits = true;
        for (const QChar c : field) {
            if (c < u'0' || c > u'9') {
                digits = false;
                break;
            }
            value = value * 10 + (c.unicode() - u'0');
        }
        if (digits) return value;
    }
    bool ok = false;
    const int value = field.toInt(&ok, 10);
    if (!ok) return std::nullopt;
    return value;
}

}  // namespace

int lastLineWithStartNumber(const QStringList& lines, const QString& startnr) {
    const std::optional<int> wanted = startNumberValue(startnr);
    if (!wanted) return 0;
    int found = 0;
    for (int i = 0; i < lines.size(); ++i)
        if (fieldValue(text::tabField(lines[i], 0)) == wanted) found = i;
    return found;
}

}  // namespace lists
