// The numbers the add-driver form proposes, on real tables.
#include "entry/clubs/adddriver.h"
#include "tests/entry/clubverw/clubtables.h"

namespace {

using clubtest::ClubTables;

// With no drivers there is no last number, and the first club number offered is 1.
TEST_F(ClubTables, EmptyTablesGiveNoLastDriverAndClubNumberOne) {
    EXPECT_FALSE(adddriver::lastDriverNumber(*query).has_value());
    EXPECT_EQ(adddriver::nextClubNumber(*query), 1);
}

// Driver 3 is inserted last, yet 12 is reported, so the highest number counts. Clubs 9 and 4 give
// 9 + 1 = 10 whatever the insertion order.
TEST_F(ClubTables, LastDriverAndNextClubFollowTheHighestNumbers) {
    addDriver(7, "Adam", "Max", 1);
    addDriver(12, "Bauer", "Eva", 1);
    addDriver(3, "Zander", "Tom", 1);
    addClub(9, "A");
    addClub(4, "B");
    EXPECT_EQ(adddriver::lastDriverNumber(*query), 12);
    EXPECT_EQ(adddriver::nextClubNumber(*query), 10);
}

// The only driver has a NULL number, which yields no value instead of 0.
TEST_F(ClubTables, LastDriverWithoutANumberIsReported) {
    addDriver(QVariant(), "Ohne", "Nummer", 1);
    EXPECT_FALSE(adddriver::lastDriverNumber(*query).has_value());
}

// Class 2 (4 and 9) proposes 10, and class 3 (30) proposes 31 despite own number 50. The empty
// classes use their own number plus one.
TEST_F(ClubTables, ProposedStartNumberFollowsTheClassOrTheFieldsOwnNumber) {
    mainfixture::Participant p;
    p.name = "Lang";
    for (const auto& [startnr, klasse] : {std::pair{4, 2}, {9, 2}, {30, 3}}) {
        p.startnr = startnr;
        p.klasse = klasse;
        folder->add({p});
    }
    const struct {
        int klasse, own, proposed;
    } cases[] = {{2, 0, 10}, {3, 50, 31}, {1, 7, 8}, {4, 0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(adddriver::proposedStartNumber(*query, c.klasse, c.own), c.proposed) << c.klasse;
}

TEST(AddDriverTexts, AdoptQuestionNamesDriverClassAndStartNumber) {
    EXPECT_EQ(adddriver::adoptQuestion("Eva", "Bauer", 3, "17"),
              "Soll Eva Bauer in der Klasse 3 mit Startnr 17 gleich zur Tageswertung übernommen werden?? ");
}

}  // namespace
