/*
 * Runs the class-change dialog for one participant. showParticipant must come first: it fills the
 * name, club, start number and current class, stores pnmr_, and ticks the radio button whose
 * caption equals the class text. Picking a class sets the right-hand labels to say whether the
 * class stays or changes. OK writes the chosen class through the main window's query, recomputes
 * and stores the results, and closes. The six radio buttons form one exclusive group whose ids are
 * the class numbers 1 to 6.
 */
#include "windows/classchange/classchangedialog.h"

#include "entry/changes/participantchanges.h"
#include "platform/ui/connect.h"
#include "platform/ui/objectnames.h"
#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace {

const QString unchangedText = QStringLiteral("bleibt unverändert:");

}  // namespace

TForm17::TForm17(QWidget* parent) : ui::Form(parent) {
    buildLayout();
    const QList<void (TForm17::*)()> handlers = {&TForm17::RadioButton1Click, &TForm17::RadioButton2Click,
                                                 &TForm17::RadioButton3Click, &TForm17::RadioButton4Click,
                                                 &TForm17::RadioButton5Click, &TForm17::RadioButton6Click};
    for (int i = 0; i < handlers.size(); ++i)
        ui::on(radioButtons()[i], &QRadioButton::toggled, this, [this, handler = handlers[i]](bool checked) {
            if (checked) (this->*handler)();
        });
    Button1->OnClick = [this] { Button1Click(); };
    QB_NAME_OBJECTS(Label1, Label4, Label8, Label33, Label2, Label3, RadioButton1, RadioButton2, RadioButton3,
                    RadioButton4, RadioButton5, RadioButton6, Button1);
    runFormCreate();
}

void TForm17::buildLayout() {
    setCaption(QStringLiteral("Klasse ändern"));
    setKeyPreview(true);
    setPreviewKeys(ui::EscCloses);
    auto* grid = new QGridLayout(client());
    Label1 = new ui::Label(client());
    Label4 = new ui::Label(client());
    Label8 = new ui::Label(client());
    Label33 = new ui::Label(client());
    Label2 = new ui::Label(unchangedText, client());
    Label3 = new ui::Label(client());
    for (ui::Label* l : {Label1, Label33, Label3}) l->setBold(true);
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(Label4, 1, 0, 1, 2);
    grid->addWidget(Label8, 2, 0);
    grid->addWidget(Label33, 2, 1);
    auto* group = new QButtonGroup(this);
    for (QRadioButton** button :
         {&RadioButton1, &RadioButton2, &RadioButton3, &RadioButton4, &RadioButton5, &RadioButton6}) {
        // The id is the count already in the group plus one, so captions and ids run 1 to 6 in
        // list order, placed in grid rows 3 to 8.
        const int klasse = int(group->buttons().size()) + 1;
        *button = new QRadioButton(QStringLiteral("Klasse %1").arg(klasse), client());
        group->addButton(*button, klasse);
        grid->addWidget(*button, 2 + klasse, 0);
    }
    grid->addWidget(Label2, 3, 1);
    grid->addWidget(Label3, 4, 1);
    Button1 = new ui::Button(QStringLiteral("OK"), client());
    grid->addWidget(Button1, 8, 1);
    resize(300, 260);
}

QList<QRadioButton*> TForm17::radioButtons() const {
    return {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6};
}

void TForm17::showParticipant(const QString& name, const QString& club, const QString& classText,
                              const QString& startnr, const QString& pnmr) {
    Label1->setCaption(name);
    Label4->setCaption(club);
    Label33->setCaption(classText);
    Label8->setCaption(startnr);
    pnmr_ = pnmr;
    QButtonGroup* group = RadioButton1->group();
    // A class without a radio button leaves none chosen, rather than the
    // one of the participant shown before.
    group->setExclusive(false);
    // Matching uses the full caption, so classText must read like "Klasse 3"; any other text
    // leaves every button unchecked.
    for (QRadioButton* button : radioButtons()) button->setChecked(button->text() == classText);
    group->setExclusive(true);
}

// Each activation resets Label2, while Label3 keeps the caption of the last pick.
void TForm17::FormActivate() { Label2->setCaption(unchangedText); }

void TForm17::radioButtonClick(QRadioButton* button) {
    Label3->setCaption(button->text());
    // Comparing against Label33, the participant's current class, means picking that same class
    // shows it as unchanged.
    Label2->setCaption(button->text() == Label33->Caption() ? unchangedText : QStringLiteral("wird geändert auf"));
}

void TForm17::RadioButton1Click() { radioButtonClick(RadioButton1); }
void TForm17::RadioButton2Click() { radioButtonClick(RadioButton2); }
void TForm17::RadioButton3Click() { radioButtonClick(RadioButton3); }
void TForm17::RadioButton4Click() { radioButtonClick(RadioButton4); }
void TForm17::RadioButton5Click() { radioButtonClick(RadioButton5); }
void TForm17::RadioButton6Click() { radioButtonClick(RadioButton6); }

// With no class chosen there is nothing to write: class 0 would hide the
// participant from every list.
void TForm17::Button1Click() {
    // checkedId is -1 when nothing is checked and 1 to 6 otherwise, so the test lets only a real
    // class through, and the dialog stays open without one.
    const int klasse = RadioButton1->group()->checkedId();
    if (klasse >= 1) aendereKlasse(klasse);
}

void TForm17::aendereKlasse(int klasse) {
    // The start number comes from Label8's caption and the driver number from pnmr_, both
    // converted by wholeNumberOf.
    changes::changeClass(*Form1->Query1, klasse, changes::wholeNumberOf(Label8->Caption()),
                         changes::wholeNumberOf(pnmr_));
    // The results are recomputed and stored before the dialog closes, so the lists reflect the new
    // class.
    Form1->ergebnII();
    Form1->refreshStoredResults();
    Close();
}
