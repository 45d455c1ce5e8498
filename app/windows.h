#pragma once
// Creating and destroying the windows of the program (the global form
// variables of windows/forms/forms.h).

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

// Owns the windows created at start and destroys them in reverse order of
// creation, the main window last, setting their variables back to null.
class ProgramWindows {
  public:
    ProgramWindows() = default;
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    template <class W>
    W* add(W*& variable, std::unique_ptr<W> window) {
        variable = window.get();
        windows_.push_back({std::move(window), [&variable] { variable = nullptr; }});
        return variable;
    }

  private:
    struct Entry {
        std::unique_ptr<QWidget> window;
        std::function<void()> forget;
    };
    std::vector<Entry> windows_;
};

// Creates every window in the order the program relies on: the main window
// first (its FormCreate runs while no other window exists), then the
// others, which read the state it has set up. Throws what the main window
// throws when the event database cannot be opened; nothing is left behind.
std::unique_ptr<ProgramWindows> createWindows();
