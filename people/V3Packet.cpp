// people/V3Packet.cpp - reader of the XML data packets of version 3.
#include "people/V3Packet.h"

#include "core/DateCodec.h"
#include "platform/richtext/CodePages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUtf8StringView>
#include <QXmlStreamReader>

#include <array>

namespace caelivo {

namespace {

QString words(const char* text)
{
    return QString::fromUtf8(text);
}

bool isUtf8(const QByteArray& bytes)
{
    return QUtf8StringView(bytes.constData(), bytes.size()).isValidUtf8();
}

QByteArray withoutByteOrderMark(const QByteArray& bytes)
{
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
}

// Windows-1250 bytes re-encoded as UTF-8.
QByteArray cp1250ToUtf8(const QByteArray& bytes)
{
    // The UTF-8 form of bytes 0x80 to 0xFF, made once.
    static const auto table = [] {
        std::array<QByteArray, 128> t;
        for (int b = 0x80; b <= 0xFF; ++b)
            t[b - 0x80] = QString(richtext::DecodeCodePageByte(1250, static_cast<unsigned char>(b))).toUtf8();
        return t;
    }();
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 8);
    const char* run = bytes.constData();
    const char* const end = run + bytes.size();
    for (const char* p = run; p < end; ++p) {
        const auto b = static_cast<unsigned char>(*p);
        if (b < 0x80) continue;
        out.append(run, p - run);
        out.append(table[b - 0x80]);
        run = p + 1;
    }
    out.append(run, end - run);
    return out;
}

// The encoding named by the XML declaration at the start, lower case; empty
// when there is no declaration or it names none.
QString declaredEncoding(const QByteArray& bytes)
{
    if (!bytes.startsWith("<?xml")) return {};
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0) return {};
    static const QRegularExpression encoding(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    const QRegularExpressionMatch m = encoding.match(QString::fromLatin1(bytes.left(end)));
    return m.hasMatch() ? m.captured(1).trimmed().toLower() : QString();
}

// The file's text as UTF-8: by the declaration, else as it is when valid
// UTF-8, else from Windows-1250. An encoding not known leaves `error` set.
QByteArray utf8Text(const QByteArray& bytes, QString* error)
{
    const QString declared = declaredEncoding(bytes);
    if (declared.isEmpty()) return isUtf8(bytes) ? withoutByteOrderMark(bytes) : cp1250ToUtf8(bytes);
    if (declared == u"utf-8" || declared == u"utf8") {
        if (isUtf8(bytes)) return withoutByteOrderMark(bytes);
        *error = words("the file is declared UTF-8 but holds bytes that are not UTF-8");
        return {};
    }
    if (declared == u"windows-1250" || declared == u"cp1250" || declared == u"x-cp1250") return cp1250ToUtf8(bytes);
    *error = words("the text encoding %1 is not supported").arg(declared);
    return {};
}

// Prepares the UTF-8 text for the XML reader: the declaration is dropped (the
// text is UTF-8 now, whatever it declared), a document type declaration is
// refused before anything could expand it, and raw line breaks and tabs
// inside attribute values become character references, which XML keeps (it
// would turn raw ones into spaces). Markup is ASCII, so bytes suffice.
QByteArray prepareForReader(const QByteArray& text, QString* error)
{
    qsizetype from = 0;
    if (text.startsWith("<?xml")) {
        const qsizetype end = text.indexOf("?>");
        from = end < 0 ? text.size() : end + 2;
    }
    QByteArray out;
    out.reserve(text.size() - from + 64);
    enum class State { Content, Tag, Value } state = State::Content;
    char quote = 0;
    const char* p = text.constData() + from;
    const char* const end = text.constData() + text.size();
    const char* run = p;  // start of the text not yet copied
    auto skipTo = [&](QByteArrayView closing) {
        const qsizetype at = QByteArrayView(p, end).indexOf(closing);
        p = at < 0 ? end : p + at + closing.size();
    };
    while (p < end) {
        const char c = *p;
        if (state == State::Content) {
            if (c == '<') {
                const QByteArrayView rest(p, end);
                if (rest.startsWith("<!--")) { skipTo("-->"); continue; }
                if (rest.startsWith("<![CDATA[")) { skipTo("]]>"); continue; }
                if (rest.startsWith("<?")) { skipTo("?>"); continue; }
                if (rest.startsWith("<!")) {
                    *error = words("a document type declaration is not accepted");
                    return {};
                }
                state = State::Tag;
            }
        } else if (state == State::Tag) {
            if (c == '"' || c == '\'') {
                state = State::Value;
                quote = c;
            } else if (c == '>') {
                state = State::Content;
            }
        } else if (c == quote) {
            state = State::Tag;
        } else if (c == '\n' || c == '\r' || c == '\t') {
            out.append(run, p - run);
            out.append(c == '\n' ? "&#10;" : c == '\r' ? "&#13;" : "&#9;");
            run = p + 1;
        }
        ++p;
    }
    out.append(run, end - run);
    return out;
}

// Values keep their line breaks as "\n", whichever convention wrote them.
QString normalisedBreaks(QStringView value)
{
    if (!value.contains(u'\r')) return value.toString();
    QString v = value.toString();
    v.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    v.replace(u'\r', u'\n');
    return v;
}

bool readDigits(QStringView s, qsizetype from, qsizetype count, int* value)
{
    if (from + count > s.size()) return false;
    int v = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const QChar c = s[i];
        if (c < u'0' || c > u'9') return false;
        v = v * 10 + (c.unicode() - u'0');
    }
    *value = v;
    return true;
}

