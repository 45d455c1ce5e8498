#include "windows/mainwindow/namesearch.h"

#include "windows/forms/forms.h"
#include "windows/mainwindow/mainwindow.h"
#include "windows/namesearch/namesearchwindow.h"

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
