// core/Phrases.cpp - phrase texts and language columns.
#include "core/Phrases.h"

#include "core/ChartModel.h"
#include "core/CoreTables.h"

namespace caelivo {
namespace {

// Reads interface texts from the tables of program.dbm in one chosen language.
// SelectLanguageColumns sets the shared column names, and the readers look the column up by that
// name on each call, so a language has to be selected before anything is read. SignNames and
// BalancePhrases hold copies: after a change of language they keep the old texts until
// LoadSignNames and LoadSumaTexts run again.
const QString kId = QStringLiteral("ID");

struct LanguageColumns {
    const char16_t* phrase;
    const char16_t* stat;
    const char16_t* pozn;
    const char16_t* nazev;
    const char16_t* suma;
    const char16_t* note;
    const char16_t* titul;
    const char16_t* text;
    const char16_t* strom;
    const char16_t* keltText;
};

// Czech, Slovak, English. The numerology texts spell their English column
// "TextEn"; it is kept as the data file has it.
constexpr LanguageColumns kColumns[] = {
    {u"CZ", u"StatCZ", u"PoznCZ", u"NazevCZ", u"SumaCZ", u"NoteCZ", u"TitulCZ", u"TextCZ", u"StromCZ", u"TextCZ"},
    {u"SK", u"StatSK", u"PoznSK", u"NazevSK", u"SumaSK", u"NoteSK", u"TitulSK", u"TextSK", u"StromSK", u"TextSK"},
    {u"EN", u"StatEN", u"PoznEN", u"NazevEN", u"SumaEN", u"NoteEN", u"TitulEN", u"TextEn", u"StromEN", u"TextEN"},
};

// Lets the readers use a table without checks of their own: a null pointer and a closed table both
// end in a DbError whose message starts with `what`.
db::Dataset& openTable(db::Dataset* table, const char* what)
{
    if (!table || !table->isOpen())
        throw DbError(QStringLiteral("%1 cannot be read yet: the table is not open.").arg(QLatin1StringView(what)));
    return *table;
}

}  // namespace

void SelectLanguageColumns(int language)
{
    // Every value other than 0 and 1, negatives included, lands on the English row, so the index
    // cannot leave the table.
    const LanguageColumns& c = kColumns[language == 0 ? 0 : language == 1 ? 1 : 2];
    PhraseColumn = QString::fromUtf16(c.phrase);
    StatColumn = QString::fromUtf16(c.stat);
    PoznColumn = QString::fromUtf16(c.pozn);
    NazevColumn = QString::fromUtf16(c.nazev);
    SumaColumn = QString::fromUtf16(c.suma);
    NoteColumn = QString::fromUtf16(c.note);
    TitulColumn = QString::fromUtf16(c.titul);
    TextColumn = QString::fromUtf16(c.text);
    StromColumn = QString::fromUtf16(c.strom);
    KeltTextColumn = QString::fromUtf16(c.keltText);
}

QString PhraseText(int id)
{
    const db::Dataset& fraze = openTable(CoreTables.TableFraze, "Phrase table Fraze of program.dbm");
    const int row = fraze.findRow(kId, id);
    if (row < 0) return {};
    return fraze.valueAt(row, fraze.requireField(PhraseColumn)).toString();
}

void LoadSignNames()
{
    for (int i = 1; i <= 12; ++i) SignNames[i] = PhraseText(857 + i);
}

void LoadSumaTexts()
{
    const db::Dataset& suma = openTable(CoreTables.TableSuma, "Table Suma of program.dbm");
    const int column = suma.requireField(SumaColumn);
    const int rows = suma.recordCount();
    // Records count from 0 and BalancePhrases from 1, hence i - 1. Entries past the last row are
    // emptied, so no text of the previous language stays behind.
    for (int i = 1; i <= BalancePhrases.high; ++i)
        BalancePhrases[i] = i <= rows ? suma.valueAt(i - 1, column).toString() : QString();
}

}  // namespace caelivo
