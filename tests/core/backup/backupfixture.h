#pragma once
// The main window over three participants with a fixed clock, a fake
// network and file dialogs answered by the test.

#include "core/quirl04.h"
#include "platform/net/fakenetwork.h"
#include "tests/core/support/mainfixture.h"

#include <QDateTime>
#include <QFileDialog>
#include <functional>
#include <gtest/gtest.h>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os) { *os << '[' << list.join(", ").toStdString() << ']'; }

class BackupWindow : public ::testing::Test {
protected:
    BackupWindow();
    ~BackupWindow() override;

    // Answers the next file dialog once it is open.
    static void answerFileDialog(std::function<void(QFileDialog&)> answer);
    static void acceptFileDialog(const QString& file);
    // The files of today's backup folder.
    QStringList backupFiles() const;
    QString backupFolder() const;
    static QByteArray readFile(const QString& path);
    QString protocol() const;
    QString statusText() const;
    QStringList startNumbers();  // table teilnehmer, in table order

    QDateTime clock{QDate(2026, 12, 12), QTime(14, 5, 0)};
    net::FakeNetwork network;
    mainfixture::MainWindow window;
    TForm1& form;

private:
    net::ScopedNetwork useNetwork_{network};
};