// "HH:MM:SSmmm" (milliseconds optional) at `from`; true when read whole.
bool readTime(QStringView s, qsizetype from, CalendarMoment* m)
{
    if (s.size() != from + 8 && s.size() != from + 11) return false;
    if (s[from + 2] != u':' || s[from + 5] != u':') return false;
    if (!readDigits(s, from, 2, &m->hour) || !readDigits(s, from + 3, 2, &m->minute) ||
        !readDigits(s, from + 6, 2, &m->second))
        return false;
    m->msec = 0;
    if (s.size() == from + 11 && !readDigits(s, from + 8, 3, &m->msec)) return false;
    return true;
}

}  // namespace

// Builds a packet from the XML reader's tokens (a friend of V3Packet).
class V3PacketParser {
public:
    explicit V3PacketParser(V3Packet& packet) : p_(packet) {}

    void run(const QByteArray& text)
    {
        QXmlStreamReader xml(text);
        int depth = 0;
        bool inMetadata = false, inRowData = false, inRow = false;
        int original = -1;  // the row a RowState 8 row modifies
        while (!xml.atEnd()) {
            switch (xml.readNext()) {
            case QXmlStreamReader::DTD:
                fail(words("a document type declaration is not accepted"));
            case QXmlStreamReader::EntityReference:
                fail(words("entity references are not accepted"));
            case QXmlStreamReader::StartElement: {
                const QStringView name = xml.name();
                ++depth;
                if (depth == 1) {
                    if (name.compare(u"DATAPACKET", Qt::CaseInsensitive) != 0)
                        fail(words("the root element is %1, not DATAPACKET").arg(name.toString()));
                } else if (inRow) {
                    fail(words("rows holding nested tables are not accepted"));
                } else if (depth == 2) {
                    inMetadata = name.compare(u"METADATA", Qt::CaseInsensitive) == 0;
                    inRowData = name.compare(u"ROWDATA", Qt::CaseInsensitive) == 0;
                } else if (inMetadata && name.compare(u"FIELD", Qt::CaseInsensitive) == 0) {
                    addField(xml.attributes());
                } else if (inRowData && depth == 3 && name.compare(u"ROW", Qt::CaseInsensitive) == 0) {
                    inRow = true;
                    original = addRow(xml.attributes(), original);
                }
                break;
            }
            case QXmlStreamReader::EndElement:
                if (inRow && depth == 3) inRow = false;
                if (depth == 2) inMetadata = inRowData = false;
                --depth;
                break;
            default:
                break;
            }
        }
        if (xml.hasError()) fail(words("not a readable XML file (line %1: %2)").arg(xml.lineNumber()).arg(xml.errorString()));
    }

private:
    [[noreturn]] void fail(const QString& cause) const { throw V3FileError(p_.fileName_, cause); }

    void addField(const QXmlStreamAttributes& attributes)
    {
        const QString name = attributes.value(QStringLiteral("attrname")).toString();
        if (name.isEmpty()) fail(words("a field of the packet has no name"));
        if (attributes.value(QStringLiteral("fieldtype")).compare(u"nested", Qt::CaseInsensitive) == 0)
            fail(words("nested tables are not accepted (field %1)").arg(name));
        const QString key = name.toLower();
        if (p_.index_.contains(key)) return;
        p_.index_.insert(key, int(p_.fields_.size()));
        p_.fields_.append(name);
    }

