// core/DataSchemas.cpp - the data files' schemas read from the program's
// resources: each CREATE TABLE of data/<file>/schema.sql with its columns.
#include "core/DataSchemas.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace caelivo {
namespace {

// Reads the table and column names out of the schema resources with a small text parser. The first
// query parses the six known files into a static cache, and both public functions answer from it.
// A file that is unknown or cannot be opened looks like one with no tables.
struct Table {
    QString name;
    QStringList columns;
};

// The column names of a CREATE TABLE body: the first word of every part
// between top-level commas, table constraints left out.
QStringList columnsOf(const QString& body)
{
    static const QStringList constraints = {u"PRIMARY"_qs, u"UNIQUE"_qs, u"CHECK"_qs, u"FOREIGN"_qs, u"CONSTRAINT"_qs};
    QStringList parts;
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= body.size(); ++i) {
        // The loop runs one step past the end so that the last part, which has no comma after it,
        // is stored too. Commas inside parentheses do not split: "a DECIMAL(10,2), b TEXT" yields
        // a and b.
        if (i == body.size() || (body[i] == u',' && depth == 0)) {
            parts << body.mid(start, i - start).trimmed();
            start = i + 1;
        } else if (body[i] == u'(') {
            ++depth;
        } else if (body[i] == u')') {
            --depth;
        }
    }
    QStringList columns;
    for (const QString& part : parts) {
        const QString name = part.section(QRegularExpression(u"\\s+"_qs), 0, 0);
        if (!name.isEmpty() && !constraints.contains(name, Qt::CaseInsensitive)) columns << name;
    }
    return columns;
}

QList<Table> readSchema(const QString& file)
{
    QFile f(u":/schemas/"_qs + file + u"/schema.sql"_qs);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString text = QString::fromUtf8(f.readAll());
    // Comments go first, because a comma or parenthesis inside one would upset the splitting into
    // columns.
    text.remove(QRegularExpression(u"--[^\n]*"_qs));
    // The lazy body ends at the first closing parenthesis followed by a semicolon, so inner pairs
    // such as those of DECIMAL(10,2) do not cut it short.
    static const QRegularExpression create(u"CREATE\\s+TABLE\\s+(\\w+)\\s*\\((.*?)\\)\\s*;"_qs,
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    QList<Table> tables;
    for (auto it = create.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        tables.append({m.captured(1), columnsOf(m.captured(2))});
    }
    return tables;
}

const QList<Table>& schemaOf(const QString& file)
{
    // Filled once and never changed, so the references handed out stay valid while the program
    // runs.
    static const QHash<QString, QList<Table>> schemas = [] {
        QHash<QString, QList<Table>> all;
        for (const QString& f : {u"personal"_qs, u"program"_qs, u"texty"_qs, u"lunar"_qs, u"kelt"_qs, u"color"_qs})
            all.insert(f, readSchema(f));
        return all;
    }();
    static const QList<Table> none;
    const auto it = schemas.find(file);
    return it == schemas.end() ? none : *it;
}

}  // namespace

QStringList SchemaColumns(const QString& file, const QString& table)
{
    for (const Table& t : schemaOf(file))
        if (t.name.compare(table, Qt::CaseInsensitive) == 0) return t.columns;
    return {};
}

QStringList SchemaTables(const QString& file)
{
    QStringList names;
    for (const Table& t : schemaOf(file)) names << t.name;
    return names;
}

}  // namespace caelivo
