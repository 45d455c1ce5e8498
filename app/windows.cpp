#include "app/windows.h"

#include "core/forms.h"
#include "core/info.h"
#include "core/logs/unit33.h"
#include "core/quirl04.h"
#include "core/settings/unit4.h"
#include "core/unit35.h"
#include "core/unit45.h"
#include "core/unit6.h"
#include "core/unit9.h"
#include "entry/clubverw.h"
#include "entry/unit10.h"
#include "entry/unit12.h"
#include "entry/unit13.h"
#include "entry/unit14.h"
#include "entry/unit15.h"
#include "entry/unit16.h"
#include "entry/unit17.h"
#include "entry/unit2.h"
#include "entry/unit20.h"
#include "entry/unit21.h"
#include "entry/unit22.h"
#include "entry/unit27.h"
#include "entry/unit30.h"
#include "entry/unit5.h"
#include "output/unit24.h"
#include "output/unit47.h"

#include <ranges>

ProgramWindows::~ProgramWindows() {
    for (Entry& entry : std::views::reverse(windows_)) {
        entry.window.reset();
        entry.forget();
    }
}

namespace {

template <class W>
void create(ProgramWindows& windows, W*& variable) {
    windows.add(variable, std::make_unique<W>());
}

void createSecondaryWindows(ProgramWindows& w) {
    create(w, info);
    create(w, Form12);
    create(w, Form14);
    create(w, Form15);
    create(w, Form4);
    create(w, Form9);
    create(w, Form3);
    create(w, Form21);
    create(w, Form22);
    create(w, Form24);
    create(w, Form20);
    create(w, Form27);
    create(w, Form30);
    create(w, Form35);
    create(w, Form47);
    create(w, Form16);
    create(w, Form13);
    create(w, Form17);
    create(w, Form2);
    create(w, Form33);
    create(w, Form5);
    create(w, Form6);
    create(w, form45);
    create(w, Form10);
}

}  // namespace

std::unique_ptr<ProgramWindows> createWindows() {
    auto windows = std::make_unique<ProgramWindows>();
    create(*windows, Form1);
    createSecondaryWindows(*windows);
    Form33->setTimeTransferFields({Form1->Edit2, Form1->Edit3, Form1->ListBox5, Form1->Edit1});
    return windows;
}
