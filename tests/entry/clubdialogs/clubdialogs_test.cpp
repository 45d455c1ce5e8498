// The statements of the driver edit dialog and the club dialogs on an
// event folder, without their windows.

#include "entry/clubdialogs/clubdialogs.h"

#include "core/data/mainstate.h"
#include "core/logs/logs.h"
#include "platform/dbase/database.h"
#include "platform/ui/scripteddialogs.h"
#include "tests/support/mainfixture.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A line is tab, number, tab, name. Blanks around the number are allowed, six digits are read and
// an empty name is fine.
TEST(ClubLine, NumberAndNameAreTakenBack) {
    const struct {
        QString line;
        qint64 number;
        QString name;
    } cases[] = {
        {"\t12\tRG Süd", 12, "RG Süd"},         {"\t1234\tRacing Team", 1234, "Racing Team"},
        {"\t123456\tMSC", 123456, "MSC"},       {"\t7\t", 7, ""},
        {"\t 8 \tMit Blanks", 8, "Mit Blanks"},
    };
    for (const auto& c : cases) {
        const clubdialogs::LineClub club = clubdialogs::clubFromListLine(c.line);
        EXPECT_EQ(club.number, c.number) << c.line.toStdString();
        EXPECT_EQ(club.name, c.name) << c.line.toStdString();
    }
}

TEST(ClubLine, LineWithoutNumberIsRefused) {
    // Refused: an empty line, a missing number, a non-digit number, a number with trailing
    // letters, and a line without tabs.
    for (const QString line : {"", "\t\tRG Süd", "\tabc\tRG Süd", "RG Süd", "\t12x\tRG"})
        EXPECT_THROW(clubdialogs::clubFromListLine(line), std::invalid_argument) << line.toStdString();
}

// Drivers 1001 (participant 1) and 1002 (participants 2 and 3) of club 1;
// clubs 1 "MSC 1", 12 "RG Süd" and 30 "rg nord".
class ClubStatements : public ::testing::Test {
  protected:
    // pub_basisordner is set before the folder opens. The two extra clubs are inserted with bound
    // parameters beside the fixture's club 1.
    ClubStatements() : folder(home.home() + "/event", day()) {
        pub_basisordner = home.home();
        db.OpenFolder(folder.path());
        for (const auto& [nr, name] : {std::pair{12, "RG Süd"}, {30, "rg nord"}}) {
            dbase::setSql(query, "insert into clubs (clubnummer, clubname) values (:nr, :name)");
            query.ParamByName("nr").setAsInteger(nr);
            query.ParamByName("name").setAsString(QString::fromUtf8(name));
            dbase::execute(query);
        }
    }
    // Start numbers 1 to 3. Participant 1 belongs to driver 1001, and participants 2 and 3 both
    // belong to driver 1002, so one driver row covers two participant rows.
    static std::vector<mainfixture::Participant> day() {
        std::vector<mainfixture::Participant> rows(3);
        for (int i = 0; i < 3; ++i) {
            rows[i].startnr = i + 1;
            rows[i].name = i == 0 ? "Lang" : "Kurz";
            rows[i].vorname = "Max";
            rows[i].pnmr = i == 0 ? 1001 : 1002;
        }
        return rows;
    }
    // Returns the first column of the first row, or an empty string when there is none. It closes
    // the query so the shared query can take the next statement.
    QString text(const QString& sql) {
        dbase::setSql(query, sql);
        query.Open();
        const QString value = query.Eof() ? QString() : query.FieldByName(query.FieldNames().first()).AsString();
        query.Close();
        return value;
    }
    // The form for driver 1002, with the new first name Tom and the given club number and club
    // text in both club fields.
    store::DriverForm kurzOfClub(double clnr, const QString& club) {
        store::DriverForm form;
        form.numberLabel = "1002";
        form.aktClnr = clnr;
        form.name = "Kurz";
        form.vorname = "Tom";
        form.clubField = club;
        form.aktClubname = club;
        return form;
    }

    testenv::IsolatedHome home;
    mainfixture::EventFolder folder;
    dbase::TDatabase db;
    dbase::TQuery query{db};
    ui::ScriptedDialogs boxes;
    ui::ScopedDialogs scoped{boxes};
};

TEST_F(ClubStatements, ClubIsFoundByTheStartOfItsNameIgnoringCase) {
    const struct {
        QString typed;
        qint64 number;  // 0: none
        QString name;
    } cases[] = {
        {"RG Süd", 12, "RG Süd"}, {"rg", 30, "rg nord"},  // the first in name order (case aside) of both RG clubs
        {"RG N", 30, "rg nord"},  {"msc", 1, "MSC 1"},   {"Zebra", 0, ""},
    };
    for (const auto& c : cases) {
        const std::optional<clubdialogs::FoundClub> club = clubdialogs::searchClub(query, c.typed);
        ASSERT_EQ(club.has_value(), c.number != 0) << c.typed.toStdString();
        if (!club) continue;
        EXPECT_EQ(club->clubnummer, c.number);
        EXPECT_EQ(club->clubname, c.name);
    }
}

TEST_F(ClubStatements, SavedDriverTakesHisClubIntoEveryParticipantRow) {
    // Saving writes vorname, club and clnr into fahrer and sets mannum to 12 for both participant
    // rows of 1002. Participant 1 keeps club 1, and no message box is shown.
    EXPECT_EQ(clubdialogs::saveEditedDriver(query, kurzOfClub(12, "RG Süd")), clubdialogs::SaveResult::Saved);
    EXPECT_EQ(text("select vorname from fahrer where pnmr = 1002"), "Tom");
    EXPECT_EQ(text("select club from fahrer where pnmr = 1002"), "RG Süd");
    EXPECT_EQ(text("select clnr from fahrer where pnmr = 1002"), "12");
    EXPECT_EQ(folder.value(2, "mannum"), 12);
    EXPECT_EQ(folder.value(3, "mannum"), 12);
    EXPECT_EQ(folder.value(1, "mannum"), 1);
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(ClubStatements, FailedUpdateIsReportedAndTheParticipantsKeepTheirClub) {
    // A club number too wide for the driver table's field.
    EXPECT_EQ(clubdialogs::saveEditedDriver(query, kurzOfClub(12345678, "Riesig")),
              clubdialogs::SaveResult::DriverNotSaved);
    EXPECT_TRUE(mainfixture::readLog(logs::protocolLogPath()).contains("unit27 F008"));
    EXPECT_EQ(text("select vorname from fahrer where pnmr = 1002"), "Max");
    EXPECT_EQ(folder.value(2, "mannum"), 1);
}

TEST_F(ClubStatements, RenamedClubKeepsItsNumberAndTheDriversTheirClubText) {
    // Only the clubs row is renamed. Drivers keep the club text they hold, and other clubs stay
    // unchanged.
    clubdialogs::renameClub(query, 1, "MSC Nordheide");
    EXPECT_EQ(text("select clubname from clubs where clubnummer = 1"), "MSC Nordheide");
    EXPECT_EQ(text("select clubname from clubs where clubnummer = 12"), "RG Süd");
    EXPECT_EQ(text("select club from fahrer where pnmr = 1001"), "MSC 1");
}

}  // namespace
