#pragma once
// Typing into whichever control of the main window has the focus, as the
// operator does.

#include <QApplication>
#include <QTest>

namespace keyboard {

inline QWidget* focused() { return QApplication::focusWidget(); }

inline void type(const QString& text) {
    for (QChar c : text) QTest::keyClicks(focused(), QString(c));
}

inline void press(Qt::Key key) { QTest::keyClick(focused(), key); }

}  // namespace keyboard
