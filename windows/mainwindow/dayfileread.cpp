// Reading a day file in place of the day's participants: the operator is
// asked first, told the file and how many participants it holds against
// how many the day holds now; afterwards the main window shows the day
// read in.
#include "core/data/mainstate.h"
#include "output/dayfile/dayfile.h"
#include "platform/ui/dialogs.h"
#include "windows/mainwindow/mainwindow.h"

void TForm1::readDayFile(const QString& fileName) {
    if (fileName.isEmpty()) return;
    const std::vector<dayfile::DayRow> rows = dayfile::readDayFile(fileName);
    const QString question =
        dayfile::replaceDayQuestion(fileName, int(rows.size()), dayfile::participantCount(*Database1));
    if (!ui::dialogs().yesNoDefaultNo(question, ui::MsgType::Warning)) return;
    dayfile::replaceWithDayFile(*Database1, fileName, rows);
    // The day read in is shown as at start: the total view, nobody loaded.
    pub_sortfeld = QStringLiteral("gesamt");
    pub_listtitel = QStringLiteral("vorläufiges Gesamtergebnis");
    clearShownParticipant();
    refreshStoredResults();
}
