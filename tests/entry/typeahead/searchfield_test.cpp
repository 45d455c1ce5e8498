// The rule on a combo box of the kit, with real keys: the window's hit and
// miss actions, the guard and Esc.

#include "entry/typeahead/searchfield.h"
#include "platform/ui/combobox.h"
#include "platform/ui/form.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QTest>

namespace {

// Each test gets a shown form with one combo box of three names. Every key press goes through
// suchfeldTaste with the fixture's actions. Hits are logged as "index:text" and misses as the text
// typed so far.
class SearchFieldTest : public ::testing::Test {
  protected:
    void SetUp() override {
        field->setLines({"Bauer", "Berger", "Brandt"});
        field->OnKeyPress = [this](QChar& key) { typeahead::suchfeldTaste(*field, key, actions); };
        actions.onHit = [this](int index, const QString& text) { hits << QString::number(index) + ":" + text; };
        actions.onMiss = [this](const typeahead::KeyResult& r) { misses << r.typed; };
        // The window is shown and the field focused before any test types, since the tests send
        // real key events to the field.
        window.Show();
        field->setFocus();
    }
    void type(const QString& text) { QTest::keyClicks(field, text); }
    void press(Qt::Key key) { QTest::keyClick(field, key); }
    QString selected() const { return field->lineEdit()->selectedText(); }

    ui::Form window;
    ui::ComboBox* field = new ui::ComboBox(window.client());
    typeahead::SearchActions actions;
    QStringList hits, misses;
};

TEST_F(SearchFieldTest, TypingCompletesAndSelectsTheRest) {
    type("b");
    EXPECT_EQ(field->Text(), "Bauer");
    EXPECT_EQ(field->SelStart(), 1);
    EXPECT_EQ(selected(), "auer");
    EXPECT_EQ(field->ItemIndex(), 0);
    type("er");
    EXPECT_EQ(field->Text(), "Berger");
    EXPECT_EQ(field->SelStart(), 3);
    EXPECT_EQ(selected(), "ger");
    // There is one hit per key: "e" and "r" both land on Berger, so its entry appears twice.
    EXPECT_EQ(hits, QStringList({"0:Bauer", "1:Berger", "1:Berger"}));
    EXPECT_TRUE(misses.isEmpty());
}

TEST_F(SearchFieldTest, MissKeepsTheFieldAndReportsTheTypedText) {
    type("bex");
    EXPECT_EQ(field->Text(), "Berger");
    // The miss after "Be" leaves Berger with "rger" still selected, and the first key's capital B
    // shows in the reported "Bex".
    EXPECT_EQ(selected(), "rger");
    EXPECT_EQ(misses, QStringList{"Bex"});
}

TEST_F(SearchFieldTest, BackspaceStepsBackToTheShorterPrefix) {
    type("ber");
    press(Qt::Key_Backspace);
    EXPECT_EQ(field->Text(), "Berger");
    EXPECT_EQ(field->SelStart(), 2);
    EXPECT_EQ(selected(), "rger");
    press(Qt::Key_Backspace);
    // Stepping back to "B" keeps Berger, though Bauer also starts with B.
    EXPECT_EQ(field->Text(), "Berger");
    EXPECT_EQ(selected(), "erger");
    press(Qt::Key_Backspace);
    EXPECT_EQ(field->Text(), "");
}

TEST_F(SearchFieldTest, EscAndTheGuardRunNoMissAction) {
    bool offered = false;
    actions.guard = &offered;
    type("b");
    press(Qt::Key_Escape);
    // Esc keeps the completed text and runs no miss action, although the guard is still off at
    // this point.
    EXPECT_EQ(field->Text(), "Bauer");
    offered = true;
    type("x");
    // While the guard is true, the miss from "x" runs no miss action and leaves the field
    // unchanged.
    EXPECT_EQ(field->Text(), "Bauer");
    EXPECT_TRUE(misses.isEmpty());
    offered = false;
    type("x");
    // "Bx" rather than "Bxx" shows that the guarded x left no trace in the field.
    EXPECT_EQ(misses, QStringList{"Bx"});
}

}  // namespace
