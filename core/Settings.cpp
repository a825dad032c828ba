// core/Settings.cpp - the settings store over table Sets.
#include "core/Settings.h"

#include "core/CoreTables.h"

#include <cmath>
#include <optional>

namespace caelivo {
namespace {

// Keeps program settings as text rows of one table, with one field for the key and one for the
// value. The readers go through storedValue, which tells a missing row from an empty value, then
// convert the text or fall back to the caller's default. Writing ends in WriteSetting, which edits
// the row it finds or inserts a new one. Nothing is cached here, so a read sees the table as it
// stands.
const QString kKey = QStringLiteral("Klic");
const QString kValue = QStringLiteral("Value");
constexpr db::LocateOptions kAnyCase{true};

db::Dataset& settingsTable()
{
    db::Dataset* t = CoreTables.TableNastav;
    if (!t || !t->isOpen())
        throw DbError(QStringLiteral("The settings cannot be used yet: table Sets of personal.dbm is not open."));
    return *t;
}

// The stored text of a key (NULL reads as empty); nothing when it is missing.
std::optional<QString> storedValue(const QString& key)
{
    const db::Dataset& t = settingsTable();
    const int row = t.findRow(kKey, key, kAnyCase);
    if (row < 0) return std::nullopt;
    return t.valueAt(row, t.requireField(kValue)).toString();
}

}  // namespace

QString ReadSetting(const QString& key, const QString& defaultValue)
{
    const std::optional<QString> value = storedValue(key);
    return !value || value->isEmpty() ? defaultValue : *value;
}

bool ReadSettingFlag(const QString& key, bool defaultValue)
{
    // An empty value or a text such as "true" gives false even when the default is true.
    const std::optional<QString> value = storedValue(key);
    return value ? *value == u"1" : defaultValue;
}

int ReadSettingInt(const QString& key, int defaultValue)
{
    bool ok = false;
    // A missing key turns into empty text, which toInt rejects just as it does "12.5" or a number
    // too large for int, so the one test of ok covers every case.
    const int value = storedValue(key).value_or(QString()).trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

std::int64_t ReadSettingInt64(const QString& key, std::int64_t defaultValue)
{
    bool ok = false;
    const qint64 value = storedValue(key).value_or(QString()).trimmed().toLongLong(&ok);
    return ok ? value : defaultValue;
}

double ReadSettingReal(const QString& key, double defaultValue)
{
    bool ok = false;
    const double value = storedValue(key).value_or(QString()).trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : defaultValue;
}

void WriteSetting(const QString& key, const QString& value)
{
    db::Dataset& t = settingsTable();
    // The very text already stored, with nothing pending: no write, so
    // handlers that store what they just loaded cost no disk sync.
    if (!t.hasPendingUpdates()) {
        const int row = t.findRow(kKey, key, kAnyCase);
        if (row >= 0) {
            const QVariant stored = t.valueAt(row, t.requireField(kValue));
            // NULL also converts to empty text; without the null test, storing "" over NULL would
            // be skipped.
            if (!stored.isNull() && stored.toString() == value) return;
        }
    }
    // edit takes no row number, so the row is located first. Only its value is then set, and the
    // key keeps its stored spelling.
    if (t.locate(kKey, key, kAnyCase)) {
        t.edit();
    } else {
        t.insert();
        t.setValue(kKey, key);
    }
    t.setValue(kValue, value);
    t.post();
}

void WriteSettingFlag(const QString& key, bool value)
{
    WriteSetting(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace caelivo
