/*
 * Tests the folder lookups against the XDG variables of an isolated home. Values that are set are
 * returned as they are. A relative or empty value falls back to the usual folder under home. An
 * unknown folder number gives empty text.
 */
#include "platform/shell/folders.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

TEST(ShellFolders, CommonFilesAndAppDataAreTheXdgBaseFolders) {
    testenv::IsolatedHome home;
    EXPECT_EQ(leseCommonFilesDir(), qEnvironmentVariable("XDG_DATA_HOME"));
    EXPECT_EQ(sonderordnerPfad(CSIDL_APPDATA), qEnvironmentVariable("XDG_CONFIG_HOME"));
}

TEST(ShellFolders, RelativeXdgVariableFallsBackUnderHome) {
    testenv::IsolatedHome home;
    qputenv("XDG_DATA_HOME", "relative/data");
    qputenv("XDG_CONFIG_HOME", "");
    EXPECT_EQ(leseCommonFilesDir(), home.home() + "/.local/share");
    EXPECT_EQ(sonderordnerPfad(CSIDL_APPDATA), home.home() + "/.config");
}

TEST(ShellFolders, UnknownShellFolderGivesEmptyText) {
    EXPECT_EQ(sonderordnerPfad(5), QString());
    EXPECT_EQ(sonderordnerPfad(-1), QString());
}
