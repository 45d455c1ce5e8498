// Test helper: another instance of the program holding a table.
// hold-table FOLDER TABLE shared|exclusive: opens the table, prints "bereit",
// and keeps it open until its standard input closes.

#include "platform/dbase/database.h"

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "Aufruf: hold-table ORDNER TABELLE shared|exclusive\n");
        return 2;
    }
    try {
        dbase::TDatabase db;
        db.OpenFolder(QString::fromLocal8Bit(argv[1]));
        dbase::TTable table(db);
        table.setTableName(QString::fromLocal8Bit(argv[2]));
        table.setExclusive(std::string(argv[3]) == "exclusive");
        table.Open();
        std::cout << "bereit" << std::endl;
        std::string line;
        while (std::getline(std::cin, line)) {}
        return 0;
    } catch (const dbase::EDatabaseError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
