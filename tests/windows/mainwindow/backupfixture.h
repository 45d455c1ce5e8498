#pragma once
// The main window over three participants with a fixed clock, a fake
// network and file dialogs answered by the test.

#include "platform/net/fakenetwork.h"
#include "platform/ui/filechooser.h"
#include "tests/support/mainfixture.h"
#include "windows/mainwindow/mainwindow.h"

#include <gtest/gtest.h>
#include <QDateTime>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os) { *os << '[' << list.join(", ").toStdString() << ']'; }

// File dialogs answered from a queue: an accepted empty name takes the
// offered name with ".txt" in the offered folder (the current one when none
// is offered), as the dialog does when the operator just presses Enter.
class QueuedFileChooser : public ui::FileChooser {
  public:
    QueuedFileChooser() { ui::setFileChooser(this); }
    ~QueuedFileChooser() override { ui::setFileChooser(nullptr); }
    QString saveFile(const QString& title, const QString& fileName, const QString& folder) override;
    QString openFile(const QString& title, const QString& fileName, const QString& folder) override;

    struct Answer {
        bool accept;
        QString file;
    };
    QList<Answer> answers;
    QStringList folders;  // the folder each dialog started in
};

class BackupWindow : public ::testing::Test {
  protected:
    BackupWindow();
    ~BackupWindow() override;

    // Answers the next file dialog: with a file (empty: the offered one), or
    // cancels it.
    void acceptFileDialog(const QString& file) { files.answers.append(QueuedFileChooser::Answer{true, file}); }
    void cancelFileDialog() { files.answers.append(QueuedFileChooser::Answer{false, {}}); }
    // The files of today's backup folder.
    QStringList backupFiles() const;
    QString backupFolder() const;
    static QByteArray readFile(const QString& path);
    QString protocol() const;
    QString statusText() const;
    QStringList startNumbers();  // table teilnehmer, in table order

    QDateTime clock{QDate(2026, 12, 12), QTime(14, 5, 0)};
    net::FakeNetwork network;
    QueuedFileChooser files;
    mainfixture::MainWindow window;
    TForm1& form;

  private:
    net::ScopedNetwork useNetwork_{network};
};
