/*
 * Checks the entry's fixed message texts and the parsing of numeric and class fields, with no
 * database involved. Each text is compared whole, so its tab, carriage-return and line-feed
 * sequences and its trailing blanks are part of what the tests hold fixed.
 */
#include "entry/participant/entrytexts.h"

#include <gtest/gtest.h>

namespace {

TEST(EntryTexts, MessagesKeepTheirLineBreaks) {
    // The tab followed by a carriage return between the two sentences is part of the expected
    // text.
    EXPECT_EQ(participant::trainingStartedText(2, 3),
              "In der Klasse sind bereits 2 Fahrer zum Training gestartet\t\rBitte prüfen Sie, ob Sie wirklich "
              "in der Klasse 3 noch Teilnehmer erfassen wollen.");
    EXPECT_EQ(participant::alreadyEnteredText("Max", "Lang", "MSC 1", 7),
              "Max Lang, MSC 1 bereits mit Startnr 7 zur Tageswertung erfasst! \n\r\n\rSoll ein anderer Fahrer "
              "mit gleichem Namen in der Datenbank? \n\rerfasst werden?");
    // The blank after the two exclamation marks belongs to the text.
    EXPECT_EQ(participant::startNumberTakenText(13), "Startnummer 13 ist bereits vergeben!! ");
}

TEST(EntryTexts, NumericFieldWithoutNumberIsAnError) {
    EXPECT_EQ(participant::numberFromField("12"), 12);
    EXPECT_EQ(participant::numberFromField("0"), 0);
    // An empty field throws instead of giving 0, while "0" gives 0.
    EXPECT_THROW(participant::numberFromField(""), std::invalid_argument);
}

TEST(EntryTexts, AClassFieldNamesAClassOneToSixOnly) {
    // Blanks around a number are accepted. Numbers outside 1 to 6, negative numbers and an empty
    // field give no class.
    const std::vector<std::pair<QString, std::optional<int>>> cases = {{"1", 1},
                                                                       {"6", 6},
                                                                       {" 3 ", 3},
                                                                       {"0", std::nullopt},
                                                                       {"7", std::nullopt},
                                                                       {"14", std::nullopt},
                                                                       {"", std::nullopt},
                                                                       {"-2", std::nullopt}};
    for (const auto& [text, klasse] : cases) EXPECT_EQ(participant::classFromField(text), klasse) << text.toStdString();
    EXPECT_EQ(participant::noSuchClassText("14"),
              "Eine Klasse 14 gibt es nicht. Bitte eine Klasse von 1 bis 6 eingeben.");
    // With no text, the sentence naming the class is dropped and only the request stays.
    EXPECT_EQ(participant::noSuchClassText(""), "Bitte eine Klasse von 1 bis 6 eingeben.");
}

}  // namespace
