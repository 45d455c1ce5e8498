#pragma once
#include <QString>

namespace ui {

enum class MsgType { Information, Warning, Error, Confirmation };
enum class Buttons { Ok, YesNo, YesCancel, YesNoCancel, OkCancel, YesNoDefaultNo };
enum class Answer { Ok, Yes, No, Cancel };

// All message boxes of the program go through one Dialogs object, so that
// tests can script the answers and read the texts. Texts are passed as the
// program builds them (line breaks may be LF CR); the real boxes show them
// as line breaks. The first button (Yes or OK) is the default button,
// except in YesNoDefaultNo.
class Dialogs {
  public:
    virtual ~Dialogs();
    virtual Answer ask(MsgType type, const QString& text, Buttons buttons) = 0;
    virtual void beep() = 0;

    void information(const QString& text);  // OK only
    void warning(const QString& text);      // OK only
    void error(const QString& text);        // OK only
    // Yes/No, Yes is the default; true on Yes.
    bool yesNo(const QString& text, MsgType type = MsgType::Confirmation);
    // Yes/No, No is the default (questions that change or delete data); true on Yes.
    bool yesNoDefaultNo(const QString& text, MsgType type = MsgType::Confirmation);
    // Yes/Cancel; true on Yes.
    bool yesCancel(const QString& text, MsgType type = MsgType::Confirmation);
    Answer yesNoCancel(const QString& text, MsgType type = MsgType::Confirmation);
};

// The dialogs in use: the real German message boxes unless replaced.
Dialogs& dialogs();
// Replaces the dialogs in use (nullptr: back to the real ones). The caller
// keeps ownership.
void setDialogs(Dialogs* replacement);

// Replaces the dialogs in use for the lifetime of the object.
class ScopedDialogs {
  public:
    explicit ScopedDialogs(Dialogs& replacement);
    ~ScopedDialogs();
    ScopedDialogs(const ScopedDialogs&) = delete;
    ScopedDialogs& operator=(const ScopedDialogs&) = delete;

  private:
    Dialogs* previous_;
};

// The real message boxes: QMessageBox with "Ja", "Nein", "OK", "Abbrechen",
// modal over the active window.
class MessageBoxDialogs : public Dialogs {
  public:
    Answer ask(MsgType type, const QString& text, Buttons buttons) override;
    void beep() override;
};

// Turns the program's LF CR / CR LF / lone CR line breaks into LF for display.
QString displayText(const QString& text);

}  // namespace ui
