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
#include <map>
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
        Kept& kept = byClass_[klasse];
        std::optional<std::vector<std::uint32_t>> records;
        if (sameGenerations(now, kept.joined)) records = kept.rows.recordsToRead(participants);
        kept.joined = std::move(now);
        if (!records || (!records->empty() && !readAgain(query, klasse, kept.rows, *records, *participants)))
            return readAll(query, klasse, kept.rows, take, participants);
        for (const auto& row : kept.rows.rows()) take(row.row);
    }

  private:
    // The rows of one class: a store loads the next participant, who may
    // be of another class, and the class comes back.
    struct Kept {
        TableGenerations joined;  // of the joined tables when they were read
        KeptRows<Row> rows;
    };

    void readAll(dbase::TQuery& query, int klasse, KeptRows<Row>& kept, const std::function<void(const Row&)>& take,
                 std::optional<qint64> generation) {
        kept.startFull();
        openForClass(query, allSql_, klasse);
        const Columns columns(query);
        bool whole = true;
        for (; !query.Eof(); query.Next()) {
            Row row = columns.read();
            whole = whole && keep(kept, columns, row);
            take(row);
        }
        query.Close();
        if (whole)
            kept.finishFull(generation);
        else
            kept.forget();
    }
    // Keeps the row where the statement puts it; false when that could not be read.
    static bool keep(KeptRows<Row>& kept, const Columns& columns, const Row& row) {
        try {
            kept.add(columns.place(), row);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }
    // False when reading failed (the rows are then read whole).
    bool readAgain(dbase::TQuery& query, int klasse, KeptRows<Row>& kept, const std::vector<std::uint32_t>& records,
                   qint64 generation) {
        const auto bindClass = [klasse](dbase::TQuery& q) {
            q.ParamByName(QStringLiteral("kl_filter")).setAsInteger(klasse);
        };
        return kept.readAgain(query, recordSql_, records, generation, bindClass,
                              [](dbase::TQuery& q, std::vector<typename KeptRows<Row>::Kept>& fresh) {
                                  const Columns columns(q);
                                  fresh.push_back({columns.place(), columns.read()});
                              });
    }

    QString allSql_, recordSql_;
    std::vector<const char*> tables_;
    std::map<int, Kept> byClass_;
};

}  // namespace lists
