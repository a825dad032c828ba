// data/mkdbm.cpp - builds one shipped SQLite data file from its sources.
//
//   mkdbm <source folder> <output file>
//
// The source folder holds schema.sql (CREATE TABLE statements) and one
// <Table>.tsv per table that ships rows: UTF-8, first line the column names,
// fields separated by tabs, an empty field stored as NULL. A table's rows may
// be split over several files, <Table>.<part>.tsv, loaded in file-name order.
// Every column is declared INTEGER, REAL or TEXT, and each field is stored by
// that type: numbers must parse whole; texts may hold no ASCII quote (the
// texts use typographic quotes) and no control character, and a backslash
// starts an escape: \n is a line break, \\ a backslash, anything else a fault.
//
// An optional checks.sql holds queries over the loaded rows, each naming a
// fault in its first column: any row it returns fails the build with that
// text (a shipped text missing in a language, a key out of its range).
//
// The file is written as <output>.part inside one transaction, checked with
// PRAGMA integrity_check and renamed over <output> only when every step
// succeeded. Any fault prints "file:line: what", removes the .part file and
// exits with 1, so a bad source fails the build and never replaces a good file.
// The same sources always give the same bytes.

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A fault in a source or in the build, located at a file and (when known) a
// line of it.
struct Fault {
    std::string file;
    int line = 0;
    std::string what;
};

[[noreturn]] void fail(const fs::path& file, int line, std::string what)
{
    throw Fault{file.string(), line, std::move(what)};
}

std::string quoteIdentifier(std::string_view name)
{
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;

struct StmtFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

Stmt prepare(sqlite3* db, const std::string& sql, const fs::path& file, int line)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK)
        fail(file, line, sqlite3_errmsg(db));
    return Stmt(s);
}

void execute(sqlite3* db, const std::string& sql, const fs::path& file, int line)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string what = message ? message : sqlite3_errmsg(db);
        sqlite3_free(message);
        fail(file, line, what);
    }
}

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        fail(path, 0, "cannot be read");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

int lineAt(std::string_view text, std::size_t offset)
{
    return 1 + int(std::count(text.begin(), text.begin() + std::min(offset, text.size()), '\n'));
}

// Offset of the first byte that is not part of well-formed UTF-8 (no overlong
// forms, no surrogates, nothing above U+10FFFF), or npos.
std::size_t invalidUtf8At(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        std::uint32_t cp = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            cp = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            cp = b & 0x07;
        } else {
            return i;
        }
        if (i + extra >= s.size())
            return i;
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80)
                return i;
            cp = (cp << 6) | (c & 0x3F);
        }
        const bool overlong = (extra == 2 && cp < 0x800) || (extra == 3 && cp < 0x10000);
        if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
            return i;
        i += extra + 1;
    }
    return std::string_view::npos;
}

// Position in `sql` of the first character that is neither white space nor
// part of a comment.
std::size_t skipBlanksAndComments(std::string_view sql, std::size_t i)
{
    while (i < sql.size()) {
        if (std::isspace(static_cast<unsigned char>(sql[i]))) {
            ++i;
        } else if (sql.substr(i, 2) == "--") {
            i = sql.find('\n', i);
            if (i == std::string_view::npos)
                return sql.size();
        } else if (sql.substr(i, 2) == "/*") {
            i = sql.find("*/", i + 2);
            if (i == std::string_view::npos)
                return sql.size();
            i += 2;
        } else {
            break;
        }
    }
    return i;
}

enum class ColumnType { Integer, Real, Text };

std::vector<std::string> userTables(sqlite3* db)
{
    Stmt s = prepare(db,
                     "SELECT name FROM sqlite_master WHERE type = 'table' "
                     "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name",
                     "sqlite_master", 0);
    std::vector<std::string> names;
    while (sqlite3_step(s.get()) == SQLITE_ROW)
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0)));
    return names;
}

