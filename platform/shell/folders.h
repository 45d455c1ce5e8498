#pragma once
// The folders the program asks for by shell folder number, in their XDG places.
#include <QString>

// Shell folder number of the user's application-data folder.
inline constexpr int CSIDL_APPDATA = 26;

// Base folder of logs and backups (pub_basisordner): the XDG data folder
// ($XDG_DATA_HOME, default ~/.local/share); the program's own folder
// "quirlbahn" lies below it. Empty when no home folder is known.
QString leseCommonFilesDir();

// The folder of a shell folder number: CSIDL_APPDATA is the XDG config
// folder ($XDG_CONFIG_HOME, default ~/.config). Other numbers give an
// empty text, as a failed shell lookup did.
QString sonderordnerPfad(int csidl);
