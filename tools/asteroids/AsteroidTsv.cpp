// tools/asteroids/AsteroidTsv.cpp - rows of table Asteroid from the JSON
// minor-planet list.
#include "tools/asteroids/AsteroidTsv.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace caelivo::tools {
namespace {

// FloatingPointShortest writes the fewest digits that read back as the same double, so 0.1 stays
// "0.1" and no precision is lost on the way to the table.
QString Shortest(double x)
{
    return QString::number(x, 'g', QLocale::FloatingPointShortest);
}

std::optional<double> NumberOf(const QJsonValue& v)
{
    bool ok = false;
    const double x = v.isString() ? v.toString().trimmed().toDouble(&ok) : v.toDouble();
    if (v.isDouble()) ok = true;
    if (!ok || !std::isfinite(x)) return std::nullopt;
    return x;
}

}  // namespace

const QList<int>& ShippedAsteroids()
{
    // A number's position here becomes its ID, so the list is not in ascending order: 2060 stands
    // before 80 to fall on row 17. Sorting or inserting would renumber the rows after the change.
    static const QList<int> numbers = {
        1,   2,   3,    4,   5,   6,   7,     8,    9,    10,    15,     16,    19,
        30,  55,  78,   2060, 80, 114, 433,   944,  5145, 7066,  10199,  136199, 90377,
    };
    return numbers;
}

QString AsteroidRows(const QByteArray& json, const QList<int>& numbers, QString* error)
{
    auto fail = [&](const QString& what) {
        if (error) *error = what;
        return QString();
    };
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parse);
    if (doc.isNull()) return fail(QStringLiteral("the list is not JSON: ") + parse.errorString());
    // JSON that is not an object, or lacks these keys, gives empty arrays here and is then
    // reported as a missing field below.
    const QJsonArray fields = doc.object().value(u"fields").toArray();
    const QJsonArray data = doc.object().value(u"data").toArray();
    QHash<QString, int> column;
    for (int c = 0; c < fields.size(); ++c) column.insert(fields[c].toString(), c);
    static const char* const kNeeded[] = {"full_name", "epoch_mjd", "ma", "w", "om", "i", "e", "a"};
    for (const char* name : kNeeded)
        if (!column.contains(QString::fromLatin1(name)))
            return fail(QStringLiteral("the list has no field %1").arg(QString::fromLatin1(name)));

    // "     1 Ceres (A801 AA)": the number, the name, the provisional designation.
    static const QRegularExpression kFullName(QStringLiteral("^\\s*(\\d+)\\s+([^(]+?)\\s*(\\(.*\\))?\\s*$"));
    QHash<int, QJsonArray> byNumber;
    for (const QJsonValue& row : data) {
        const QJsonArray r = row.toArray();
        // A short row yields an undefined value and so an empty string, which does not match and
        // leaves the row out. Of two rows with the same number the later one is kept.
        const QRegularExpressionMatch m = kFullName.match(r.at(column[u"full_name"_qs]).toString());
        if (m.hasMatch()) byNumber.insert(m.captured(1).toInt(), r);
    }

    QString out = QStringLiteral("ID\tNazev\tJD\tEpoch\tm\tw\tn\ti\te\tDen\n");
    int id = 0;
    for (int number : numbers) {
        ++id;
        const auto found = byNumber.constFind(number);
        if (found == byNumber.constEnd()) return fail(QStringLiteral("minor planet %1 is not in the list").arg(number));
        const QJsonArray& r = *found;
        // The name group is lazy and stops before the blanks and the bracket, so "     1 Ceres
        // (A801 AA)" gives "Ceres".
        const QString name = kFullName.match(r.at(column[u"full_name"_qs]).toString()).captured(2);
        QStringList cells = {QString::number(id), name};
        const std::optional<double> mjd = NumberOf(r.at(column[u"epoch_mjd"_qs]));
        if (!mjd) return fail(QStringLiteral("minor planet %1 has no epoch").arg(number));
        // Turns a modified Julian date into a Julian date: 60000 becomes 2460000.5.
        cells << Shortest(*mjd + 2400000.5) << QStringLiteral("2000");
        // The order must follow the header line: ma goes under m, om under n and a under Den.
        for (const char* field : {"ma", "w", "om", "i", "e", "a"}) {
            const std::optional<double> x = NumberOf(r.at(column[QString::fromLatin1(field)]));
            if (!x)
                return fail(QStringLiteral("minor planet %1 has no value for %2").arg(number).arg(QString::fromLatin1(field)));
            cells << Shortest(*x);
        }
        out += cells.join(u'\t') + u'\n';
    }
    return out;
}

}  // namespace caelivo::tools
