#pragma once
// Small helpers of the window kit's tests.
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>
#include "platform/ui/form.h"
#include "platform/ui/scripteddialogs.h"

namespace kittest {

// A window that counts what happens to it, in order.
class RecordingForm : public ui::Form {
  public:
    QStringList* log = nullptr;
    QString name = "Form";
    void FormShow() override { note("show"); }
    void FormActivate() override { note("activate"); }
    void FormClose() override { note("close"); }
    void note(const QString& what) {
        if (log) log->append(name + ":" + what);
    }
};

// Puts a widget into the window's client area, top to bottom.
template <class W>
W* add(ui::Form& form) {
    if (!form.client()->layout()) new QVBoxLayout(form.client());
    auto* widget = new W(form.client());
    form.client()->layout()->addWidget(widget);
    return widget;
}

inline bool showActive(ui::Form& form) {
    form.Show();
    return QTest::qWaitForWindowActive(&form);
}

}  // namespace kittest
