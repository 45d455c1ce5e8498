// The main window's handler that writes the result pages.
#include "core/logs/logs.h"
#include "output/html/resultsite.h"
#include "platform/text/cp1252.h"
#include "tests/support/mainfixture.h"
#include "windows/mainwindow/mainwindow.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

namespace {

// One driver in class 2 with both runs timed: the handler writes klas2.html, with his name then
// first name in bold, and gesamt.html beside it.
TEST(SiteMenu, WritesThePagesOfTheDay) {
    mainfixture::MainWindow w({{.startnr = 4,
                                .klasse = 2,
                                .name = "Lang",
                                .vorname = "Max",
                                .zeit1 = 30,
                                .lauf_1 = 30,
                                .zeit2 = 31,
                                .lauf_2 = 31,
                                .gesamt = 61,
                                .zeitgleich = 30}});
    w.form().kompletteSite1Click();
    QFile page(QDir(html::siteFolder()).filePath("klas2.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("<b>Lang Max</b>"));
    EXPECT_TRUE(QFile::exists(QDir(html::siteFolder()).filePath("gesamt.html")));
}

// A plain file put where the site folder belongs makes creating that folder fail, and the handler
// has to write its error to the protocol log.
TEST(SiteMenu, AFolderThatCannotBeCreatedIsLogged) {
    mainfixture::MainWindow w({});
    // mkpath creates only the parent folder, so the file below takes the site folder's own name.
    QDir().mkpath(QFileInfo(html::siteFolder()).path());
    QFile blocker(html::siteFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    w.form().kompletteSite1Click();
    QFile log(logs::protocolLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // The log is decoded from CP1252 before the German text is searched.
    EXPECT_TRUE(cp1252::decode(log.readAll()).contains("Fehler 112 aufruf internet"));
}

}  // namespace
