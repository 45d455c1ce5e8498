/*
 * Tests the serial port rules in devicesetup. The probe list must be exactly COM1 to COM16, in
 * that order. portNameToApply must return a name inside that range unchanged, including lower case
 * and bare numbers. A number outside the range must throw std::invalid_argument with the German
 * message. Text with no number must pass through unchanged.
 */
#include "windows/mainwindow/devicesetup.h"

#include <gtest/gtest.h>
#include <stdexcept>

TEST(PortSearch, TriesExactlyThePortsTheSerialPortTellsApart) {
    QStringList expected;
    for (int n = 1; n <= 16; ++n) expected.append(QStringLiteral("COM%1").arg(n));
    EXPECT_EQ(devicesetup::probedPortNames(), expected);
}

TEST(PortToApply, NamesOutsideCom1ToCom16AreRefusedInsteadOfOpeningCom1) {
    struct Case {
        const char* text;
        bool refused;
    };
    const Case cases[] = {
        {"COM1", false},
        {"COM16", false},
        {"com5", false},
        {"7", false},
        {"COM17", true},
        {"COM23", true},
        {"COM50", true},
        {"COM0", true},
        {"0", true},
        // No number at all: the port's own number parser reports it.
        {"-----", false},
        {"COMX", false},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        if (c.refused) {
            // If a refused name is accepted, ADD_FAILURE records the failure and the loop
            // continues with the next case.
            try {
                devicesetup::portNameToApply(text);
                ADD_FAILURE() << c.text << " was accepted";
            } catch (const std::invalid_argument& e) {
                EXPECT_EQ(QString::fromUtf8(e.what()),
                          QStringLiteral("Die Schnittstelle „%1“ gibt es hier nicht. Bitte eine von COM1 bis "
                                         "COM16 wählen.")
                              .arg(text));
            }
        } else {
            EXPECT_EQ(devicesetup::portNameToApply(text), text) << c.text;
        }
    }
}
