// Where the file dialogs of one kind of file open: the folder first given,
// then the folder of the file last chosen of that kind.
#include "platform/ui/filechooser.h"

#include <gtest/gtest.h>
#include <QStringList>

namespace {

class RecordingChooser : public ui::FileChooser {
  public:
    RecordingChooser() { ui::setFileChooser(this); }
    ~RecordingChooser() override { ui::setFileChooser(nullptr); }
    QString saveFile(const QString&, const QString&, const QString& folder) override { return answer(folder); }
    QString openFile(const QString&, const QString&, const QString& folder) override { return answer(folder); }
    QString chosen;  // the path the operator chooses ("" cancels)
    QStringList offeredFolders;

  private:
    QString answer(const QString& folder) {
        offeredFolders << folder;
        return chosen;
    }
};

TEST(FileOfKind, OpensInTheFirstFolderThenWhereThatKindWasLastChosen) {
    RecordingChooser chooser;
    const auto save = [](const QString& kind) { return ui::saveFileOfKind(kind, "Speichern", "Datei", "/daten"); };
    save("Tageswertung");  // cancelled: nothing learnt
    chooser.chosen = "/mnt/stick/QBWertung.txt";
    EXPECT_EQ(save("Tageswertung"), "/mnt/stick/QBWertung.txt");
    save("Tageswertung");
    save("Mannschaftswertung");  // another kind starts in the first folder
    chooser.chosen = "/mnt/stick/alt/Fahrer-DB.txt";
    ui::openFileOfKind("Fahrer-DB", "Einlesen", "Fahrer-DB", "/daten");
    ui::saveFileOfKind("Fahrer-DB", "Speichern", "Fahrer-DB", "/daten");  // saving and reading share the kind
    EXPECT_EQ(chooser.offeredFolders,
              QStringList({"/daten", "/daten", "/mnt/stick", "/daten", "/daten", "/mnt/stick/alt"}));
}

}  // namespace
