#pragma once
// The still-to-drive list of a class, as stillToDriveSql gives it, kept
// from one read to the next (see ClassRowsReader): a store takes one
// participant out of it.

#include "core/lists/classrowsreader.h"
#include "core/lists/querycolumns.h"

namespace lists {

// One record of the still-to-drive list, by :satz and :kl_filter.
QString stillToDriveRecordSql();

class StillToDriveReader : public ClassRowsReader<StillToDriveColumns> {
  public:
    StillToDriveReader()
        : ClassRowsReader(stillToDriveSql(), stillToDriveRecordSql(), {"teilnehmer", "fahrer", "clubs"}) {}
};

}  // namespace lists
