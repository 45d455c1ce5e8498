// The class standings in three views, mirrored on the info screen and
// rebuilt from the table on every refresh.
#include "core/data/mainstate.h"
#include "core/lists/listqueries.h"
#include "core/lists/standingsline.h"
#include "windows/forms/forms.h"
#include "windows/infoscreen/infoscreen.h"
#include "windows/mainwindow/listrows.h"
#include "windows/mainwindow/mainwindow.h"

#include <QFontMetrics>
#include <QHash>
#include <QScopeGuard>
#include <stdexcept>

namespace {

using lists::StandingsView;

const QList<int> standingsTabStops{5, 25, 45, 70, 120, 170, 220, 270};
const QList<int> infoTabStops{2, 20, 34, 135, 180, 225, 280, 345};

void prepareLists(TForm1& form) {
    listrows::useTabStops(*form.ListBox1, standingsTabStops);
    if (TForm6* info = Form6) {
        listrows::useTabStops(*info->ListBox1, infoTabStops);
        info->Label22->setCaption(pub_listtitel + ' ' + form.Label3->Caption());
    }
}

void showViewHeadings(TForm1& form, StandingsView view) {
    form.Label15->show();
    form.Label16->show();
    form.Label17->setVisible(view != StandingsView::Training);
    form.Label18->setVisible(view == StandingsView::Total);
    form.Label19->setVisible(view == StandingsView::Total);
}

// Widths of texts in a font, kept from one refill to the next: after a
// store the class holds the same names, and measuring text is what a refill
// of the list would cost most.
class TextWidths {
  public:
    explicit TextWidths(const QFont& font) : metrics_(font), known_(knownByFont()[font.key()]) {
        if (known_.size() > kMaxKnown) known_.clear();
    }
    int operator()(const QString& text) {
        const auto at = known_.constFind(text);
        return at != known_.constEnd() ? *at : *known_.insert(text, metrics_.horizontalAdvance(text));
    }

  private:
    static constexpr qsizetype kMaxKnown = 50000;
    static QHash<QString, QHash<QString, int>>& knownByFont() {
        static QHash<QString, QHash<QString, int>> known;
        return known;
    }
    QFontMetrics metrics_;
    QHash<QString, int>& known_;
};

void keepCounters(const lists::StandingsFiller& filler) {
    pub_platz = filler.places().platz;
    pub_gleich = filler.places().gleich;
    pub_vorwert = filler.places().vorwert;
    pub_zeilen = filler.rowsSinceBlank();
    pub_listindex = filler.listIndex();
    pub_wahlindex = filler.selectedIndex();
    if (filler.selectedPlace()) pub_platzwahl = *filler.selectedPlace();
}

// The current participant's row is selected on both screens; his place,
// name and last result go to the info screen.
void selectCurrentRow(TForm1& form) {
    if (form.ListBox1->count() > 0) form.ListBox1->setItemIndex(pub_wahlindex);
    TForm6* info = Form6;
    if (!info || info->ListBox1->count() == 0) return;
    info->ListBox1->setItemIndex(pub_wahlindex);
    const lists::InfoPlaceTexts texts = lists::infoPlaceTexts(info->ListBox1->Items().text(pub_wahlindex));
    info->Label19->setCaption(texts.place);
    info->Label20->setCaption(texts.name);
    info->Label21->setCaption(texts.lastResult);
}

}  // namespace

void TForm1::lb1result(const QString& sortfeld) {
    const std::optional<StandingsView> view = lists::standingsView(sortfeld);
    if (!view)
        throw std::invalid_argument(
            QStringLiteral("Unbekannte Ansicht der Klassenwertung: „%1“").arg(sortfeld).toStdString());
    ListBox1->setColor(ui::clWhite);
    Panel10->hide();
    Label3->setCaption(QStringLiteral("Klasse %1").arg(pub_klasse));
    Label26->setCaption(QStringLiteral("Klasse %1:").arg(pub_klasse));
    pub_listindex = pub_wahlindex = 0;
    Label2->setCaption(pub_listtitel);
    prepareLists(*this);

    TextWidths widths(ListBox1->font());
    lists::StandingsFiller filler(*view, Edit1->Text(), [&widths](const QString& text) { return widths(text); });
    QStringList lines;
    {
        // The lines go into both lists at once, also those read before
        // reading stopped half-way.
        const auto show = qScopeGuard([&] {
            listrows::showLines(*ListBox1, lines);
            if (TForm6* info = Form6) listrows::showLines(*info->ListBox1, lines);
        });
        lists::forEachStandingsRow(*Query1, *view, pub_klasse, [&](const lists::StandingsRow& row) {
            if (!row.driverKnown) listrows::showNoDriverNotice(*this, row.startnr);
            lines.append(filler.add(row));
        });
    }
    if (!lines.isEmpty()) showViewHeadings(*this, *view);
    keepCounters(filler);
    if (pub_listtitel != QLatin1String("Trainingslauf:")) selectCurrentRow(*this);
}

int TForm1::textBreite(const QString& text) { return QFontMetrics(ListBox1->font()).horizontalAdvance(text); }
