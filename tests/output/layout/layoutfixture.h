#pragma once
// A recording printer in place of the real one, the event texts of a
// typical event, scripted message boxes and a job already begun.
#include "core/data/mainstate.h"
#include "output/layout/listjob.h"
#include "output/layout/pagegrid.h"
#include "output/layout/printnotice.h"
#include "platform/print/recordingprinter.h"
#include "platform/ui/scripteddialogs.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

class LayoutTest : public ::testing::Test {
  protected:
    LayoutTest() {
        pub_veranstalter = "MSC Musterstadt";
        pub_vatitel_druck = "Jugend-Kart-Slalom";
        pub_vatitel2.clear();
        pub_vatitel3.clear();
        pub_vadatum = "12.06.2027";
    }

    // The unit of the recording printer's list font (Arial 8 normal).
    static int unit() { return print::RecordingPrinter::charWidth(8, print::normal); }
    int line() const { return (printer.height - 130) / 75; }

    bool startClassResultJob() {
        return printlayout::startListPrint(printer, printlayout::classResultColumns, "Klasse_3", "Ergebnis Klasse ");
    }

    testenv::IsolatedHome home;
    print::RecordingPrinter printer;
    ui::ScriptedDialogs dialogs;
    ui::ScopedDialogs scopedDialogs{dialogs};
    // Where the main window shows a print's notices.
    printlayout::ScopedPrintNotice notices{[this](const QString& text) { dialogs.information(text); }};
};
