#include "core/namesearch.h"

#include "core/forms.h"
#include "core/quirl04.h"
#include "entry/unit10.h"

namespace namesearch {

namespace {

// The search window gains its list and search field with its own
// procedures; until then the main window's keys go to the hook.
template <class Window>
constexpr bool canFill = requires(Window& w, const QString& text) { w.fuelleSuchliste(text); };

template <class Window>
void clearSearchField(Window& window) {
    if constexpr (requires { window.ComboBox1->setText(QString()); }) window.ComboBox1->setText(QString());
}

template <class Window>
void fill(Window* window, const QString& startText) {
    if constexpr (canFill<Window>) {
        if (!window) return;
        clearSearchField(*window);
        window->fuelleSuchliste(startText);
    } else if (pendingSearchHook()) {
        pendingSearchHook()(startText);
    }
}

}  // namespace

void open(const QString& startText) { fill(Form10, startText); }

bool windowReady() { return canFill<TForm10>; }

std::function<void(const QString&)>& pendingSearchHook() {
    static std::function<void(const QString&)> hook;
    return hook;
}

}  // namespace namesearch

// Both popup menus' "Fahrer suchen" open the search with an empty field.
void TForm1::Fahrersuchen2Click() { namesearch::open(QString()); }

void TForm1::Fahrersuchen1Click() { namesearch::open(QString()); }
