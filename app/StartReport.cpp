// app/StartReport.cpp - description of the data directory at start.
#include "app/StartReport.h"

#include "app/DataFiles.h"
#include "core/ChartModel.h"
#include "core/Phrases.h"

#include <QTextStream>

namespace caelivo {
namespace {

// Builds a plain-text report in one stream: a block for each data file, then the sign names, which
// need two of those files open together as the core's tables. Database errors met while opening or
// counting are written into the text, so one unreadable file does not stop the blocks after it.
// The sign names are read through the core's shared language selection, which is set back before
// the tables close.
void describeFile(QTextStream& out, const QString& dir, const QString& name)
{
    const QString path = dir + u'/' + name + u".dbm"_qs;
    out << name << ".dbm\n";
    const QString fault = DataFileFault(path, name);
    out << "  check: " << (fault.isEmpty() ? u"ok"_qs : fault) << '\n';
    // This relies on the wording of the fault text. A file with any other fault is still opened,
    // and its row counts are listed as far as it can be read.
    if (fault.contains(u"missing")) return;
    try {
        db::Connection c;
        c.open(path, db::OpenMode::ReadOnly);
        for (const QString& table : c.tableNames()) out << "  " << table << ": " << c.rowCount(table) << " rows\n";
    } catch (const DbError& e) {
        out << "  " << e.message() << '\n';
    }
}

void describeSignNames(QTextStream& out, const QString& dir)
{
    // Declared before the tables, so both connections are destroyed after them.
    db::Connection personal;
    db::Connection program;
    CoreDatasets tables;
    try {
        personal.open(dir + u"/personal.dbm"_qs, db::OpenMode::ReadOnly);
        program.open(dir + u"/program.dbm"_qs, db::OpenMode::ReadOnly);
        OpenCoreTables(personal, program, tables);
    } catch (const DbError& e) {
        out << "Sign names cannot be shown: " << e.message() << '\n';
        return;
    }
    // The order must match the numbers given to SelectLanguageColumns: 2 is printed as English.
    static const char* const languages[] = {"Czech", "Slovak", "English"};
    out << "Sign names\n";
    for (int language = 0; language < 3; ++language) {
        SelectLanguageColumns(language);
        LoadSignNames();
        QStringList names;
        for (const QString& n : SignNames) names << n;
        out << "  " << languages[language] << ": " << names.join(u", ") << '\n';
    }
    // The loop leaves language 2 selected; without this the rest of the program would go on with
    // it instead of the user's.
    SelectLanguageColumns(UiLanguage);
    LoadSignNames();
    if (Core.RtfDirectoryFailed) out << '\n' << PhraseText(1268) << '\n';
    CloseCoreTables(tables);
}

}  // namespace

QString DataDirectoryReport(const QString& dir)
{
    QString text;
    QTextStream out(&text);
    out << "Data directory " << dir << "\n\n";
    for (const QString& name : DataFileNames()) describeFile(out, dir, name);
    out << '\n';
    describeSignNames(out, dir);
    return text;
}

}  // namespace caelivo
