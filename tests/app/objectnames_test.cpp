// Every window and every control, menu item and timer with a fixed name
// carries that name as its object name once the program has created its
// windows, so that the names can be found at run time.
#include "tests/app/windowsource.h"
#include "tests/support/mainfixture.h"

#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/listbox.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTimer>
#include <map>

namespace {

QWidget* windowNamed(const QString& variable) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == variable) return window;
    return nullptr;
}

// A few names per window that a reader of its code looks for; the first is
// a member of the window class, which proves its header was read.
const std::map<QString, QStringList> knownNames = {
    {"Form1",
     {"Edit1", "ListBox5", "Label9", "Panel22", "panel_name", "Timer9", "MainMenu1", "PopupMenu6",
      "Tageswertunglschen1", "Mannschaft1", "StatusBar1"}},
    {"info", {"Label1", "Button1"}},
    {"Form12", {"ComboBox1", "Edit3", "PANX", "StringGrid1", "BitBtn1", "PopupMenu1"}},
    {"Form14", {"DBEdit1", "DBEdit10", "DBGrid2", "Fahrersuchen2"}},
    {"Form15", {"Edit1", "Edit2"}},
    {"Form4", {"Edit1", "Edit6", "Button1"}},
    {"Form9", {"Edit2", "Edit4", "Label21"}},
    {"Form3", {"ComboBox1", "ListBox2", "PopupMenu1", "Clubsspeichern1", "Fahrerlschen1"}},
    {"Form21", {"Edit1", "Button1"}},
    {"Form22", {"Edit11", "ComboBox3", "ListBox3", "Timer1", "SchnelleAufnahme1", "AlleFahrerlschen1"}},
    {"Form24", {"ListBox5", "CheckBox6", "Panel4"}},
    {"Form20", {"Label1", "Edit1", "Edit2"}},
    {"Form27", {"Edit9", "ComboBox1", "ListBox1"}},
    {"Form30", {"Label1", "Edit1", "Edit2"}},
    {"Form35", {}},
    {"Form47", {"ListBox1", "Edit1", "Panel1"}},
    {"Form16", {"Edit1", "Memo1"}},
    {"Form13", {"ListBox1", "Memo1"}},
    {"Form17", {"RadioButton1", "RadioButton6", "Label33"}},
    {"Form2", {"Edit1", "StringGrid1", "ListBox1", "PopupMenu1"}},
    {"Form33", {"Memo1", "ListBox1", "Button2"}},
    {"Form5", {"DBEdit9", "DBGrid1"}},
    {"Form6", {"ListBox1", "Label24", "Timer4"}},
    {"form45", {"ListBox1", "Edit1"}},
    {"Form10", {"ComboBox1", "ListBox2"}},
};

// The controls an operator works with, and timers: each one a window holds
// has a fixed name, so an unnamed one was forgotten. Caption labels and
// frames are left out: many have no fixed name.
bool isNamedKind(const QObject* object) {
    return qobject_cast<const ui::Edit*>(object) || qobject_cast<const ui::ListBox*>(object) ||
           qobject_cast<const QAbstractButton*>(object) || qobject_cast<const QTableWidget*>(object) ||
           qobject_cast<const QPlainTextEdit*>(object) || qobject_cast<const QTimer*>(object);
}

// Parts of such a control (a grid's corner button) are the control's own.
bool mustBeNamed(const QObject* object, const QObject* window) {
    if (!isNamedKind(object)) return false;
    for (const QObject* up = object->parent(); up && up != window; up = up->parent())
        if (isNamedKind(up)) return false;
    return true;
}

class ObjectNames : public ::testing::Test {
  protected:
    mainfixture::MainWindow program{{}};
};

TEST_F(ObjectNames, EveryWindowOfTheFormsHeaderIsNamedAfterItsVariable) {
    const auto windows = windowsource::formsHeaderWindows();
    ASSERT_EQ(windows.size(), knownNames.size());
    for (const auto& [className, variable] : windows) {
        const QWidget* window = windowNamed(variable);
        ASSERT_NE(window, nullptr) << variable.toStdString();
        EXPECT_EQ(QString::fromLatin1(window->metaObject()->className()), className) << variable.toStdString();
    }
}

TEST_F(ObjectNames, EveryFixedNamedMemberIsFoundOnceByItsName) {
    for (const auto& [className, variable] : windowsource::formsHeaderWindows()) {
        SCOPED_TRACE(variable.toStdString());
        const QWidget* window = windowNamed(variable);
        ASSERT_NE(window, nullptr);
        const QStringList declared = windowsource::fixedMemberNames(className);
        ASSERT_TRUE(knownNames.contains(variable));
        const QStringList& known = knownNames.at(variable);
        for (const QString& name : known) EXPECT_NE(window->findChild<QObject*>(name), nullptr) << name.toStdString();
        // The first known name of a window is a member: the header was read.
        if (!known.isEmpty()) {
            EXPECT_TRUE(declared.contains(known.first()));
        }
        for (const QString& name : declared)
            EXPECT_EQ(window->findChildren<QObject*>(name).size(), 1) << name.toStdString();
    }
}

TEST_F(ObjectNames, NoControlOrTimerOfAWindowIsLeftUnnamed) {
    for (const auto& [className, variable] : windowsource::formsHeaderWindows()) {
        const QWidget* window = windowNamed(variable);
        ASSERT_NE(window, nullptr) << variable.toStdString();
        for (const QObject* child : window->findChildren<QObject*>())
            if (mustBeNamed(child, window)) {
                EXPECT_FALSE(child->objectName().isEmpty())
                    << variable.toStdString() << ": " << child->metaObject()->className() << " in "
                    << child->parent()->objectName().toStdString();
            }
    }
}

}  // namespace
