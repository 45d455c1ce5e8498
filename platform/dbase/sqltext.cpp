/*
 * Splits SQL text into tokens (words, quoted names, string literals, numbers, single-character
 * punctuation, and blanks that include comments), each carrying its parenthesis depth. The
 * rewrites then work by position on those tokens, so text inside literals and comments is never
 * matched or changed. mapTableNames walks the raw tokens, blanks included, and rebuilds the text
 * piece by piece. withNaturalTieBreak and liveSelect first build a Parsed view without blanks.
 * They accept only a plain top-level select with a table after FROM, and insert text at a token's
 * offset in the original string. The depth keeps keyword searches out of subqueries.
 */
#include "platform/dbase/sqltext.h"

#include <QSet>
#include <vector>

namespace dbase {

namespace {

// start and length index the scanned string. depth counts the parentheses open before the token,
// so a '(' and its ')' carry the same outer depth.
struct Token {
    enum Kind { Word, Quoted, String, Number, Punct, Blank } kind;
    int start;
    int length;
    int depth;  // parenthesis depth
};

bool wordChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$'); }

// i is at the opening character; the result is the index past the closing one, or the string's end
// when the quote never closes. A doubled closing character is an escaped quote, as in 'it''s',
// except for brackets, where ']]' ends the name.
int skipQuoted(const QString& s, int i, QChar close) {
    for (++i; i < s.size(); ++i) {
        if (s[i] != close) continue;
        if (i + 1 < s.size() && s[i + 1] == close && close != QLatin1Char(']')) {
            ++i;
            continue;
        }
        return i + 1;
    }
    return int(s.size());
}

int tokenEnd(const QString& s, int i, Token::Kind* kind) {
    QChar c = s[i];
    if (c.isSpace()) {
        *kind = Token::Blank;
        while (i < s.size() && s[i].isSpace()) ++i;
        return i;
    }
    if (c == QLatin1Char('-') && i + 1 < s.size() && s[i + 1] == QLatin1Char('-')) {
        *kind = Token::Blank;
        int nl = int(s.indexOf(QLatin1Char('\n'), i));
        return nl < 0 ? int(s.size()) : nl + 1;
    }
    if (c == QLatin1Char('/') && i + 1 < s.size() && s[i + 1] == QLatin1Char('*')) {
        *kind = Token::Blank;
        int end = int(s.indexOf(QStringLiteral("*/"), i + 2));
        return end < 0 ? int(s.size()) : end + 2;
    }
    if (c == QLatin1Char('\'')) {
        *kind = Token::String;
        return skipQuoted(s, i, c);
    }
    if (c == QLatin1Char('"') || c == QLatin1Char('`')) {
        *kind = Token::Quoted;
        return skipQuoted(s, i, c);
    }
    if (c == QLatin1Char('[')) {
        *kind = Token::Quoted;
        return skipQuoted(s, i, QLatin1Char(']'));
    }
    if (c.isDigit()) {
        *kind = Token::Number;
        while (i < s.size() && (wordChar(s[i]) || s[i] == QLatin1Char('.'))) ++i;
        return i;
    }
    if (wordChar(c)) {
        *kind = Token::Word;
        while (i < s.size() && wordChar(s[i])) ++i;
        return i;
    }
    *kind = Token::Punct;
    return i + 1;
}

// depth drops before a ')' is stored and rises after a '(' is stored, which gives both the same
// depth.
std::vector<Token> tokenize(const QString& s) {
    std::vector<Token> out;
    int depth = 0;
    for (int i = 0; i < s.size();) {
        Token::Kind kind;
        int end = tokenEnd(s, i, &kind);
        if (kind == Token::Punct && s[i] == QLatin1Char(')')) --depth;
        out.push_back({kind, i, end - i, depth});
        if (kind == Token::Punct && s[i] == QLatin1Char('(')) ++depth;
        i = end;
    }
    return out;
}

// The statement's tokens without blanks and comments.
struct Parsed {
    QString sql;
    std::vector<Token> tokens;

