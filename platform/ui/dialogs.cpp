/*
 * Every dialog helper of Dialogs goes through the virtual ask. dialogs() returns the replacement
 * installed by setDialogs or ScopedDialogs, and otherwise a static MessageBoxDialogs.
 * MessageBoxDialogs::ask builds an application-modal QMessageBox with its icon, German title and
 * German buttons, and logs the message when a log file is named. It then runs the box and maps the
 * clicked button back to an Answer.
 */
#include "platform/ui/dialogs.h"
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

// Not owned: the caller keeps the replacement alive while it is installed, and null means the real
// message boxes.
Dialogs* replacementDialogs = nullptr;

QString titleFor(MsgType type) {
    switch (type) {
        case MsgType::Information: return QStringLiteral("Information");
        case MsgType::Warning: return QStringLiteral("Warnung");
        case MsgType::Error: return QStringLiteral("Fehler");
        case MsgType::Confirmation: return QStringLiteral("Bestätigen");
    }
    return {};
}

QMessageBox::Icon iconFor(MsgType type) {
    switch (type) {
        case MsgType::Information: return QMessageBox::Information;
        case MsgType::Warning: return QMessageBox::Warning;
        case MsgType::Error: return QMessageBox::Critical;
        case MsgType::Confirmation: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSpec {
    Answer answer;
    QString text;
    QMessageBox::ButtonRole role;
};

QList<ButtonSpec> buttonsFor(Buttons buttons) {
    const ButtonSpec ok{Answer::Ok, QStringLiteral("OK"), QMessageBox::AcceptRole};
    const ButtonSpec yes{Answer::Yes, QStringLiteral("Ja"), QMessageBox::YesRole};
    const ButtonSpec no{Answer::No, QStringLiteral("Nein"), QMessageBox::NoRole};
    const ButtonSpec cancel{Answer::Cancel, QStringLiteral("Abbrechen"), QMessageBox::RejectRole};
    switch (buttons) {
        case Buttons::Ok: return {ok};
        case Buttons::YesNo:
        // YesNoDefaultNo has the same buttons as YesNo; only the default button differs, and ask
        // sets it.
        case Buttons::YesNoDefaultNo: return {yes, no};
        case Buttons::YesCancel: return {yes, cancel};
        case Buttons::YesNoCancel: return {yes, no, cancel};
        case Buttons::OkCancel: return {ok, cancel};
    }
    // Reached only for a value outside the enum.
    return {ok};
}

// Where QUIRLBAHN_MESSAGE_LOG names a file, every message box shown is
// appended to it as one record (title line, text, a record separator line),
// so that a
// session driven from outside the program can read what the operator read.
void appendToMessageLog(const QString& title, const QString& text) {
    const QString path = qEnvironmentVariable("QUIRLBAHN_MESSAGE_LOG");
    if (path.isEmpty()) return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    // The file is opened in append mode for each message, so records from earlier sessions stay; a
    // failed open drops the record without notice.
    file.write((title + QLatin1Char('\n') + text + QStringLiteral("\n\x1e\n")).toUtf8());
}

}  // namespace

Dialogs::~Dialogs() = default;

void Dialogs::information(const QString& text) { ask(MsgType::Information, text, Buttons::Ok); }
void Dialogs::warning(const QString& text) { ask(MsgType::Warning, text, Buttons::Ok); }
void Dialogs::error(const QString& text) { ask(MsgType::Error, text, Buttons::Ok); }

// Any answer but Yes, Esc included, gives false.
bool Dialogs::yesNo(const QString& text, MsgType type) { return ask(type, text, Buttons::YesNo) == Answer::Yes; }

bool Dialogs::yesCancel(const QString& text, MsgType type) {
    return ask(type, text, Buttons::YesCancel) == Answer::Yes;
}

bool Dialogs::yesNoDefaultNo(const QString& text, MsgType type) {
    return ask(type, text, Buttons::YesNoDefaultNo) == Answer::Yes;
}

Answer Dialogs::yesNoCancel(const QString& text, MsgType type) { return ask(type, text, Buttons::YesNoCancel); }

Dialogs& dialogs() {
    static MessageBoxDialogs real;
    return replacementDialogs ? *replacementDialogs : real;
}

void setDialogs(Dialogs* replacement) { replacementDialogs = replacement; }

// Saves the replacement active before, so an inner scope hands back to the outer one rather than
// to the real boxes.
ScopedDialogs::ScopedDialogs(Dialogs& replacement) : previous_(replacementDialogs) {
    replacementDialogs = &replacement;
}

ScopedDialogs::~ScopedDialogs() { replacementDialogs = previous_; }

QString displayText(const QString& text) {
    QString result = text;
    // The pairs are folded first so each pair becomes one line break: "a\r\nb" gives "a\nb", not
    // "a\n\nb". A lone '\r' is converted last.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    result.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return result;
}

Answer MessageBoxDialogs::ask(MsgType type, const QString& text, Buttons buttons) {
    QMessageBox box(QApplication::activeWindow());
    box.setIcon(iconFor(type));
    box.setWindowTitle(titleFor(type));
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(text));
    box.setWindowModality(Qt::ApplicationModal);
    // The log receives the text after its line endings were normalised.
    appendToMessageLog(box.windowTitle(), box.text());
    const QList<ButtonSpec> specs = buttonsFor(buttons);
    QList<QPushButton*> created;
    for (const ButtonSpec& spec : specs) created << box.addButton(spec.text, spec.role);
    // The first button is the default, except for YesNoDefaultNo, where the default is No, the
    // last button.
    box.setDefaultButton(buttons == Buttons::YesNoDefaultNo ? created.last() : created.first());
    // Esc answers Cancel when offered, else No, else OK.
    box.setEscapeButton(created.last());
    box.exec();
    const int index = int(created.indexOf(static_cast<QPushButton*>(box.clickedButton())));
    // When the box closes without a button click, index is -1 and the last button's answer is
    // returned, the same as Esc.
    return index >= 0 ? specs[index].answer : specs.last().answer;
}

void MessageBoxDialogs::beep() { QApplication::beep(); }

}  // namespace ui
