// core/OrbDefaults.cpp - the shipped orbs and the repair of table Orbis.
#include "core/OrbDefaults.h"

#include "platform/db/Connection.h"

#include <algorithm>

namespace caelivo {
namespace {

// Orb of each orb class (1..18) per aspect group, whole degrees. Classes:
// 1..10 the bodies, 11 nodes, 12 axes, 13 apogee and cyclic point, 14 vertex
// and its opposite, 15 house cusps, 16 asteroids, 17 Arabic parts, 18 stars.
constexpr byte kClassOrbs[6][kOrbClasses] = {
    {10, 10, 7, 7, 7, 8, 8, 5, 5, 5, 4, 8, 2, 3, 5, 3, 2, 2},  // K conjunction
    {6, 6, 5, 5, 5, 5, 5, 4, 4, 4, 2, 4, 1, 2, 3, 2, 1, 0},    // S sextile
    {8, 8, 6, 6, 6, 6, 6, 5, 5, 5, 3, 6, 2, 2, 4, 2, 1, 0},    // Q square
    {8, 8, 6, 6, 6, 6, 6, 5, 5, 5, 3, 6, 2, 2, 4, 2, 1, 0},    // T trine
    {10, 10, 7, 7, 7, 8, 8, 5, 5, 5, 4, 8, 2, 3, 5, 3, 2, 2},  // O opposition
    {2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0},    // the other kinds
};

constexpr int kStarClass = 18;

QString columnName(int c)
{
    return QStringLiteral("o%1").arg(c);
}

}  // namespace

byte DefaultOrb(int row, int column)
{
    if (row < 1 || row > kOrbRows || column < 1 || column > kOrbClasses) return 0;
    const int group = (row - 1) / kOrbClasses;
    const int classOfRow = (row - 1) % kOrbClasses + 1;
    if (classOfRow == kStarClass && column == kStarClass) return 0;
    return std::min(kClassOrbs[group][classOfRow - 1], kClassOrbs[group][column - 1]);
}

bool RepairOrbisTable(db::Connection& personal)
{
    const QString table = QStringLiteral("Orbis");
    bool changed = false;
    personal.begin();
    try {
        if (!personal.hasTable(table)) {
            QStringList columns;
            for (int c = 1; c <= kOrbClasses; ++c) columns << columnName(c) + QStringLiteral(" INTEGER");
            personal.exec(QStringLiteral("CREATE TABLE Orbis (%1)").arg(columns.join(u", ")));
            changed = true;
        }
        const QStringList present = personal.columnNames(table);
        for (int c = 1; c <= kOrbClasses; ++c) {
            if (present.contains(columnName(c), Qt::CaseInsensitive)) continue;
            personal.exec(QStringLiteral("ALTER TABLE Orbis ADD COLUMN %1 INTEGER").arg(columnName(c)));
            changed = true;
        }
        const qint64 rows = personal.rowCount(table);
        if (rows < kOrbRows) {
            QStringList names, marks;
            for (int c = 1; c <= kOrbClasses; ++c) {
                names << columnName(c);
                marks << QStringLiteral("?");
            }
            const QString insert =
                QStringLiteral("INSERT INTO Orbis (%1) VALUES (%2)").arg(names.join(u", "), marks.join(u", "));
            for (int r = int(rows) + 1; r <= kOrbRows; ++r) {
                QVariantList values;
                for (int c = 1; c <= kOrbClasses; ++c) values << int(DefaultOrb(r, c));
                personal.exec(insert, values);
            }
            changed = true;
        }
        personal.commit();
    } catch (...) {
        personal.rollback();
        throw;
    }
    return changed;
}

}  // namespace caelivo
