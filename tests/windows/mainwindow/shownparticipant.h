#pragma once
// Puts a participant on the main window as loading him shows him: his start
// number in the start-number field and in Label8, his name and club.

#include "windows/mainwindow/mainwindow.h"

#include <QString>

namespace scoringtest {

inline void showParticipant(TForm1& form, int startnr, const QString& name) {
    form.Edit1->setText(QString::number(startnr));
    form.ergebnII();
    form.Label1->setCaption(name);
    form.Label4->setCaption(QStringLiteral("MSC 1"));
    form.Label8->setCaption(QString::number(startnr));
    form.Label8->show();
}

}  // namespace scoringtest