// Declared columns of a table in order, with their types. Only the three
// types the program's conventions allow are accepted: "memo" or "char" would
// give a column NUMERIC affinity, turning a text such as "0123" into 123.
std::vector<std::pair<std::string, ColumnType>> tableColumns(sqlite3* db, const std::string& table,
                                                             const fs::path& file, int line)
{
    Stmt s = prepare(db, "SELECT name, type FROM pragma_table_info(?1)", file, line);
    sqlite3_bind_text(s.get(), 1, table.c_str(), -1, SQLITE_TRANSIENT);
    std::vector<std::pair<std::string, ColumnType>> columns;
    while (sqlite3_step(s.get()) == SQLITE_ROW) {
        std::string name = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
        std::string type = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 1));
        std::transform(type.begin(), type.end(), type.begin(),
                       [](unsigned char c) { return char(std::toupper(c)); });
        ColumnType t;
        if (type == "INTEGER")
            t = ColumnType::Integer;
        else if (type == "REAL")
            t = ColumnType::Real;
        else if (type == "TEXT")
            t = ColumnType::Text;
        else
            fail(file, line,
                 "column " + name + " of table " + table + " is declared '" + type +
                     "'; declare INTEGER, REAL or TEXT");
        columns.emplace_back(std::move(name), t);
    }
    return columns;
}

// Runs schema.sql one statement at a time, so that a fault names the line of
// its statement, and checks the column types of every table it creates.
void runSchema(sqlite3* db, const fs::path& file)
{
    const std::string sql = readFile(file);
    if (const auto bad = invalidUtf8At(sql); bad != std::string_view::npos)
        fail(file, lineAt(sql, bad), "not valid UTF-8");
    std::set<std::string> checked;
    std::size_t at = 0;
    for (;;) {
        at = skipBlanksAndComments(sql, at);
        if (at >= sql.size())
            break;
        const int line = lineAt(sql, at);
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str() + at, int(sql.size() - at), &raw, &tail) != SQLITE_OK) {
            const int offset = sqlite3_error_offset(db);
            fail(file, offset >= 0 ? lineAt(sql, at + offset) : line, sqlite3_errmsg(db));
        }
        Stmt statement(raw);
        at = std::size_t(tail - sql.c_str());
        if (!statement)
            continue;
        if (sqlite3_step(statement.get()) != SQLITE_DONE)
            fail(file, line, sqlite3_errmsg(db));
        for (const auto& table : userTables(db)) {
            if (checked.insert(table).second)
                tableColumns(db, table, file, line);
        }
    }
}

// Runs each query of checks.sql over the loaded rows; the first row of any
// query is a fault, its first column the text told.
void runChecks(sqlite3* db, const fs::path& file)
{
    const std::string sql = readFile(file);
    if (const auto bad = invalidUtf8At(sql); bad != std::string_view::npos)
        fail(file, lineAt(sql, bad), "not valid UTF-8");
    std::size_t at = 0;
    for (;;) {
        at = skipBlanksAndComments(sql, at);
        if (at >= sql.size())
            break;
        const int line = lineAt(sql, at);
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str() + at, int(sql.size() - at), &raw, &tail) != SQLITE_OK)
            fail(file, line, sqlite3_errmsg(db));
        Stmt statement(raw);
        at = std::size_t(tail - sql.c_str());
        if (!statement)
            continue;
        if (!sqlite3_stmt_readonly(statement.get()))
            fail(file, line, "a check must only read");
        const int rc = sqlite3_step(statement.get());
        if (rc == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
            fail(file, line, text ? text : "check failed");
        }
        if (rc != SQLITE_DONE)
            fail(file, line, sqlite3_errmsg(db));
    }
}

