// interpretations/CeltTree.h - the Celtic tree of a calendar date and the
// tree's name and text from table Kelt.
//
// Each day of the year belongs to one of 21 trees by its day and month
// alone; the four trees of the equinoxes and solstices hold a single day.
#pragma once

#include "platform/db/Dataset.h"

#include <QDate>
#include <QString>

#include <optional>

namespace caelivo {

// Tree 1..21 of a date; 0 for an invalid date.
int CeltTreeSign(const QDate& date);
// The same for a date-time number (Clovek.Datum); its time of day is
// ignored. 0 outside the calendar's years.
int CeltTreeSign(double datum);

struct CeltTree {
    int ID = 0;
    QString Strom;  // name in the current language
    QString Text;   // interpretation text in the current language
};

// Locates the row of tree `tree` in TableKelt by ID (exact) and leaves it
// current; its name and text from the columns nameColumn (StromColumn) and
// textColumn (KeltTextColumn). Nothing when the table has no such row.
std::optional<CeltTree> LookupCeltTree(db::Dataset& kelt, int tree, const QString& nameColumn,
                                       const QString& textColumn);

}  // namespace caelivo
