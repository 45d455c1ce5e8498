/*
 * Reads the rows of the given records one statement opening at a time, binding :satz and then the
 * caller's parameters, and reports any exception as false.
 */
#include "core/lists/keptrows.h"

#include <exception>

namespace lists {

bool forEachRowOfRecords(dbase::TQuery& query, const QString& sql, const std::vector<std::uint32_t>& records,
                         const std::function<void(dbase::TQuery&)>& bind,
                         const std::function<void(dbase::TQuery&)>& take) {
    try {
        dbase::setSql(query, sql);
        for (const std::uint32_t record : records) {
            query.ParamByName(QStringLiteral("satz")).setAsInteger(record);
            if (bind) bind(query);
            query.Open();
            for (; !query.Eof(); query.Next()) take(query);
            query.Close();
        }
    } catch (const std::exception&) {
        // The shared query is closed even after a failure; an error while closing is swallowed, as
        // the false result already reports the failure.
        try {
            query.Close();
        } catch (const std::exception&) {
            // nothing was edited: closing a read cannot lose anything
        }
        return false;
    }
    return true;
}

}  // namespace lists
