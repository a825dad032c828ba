// people/Birthdays.h - the persons whose birthday falls on a chosen day.
//
// Reads ID, Jmeno, Mail and Datum of every row of Osoby and keeps, in name
// order as the persons list orders them (the interface language's collation,
// letter case ignored), the persons born on the chosen day's month and day,
// whatever the year and the time of day, with the age they reach in the
// chosen day's year (negative before the birth year). A 29 February birth
// is found only on a 29 February. A Datum the date codec cannot read (empty,
// a text, a moment outside its years) or one outside the program's years
// (1 to 3000) is no birthday: the row is skipped.
#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace caelivo {

struct BirthdayRow {
    QString name;   // Jmeno
    int age = 0;    // chosen year - birth year
    QString mail;   // Mail, "" when none
    qint64 id = 0;  // Osoby.ID
};

// The calendar date a stored birth moment denotes (the local date of the
// date-time number, also before 1899-12-30); none when it is unreadable or
// outside the years 1 to 3000.
std::optional<QDate> BirthDateOf(const QVariant& datum);

// Called with the rows read so far and the number of rows: once with 0
// before the first row, after every tenth row, and once with the total at
// the end.
using BirthdayProgress = std::function<void(int done, int total)>;

// The persons of `personal` born on the month and day of `day`, in name
// order. DbError when the file cannot be read.
std::vector<BirthdayRow> FindBirthdays(db::Connection& personal, QDate day, const BirthdayProgress& progress = {});

}  // namespace caelivo
