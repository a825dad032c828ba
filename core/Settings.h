// core/Settings.h - the settings store: key and text value rows of table Sets.
//
// Keys match without regard to letter case; every caller states its default.
// A write goes through the table's after-post rule, which applies and commits
// it, so the value is in personal.dbm before the write returns. All routines
// raise DbError when table Sets is not open.
#pragma once

#include <QString>

#include <cstdint>

namespace caelivo {

// The stored value; the default when the key is missing or its value empty.
QString ReadSetting(const QString& key, const QString& defaultValue);
// True exactly when the stored value is "1"; the default only when the key
// is missing.
bool ReadSettingFlag(const QString& key, bool defaultValue);
// A whole number; the default when the key is missing, empty or not a number.
int ReadSettingInt(const QString& key, int defaultValue);
// The same for numbers of rows (places, persons), which take 64 bits.
std::int64_t ReadSettingInt64(const QString& key, std::int64_t defaultValue);
// A decimal number ("." as separator); the default when missing or unreadable.
double ReadSettingReal(const QString& key, double defaultValue);

void WriteSetting(const QString& key, const QString& value);
void WriteSettingFlag(const QString& key, bool value);

}  // namespace caelivo
