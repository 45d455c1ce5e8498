#pragma once
// The rows of a live list of one class, kept from one read to the next:
// loading a participant shows the list, a store loads one participant after
// another and changes one record. Read whole when the class or a joined
// table changed, or when it is not known which records changed; otherwise
// only the records our own writes changed are read again and merged in
// (see KeptRows).

#include "core/lists/keptrows.h"
#include "core/lists/listqueries.h"
#include "core/lists/tablegenerations.h"

#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace lists {

// `Columns`: the columns of the list's statement, found on a query (one
// that stands on a row), with read() giving the row and place() where the
// statement puts it.
template <class Columns>
class ClassRowsReader {
  public:
    using Row = decltype(std::declval<const Columns&>().read());
    // `allSql`: the class (:kl_filter) in the list's order; `recordSql`: one
    // record of it (:satz); `tables`: "teilnehmer" and the tables it joins.
    ClassRowsReader(QString allSql, QString recordSql, std::vector<const char*> tables)
        : allSql_(std::move(allSql)), recordSql_(std::move(recordSql)), tables_(std::move(tables)) {}

    // The rows as the statement gives them, each handed over as it is read.
    void forEach(dbase::TQuery& query, int klasse, const std::function<void(const Row&)>& take) {
        TableGenerations now = tableGenerations(query, tables_);
        const std::optional<qint64> participants = now.front();
        now.erase(now.begin());
        std::optional<std::vector<std::uint32_t>> records;
        if (klasse_ == klasse && sameGenerations(now, joinedGenerations_)) records = rows_.recordsToRead(participants);
        joinedGenerations_ = std::move(now);
        if (!records || (!records->empty() && !readAgain(query, klasse, *records, *participants)))
            return readAll(query, klasse, take, participants);
        for (const auto& kept : rows_.rows()) take(kept.row);
    }

  private:
    void readAll(dbase::TQuery& query, int klasse, const std::function<void(const Row&)>& take,
                 std::optional<qint64> generation) {
        klasse_ = klasse;
        rows_.startFull();
        openForClass(query, allSql_, klasse);
        const Columns columns(query);
        bool kept = true;
        for (; !query.Eof(); query.Next()) {
            Row row = columns.read();
            kept = kept && keep(columns, row);
            take(row);
        }
        query.Close();
        if (kept)
            rows_.finishFull(generation);
        else
            rows_.forget();
    }
    // Keeps the row where the statement puts it; false when that could not be read.
    bool keep(const Columns& columns, const Row& row) {
        try {
            rows_.add(columns.place(), row);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    // False when reading failed (the rows are then read whole).
    bool readAgain(dbase::TQuery& query, int klasse, const std::vector<std::uint32_t>& records, qint64 generation) {
        const auto bindClass = [klasse](dbase::TQuery& q) {
            q.ParamByName(QStringLiteral("kl_filter")).setAsInteger(klasse);
        };
        return rows_.readAgain(query, recordSql_, records, generation, bindClass, [](dbase::TQuery& q) {
            const Columns columns(q);
            return std::optional<typename KeptRows<Row>::Kept>({columns.place(), columns.read()});
        });
    }

    QString allSql_, recordSql_;
    std::vector<const char*> tables_;
    std::optional<int> klasse_;           // of the rows kept
    TableGenerations joinedGenerations_;  // of the joined tables when they were read
    KeptRows<Row> rows_;
};

}  // namespace lists
