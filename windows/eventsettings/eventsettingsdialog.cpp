/*
 * Builds a navy dialog of six captioned edits under a bold organiser label. FormCreate copies the
 * event globals into the edits once, and "Übernehmen" writes them back and saves the settings file
 * before closing.
 */
#include "windows/eventsettings/eventsettingsdialog.h"

#include <QGridLayout>

#include "core/data/mainstate.h"
#include "core/settings/settingsfile.h"
#include "platform/ui/objectnames.h"

TForm4::TForm4(QWidget* parent) : ui::Form(parent) {
    buildLayout();
    QB_NAME_OBJECTS(Label1, Label2, Label3, Label4, Label5, Label6, Label7, Edit1, Edit2, Edit3, Edit4, Edit5, Edit6,
                    Button1);
    runFormCreate();
}

void TForm4::buildLayout() {
    setCaption(QStringLiteral("Grundeinstellungen"));
    setColor(ui::clNavy);
    setKeyPreview(true);
    setPreviewKeys(ui::EnterMovesFocus | ui::EscCloses);

    auto* grid = new QGridLayout(client());
    Label1 = new ui::Label(client());
    Label1->setBold(true);
    grid->addWidget(Label1, 0, 0, 1, 2);
    // Rows in tab order: title 1 to 3, date, mail, web.
    const struct {
        ui::Label** label;
        ui::Edit** edit;
        const char* caption;
    } rows[] = {{&Label2, &Edit1, "Veranstaltungs-Titel 1"}, {&Label6, &Edit5, "Veranstaltungs-Titel 2"},
                {&Label7, &Edit6, "Veranstaltungs-Titel 3"}, {&Label3, &Edit2, "Veranstaltungsdatum"},
                {&Label4, &Edit3, "Ihre mail-Adresse"},      {&Label5, &Edit4, "Ihre Web-Adresse"}};
    // Row 0 holds the organiser label, the edits start at row 1, and the button takes the row
    // after the last edit.
    int row = 1;
    for (const auto& r : rows) {
        *r.label = new ui::Label(QString::fromUtf8(r.caption), client());
        *r.edit = new ui::Edit(client());
        (*r.edit)->setMinimumWidth(380);
        grid->addWidget(*r.label, row, 0);
        grid->addWidget(*r.edit, row++, 1);
    }
    for (ui::Label* label : {Label1, Label2, Label3, Label4, Label5, Label6, Label7}) label->setFontColor(ui::clWhite);
    // These placeholder texts are overwritten by FormCreate, because the constructor runs the
    // create step after the layout is built.
    Edit1->setText(QStringLiteral("Veranstaltungsname"));
    Edit2->setText(QStringLiteral("Datum"));
    Button1 = new ui::Button(QStringLiteral("Übernehmen"), client());
    grid->addWidget(Button1, row, 1, Qt::AlignRight);
    // The tab order follows the rows, not the edit numbers: titles 1 to 3 (Edit1, Edit5, Edit6),
    // then date, mail and web.
    const QList<QWidget*> tabOrder = {Edit1, Edit5, Edit6, Edit2, Edit3, Edit4, Button1};
    for (qsizetype i = 1; i < tabOrder.size(); ++i) QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);

    Button1->OnClick = [this] { Button1Click(); };
    // Leaving the button takes the texts over as clicking it does.
    Button1->OnExit = [this] { Button1Click(); };
}

void TForm4::FormCreate() {
    Label1->setCaption(pub_veranstalter);
    Edit1->setText(pub_vatitel);
    Edit2->setText(pub_vadatum);
    Edit3->setText(pub_vamail);
    Edit4->setText(pub_vaweb);
    Edit5->setText(pub_vatitel2);
    Edit6->setText(pub_vatitel3);
}

void TForm4::Button1Click() {
    veranstaltungUebernehmen();
    Close();
}

void TForm4::veranstaltungUebernehmen() {
    // The organiser caption is written back unchanged, since only FormCreate sets it.
    pub_veranstalter = Label1->Caption();
    pub_vatitel = Edit1->Text();
    pub_vatitel2 = Edit5->Text();
    pub_vatitel3 = Edit6->Text();
    pub_vadatum = Edit2->Text();
    pub_vatitel_druck = Edit1->Text();
    pub_vamail = Edit3->Text();
    pub_vaweb = Edit4->Text();
    // The file is written only after every global has been set.
    settings::einstellungenSpeichern();
}
