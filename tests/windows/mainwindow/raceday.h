#pragma once
// Participants of class 1 at every stage of the day, shared by the tests of
// loading and storing.

#include "tests/support/mainfixture.h"

#include <vector>

namespace raceday {

using mainfixture::Participant;

inline Participant fresh(int startnr, const char* name) {
    return {.startnr = startnr, .name = name, .vorname = "Jörg"};
}

inline Participant trained(int startnr, const char* name) {
    Participant p = fresh(startnr, name);
    p.training = 62.35;
    p.straftr = 2;
    p.traing = 64.35;
    return p;
}

inline Participant afterRun1(int startnr, const char* name) {
    Participant p = trained(startnr, name);
    p.zeit1 = 40;
    p.straf1 = 1;
    p.lauf_1 = 41;
    return p;
}

inline Participant finished(int startnr, const char* name, double gesamt = 135.5) {
    Participant p = afterRun1(startnr, name);
    p.zeit1 = 69;
    p.straf1 = 1;
    p.lauf_1 = 70;
    p.zeit2 = 63.5;
    p.straf2 = 2;
    p.lauf_2 = 65.5;
    p.gesamt = gesamt;
    p.zeitgleich = 65.5;
    return p;
}

// 1 fresh, 2 trained, 3 after run 1, 4 finished, 5 taken out of the
// scoring, 6 without a driver row.
inline std::vector<Participant> everyStage() {
    Participant noDriver = fresh(6, "Niemand");
    noDriver.withDriver = false;
    return {fresh(1, "Adler"),   trained(2, "Bauer"),        afterRun1(3, "Christ"),
            finished(4, "Dorn"), finished(5, "Ernst", 9998), noDriver};
}

}  // namespace raceday
