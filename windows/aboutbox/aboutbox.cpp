/*
 * Builds the about box as a tool window, with five labels stacked above a close button in one
 * vertical layout. The first label is bold and three points larger than its default font. The
 * product name and date are read from the version data as UTF-8 and the display version as
 * Latin-1; the display version appears in both of the first two labels.
 */
#include "windows/aboutbox/aboutbox.h"

#include "core/data/version.h"
#include "platform/ui/objectnames.h"

#include <QVBoxLayout>

Tinfo::Tinfo(QWidget* parent) : ui::Form(parent) {
    setCaption(QStringLiteral("info"));
    setWindowFlag(Qt::Tool);
    auto* layout = new QVBoxLayout(client());
    const QString product = QString::fromUtf8(version::product);
    const QString display = QString::fromLatin1(version::display);
    Label1 = new ui::Label(product + " " + display, client());
    QFont bold = Label1->font();
    bold.setPointSize(bold.pointSize() + 3);
    bold.setBold(true);
    Label1->setFont(bold);
    Label2 =
        new ui::Label(QStringLiteral("Version %1 vom %2").arg(display, QString::fromUtf8(version::date)), client());
    Label3 = new ui::Label(QStringLiteral("geeignet für Window7 / Windows8 64bit"), client());
    Label4 = new ui::Label(QStringLiteral("Kontakt: info@quirlbahn.example"), client());
    Label5 = new ui::Label(QStringLiteral("Support-Telefon: 0851 / 123 456"), client());
    Button1 = new ui::Button(QStringLiteral("Schliessen"), client());
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Label2, Label3, Label4, Label5, Button1})
        layout->addWidget(w);
    // Pressing the button only closes the form.
    Button1->OnClick = [this] { Button1Click(); };
    QB_NAME_OBJECTS(Label1, Label2, Label3, Label4, Label5, Button1);
    runFormCreate();
}

void Tinfo::Button1Click() { Close(); }
