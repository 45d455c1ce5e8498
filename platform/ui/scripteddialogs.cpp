/*
 * A test double for message boxes. `ask` takes the box's default answer, or the next queued
 * scripted answer when the box offers more than OK. It throws if that answer is not one of the
 * box's buttons. It records the box with its answer and calls whileOpen. Beeps are only counted.
 */
#include "platform/ui/scripteddialogs.h"
#include <QStringList>
#include <stdexcept>

namespace ui {

namespace {

// Tells whether a button set offers an answer: YesNoCancel offers everything but Ok.
bool offers(Buttons buttons, Answer answer) {
    switch (buttons) {
        case Buttons::Ok: return answer == Answer::Ok;
        case Buttons::YesNo:
        case Buttons::YesNoDefaultNo: return answer == Answer::Yes || answer == Answer::No;
        case Buttons::YesCancel: return answer == Answer::Yes || answer == Answer::Cancel;
        case Buttons::YesNoCancel: return answer != Answer::Ok;
        case Buttons::OkCancel: return answer == Answer::Ok || answer == Answer::Cancel;
    }
    return false;
}

// For example, OkCancel gives Ok, YesCancel gives Yes and YesNoDefaultNo gives No.
Answer defaultAnswer(Buttons buttons) {
    if (buttons == Buttons::YesNoDefaultNo) return Answer::No;
    return buttons == Buttons::Ok || buttons == Buttons::OkCancel ? Answer::Ok : Answer::Yes;
}

}  // namespace

Answer ScriptedDialogs::ask(MsgType type, const QString& text, Buttons buttons) {
    Answer answer = defaultAnswer(buttons);
    // A box with only OK takes no scripted answer: scripts hold the answers
    // to questions.
    if (buttons != Buttons::Ok && !script_.empty()) {
        answer = script_.front();
        script_.pop_front();
        // The answer is already taken off the queue, so after this throw it is gone.
        if (!offers(buttons, answer)) throw std::logic_error("scripted answer is not a button of this box");
    }
    boxes_.append(Box{type, text, buttons, answer});
    // The handler sees the box already recorded, with the answer it will return.
    if (whileOpen) whileOpen(boxes_.last());
    return answer;
}

void ScriptedDialogs::beep() { ++beeps_; }

void ScriptedDialogs::answerNext(Answer answer) { script_.push_back(answer); }

QStringList ScriptedDialogs::texts() const {
    QStringList result;
    for (const Box& box : boxes_) result << box.text;
    return result;
}

// Resets the boxes, any unused answers and the beep count; whileOpen stays set.
void ScriptedDialogs::clear() {
    boxes_.clear();
    script_.clear();
    beeps_ = 0;
}

}  // namespace ui
