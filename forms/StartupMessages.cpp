// forms/StartupMessages.cpp - start-up messages with built-in texts.
#include "forms/StartupMessages.h"

#include "core/FailureCause.h"
#include "platform/db/Connection.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace caelivo {
namespace {

// Finds the text of a start-up message, fills in its arguments and passes it on. ReportStartup
// runs the whole path: StartupPhrase reads the language and then the phrase from the data files,
// with kTexts as the fallback, fillPlaceholders puts the arguments in, and ShowStartupMessage
// writes the result out and calls the sink. StartupCause sends the phrases of a failure's cause
// through the same lookup. Nothing is cached, so each lookup reads the files as they are at that
// moment.
struct BuiltIn {
    int phrase;
    const char16_t* cz;
    const char16_t* sk;
    const char16_t* en;
};

// The same wording as the rows of table Fraze (a test keeps them equal).
constexpr BuiltIn kTexts[] = {
    {1200, u"Datový soubor je poškozený a jeho záloha ve složce BackUp chybí nebo je poškozená také. Program se ukončí; poškozený soubor zůstal beze změny. Máte-li zapnutou denní zálohu dat, můžete soubor nahradit jeho poslední kopií ze složky BackDay přejmenovanou na původní název.",
     u"Dátový súbor je poškodený a jeho záloha v priečinku BackUp chýba alebo je tiež poškodená. Program sa ukončí; poškodený súbor zostal bez zmeny. Ak máte zapnutú dennú zálohu dát, môžete súbor nahradiť jeho poslednou kópiou z priečinka BackDay premenovanou na pôvodný názov.",
     u"The data file is damaged, and its backup copy in the BackUp folder is missing or damaged too. The program will close; the damaged file has been left as it is. If daily data backup is on, you can replace the file with its latest copy from the BackDay folder, renamed to the original name."},
    {1202, u"Složku BackUp pro zálohy datových souborů se nepodařilo vytvořit. Program poběží, ale zálohy se nebudou aktualizovat.",
     u"Priečinok BackUp pre zálohy dátových súborov sa nepodarilo vytvoriť. Program pobeží, ale zálohy sa nebudú aktualizovať.",
     u"The BackUp folder for the backup copies of the data files could not be created. The program will run without refreshing the copies."},
    {1203, u"Datový soubor chybí a ve složce BackUp není jeho záloha. Program se ukončí.",
     u"Dátový súbor chýba a v priečinku BackUp nie je jeho záloha. Program sa ukončí.",
     u"A data file is missing and there is no backup copy of it in the BackUp folder. The program will close."},
    {1205, u"Složku BackDay pro denní zálohy se nepodařilo vytvořit. Denní zálohy se dnes nezapíší.",
     u"Priečinok BackDay pre denné zálohy sa nepodarilo vytvoriť. Denné zálohy sa dnes nezapíšu.",
     u"The BackDay folder for the daily backups could not be created. No daily backups will be written today."},
    {1206, u"Chybějící datový soubor byl obnoven ze zálohy ve složce BackUp.",
     u"Chýbajúci dátový súbor bol obnovený zo zálohy v priečinku BackUp.",
     u"A missing data file has been restored from its backup copy in the BackUp folder."},
    {2100, u"Datový soubor %1 byl poškozený. Program ho nahradil zálohou z %2 a poškozený soubor uložil jako %3. Program se nyní ukončí; spusťte ho znovu.",
     u"Dátový súbor %1 bol poškodený. Program ho nahradil zálohou z %2 a poškodený súbor uložil ako %3. Program sa teraz ukončí; spustite ho znova.",
     u"The data file %1 was damaged. The program has replaced it with its backup copy from %2 and kept the damaged file as %3. The program will now close; please start it again."},
    {2101, u"Datový soubor %1 nelze otevřít, proto se program ukončí. Soubor zůstal beze změny. Příčina:",
     u"Dátový súbor %1 nemožno otvoriť, preto sa program ukončí. Súbor zostal bez zmeny. Príčina:",
     u"The data file %1 cannot be opened, so the program will close. The file has been left as it is. Reason:"},
    {2102, u"Zálohu datového souboru %1 ve složce BackUp se nepodařilo aktualizovat; předchozí záloha zůstává. Příčina:",
     u"Zálohu dátového súboru %1 v priečinku BackUp sa nepodarilo aktualizovať; predchádzajúca záloha zostáva. Príčina:",
     u"The backup copy of the data file %1 in the BackUp folder could not be refreshed; the previous copy is kept. Reason:"},
    {2106, u"Denní zálohu datového souboru %1 se nepodařilo zapsat. Příčina:",
     u"Dennú zálohu dátového súboru %1 sa nepodarilo zapísať. Príčina:",
     u"The daily backup of the data file %1 could not be written. Reason:"},
    {2107, u"Datové soubory nelze otevřít, proto se program ukončí. Příčina:",
     u"Dátové súbory nemožno otvoriť, preto sa program ukončí. Príčina:",
     u"The data files cannot be opened, so the program will close. Reason:"},
    {2374, u"Caelivo už pracuje se složkou dat %1 a jeho okno se nepodařilo přenést do popředí. Tato druhá spuštěná kopie programu se ukončí, aby si obě kopie nepřepisovaly data. Použijte okno, které je už otevřené, nebo ho nejprve zavřete.",
     u"Caelivo už pracuje s priečinkom dát %1 a jeho okno sa nepodarilo preniesť do popredia. Táto druhá spustená kópia programu sa ukončí, aby si obe kópie neprepisovali dáta. Použite okno, ktoré je už otvorené, alebo ho najprv zatvorte.",
     u"Caelivo is already working with the data folder %1, and its window could not be brought to the front. This second copy of the program will close so that the two copies do not overwrite each other’s data. Use the window that is already open, or close it first."},
    {2360, u"soubor je poškozený", u"súbor je poškodený", u"the file is damaged"},
    {2361, u"soubor není datovým souborem programu", u"súbor nie je dátovým súborom programu",
     u"the file is not a data file of the program"},
    {2362, u"soubor právě používá jiný program", u"súbor práve používa iný program", u"another program is using the file"},
    {2363, u"do souboru nebo do jeho složky nelze zapisovat", u"do súboru alebo do jeho priečinka nemožno zapisovať",
     u"the file or its folder cannot be written to"},
    {2364, u"na disku není místo", u"na disku nie je miesto", u"the disk is full"},
    {2365, u"změna porušuje pravidla tabulky", u"zmena porušuje pravidlá tabuľky", u"the change breaks a rule of the table"},
    {2366, u"soubor nelze přečíst nebo do něj nelze zapisovat", u"súbor nemožno prečítať alebo doň nemožno zapisovať",
     u"the file cannot be read or written"},
    {2367, u"Do datového souboru %1 nelze zapisovat, proto se program ukončí. Soubor zůstal beze změny. Povolte zápis do souboru i do jeho složky a spusťte program znovu. Příčina:",
     u"Do dátového súboru %1 nemožno zapisovať, preto sa program ukončí. Súbor zostal bez zmeny. Povoľte zápis do súboru aj do jeho priečinka a spustite program znova. Príčina:",
     u"The data file %1 cannot be written to, so the program will close. The file has been left as it is. Allow writing to the file and its folder, then start the program again. Reason:"},
};

// A value read from a data file of `dir`, or nothing when the file cannot be
// read; the files are opened read-only and closed at once.
QVariant readOne(const QString& dir, const char* file, const QString& sql, const QVariantList& params)
{
    const QString path = QDir(dir.isEmpty() ? QDir::currentPath() : dir).filePath(QString::fromLatin1(file));
    // A missing file is an ordinary case here and gives an invalid QVariant without an attempt to
    // open it. Its toString is empty, which both callers take as no value.
    if (!QFileInfo::exists(path)) return {};
    try {
        db::Connection c;
        c.open(path, db::OpenMode::ReadOnly);
        const db::QueryResult r = c.query(sql, params);
        return r.rows.isEmpty() || r.rows[0].isEmpty() ? QVariant() : r.rows[0][0];
    } catch (const DbError&) {
        // A DbError ends here on purpose: the message being prepared may be about this very file.
        // Callers cannot tell a missing file, a failed query and an absent row apart, and fall
        // back the same way for each.
        return {};
    }
}

// Returns the stored number unchecked: a stored 7 comes back as 7, and the code that picks a
// column or a built-in text treats it like 2, as English.
int startupLanguage(const QString& dir)
{
    bool ok = false;
    const int language =
        readOne(dir, "personal.dbm", QStringLiteral("select Value from Sets where Klic = 'jazyk' collate nocase"), {})
            .toString()
            .toInt(&ok);
    // A missing setting arrives as an empty string, which toInt refuses just as it refuses words,
    // so both give 0, Czech.
    return ok ? language : 0;
}

// "%1", "%2" ... replaced in one pass, so an argument holding "%2" stays as it is.
QString fillPlaceholders(const QString& text, const QStringList& args)
{
    // The output is built apart from the input, so inserted text is not scanned again: "%1 - %2"
    // with the arguments "%2" and "x" gives "%2 - x". Chained QString::arg calls would replace the
    // inserted "%2" as well.
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'%' && i + 1 < text.size() && text[i + 1].isDigit()) {
            // One digit is read, so "%12" means argument 1 followed by the character 2, and
            // arguments past the ninth cannot be reached.
            const int n = text[i + 1].digitValue();
            // The numbers count from 1 and the list from 0. "%0", or "%3" with two arguments,
            // fails this test and is copied as it stands.
            if (n >= 1 && n <= args.size()) {
                out += args[n - 1];
                // Steps onto the digit; the loop's own increment then passes it, so neither the
                // percent sign nor the digit reaches the output.
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace

// Scans the table and takes the first row with the number. A number without a row gives an empty
// string, which StartupPhrase relies on to notice that there is no text.
QString BuiltInStartupPhrase(int phrase, int language)
{
    for (const BuiltIn& b : kTexts)
        if (b.phrase == phrase)
            return QString::fromUtf16(language == 0 ? b.cz : language == 1 ? b.sk : b.en);
    return {};
}

// The numbers come in table order, which is not ascending: 2374 stands before 2360.
QList<int> BuiltInStartupPhrases()
{
    QList<int> out;
    for (const BuiltIn& b : kTexts) out << b.phrase;
    return out;
}

QString StartupPhrase(int phrase, const QString& dir)
{
    // The language has to be known first, because it selects the column of the query below. It
    // comes from personal.dbm and the phrase from program.dbm, so either file can fail without
    // spoiling the other's part.
    const int language = startupLanguage(dir);
    const char* column = language == 0 ? "CZ" : language == 1 ? "SK" : "EN";
    // A column name cannot be bound as an SQL parameter, so it is put into the statement from the
    // three fixed names above; the phrase number is bound.
    const QString stored =
        readOne(dir, "program.dbm", QStringLiteral("select %1 from Fraze where ID = ?").arg(QLatin1String(column)), {phrase})
            .toString();
    // An empty text in the table counts as missing, so a blank row does not produce a blank
    // message.
    if (!stored.isEmpty()) return stored;
    // The built-in text in the chosen language, or in English, so that a
    // phrase table without the language's column still says something.
    const QString builtIn = BuiltInStartupPhrase(phrase, language);
    // For a number that kTexts does not have, the English lookup is empty too, and the caller gets
    // an empty string.
    return builtIn.isEmpty() ? BuiltInStartupPhrase(phrase, 2) : builtIn;
}

QString StartupCause(DbError::Kind kind, const QString& ownWords, const QString& dir)
{
    // Each phrase CauseText asks for is looked up in the same folder as the message itself, so
    // both follow the same language setting. The lambda holds `dir` by reference and must not be
    // kept beyond this call.
    return CauseText(kind, ownWords, [&dir](int phrase) { return StartupPhrase(phrase, dir); });
}

void ShowStartupMessage(const StartupMessage& message)
{
    // Also on the error stream: a start without a visible screen leaves a trace.
    std::fprintf(stderr, "%s\n", message.text.toLocal8Bit().constData());
    // Flushed before the sink runs, because the sink may show a modal box and hold the program
    // until the user answers; the line is already out by then.
    std::fflush(stderr);
    // Calling an empty std::function throws, so without a sink the message goes to the error
    // stream alone.
    if (StartupMessageSink) StartupMessageSink(message);
}

void ReportStartup(int phrase, const QString& detail, bool information, const QStringList& args, const QString& dir)
{
    // The arguments go in before the detail is added, so a "%1" inside an error's own words stays
    // as it is. Phrase 2101 in English with the argument "personal.dbm" begins "The data file
    // personal.dbm cannot be opened" and ends with "Reason:"; the detail then follows on the next
    // line.
    QString text = fillPlaceholders(StartupPhrase(phrase, dir), args);
    if (!detail.isEmpty()) text += u'\n' + detail;
    ShowStartupMessage({phrase, text, information});
}

}  // namespace caelivo
