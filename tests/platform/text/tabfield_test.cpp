// Fields of list lines read in place give what QString::section gives,
// trimmed: empty fields count, a line without tabs is its own first field.

#include "platform/text/tabfield.h"

#include <gtest/gtest.h>
#include <QString>

TEST(TabField, AgreesWithSectionOnEveryFieldOfOddLines) {
    const QString lines[] = {"", "12", " 12 \tMüller Anna\tx\t\t", "\t\tx", "7\t\t\tx\tlast ", "\t"};
    for (const QString& line : lines)
        for (int index = 0; index < 6; ++index)
            EXPECT_EQ(text::tabField(line, index).toString(), line.section('\t', index, index).trimmed())
                << qPrintable(line) << " / " << index;
}
