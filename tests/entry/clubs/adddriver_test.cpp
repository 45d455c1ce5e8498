// The numbers the add-driver form proposes, on real tables.
#include "entry/clubs/adddriver.h"
#include "tests/entry/clubs/clubtables.h"

namespace {

using clubtest::ClubTables;

// Class 2 holds start numbers 4 and 9, so it proposes 10. Class 3 holds 30 and proposes 31, even
// with own number 50. The empty classes 1 and 4 use their own number plus one, giving 8 and 1.
TEST_F(ClubTables, ProposedStartNumberFollowsTheClassOrTheFieldsOwnNumber) {
    mainfixture::Participant p;
    p.name = "Lang";
    for (const auto& [startnr, klasse] : {std::pair{4, 2}, {9, 2}, {30, 3}}) {
        p.startnr = startnr;
        p.klasse = klasse;
        folder->add({p});
    }
    const struct { int klasse, own, proposed; } cases[] = {{2, 0, 10}, {3, 50, 31}, {1, 7, 8}, {4, 0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(adddriver::proposedStartNumber(*query, c.klasse, c.own), c.proposed) << c.klasse;
}

// The whole question text is compared, its punctuation and trailing space included.
TEST(AddDriverTexts, AdoptQuestionNamesDriverClassAndStartNumber) {
    EXPECT_EQ(adddriver::adoptQuestion("Eva", "Bauer", 3, "17"),
              "Soll Eva Bauer in der Klasse 3 mit Startnr 17 gleich zur Tageswertung übernommen werden?? ");
}

}  // namespace
