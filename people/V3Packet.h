// people/V3Packet.h - reader of the XML data packets of version 3.
//
// Version 3 kept each table as an XML data packet: a DATAPACKET root whose
// METADATA lists the columns as FIELD elements (attrname, fieldtype) and whose
// ROWDATA holds one empty ROW element per row, the values as attributes named
// like the fields. An attribute left out is NULL. Field names compare without
// letter case. The change log of the packet is applied: a row with RowState 2
// (deleted) is dropped, a row with RowState 8 (modified) after a row with
// RowState 1 (its original) overrides the original's values.
//
// The reader is strict about what could harm or mislead: a document type
// declaration, any entity reference other than the five of XML and character
// references, a root other than DATAPACKET, elements inside a ROW (nested
// tables), a file over kV3PacketCap bytes and every XML fault are refused with
// V3FileError. The text encoding follows the declaration (UTF-8 or
// Windows-1250); without one the bytes are UTF-8 when they are valid UTF-8,
// else Windows-1250. Line breaks inside values survive, whether written as
// character references or raw; they are kept as "\n".
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace caelivo {

inline constexpr qint64 kV3PacketCap = 64LL * 1024 * 1024;

// A version-3 file that cannot be read: which file and why, in words.
class V3FileError : public std::runtime_error {
public:
    V3FileError(const QString& file, const QString& cause)
        : std::runtime_error((file + QStringLiteral(": ") + cause).toStdString()), file_(file), cause_(cause)
    {
    }
    const QString& file() const { return file_; }
    const QString& cause() const { return cause_; }

private:
    QString file_;
    QString cause_;
};

class V3Packet {
public:
    // Reads and checks a whole file; V3FileError when it cannot be read or
    // is not a sound data packet.
    static V3Packet readFile(const QString& path);
    // The same for bytes already read; `fileName` names them in errors.
    static V3Packet parse(const QByteArray& bytes, const QString& fileName);

    const QString& fileName() const { return fileName_; }
    int rowCount() const { return int(rows_.size()); }
    int fieldCount() const { return int(fields_.size()); }
    const QStringList& fieldNames() const { return fields_; }

    int field(const QString& name) const;  // -1 when the packet has no such field
    // The field's index; V3FileError naming the field when it is missing.
    int requireField(const QString& name) const;

    // The value as written; a null QString when the row leaves it out.
    const QString& raw(int row, int field) const { return rows_[row][field]; }
    bool isNull(int row, int field) const { return rows_[row][field].isNull(); }
    // Typed readings; nullopt when the value is absent or unreadable.
    std::optional<qint64> integer(int row, int field) const;
    std::optional<bool> boolean(int row, int field) const;
    // "YYYYMMDDTHH:MM:SSmmm", "YYYYMMDD" or "HH:MM:SSmmm" as the program's
    // date-time number (a date-time is read as the wall-clock moment).
    std::optional<double> dateTime(int row, int field) const;

private:
    QString fileName_;
    QStringList fields_;
    QHash<QString, int> index_;  // lower-case name -> field
    QList<QList<QString>> rows_;

    friend class V3PacketParser;
};

// What one converter did: rows written, rows skipped and, for the skipped,
// how many for each reason (a phrase number).
struct V3Tally {
    int converted = 0;
    int skipped = 0;
    QMap<int, int> reasons;
    void skip(int reasonPhrase)
    {
        ++skipped;
        ++reasons[reasonPhrase];
    }
};

// How a converter shows its progress: `start` once with its caption and row
// count, `step` before each row. Either may be empty.
struct V3Progress {
    std::function<void(const QString& caption, int rows)> start;
    std::function<void()> step;
    void begin(const QString& caption, int rows) const
    {
        if (start) start(caption, rows);
    }
    void advance() const
    {
        if (step) step();
    }
};

// The path of file or folder `name` in `folder`, matched without letter case
// (version 3 ran where names have none); folder + "/" + name when absent.
QString V3FilePath(const QString& folder, const QString& name);
// Whether `folder` holds persons.xml, mista.xml and stat.xml.
bool IsV3Folder(const QString& folder);

}  // namespace caelivo