bool parseInteger(std::string_view text, std::int64_t& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

bool parseReal(std::string_view text, double& value)
{
    const auto [end, ec] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

std::vector<std::string_view> splitFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const auto tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

// What is wrong with a text field, or "" when it may be stored.
std::string textFault(std::string_view text)
{
    for (char c : text) {
        if (c == '\'' || c == '"')
            return std::string("ASCII quote ") + c + " in a text; write the typographic ’ „ “ instead";
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            std::ostringstream out;
            out << "control character 0x" << std::hex << int(static_cast<unsigned char>(c)) << " in a text";
            return out.str();
        }
    }
    return {};
}

// A text field with its escapes resolved: \n becomes a line break and \\ a
// backslash. Any other backslash is a fault, returned in `fault`.
std::string unescapeText(std::string_view text, std::string& fault)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        if (i + 1 == text.size()) {
            fault = "backslash at the end of a text; write \\\\ for a backslash";
            return {};
        }
        const char next = text[++i];
        if (next == 'n') {
            out += '\n';
        } else if (next == '\\') {
            out += '\\';
        } else {
            fault = std::string("unknown escape \\") + next +
                    " in a text; only \\n (line break) and \\\\ (backslash) are known";
            return {};
        }
    }
    return out;
}

// Splits a TSV file into its lines; the final line break is optional.
std::vector<std::string_view> splitLines(std::string_view content, const fs::path& file)
{
    if (content.substr(0, 3) == "\xEF\xBB\xBF")
        fail(file, 1, "byte order mark at the start; save as UTF-8 without it");
    if (const auto bad = invalidUtf8At(content); bad != std::string_view::npos)
        fail(file, lineAt(content, bad), "not valid UTF-8");
    if (const auto cr = content.find('\r'); cr != std::string_view::npos)
        fail(file, lineAt(content, cr), "carriage return; save with LF line ends");
    if (content.empty())
        fail(file, 1, "empty file; the first line names the columns");
    if (content.back() == '\n')
        content.remove_suffix(1);
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (;;) {
        const auto nl = content.find('\n', start);
        lines.push_back(content.substr(start, nl - start));
        if (nl == std::string_view::npos)
            return lines;
        start = nl + 1;
    }
}

