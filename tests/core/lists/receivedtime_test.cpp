// Received times into the entry fields, the subtraction and the reuse list.
#include "core/lists/receivedtime.h"
#include "core/lists/reuselist.h"

#include <gtest/gtest.h>

namespace {

TEST(CommaNumber, DecimalCommaOnly) {
    EXPECT_EQ(lists::commaNumber("23,45"), 23.45);
    EXPECT_EQ(lists::commaNumber(" 1 "), 1.0);
    EXPECT_EQ(lists::commaNumber(",5"), 0.5);
    EXPECT_EQ(lists::commaNumber("12,"), 12.0);
    // Only a decimal comma is accepted: a point, a colon, letters, a second comma, a lone comma or
    // an empty text all give no value.
    for (const char* bad : {"", "1.5", "1:00", "abc", "1,2,3", ","}) EXPECT_FALSE(lists::commaNumber(bad)) << bad;
    // The requiring form throws std::invalid_argument for a text the plain form would give no
    // value for.
    EXPECT_THROW(lists::requireCommaNumber("-"), std::invalid_argument);
}

TEST(ReceivedTime, SplitsIntoMinutesAndSeconds) {
    struct Case {
        lists::MinutesSeconds (*split)(const QString&);
        QString line, minutes, seconds;
    };
    // Surrounding blanks are dropped, as " 1:05,50 " gives "1" and "05,50". The seconds are cut to
    // two decimals rather than rounded: "34,567" gives "34,56", not "34,57".
    const Case cases[] = {
        {lists::assignedTime, "01:23,45", "01", "23,45"}, {lists::assignedTime, " 1:05,50 ", "1", "05,50"},
        {lists::takenTime, "01:23,45", "01", "23,45"},    {lists::takenTime, "12:34,567", "12", "34,56"},
        {lists::splitTimeText, "1:15,50", "1", "15,50"},  {lists::splitTimeText, "0:05,25", "0", "05,25"},
    };
    for (const Case& c : cases) {
        const lists::MinutesSeconds ms = c.split(c.line);
        EXPECT_EQ(ms.minutes, c.minutes) << c.line.toStdString();
        EXPECT_EQ(ms.seconds, c.seconds) << c.line.toStdString();
    }
}

TEST(Subtraction, PreviousTimeAndQuestion) {
    EXPECT_DOUBLE_EQ(lists::labelTimeSeconds("0:30,00"), 30.0);
    // One minute plus 2.35 seconds gives 62.35.
    EXPECT_DOUBLE_EQ(lists::labelTimeSeconds("1:02,35"), 62.35);
    EXPECT_THROW(lists::labelTimeSeconds("-"), std::invalid_argument);
    // The received 1:45,50 minus the earlier 0:30,00 gives 1:15,50. The text, with its "\n\r"
    // breaks and trailing blanks, is compared byte for byte.
    EXPECT_EQ(lists::subtractionQuestion("1", "45,50", "0:30,00", "1:15,50"),
              "Achtung! Die soeben empfangene Zeit 1:45,50\n\r wird gekürzt um die vorher eingetragene Zeit "
              "0:30,00\n\rauf die Fahrzeit 1:15,50  - Weiter?? ");
}

TEST(ReuseList, KeepsTheFiftyLatest) {
    QStringList list;
    // Fifty entries fill the list. The fifty-first pushes out "0", the oldest, so "1" comes first.
    // Recalling hands back the latest entry and removes it, leaving 49; an empty list gives no
    // value.
    for (int i = 0; i < 50; ++i) lists::retireTime(list, QString::number(i));
    ASSERT_EQ(list.size(), 50);
    lists::retireTime(list, "new");
    EXPECT_EQ(list.size(), 50);
    EXPECT_EQ(list.first(), "1");
    EXPECT_EQ(lists::recallTime(list), "new");
    EXPECT_EQ(list.size(), 49);
    QStringList empty;
    EXPECT_FALSE(lists::recallTime(empty));
}

}  // namespace
