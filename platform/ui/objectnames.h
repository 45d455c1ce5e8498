#pragma once
// Windows give their controls, menu items and timers the names they are
// declared under as Qt object names, so that the program's fixed control
// names can be found at run time (findChild) and by tests:
//
//     QB_NAME_OBJECTS(Edit1, Label1, Button1, Timer1);
//
// names each member after its own identifier. A null member is left alone.

#include <QObject>
#include <initializer_list>

namespace ui {

// names: the identifiers of objects, separated by commas.
void nameObjects(const char* names, std::initializer_list<QObject*> objects);

}  // namespace ui

#define QB_NAME_OBJECTS(...) ::ui::nameObjects(#__VA_ARGS__, {__VA_ARGS__})
