#pragma once
#include <QLabel>
#include <QStatusBar>

namespace ui {

// Status bar whose text stays until the program replaces it. (A plain
// status-bar message is temporary: the hint of the first menu item the mouse
// passes clears it.) Hints still show over it while a menu is open.
class StatusBar : public QStatusBar {
    Q_OBJECT
  public:
    explicit StatusBar(QWidget* parent = nullptr);
    QString SimpleText() const { return text_->text(); }
    void setSimpleText(const QString& text) { text_->setText(text); }

  private:
    QLabel* text_;
};

}  // namespace ui
