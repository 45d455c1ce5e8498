#include "core/mainwindow/namesearch.h"

#include "core/forms/forms.h"
#include "core/mainwindow/mainwindow.h"
#include "entry/namesearch/namesearchwindow.h"

namespace namesearch {

void open(const QString& startText) {
    if (!Form10) return;
    Form10->ComboBox1->setText(QString());
    Form10->fuelleSuchliste(startText);
}

}  // namespace namesearch

// Both popup menus' "Fahrer suchen" open the search with an empty field.
void TForm1::Fahrersuchen2Click() { namesearch::open(QString()); }

void TForm1::Fahrersuchen1Click() { namesearch::open(QString()); }