void insertRows(sqlite3* db, const fs::path& file)
{
    // RodarED.A.tsv loads into table RodarED: the name up to the first dot.
    const std::string fileName = file.filename().string();
    const std::string table = fileName.substr(0, fileName.find('.'));
    const auto tables = userTables(db);
    if (std::find(tables.begin(), tables.end(), table) == tables.end())
        fail(file, 1, "schema.sql creates no table " + table);
    const auto declared = tableColumns(db, table, file, 1);

    const std::string content = readFile(file);
    const auto lines = splitLines(content, file);

    std::vector<ColumnType> types;
    std::set<std::string_view> seen;
    std::string names, placeholders;
    for (const auto name : splitFields(lines[0])) {
        const auto column = std::find_if(declared.begin(), declared.end(),
                                         [&](const auto& c) { return c.first == name; });
        if (column == declared.end())
            fail(file, 1, "unknown column '" + std::string(name) + "' of table " + table);
        if (!seen.insert(name).second)
            fail(file, 1, "column " + std::string(name) + " named twice");
        types.push_back(column->second);
        names += (names.empty() ? "" : ", ") + quoteIdentifier(name);
        placeholders += placeholders.empty() ? "?" : ", ?";
    }
    Stmt insert = prepare(db,
                          "INSERT INTO " + quoteIdentifier(table) + " (" + names + ") VALUES (" +
                              placeholders + ")",
                          file, 1);

    for (std::size_t n = 1; n < lines.size(); ++n) {
        const int line = int(n) + 1;
        const auto fields = splitFields(lines[n]);
        if (fields.size() != types.size())
            fail(file, line,
                 "expected " + std::to_string(types.size()) + " fields, found " +
                     std::to_string(fields.size()));
        for (std::size_t k = 0; k < fields.size(); ++k) {
            const auto field = fields[k];
            const int index = int(k) + 1;
            if (field.empty()) {
                sqlite3_bind_null(insert.get(), index);
                continue;
            }
            switch (types[k]) {
            case ColumnType::Integer: {
                std::int64_t value = 0;
                if (!parseInteger(field, value))
                    fail(file, line, "'" + std::string(field) + "' is not a whole number");
                sqlite3_bind_int64(insert.get(), index, value);
                break;
            }
            case ColumnType::Real: {
                double value = 0;
                if (!parseReal(field, value))
                    fail(file, line, "'" + std::string(field) + "' is not a number");
                sqlite3_bind_double(insert.get(), index, value);
                break;
            }
            case ColumnType::Text: {
                if (const auto why = textFault(field); !why.empty())
                    fail(file, line, why);
                std::string why;
                const std::string text = unescapeText(field, why);
                if (!why.empty())
                    fail(file, line, why);
                sqlite3_bind_text(insert.get(), index, text.data(), int(text.size()),
                                  SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (sqlite3_step(insert.get()) != SQLITE_DONE)
            fail(file, line, sqlite3_errmsg(db));
        sqlite3_reset(insert.get());
        sqlite3_clear_bindings(insert.get());
    }
}

// The row files of a source folder in file-name order. Anything but
// schema.sql and *.tsv (hidden files aside) is refused, so that no source is
// silently left out of the file or out of the build's dependencies.
std::vector<fs::path> rowFiles(const fs::path& source)
{
    if (!fs::is_directory(source))
        fail(source, 0, "no such source folder");
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(source)) {
        const auto name = entry.path().filename().string();
        if (name.starts_with(".") || name == "schema.sql" || name == "checks.sql")
            continue;
        if (entry.path().extension() != ".tsv" || !entry.is_regular_file())
            fail(entry.path(), 0,
                 "unexpected file; a source folder holds schema.sql, <Table>.tsv or "
                 "<Table>.<part>.tsv files and checks.sql");
        files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

void checkIntegrity(sqlite3* db, const fs::path& file)
{
    Stmt s = prepare(db, "PRAGMA integrity_check", file, 0);
    std::string report;
    while (sqlite3_step(s.get()) == SQLITE_ROW)
        report += std::string(report.empty() ? "" : "; ") +
                  reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
    if (report != "ok")
        fail(file, 0, "integrity check: " + report);
}

void build(const fs::path& source, const fs::path& part)
{
    const auto files = rowFiles(source);
    const fs::path schema = source / "schema.sql";
    if (!fs::is_regular_file(schema))
        fail(schema, 0, "missing");

    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(part.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Db db(raw);
    if (rc != SQLITE_OK)
        fail(part, 0, std::string("cannot be created: ") + (raw ? sqlite3_errmsg(raw) : "out of memory"));

    execute(db.get(), "BEGIN", part, 0);
    runSchema(db.get(), schema);
    for (const auto& file : files)
        insertRows(db.get(), file);
    if (const fs::path checks = source / "checks.sql"; fs::is_regular_file(checks))
        runChecks(db.get(), checks);
    execute(db.get(), "COMMIT", part, 0);
    checkIntegrity(db.get(), part);
    if (sqlite3_close(db.release()) != SQLITE_OK)
        fail(part, 0, "cannot be closed");
}

void removeIfPresent(const fs::path& path)
{
    std::error_code ignored;
    fs::remove(path, ignored);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: mkdbm <source folder> <output file>\n";
        return 2;
    }
    const fs::path source = argv[1];
    const fs::path output = argv[2];
    const fs::path part = output.string() + ".part";
    const fs::path journal = part.string() + "-journal";
    try {
        // A stale journal beside a new file could be taken for its own.
        removeIfPresent(part);
        removeIfPresent(journal);
        build(source, part);
        fs::rename(part, output);
        return 0;
    } catch (const Fault& f) {
        std::cerr << f.file;
        if (f.line > 0)
            std::cerr << ':' << f.line;
        std::cerr << ": " << f.what << '\n';
    } catch (const std::exception& e) {
        std::cerr << output.string() << ": " << e.what() << '\n';
    }
    removeIfPresent(part);
    removeIfPresent(journal);
    return 1;
}
