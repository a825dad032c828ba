// core/CoreInit.cpp - start-up of the core and the loaders that fill the
// object list, the visibility flags and the orb table.
#include "core/CoreInit.h"

#include "core/ChartModel.h"
#include "core/CoreTables.h"
#include "core/Objects.h"
#include "core/OrbDefaults.h"
#include "core/Phrases.h"
#include "core/Settings.h"

#include <QDir>
#include <QHashFunctions>

#include <algorithm>
#include <cmath>

namespace caelivo {
namespace {

struct AspectKind {
    byte angle;
    const char* abbreviation;
};

// The twenty aspect kinds in table order. The septile family is kept in
// whole degrees (51, 102, 154), not in sevenths of a circle.
constexpr AspectKind kAspectKinds[20] = {
    {0, "K"},    {60, "S"},   {90, "Q"},   {120, "T"},  {180, "O"},  {72, "KV"}, {144, "2KV"},
    {45, "SQ"},  {135, "SSQ"}, {40, "NO"}, {80, "2NO"}, {160, "4NO"}, {30, "PS"}, {150, "KVK"},
    {36, "DC"},  {108, "3DC"}, {51, "SE"}, {102, "2SE"}, {154, "3SE"}, {32, "UP"},
};

QString slotKey(const char* name, int slot, int index)
{
    return QStringLiteral("%1%2X%3").arg(QLatin1StringView(name)).arg(slot).arg(index);
}

// One cell of table Orbis: a whole number is clamped to 0..12; NULL, a text
// that is no number and a fraction take the shipped orb of that cell.
byte orbValue(const QVariant& value, byte fallback)
{
    if (value.isNull()) return fallback;
    bool ok = false;
    const double v = value.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v != std::trunc(v)) return fallback;
    return static_cast<byte>(std::clamp(v, 0.0, 12.0));
}

}  // namespace

void InitCore()
{
    // Qt 6.4 hashes strings with a seeded AES routine that returns with the
    // upper halves of the vector registers in use; every maths-library call
    // after it then runs about fifteen times slower. A zero seed takes the
    // plain hash. The program hashes only its own data, so a predictable
    // seed costs nothing here.
    QHashSeed::setDeterministicGlobalSeed();

    NewStateMode = 0;
    MinYear = 1;
    MaxYear = 3000;
    AsteroidYearFrom = 1930;
    AsteroidYearTo = 2070;
    EventToShow = -1;
    SelectLanguageColumns(0);

    const QString rtf = QDir::currentPath() + QStringLiteral("/RTF");
    Core.RtfDirectoryFailed = !QDir().mkpath(rtf);

    InitAspectTable();
}

void InitAspectTable()
{
    for (int n = 1; n <= 20; ++n) {
        AspectList[n].Uhel = kAspectKinds[n - 1].angle;
        AspectList[n].Zkratka = QString::fromLatin1(kAspectKinds[n - 1].abbreviation);
    }
}

void LoadObjectVisibility()
{
    for (int s = 0; s <= 4; ++s)
        for (int j = 1; j <= 30; ++j)
            ObjectVisible[s][j] = ReadSetting(slotKey("UkazObjekt", s, j), QStringLiteral("1")) == u"1";
}

void LoadAspectVisibility()
{
    for (int s = 0; s <= 4; ++s)
        for (int n = 1; n <= 20; ++n)
            AspectVisible[s][n] =
                ReadSetting(slotKey("UkazAspekt", s, n), n <= 5 ? QStringLiteral("1") : QStringLiteral("0")) == u"1";
}

void FillObjectNames()
{
    for (Objekt& entry : ObjectList) entry.Nazev = NameOf(entry.Cislo);
}

void LoadOrbTable()
{
    db::Dataset* orbis = CoreTables.TableOrbis;
    if (!orbis || !orbis->isOpen())
        throw DbError(QStringLiteral("The orbs cannot be read yet: table Orbis of personal.dbm is not open."));
    int columns[kOrbClasses + 1];
    bool columnMissing = false;
    for (int c = 1; c <= kOrbClasses; ++c) {
        columns[c] = orbis->fieldIndex(QStringLiteral("o%1").arg(c));
        columnMissing = columnMissing || columns[c] < 0;
    }
    const int rows = orbis->recordCount();
    for (int r = 1; r <= kOrbRows; ++r)
        for (int c = 1; c <= kOrbClasses; ++c)
            OrbTable[r][c] = r <= rows && columns[c] >= 0 ? orbValue(orbis->valueAt(r - 1, columns[c]), DefaultOrb(r, c))
                                                         : DefaultOrb(r, c);

    // A short table gets the missing rows and columns in the file too, so that
    // saving the orb window reaches every row; rows after the 108th stay unread.
    if ((rows < kOrbRows || columnMissing) && orbis->connection()) {
        RepairOrbisTable(*orbis->connection());
        orbis->refresh();
    }
}

}  // namespace caelivo