    // Adds or merges a row by its RowState; returns the row a following
    // modification would apply to.
    int addRow(const QXmlStreamAttributes& attributes, int original)
    {
        int state = 0;
        for (const QXmlStreamAttribute& a : attributes)
            if (a.name().compare(u"RowState", Qt::CaseInsensitive) == 0) state = a.value().toInt();
        if (state & 2) return -1;  // deleted
        const bool modifies = (state & 8) && original >= 0;
        if (!modifies) {
            p_.rows_.append(QList<QString>(p_.fields_.size()));
        }
        QList<QString>& row = modifies ? p_.rows_[original] : p_.rows_.last();
        for (const QXmlStreamAttribute& a : attributes) {
            const int f = fieldOf(a.name());
            if (f >= 0) row[f] = normalisedBreaks(a.value());
        }
        return state == 1 ? int(p_.rows_.size()) - 1 : -1;
    }

    // The field an attribute names: the fields are few, so a scan without
    // letter case beats making a lower-case key for every value.
    int fieldOf(QStringView name) const
    {
        for (int f = 0; f < p_.fields_.size(); ++f)
            if (name.compare(p_.fields_[f], Qt::CaseInsensitive) == 0) return f;
        return -1;
    }

    V3Packet& p_;
};

QString V3FilePath(const QString& folder, const QString& name)
{
    // Version 3 ran where file names have no letter case: find the file
    // whatever case it was copied with.
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(name))) return dir.filePath(name);
    const QStringList all = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& f : all)
        if (f.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(f);
    return dir.filePath(name);
}

bool IsV3Folder(const QString& folder)
{
    if (folder.isEmpty()) return false;
    for (const char* name : {"persons.xml", "mista.xml", "stat.xml"})
        if (!QFileInfo(V3FilePath(folder, QString::fromLatin1(name))).isFile()) return false;
    return true;
}

V3Packet V3Packet::readFile(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.exists()) throw V3FileError(name, words("the file does not exist"));
    if (file.size() > kV3PacketCap)
        throw V3FileError(name, words("the file is larger than %1 MB").arg(kV3PacketCap / (1024 * 1024)));
    if (!file.open(QIODevice::ReadOnly)) throw V3FileError(name, file.errorString());
    const QByteArray bytes = file.read(kV3PacketCap + 1);
    if (bytes.size() > kV3PacketCap)
        throw V3FileError(name, words("the file is larger than %1 MB").arg(kV3PacketCap / (1024 * 1024)));
    return parse(bytes, name);
}

V3Packet V3Packet::parse(const QByteArray& bytes, const QString& fileName)
{
    V3Packet packet;
    packet.fileName_ = fileName;
    if (bytes.size() > kV3PacketCap)
        throw V3FileError(fileName, words("the file is larger than %1 MB").arg(kV3PacketCap / (1024 * 1024)));
    QString error;
    const QByteArray text = utf8Text(bytes, &error);
    if (!error.isEmpty()) throw V3FileError(fileName, error);
    const QByteArray prepared = prepareForReader(text, &error);
    if (!error.isEmpty()) throw V3FileError(fileName, error);
    V3PacketParser(packet).run(prepared);
    if (packet.fields_.isEmpty()) throw V3FileError(fileName, words("the packet lists no fields"));
    return packet;
}

int V3Packet::field(const QString& name) const
{
    return index_.value(name.toLower(), -1);
}

int V3Packet::requireField(const QString& name) const
{
    const int f = field(name);
    if (f < 0) throw V3FileError(fileName_, QString::fromUtf8("the field %1 is missing").arg(name));
    return f;
}

std::optional<qint64> V3Packet::integer(int row, int field) const
{
    const QString& v = raw(row, field);
    if (v.isNull()) return std::nullopt;
    bool ok = false;
    const qint64 n = QStringView(v).trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return n;
}

std::optional<bool> V3Packet::boolean(int row, int field) const
{
    const QString& v = raw(row, field);
    if (v.compare(u"TRUE", Qt::CaseInsensitive) == 0 || v == u"1") return true;
    if (v.compare(u"FALSE", Qt::CaseInsensitive) == 0 || v == u"0") return false;
    return std::nullopt;
}

std::optional<double> V3Packet::dateTime(int row, int field) const
{
    const QStringView s = QStringView(raw(row, field)).trimmed();
    if (s.isEmpty()) return std::nullopt;
    CalendarMoment m;
    bool ok = false;
    if (s.size() >= 8 && s[2] != u':') {
        ok = readDigits(s, 0, 4, &m.year) && readDigits(s, 4, 2, &m.month) && readDigits(s, 6, 2, &m.day);
        if (ok && s.size() > 8) ok = s[8] == u'T' && readTime(s, 9, &m);
    } else {
        m.year = 1899;
        m.month = 12;
        m.day = 30;
        ok = readTime(s, 0, &m);
    }
    if (!ok || !IsValidCalendarMoment(m)) return std::nullopt;
    try {
        return EncodeDateTime(m);
    } catch (const DateRangeError&) {
        return std::nullopt;
    }
}

}  // namespace caelivo
