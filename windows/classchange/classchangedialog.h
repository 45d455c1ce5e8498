#pragma once
// The class change: the participant shown in the main window is moved to
// the class whose radio button is chosen. Opened and filled by a click on
// the main window's class label.

#include "platform/ui/button.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

#include <QList>

class QRadioButton;

class TForm17 : public ui::Form {
    Q_OBJECT
  public:
    explicit TForm17(QWidget* parent = nullptr);

    // The opener's fill: the shown participant's name, club, class text
    // ("Klasse 3"), start number and driver number as the main window shows
    // them; the radio button of his class is chosen (none for a class
    // outside 1 to 6).
    void showParticipant(const QString& name, const QString& club, const QString& classText, const QString& startnr,
                         const QString& pnmr);

    void FormActivate() override;
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void Button1Click();
    void aendereKlasse(int klasse);

    ui::Label* Label1 = nullptr;   // participant name
    ui::Label* Label4 = nullptr;   // club
    ui::Label* Label8 = nullptr;   // start number
    ui::Label* Label33 = nullptr;  // current class as text
    ui::Label* Label2 = nullptr;   // the verdict
    ui::Label* Label3 = nullptr;   // the chosen class as text
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QRadioButton* RadioButton6 = nullptr;
    ui::Button* Button1 = nullptr;  // "OK"

  private:
    void buildLayout();
    void radioButtonClick(QRadioButton* button);
    QList<QRadioButton*> radioButtons() const;

    QString pnmr_;  // driver number of the participant shown when opened
};
