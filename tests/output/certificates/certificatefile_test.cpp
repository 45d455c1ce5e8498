/*
 * Checks the semicolon file the certificates are merged from. certificateFileLine builds one line.
 * schreibeUrkundenDatei asks a file chooser for the path and writes the class's ranked
 * participants in the Windows code page with CRLF line ends. Before replacing a file it asks, and
 * it moves the old one to the trash first. ChosenFile answers the save dialog and records the
 * title and the name suggested. The PrintTest fixture supplies the query, the entered
 * participants, the scripted dialog answers and the test home folder.
 */
#include "output/certificates/certificatefile.h"
#include "platform/text/cp1252.h"
#include "platform/ui/filechooser.h"
#include "tests/output/listprint/printfixture.h"
#include "tests/support/exportcolumns.h"
#include "windows/exportdialogs/exportquestions.h"

#include <QDir>
#include <QFile>

namespace {

using certificates::certificateFileLine;

struct LineCase {
    int platz;
    const char* name;
    const char* vorname;
    const char* club;
    const char* line;
};

// The fourth field is the article chosen from the club, so an empty club still leaves its own
// empty field before the closing semicolon.
TEST(CertificateFileLine, FiveFieldsEachFollowedByASemicolon) {
    const LineCase cases[] = {
        {1, "Müller", "Max", "MSC Musterstadt", "1;Müller;Max;vom;MSC Musterstadt;"},
        {2, "Huber", "Eva", "RG Nord", "2;Huber;Eva;von der;RG Nord;"},
        {3, "Kurz", "Tim", "", "3;Kurz;Tim;vom;;"},
    };
    for (const LineCase& c : cases) EXPECT_EQ(certificateFileLine(c.platz, c.name, c.vorname, c.club), c.line);
}

// Answers the save dialog with a path of the test and keeps what it was asked.
class ChosenFile : public ui::FileChooser {
  public:
    QString path;
    QString title;
    QString fileName;
    // An empty path stands for a cancelled dialog.
    QString saveFile(const QString& t, const QString& name, const QString&) override {
        title = t;
        fileName = name;
        return path;
    }
    QString openFile(const QString&, const QString&, const QString&) override { return {}; }
};

class CertificateFile : public PrintTest {
  protected:
    // The chooser is installed by pointer and unset in the destructor, before the member it points
    // to is destroyed.
    CertificateFile() {
        chooser.path = home.home() + "/urkunden.txt";
        ui::setFileChooser(&chooser);
    }
    ~CertificateFile() override { ui::setFileChooser(nullptr); }

    // Class 1 gets totals of 64 and 62, one participant without a total and one withdrawn with
    // 9998. Club 2 is renamed so that Huber's article becomes "von der".
    void enterClassOne() {
        Participant mueller{.startnr = 1, .klasse = 1, .name = "Müller", .vorname = "Jörg", .clubnummer = 1};
        mueller.gesamt = 64.0;
        Participant huber{.startnr = 2, .klasse = 1, .name = "Huber", .vorname = "Eva", .clubnummer = 2};
        huber.gesamt = 62.0;
        Participant later{.startnr = 3, .klasse = 1, .name = "Later", .vorname = "Tim"};
        Participant withdrawn{.startnr = 4, .klasse = 1, .name = "Raus", .vorname = "Ole"};
        withdrawn.gesamt = 9998;
        enter({mueller, huber, later, withdrawn});
        run("update clubs set clubname = 'RG Nord' where clubnummer = 2");
    }

