#pragma once
// One field of a tab-separated list line, read in place: the lists are
// searched line by line after every store.

#include <QStringView>

namespace text {

// The index-th field (from 0), trimmed; empty past the last one. Empty
// fields count, as QString::section counts them.
inline QStringView tabField(QStringView line, int index) {
    for (; index > 0; --index) {
        const qsizetype tab = line.indexOf(u'\t');
        if (tab < 0) return {};
        line = line.sliced(tab + 1);
    }
    const qsizetype tab = line.indexOf(u'\t');
    return (tab < 0 ? line : line.first(tab)).trimmed();
}

}  // namespace text