    explicit Parsed(const QString& text) : sql(text) {
        for (const Token& t : tokenize(text))
            if (t.kind != Token::Blank) tokens.push_back(t);
    }
    // Past the last token this yields an empty string, so is() and isPunct() checks beyond the end
    // simply fail.
    QString text(size_t i) const { return i < tokens.size() ? sql.mid(tokens[i].start, tokens[i].length) : QString(); }
    bool is(size_t i, const char* word) const {
        return i < tokens.size() && tokens[i].kind == Token::Word &&
               text(i).compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool isPunct(size_t i, char c) const {
        return i < tokens.size() && tokens[i].kind == Token::Punct && sql[tokens[i].start] == QLatin1Char(c);
    }
    bool topLevel(size_t i) const { return i < tokens.size() && tokens[i].depth == 0; }
    // First top-level occurrence of a keyword from `from` on, or npos.
    size_t find(const char* word, size_t from = 0) const {
        for (size_t i = from; i < tokens.size(); ++i)
            if (topLevel(i) && is(i, word)) return i;
        return npos;
    }
    static constexpr size_t npos = size_t(-1);
};

// Words that may follow a table name and so are never read as its alias; they are compared in
// lower case.
const QSet<QString>& clauseWords() {
    static const QSet<QString> words = {
        "left",   "right", "inner", "outer", "cross", "join",   "natural",   "full",   "where", "order",   "group",
        "having", "limit", "on",    "using", "union", "except", "intersect", "window", "as",    "indexed", "not"};
    return words;
}

bool nameToken(const Parsed& p, size_t i) {
    return i < p.tokens.size() && (p.tokens[i].kind == Token::Quoted ||
                                   (p.tokens[i].kind == Token::Word && !clauseWords().contains(p.text(i).toLower())));
}

// A plain select: no compound, DISTINCT or GROUP BY at the top level.
bool plainSelect(const Parsed& p) {
    // DISTINCT is checked only right after SELECT. The other words only count at depth 0, so a
    // UNION inside a subquery still leaves the select plain.
    if (!p.is(0, "select") || p.is(1, "distinct")) return false;
    return p.find("union") == Parsed::npos && p.find("intersect") == Parsed::npos && p.find("except") == Parsed::npos &&
           p.find("group") == Parsed::npos;
}

// The first table after FROM: its position, and how the select refers to it.
struct FirstTable {
    size_t from = Parsed::npos;
    size_t end = 0;  // token after table and alias
    QString table;
    QString qualifier;
};

// For FROM main.kunden AS k WHERE the table is kunden, the qualifier is k and end points at WHERE.
// Without an alias the qualifier is the table text as written, quotes included.
std::optional<FirstTable> firstTable(const Parsed& p) {
    FirstTable f;
    f.from = p.find("from");
    if (f.from == Parsed::npos) return std::nullopt;
    size_t i = f.from + 1;
    if (!nameToken(p, i)) return std::nullopt;
    if (p.isPunct(i + 1, '.') && nameToken(p, i + 2)) i += 2;  // schema.table
    f.table = p.text(i);
    f.qualifier = f.table;
    ++i;
    if (p.is(i, "as")) ++i;
    if (nameToken(p, i)) f.qualifier = p.text(i++);
    f.end = i;
    return f;
}

// Strips the first and last character whenever the first is a quote or bracket; doubled quotes
// inside stay.
QString unquotedName(const QString& name) {
    if (name.size() >= 2 &&
        (name.front() == QLatin1Char('"') || name.front() == QLatin1Char('`') || name.front() == QLatin1Char('[')))
        return name.mid(1, name.size() - 2);
    return name;
}

}  // namespace

QString mapTableNames(const QString& sql) {
    const std::vector<Token> tokens = tokenize(sql);
    QString out;
    out.reserve(sql.size());
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        QString piece = sql.mid(t.start, t.length);
        // Only word, '.', dbf adjacent with no blank between them match, so teilnehmer.DBF becomes
        // teilnehmer, while teilnehmer . dbf stays as it is.
        if (t.kind == Token::Word && i + 2 < tokens.size() && tokens[i + 1].kind == Token::Punct &&
            sql[tokens[i + 1].start] == QLatin1Char('.') && tokens[i + 2].kind == Token::Word &&
            sql.mid(tokens[i + 2].start, tokens[i + 2].length).compare(QLatin1String("dbf"), Qt::CaseInsensitive) ==
                0) {
            out += piece;
            i += 2;
            continue;
        }
        // More than 6 characters means at least one name character besides the quotes and .dbf.
        // "x.dbf" becomes "x", and the closing quote or ']' is kept.
        if (t.kind == Token::Quoted && piece.size() > 6 &&
            piece.mid(piece.size() - 5, 4).compare(QLatin1String(".dbf"), Qt::CaseInsensitive) == 0)
            piece = piece.left(piece.size() - 5) + piece.back();
        out += piece;
    }
    return out;
}

QString withNaturalTieBreak(const QString& sql) {
    Parsed p(sql);
    if (!plainSelect(p)) return sql;
    // ORDER must be at depth 0; an ORDER BY inside a subquery alone changes nothing.
    size_t order = p.find("order");
    if (order == Parsed::npos || !p.is(order + 1, "by")) return sql;
    std::optional<FirstTable> first = firstTable(p);
    if (!first) return sql;
    size_t limit = p.find("limit", order);
    int at;
    if (limit != Parsed::npos) {
        // LIMIT is searched from ORDER on, so the new key lands before LIMIT and any OFFSET after
        // it.
        at = p.tokens[limit].start;
    } else {
        // Blanks are gone from Parsed, so the key goes after the last real token, before any
        // trailing comment that would otherwise swallow it. For ORDER BY name; the text becomes
        // ORDER BY name, t._rowid_ ; where t is the qualifier.
        size_t last = p.tokens.size() - 1;
        while (last > order && p.isPunct(last, ';')) --last;
        at = p.tokens[last].start + p.tokens[last].length;
    }
    QString out = sql;
    out.insert(at, QStringLiteral(", %1._rowid_ ").arg(first->qualifier));
    return out;
}

std::optional<LiveSelect> liveSelect(const QString& sql) {
    Parsed p(sql);
    if (!plainSelect(p)) return std::nullopt;
    std::optional<FirstTable> first = firstTable(p);
    if (!first) return std::nullopt;
    size_t next = first->end;
    // Anything else after the table, such as a comma or a JOIN word, means more than one table.
    const bool endsThere = next >= p.tokens.size() || p.is(next, "where") || p.is(next, "order") ||
                           p.is(next, "limit") || p.isPunct(next, ';');
    if (!endsThere) return std::nullopt;  // a join or a second table
    QString out = sql;
    // Inserted just before FROM, so for SELECT * FROM t the record number becomes the last result
    // column.
    out.insert(p.tokens[first->from].start, QStringLiteral(", _rowid_ AS %1 ").arg(QLatin1String(kRecnoColumn)));
    return LiveSelect{unquotedName(first->table), out};
}

}  // namespace dbase
