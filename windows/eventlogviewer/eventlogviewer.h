#pragma once
// The event-log viewer "Ereignisprotokoll": the error and event lines
// written since the program started, the device lines, and the time
// between two of them, which can be taken over as a run time.

#include "platform/ui/button.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/listbox.h"

class QPlainTextEdit;

// The main window's fields that "Zeit übernehmen" fills; the main block
// hands them over after creating the windows.
struct TimeTransferFields {
    ui::Edit* minutes = nullptr;           // Form1->Edit2
    ui::Edit* seconds = nullptr;           // Form1->Edit3
    ui::ListBox* receivedTimes = nullptr;  // Form1->ListBox5
    ui::Edit* startNumber = nullptr;       // Form1->Edit1
};

class TForm33 : public ui::Form {
    Q_OBJECT
  public:
    explicit TForm33(QWidget* parent = nullptr);
    ~TForm33() override;

    QPlainTextEdit* Memo1 = nullptr;
    ui::ListBox* ListBox1 = nullptr;  // device lines, multi-select
    ui::Button* Button1 = nullptr;    // "Zeit rechnen"
    ui::Button* Button2 = nullptr;    // "Zeit übernehmen"
    ui::Label* Label1 = nullptr;      // the computed time

    void setTimeTransferFields(const TimeTransferFields& fields) { transfer_ = fields; }

    // A device line received now: added and made the current entry. While
    // the window is hidden the lines wait and join the list together when it
    // is shown: adding a line to a hidden list cost the main thread as much
    // as the rest of the line's handling, for a list nobody saw.
    void addDeviceLine(const QString& line);

    void FormCreate() override;
    void ListBox1Click();
    void Button1Click();
    void Button2Click();
    void zeitDifferenz();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void buildLayout();
    void loadDeviceLines();
    void addPendingLines();
    TimeTransferFields transfer_;
    QStringList pendingLines_;
};
