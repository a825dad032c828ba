// platform/db/StorageValue.cpp - a Qt value as one of SQLite's storage classes.
#include "platform/db/StorageValue.h"

#include <limits>

namespace caelivo::db {

// Switches on the type the variant actually holds, so text such as "12" stays text and is never
// turned into a number.
QVariant sqliteValue(const QVariant& v, bool& ok)
{
    ok = true;
    switch (v.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return {};
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        // The cast fixes the held type as LongLong; true becomes 1.
        return QVariant(qint64(v.toLongLong()));
    case QMetaType::ULongLong: {
        const qulonglong u = v.toULongLong();
        // 9223372036854775808, one past the qint64 maximum, would turn negative in a cast; as a
        // double it keeps its size, though large values can lose low digits.
        return u > qulonglong(std::numeric_limits<qint64>::max()) ? QVariant(double(u)) : QVariant(qint64(u));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return QVariant(v.toDouble());
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return v;
    default:
        if (!v.canConvert<QString>()) {
            // Tells this NULL from the one an empty variant gives, which leaves ok true.
            ok = false;
            return {};
        }
        return QVariant(v.toString());
    }
}

}  // namespace caelivo::db