    QByteArray fileContent() const {
        QFile file(chooser.path);
        // "(missing)" tells an absent file apart from an empty one.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    void writeOldFile() const {
        QFile file(chooser.path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("old");
    }

    ChosenFile chooser;
};

// Every participant with a total in ranking order, one taken out of the
// scoring last, as the certificates are printed.
TEST_F(CertificateFile, ParticipantsWithATotalInRankingOrderInTheWindowsCodePage) {
    enterClassOne();
    schreibeUrkundenDatei(query, "1", 1);
    EXPECT_EQ(chooser.title, "Urkunden-Datei Klasse 1 erzeugen..");
    EXPECT_EQ(chooser.fileName, "UR-Datei Klasse 1");
    // Huber (62) ranks before Müller (64), and the withdrawn Raus (9998) comes last. Later has no
    // total and gets no line.
    EXPECT_EQ(fileContent(), cp1252::encode("1;Huber;Eva;von der;RG Nord;\r\n2;Müller;Jörg;vom;MSC 1;\r\n"
                                            "3;Raus;Ole;vom;MSC 1;\r\n"));
    EXPECT_TRUE(dialogs.boxes().isEmpty());
}

// Class 2 has nobody in it, and class 6 gives an empty file although Sechs has a total.
TEST_F(CertificateFile, AClassWithoutTotalsAndClassSixGiveAnEmptyFile) {
    Participant six{.startnr = 9, .klasse = 6, .name = "Sechs", .vorname = "Kai"};
    six.gesamt = 60.0;
    enter({six});
    for (const char* klasse : {"2", "6"}) {
        // Removing the file first shows that an empty file is created, not one left over from the
        // previous round.
        QFile::remove(chooser.path);
        schreibeUrkundenDatei(query, klasse, QString(klasse).toInt());
        EXPECT_EQ(fileContent(), QByteArray()) << klasse;
    }
}

TEST_F(CertificateFile, ACancelledDialogWritesNothing) {
    enterClassOne();
    chooser.path.clear();
    schreibeUrkundenDatei(query, "1", 1);
    // No .txt file at all is in the home folder after the cancelled dialog.
    EXPECT_TRUE(QDir(home.home()).entryList({"*.txt"}).isEmpty());
}

TEST_F(CertificateFile, AnExistingFileIsReplacedOnlyWhenTheOperatorAgrees) {
    enterClassOne();
    writeOldFile();
    // The answer is queued before the call, so the overwrite question gets No and the old content
    // stays.
    dialogs.answerNext(ui::Answer::No);
    schreibeUrkundenDatei(query, "1", 1);
    EXPECT_EQ(fileContent(), "old");
    ASSERT_EQ(dialogs.texts(), (QStringList{"Achtung! Datei vorhanden! Überschreiben??? "}));
    EXPECT_EQ(dialogs.boxes()[0].type, ui::MsgType::Warning);

    dialogs.clear();
    dialogs.answerNext(ui::Answer::Yes);
    schreibeUrkundenDatei(query, "1", 1);
    EXPECT_TRUE(fileContent().startsWith("1;Huber;"));
    EXPECT_EQ(dialogs.texts(), (QStringList{"Achtung! Datei vorhanden! Überschreiben??? ",
                                            "Vorhandene Datei wurde in Papierkorb verschoben..."}));
    // The trash lies under the home's .local/share unless XDG_DATA_HOME is set, so both places are
    // tried.
    QFile trashed(home.home() + "/.local/share/Trash/files/urkunden.txt");
    if (!trashed.exists()) trashed.setFileName(qEnvironmentVariable("XDG_DATA_HOME") + "/Trash/files/urkunden.txt");
    ASSERT_TRUE(trashed.open(QIODevice::ReadOnly));
    EXPECT_EQ(trashed.readAll(), "old");
}

TEST_F(CertificateFile, WhenTheTrashRefusesTheOldFileNothingIsWritten) {
    enterClassOne();
    writeOldFile();
    // A data folder that is a plain file leaves the trash no place to go.
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    const QString blocked = home.home() + "/blocked";
    QFile block(blocked);
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    block.close();
    qputenv("XDG_DATA_HOME", (blocked + "/share").toUtf8());
    qputenv("HOME", blocked.toUtf8());
    dialogs.answerNext(ui::Answer::Yes);
    // EXPECT_THROW, unlike ASSERT, lets the environment be restored even if no exception comes.
    EXPECT_THROW(schreibeUrkundenDatei(query, "1", 1), std::runtime_error);
    qputenv("XDG_DATA_HOME", dataHome);
    qputenv("HOME", home.home().toUtf8());
    // The failed move leaves the old file in place, and no second message follows.
    EXPECT_EQ(fileContent(), "old");
    EXPECT_EQ(dialogs.texts(), (QStringList{"Achtung! Datei vorhanden! Überschreiben??? "}));
}

}  // namespace

// A ";" in a name or club would shift the columns of the mail merge: it is
// written as ",", and the operator is told which entries. A line end
// another program stored in a name is written as blanks.
TEST_F(CertificateFile, SemicolonsAndLineEndsInValuesKeepEveryColumnInPlace) {
    Participant first{.startnr = 1, .klasse = 1, .name = "Mül;ler", .vorname = "Jo\r\nrg", .clubnummer = 2};
    first.gesamt = 62.0;
    Participant second{.startnr = 2, .klasse = 1, .name = "Huber", .vorname = "Eva;Marie", .clubnummer = 1};
    second.gesamt = 64.0;
    enter({first, second});
    run("update clubs set clubname = 'RG;Nord' where clubnummer = 2");
    schreibeUrkundenDatei(query, "1", 1);
    // The last, empty column comes from the semicolon that closes each line.
    EXPECT_EQ(testenv::semicolonColumns(chooser.path), (QList<QStringList>{
                                                           {"1", "Mül,ler", "Jo  rg", "von der", "RG,Nord", ""},
                                                           {"2", "Huber", "Eva,Marie", "vom", "MSC 1", ""},
                                                       }));
    // Entries are listed line by line, in column order within a line, with the file's line
    // numbers.
    EXPECT_EQ(dialogs.texts(), QStringList{"Achtung! Das Zeichen ; trennt in dieser Datei die Spalten. In diesen "
                                           "Einträgen wurde es durch , ersetzt:\n"
                                           "Zeile 1: „Mül;ler“ → „Mül,ler“\n"
                                           "Zeile 1: „RG;Nord“ → „RG,Nord“\n"
                                           "Zeile 2: „Eva;Marie“ → „Eva,Marie“"});
}
