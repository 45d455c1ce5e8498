// System errors in the operator's words.
#include "platform/files/syserror.h"

#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>

namespace {

// Each case pairs an errno value with its expected German text; 0 gets the unknown-cause text, and
// a number with no text of its own is named by its number.
TEST(SystemErrorText, TheCausesAnOperatorMeetsReadInGerman) {
    const struct {
        int error;
        const char* text;
    } cases[] = {
        {ENOSPC, "Kein Platz mehr auf dem Gerät"},
        {EDQUOT, "Speicherkontingent erschöpft"},
        {EFBIG, "Datei zu groß"},
        {EACCES, "Keine Berechtigung"},
        {EPERM, "Vorgang nicht erlaubt"},
        {EROFS, "Datenträger ist schreibgeschützt"},
        {ENAMETOOLONG, "Dateiname zu lang"},
        {ENOENT, "Datei oder Ordner nicht vorhanden"},
        {ENOTDIR, "Ein Teil des Pfades ist kein Ordner"},
        {EISDIR, "Ist ein Ordner"},
        {EIO, "Ein-/Ausgabefehler des Datenträgers"},
        {EBUSY, "Gerät oder Datei in Benutzung"},
        {EMFILE, "Zu viele offene Dateien"},
        {ESTALE, "Datei auf dem Netzlaufwerk nicht mehr gültig"},
        {ENOMEDIUM, "Kein Datenträger eingelegt"},
        {0, "Ursache unbekannt"},
        {4711, "Systemfehler 4711"},
    };
    // The error number streamed after the check tells which case failed.
    for (const auto& c : cases) EXPECT_EQ(files::systemErrorText(c.error), QString::fromUtf8(c.text)) << c.error;
}

// No number falls through to the system's own (English) text.
TEST(SystemErrorText, NoNumberIsSaidInTheSystemsEnglish) {
    // Every number from 1 to 133 must have a non-empty text that differs from strerror's, so any
    // number without a German text fails here.
    for (int error = 1; error < 134; ++error) {
        const QString text = files::systemErrorText(error);
        EXPECT_FALSE(text.isEmpty()) << error;
        // fromLocal8Bit decodes strerror's bytes in the process locale, as a fallback to the
        // system text would show them.
        EXPECT_NE(text, QString::fromLocal8Bit(std::strerror(error))) << error;
    }
}

// openFile returns the errno of a failed open rather than a bool: ENOENT for a missing parent
// folder, EISDIR for a folder, and 0 with the file left open.
TEST(OpenFile, SaysWhyAFileStaysShut) {
    testenv::IsolatedHome home;
    QFile missing(home.home() + "/fehlt/tag.txt");
    EXPECT_EQ(files::openFile(missing, QIODevice::ReadOnly), ENOENT);
    QFile folder(home.home());
    EXPECT_EQ(files::openFile(folder, QIODevice::ReadOnly), EISDIR);
    QFile fine(home.home() + "/tag.txt");
    EXPECT_EQ(files::openFile(fine, QIODevice::WriteOnly), 0);
    EXPECT_TRUE(fine.isOpen());
}

}  // namespace
