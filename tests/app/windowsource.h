#pragma once
// The program's windows as its sources declare them: the window variables of
// windows/forms/forms.h and the members of each window class. Tests compare the
// running program and the documentation with these declarations, so that a
// window or control added later is checked without touching the tests.

#include <QString>
#include <QStringList>
#include <vector>

namespace windowsource {

struct Window {
    QString className;  // "TForm22"
    QString variable;   // "Form22"
};

// Every window variable of windows/forms/forms.h, in declaration order.
std::vector<Window> formsHeaderWindows();

// The members of a window class and of the window classes it derives from
// that point to a control, menu, menu item or timer, named with the
// program's fixed names (members of our own end in '_'). Empty when no
// header under windows/ declares the class.
QStringList fixedMemberNames(const QString& className);

// A file of the source tree, "" when it is missing.
QString readSource(const QString& relativePath);

}  // namespace windowsource
