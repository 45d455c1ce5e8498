#pragma once
#include <QList>
#include <deque>
#include <functional>
#include "platform/ui/dialogs.h"

namespace ui {

// Test double: records every box and answers from a script. A question
// without a scripted answer gets its default button (Yes or OK; No in
// YesNoDefaultNo).
class ScriptedDialogs : public Dialogs {
  public:
    struct Box {
        MsgType type;
        QString text;  // verbatim, line breaks as the program built them
        Buttons buttons;
        Answer answer;
    };

    Answer ask(MsgType type, const QString& text, Buttons buttons) override;
    void beep() override;

    void answerNext(Answer answer);  // queued, used in order
    const QList<Box>& boxes() const { return boxes_; }
    QStringList texts() const;
    int beeps() const { return beeps_; }
    int pendingAnswers() const { return int(script_.size()); }
    void clear();
    // Called while a box "is open", e.g. to look at the focus at that moment.
    std::function<void(const Box&)> whileOpen;

  private:
    QList<Box> boxes_;
    std::deque<Answer> script_;
    int beeps_ = 0;
};

}  // namespace ui
