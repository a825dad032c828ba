// people/V3Packet.cpp - reader of the XML data packets of version 3.
#include "people/V3Packet.h"

#include "core/DateCodec.h"
#include "platform/richtext/CodePages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUtf8StringView>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <vector>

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
    // The mark is three bytes long. Left in place it would stand before the first '<', and the
    // parser would refuse the file as having text before its first element.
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
    // An eighth is added for the bytes that grow in UTF-8; a text with more of them makes the
    // array grow as it is appended to.
    out.reserve(bytes.size() + bytes.size() / 8);
    const char* run = bytes.constData();
    const char* const end = run + bytes.size();
    // ASCII stretches are copied whole, and only the bytes from 0x80 up go through the table. For
    // 'a' 'b' 0xE1 'c' the loop appends "ab", then table[0x61], and moves run to 'c', which the
    // append after the loop adds.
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
    // A byte order mark in front makes this test fail, so such a file counts as undeclared and
    // utf8Text judges it by its bytes.
    if (!bytes.startsWith("<?xml")) return {};
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0) return {};
    static const QRegularExpression encoding(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    // Only the declaration is searched, so the word encoding further down in the data has no
    // effect. Latin-1 turns each byte into one character and can't fail, whatever the real
    // encoding is.
    const QRegularExpressionMatch m = encoding.match(QString::fromLatin1(bytes.left(end)));
    return m.hasMatch() ? m.captured(1).trimmed().toLower() : QString();
}

// The file's text as UTF-8: by the declaration, else as it is when valid
// UTF-8, else from Windows-1250. An encoding not known leaves `error` set.
QByteArray utf8Text(const QByteArray& bytes, QString* error)
{
    const QString declared = declaredEncoding(bytes);
    // Pure ASCII passes as UTF-8, which gives the same bytes a conversion from Windows-1250 would.
    if (declared.isEmpty()) return isUtf8(bytes) ? withoutByteOrderMark(bytes) : cp1250ToUtf8(bytes);
    if (declared == u"utf-8" || declared == u"utf8") {
        // A declared encoding is binding: bad bytes are reported here, with no fallback to
        // Windows-1250 as for an undeclared file.
        if (isUtf8(bytes)) return withoutByteOrderMark(bytes);
        *error = words("the file is declared UTF-8 but holds bytes that are not UTF-8");
        return {};
    }
    if (declared == u"windows-1250" || declared == u"cp1250" || declared == u"x-cp1250") return cp1250ToUtf8(bytes);
    *error = words("the text encoding %1 is not supported").arg(declared);
    return {};
}

// Values keep their line breaks as "\n", whichever convention wrote them.
QString normalisedBreaks(QString value)
{
    if (!value.contains(u'\r')) return value;
    // Pairs go first; replacing single returns first would turn each "\r\n" into two line breaks.
    value.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    value.replace(u'\r', u'\n');
    return value;
}

// Reads exactly `count` ASCII digits, so signs, spaces and digits of other scripts, which a
// general number conversion might let through, are refused. `value` is written only on success.
// The callers ask for at most four digits, far from overflowing an int.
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
    // The length is settled first, so the indexing below stays inside the text:
    // "19991231T12:30:45" has 17 characters, which is 9 + 8, and with milliseconds 20. On a false
    // return `m` may be partly filled, and dateTime then drops it.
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

// Reads the UTF-8 text of a data packet into a packet (a friend of
// V3Packet). A small strict XML reader of what data packets use: elements,
// attributes, the five XML entities and character references, comments and
// processing instructions; anything else (a document type declaration, other
// entities, unbalanced or unfinished markup) is refused. Line breaks inside
// attribute values are kept as written rather than turned into spaces.
class V3PacketParser {
public:
    // Copies nothing: the parser points into `text`, and the names it keeps are views of it, so
    // the array must outlive the parser.
    V3PacketParser(V3Packet& packet, const QByteArray& text)
        : p_(packet), begin_(text.constData()), s_(begin_), end_(begin_ + text.size())
    {
    }

    // Walks the markup once with a stack of open element names instead of building a tree. The
    // root is read before the loop, and the loop ends when the root is popped; a root that closes
    // itself never gets onto the stack, so the loop is skipped.
    void run()
    {
        // Passes over the XML declaration too, which has the form of a processing instruction.
        skipMisc();
        if (s_ == end_) fail(words("not a readable XML file: it holds no element"));
        if (*s_ != '<') fail(words("not a readable XML file: text before the first element"));
        ++s_;
        std::vector<QByteArrayView> open;
        bool inMetadata = false, inRowData = false, inRow = false;
        int original = -1;  // the row a RowState 8 row modifies
        element(open, inMetadata, inRowData, inRow, original);
        while (!open.empty()) {
            // Text between tags is jumped over unread, since fields and rows carry their data in
            // attributes. At the end of the text the search covers zero bytes and finds nothing,
            // which reports the unfinished packet.
            const char* lt = static_cast<const char*>(memchr(s_, '<', size_t(end_ - s_)));
            if (!lt) fail(words("not a readable XML file: it ends before the packet is complete"));
            s_ = lt;
            if (startsWith("</")) {
                s_ += 2;
                const QByteArrayView name = readName();
                skipSpace();
                expect('>');
                // Start and end tag must match to the letter case, as XML requires, although
                // element and attribute names are otherwise understood without it.
                if (name != open.back())
                    fail(words("not a readable XML file: %1 is closed where %2 is open")
                             .arg(QString::fromUtf8(name), QString::fromUtf8(open.back())));
                // The sizes are those before the pop: 3 means the row itself is closing, 2 means
                // METADATA, ROWDATA or another section under the root. Popping first would shift
                // both tests by one level.
                if (inRow && open.size() == 3) inRow = false;
                if (open.size() == 2) inMetadata = inRowData = false;
                open.pop_back();
            } else if (skipMarkup()) {
                continue;
            } else {
                ++s_;
                element(open, inMetadata, inRowData, inRow, original);
            }
        }
        skipMisc();
        if (s_ != end_) fail(words("not a readable XML file: content after the packet"));
    }

private:
    [[noreturn]] void fail(const QString& cause) const
    {
        // Lines are counted only when an error is reported, from the start up to s_, so s_ should
        // still stand at the trouble when this is called. The line number is filled into its own
        // string before joining, so a "%1" quoted from the file in `cause` stays as it is.
        const qsizetype line = 1 + std::count(begin_, s_, '\n');
        throw V3FileError(p_.fileName_, cause + words(" (line %1)").arg(line));
    }

    bool startsWith(const char* literal) const
    {
        // The length is compared first, so memcmp doesn't read past the end of the text.
        const size_t n = strlen(literal);
        return size_t(end_ - s_) >= n && memcmp(s_, literal, n) == 0;
    }

    void expect(char c)
    {
        if (s_ == end_) fail(words("not a readable XML file: it ends inside markup"));
        if (*s_ != c) fail(words("not a readable XML file: '%1' expected").arg(QLatin1Char(c)));
        ++s_;
    }

    void skipSpace()
    {
        while (s_ < end_ && (*s_ == ' ' || *s_ == '\n' || *s_ == '\r' || *s_ == '\t')) ++s_;
    }

    void skipPast(const char* closing, const char* what)
    {
        const QByteArrayView rest(s_, end_);
        const qsizetype at = rest.indexOf(QByteArrayView(closing));
        // s_ hasn't moved yet, so the message gives the line where the unfinished construct
        // begins, not the end of the file.
        if (at < 0) fail(words("not a readable XML file: an unfinished %1").arg(QString::fromLatin1(what)));
        s_ += at + qsizetype(strlen(closing));
    }

    // Comments, processing instructions and character data are passed over;
    // a document type declaration (and with it every entity it could declare)
    // is refused. True when something was passed over.
    bool skipMarkup()
    {
        // Comments and character data also begin with "<!", so they must be tested before the
        // branch that refuses a document type declaration.
        if (startsWith("<!--")) {
            skipPast("-->", "comment");
        } else if (startsWith("<![CDATA[")) {
            skipPast("]]>", "character data section");
        } else if (startsWith("<?")) {
            skipPast("?>", "processing instruction");
        } else if (startsWith("<!")) {
            fail(words("a document type declaration is not accepted"));
        } else {
            return false;
        }
        return true;
    }

    void skipMisc()
    {
        // Spaces and markup may alternate in any order, so this repeats until neither is left. s_
        // then stands at the end, at a tag or at stray text, and the caller decides which of them
        // it accepts.
        for (;;) {
            skipSpace();
            if (s_ == end_ || *s_ != '<' || !skipMarkup()) return;
        }
    }

    // Any byte from 0x80 up counts as part of a name, which admits accented letters in UTF-8
    // without decoding them. The parameter is unsigned because isalpha is undefined for negative
    // char values.
    static bool nameStart(unsigned char c) { return std::isalpha(c) || c == '_' || c == ':' || c >= 0x80; }
    static bool nameChar(unsigned char c) { return nameStart(c) || std::isdigit(c) || c == '.' || c == '-'; }

    QByteArrayView readName()
    {
        const char* from = s_;
        if (s_ == end_ || !nameStart(static_cast<unsigned char>(*s_))) fail(words("not a readable XML file: a name expected"));
        while (s_ < end_ && nameChar(static_cast<unsigned char>(*s_))) ++s_;
        return QByteArrayView(from, s_);
    }

    // A reference after '&' in an attribute value, appended as UTF-8.
    void reference(QByteArray& out)
    {
        // Twelve bytes are enough for the names listed below and for the highest code point,
        // "#x10FFFF;" or "#1114111;". The limit keeps a lone '&' from pairing with a semicolon far
        // away, but the search may still run past the closing quote, which attributeValue checks
        // afterwards.
        const char* semicolon = static_cast<const char*>(memchr(s_, ';', size_t(std::min<qsizetype>(end_ - s_, 12))));
        if (!semicolon) fail(words("entity references are not accepted"));
        const QByteArrayView ref(s_, semicolon);
        s_ = semicolon + 1;
        static const std::pair<const char*, char> named[] = {{"lt", '<'}, {"gt", '>'}, {"amp", '&'}, {"quot", '"'}, {"apos", '\''}};
        for (const auto& [n, c] : named)
            if (ref == QByteArrayView(n)) {
                out.append(c);
                return;
            }
        if (!ref.startsWith('#')) fail(words("entity references are not accepted"));
        bool ok = false;
        // "#x41" and "#65" both give 0x41. A bare "#" leaves nothing to convert, so `ok` is false
        // and the reference is refused.
        const uint code = ref.size() > 1 && (ref[1] == 'x' || ref[1] == 'X') ? QByteArray(ref.sliced(2).data(), ref.size() - 2).toUInt(&ok, 16)
                                                                              : QByteArray(ref.sliced(1).data(), ref.size() - 1).toUInt(&ok, 10);
        // These are the characters XML 1.0 allows: most control codes, the surrogates D800 to
        // DFFF, and FFFE and FFFF are left out. The test comes before the conversion, so no half
        // of a surrogate pair reaches the string.
        const bool allowed = ok && (code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
                                    (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF));
        if (!allowed) fail(words("not a readable XML file: a character reference to no character"));
        const char32_t c = code;
        out.append(QString::fromUcs4(&c, 1).toUtf8());
    }

    QString attributeValue()
    {
        if (s_ == end_ || (*s_ != '"' && *s_ != '\'')) fail(words("not a readable XML file: a quoted value expected"));
        const char quote = *s_++;
        const char* from = s_;
        // The value ends at the same kind of quote that opened it, so the other kind may stand
        // inside.
        const char* close = static_cast<const char*>(memchr(s_, quote, size_t(end_ - s_)));
        if (!close) fail(words("not a readable XML file: it ends inside a value"));
        const QByteArrayView raw(from, close);
        // XML forbids '<' here. The test also catches a missing closing quote, where the value
        // would otherwise swallow the tags up to the next quote.
        if (raw.contains('<')) fail(words("not a readable XML file: '<' inside a value"));
        // Values without references need no byte-by-byte copy.
        if (!raw.contains('&')) {
            s_ = close + 1;
            return QString::fromUtf8(raw);
        }
        QByteArray decoded;
        decoded.reserve(raw.size());
        // `close` was found in the raw text, so a quote written as &quot; doesn't end the value.
        // Decoded characters aren't looked at again: "&amp;lt;" yields the text "&lt;" and not
        // '<'.
        while (s_ < close) {
            if (*s_ == '&') {
                ++s_;
                reference(decoded);
                // The semicolon that was found lay beyond the closing quote, as in "a&b" followed
                // by a later ';'.
                if (s_ > close) fail(words("not a readable XML file: a broken reference"));
            } else {
                decoded.append(*s_++);
            }
        }
        s_ = close + 1;
        return QString::fromUtf8(decoded);
    }

    // A start tag after its '<': its attributes read, its meaning taken, and
    // pushed unless it closes itself.
    void element(std::vector<QByteArrayView>& open, bool& inMetadata, bool& inRowData, bool& inRow, int& original)
    {
        const QByteArrayView name = readName();
        // The list holds one tag's attributes at a time; addField and addRow use it before the
        // next tag is read.
        attributes_.clear();
        bool closed = false;
        for (;;) {
            const char* before = s_;
            skipSpace();
            if (s_ == end_) fail(words("not a readable XML file: it ends inside markup"));
            if (*s_ == '/') {
                ++s_;
                expect('>');
                closed = true;
                break;
            }
            if (*s_ == '>') {
                ++s_;
                break;
            }
            // Nothing was skipped and the tag hasn't ended, so two attributes touch, as in
            // a="1"b="2", or the name is followed by a character that can't belong to it.
            if (s_ == before) fail(words("not a readable XML file: attributes must be separated by spaces"));
            const QByteArrayView attribute = readName();
            skipSpace();
            expect('=');
            skipSpace();
            attributes_.emplace_back(attribute, attributeValue());
        }
        // Counts this element as well: 1 is the root, 2 its sections, 3 a row.
        const int depth = int(open.size()) + 1;
        if (depth == 1) {
            if (name.compare("DATAPACKET", Qt::CaseInsensitive) != 0)
                fail(words("the root element is %1, not DATAPACKET").arg(QString::fromUtf8(name)));
        } else if (inRow) {
            // Stands before the section tests, so any element inside an open row is refused,
            // whatever its name.
            fail(words("rows holding nested tables are not accepted"));
        } else if (depth == 2) {
            // Both flags are set anew by each element of depth 2, so an unknown section turns them
            // off. One that closes itself may leave its flag on, but nothing of depth 3 can follow
            // before the next section sets the flags again.
            inMetadata = name.compare("METADATA", Qt::CaseInsensitive) == 0;
            inRowData = name.compare("ROWDATA", Qt::CaseInsensitive) == 0;
        } else if (inMetadata && name.compare("FIELD", Qt::CaseInsensitive) == 0) {
            // Accepted at any depth below METADATA, so fields may be wrapped in a further element.
            addField();
        } else if (inRowData && depth == 3 && name.compare("ROW", Qt::CaseInsensitive) == 0) {
            // A row that closes itself has no inside, so the ban on nested elements applies only
            // to one left open.
            inRow = !closed;
            original = addRow(original);
        }
        if (!closed) open.push_back(name);
    }

    // Null when the tag lacks the attribute. The pointer leads into attributes_ and holds only
    // until the next tag clears the list.
    const QString* attribute(const char* name) const
    {
        for (const auto& [n, v] : attributes_)
            if (n.compare(name, Qt::CaseInsensitive) == 0) return &v;
        return nullptr;
    }

    void addField()
    {
        const QString* name = attribute("attrname");
        if (!name || name->isEmpty()) fail(words("a field of the packet has no name"));
        if (const QString* type = attribute("fieldtype"); type && type->compare(u"nested", Qt::CaseInsensitive) == 0)
            fail(words("nested tables are not accepted (field %1)").arg(*name));
        const QString key = name->toLower();
        // A repeated name, also in other letter case, is ignored and the first field keeps its
        // number.
        if (p_.index_.contains(key)) return;
        // The number is taken before the append, when the size equals the new field's position.
        // index_, fields_ and keys_ must grow together, because the same number is used in all
        // three.
        p_.index_.insert(key, int(p_.fields_.size()));
        p_.fields_.append(*name);
        keys_.append(name->toUtf8());
    }

    // The field an attribute names: the fields are few, so a scan without
    // letter case beats making a lower-case key for every value.
    int fieldOf(QByteArrayView name) const
    {
        for (int f = 0; f < keys_.size(); ++f)
            if (name.compare(keys_[f], Qt::CaseInsensitive) == 0) return f;
        return -1;
    }

    // Adds or merges a row by its RowState; returns the row a following
    // modification would apply to.
    int addRow(int original)
    {
        // Without the attribute, or with text that is no number, the state is 0 and the row is
        // simply added. The states are tested as bits, apart from the exact 1 at the end. A row of
        // state 1 is stored, say as row 0, and 0 is returned; a following row of state 8 then
        // writes its values over row 0 and returns -1, so a second modification needs a new
        // original.
        const QString* rowState = attribute("RowState");
        const int state = rowState ? rowState->toInt() : 0;
        if (state & 2) return -1;  // deleted
        // Without an original to apply to, the row is added as one of its own.
        const bool modifies = (state & 8) && original >= 0;
        // The cells begin as null strings, one for each field listed so far, so an absent
        // attribute stays null, which integer() reads as no value.
        if (!modifies) p_.rows_.append(QList<QString>(p_.fields_.size()));
        QList<QString>& row = modifies ? p_.rows_[original] : p_.rows_.last();
        for (auto& [n, v] : attributes_) {
            // Attributes that name no field, as RowState normally does, are passed over. A
            // modification touches only the cells it names and leaves the rest of the original.
            const int f = fieldOf(n);
            // The value is moved out, so attributes_ is spent after this; the state was taken from
            // it beforehand.
            if (f >= 0) row[f] = normalisedBreaks(std::move(v));
        }
        return state == 1 ? int(p_.rows_.size()) - 1 : -1;
    }

    V3Packet& p_;
    // Declared before s_, which the constructor initialises from it; members are initialised in
    // the order of declaration.
    const char* const begin_;
    const char* s_;
    const char* const end_;
    // The names are views into the text, while the values are decoded copies.
    std::vector<std::pair<QByteArrayView, QString>> attributes_;
    QList<QByteArray> keys_;  // the field names as written, by field
};

QString V3FilePath(const QString& folder, const QString& name)
{
    // Version 3 ran where file names have no letter case: find the file
    // whatever case it was copied with.
    const QDir dir(folder);
    // The exact name is tried first and saves listing the folder.
    if (QFileInfo::exists(dir.filePath(name))) return dir.filePath(name);
    const QStringList all = dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& f : all)
        if (f.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(f);
    // Nothing matched: the path is still built from the name asked for, so that readFile can
    // report that file as missing.
    return dir.filePath(name);
}

bool IsV3Folder(const QString& folder)
{
    // QDir takes an empty path as the current directory, which would then be searched by mistake.
    if (folder.isEmpty()) return false;
    // isFile is needed because V3FilePath also matches folders.
    for (const char* name : {"persons.xml", "mista.xml", "stat.xml"})
        if (!QFileInfo(V3FilePath(folder, QString::fromLatin1(name))).isFile()) return false;
    return true;
}

V3Packet V3Packet::readFile(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.exists()) throw V3FileError(name, words("the file does not exist"));
    // Refuses a large file before any of it is read.
    if (file.size() > kV3PacketCap)
        throw V3FileError(name, words("the file is larger than %1 MB").arg(kV3PacketCap / (1024 * 1024)));
    if (!file.open(QIODevice::ReadOnly)) throw V3FileError(name, file.errorString());
    // What the file holds, and on up to one byte past the cap should it have
    // grown since its size was asked; a single read of the cap would set
    // aside 64 MB for every file, however small.
    QByteArray bytes = file.read(std::min(file.size(), kV3PacketCap) + 1);
    // Goes on until a read brings nothing or the array holds one byte more than the cap. That
    // extra byte is what tells a file of exactly the cap, which is accepted, from a longer one.
    while (bytes.size() <= kV3PacketCap) {
        const QByteArray more = file.read(std::min<qint64>(kV3PacketCap + 1 - bytes.size(), 64 * 1024));
        if (more.isEmpty()) break;
        bytes += more;
    }
    if (bytes.size() > kV3PacketCap)
        throw V3FileError(name, words("the file is larger than %1 MB").arg(kV3PacketCap / (1024 * 1024)));
    return parse(bytes, name);
}

V3Packet V3Packet::parse(const QByteArray& bytes, const QString& fileName)
{
    V3Packet packet;
    packet.fileName_ = fileName;
    // Repeated here because parse doesn't rely on its caller having limited the bytes.
    if (bytes.size() > kV3PacketCap)
        throw V3FileError(fileName, words("the file is larger than %1 MB").arg(kV3PacketCap / (1024 * 1024)));
    QString error;
    const QByteArray text = utf8Text(bytes, &error);
    if (!error.isEmpty()) throw V3FileError(fileName, error);
    // `text` is a local that outlives the temporary parser pointing into it. The packet keeps its
    // own strings, so nothing in it refers to `text` after the return.
    V3PacketParser(packet, text).run();
    if (packet.fields_.isEmpty()) throw V3FileError(fileName, words("the packet lists no fields"));
    return packet;
}

int V3Packet::field(const QString& name) const
{
    // The keys were stored in lower case by addField, so the lookup must lower the name too. An
    // unknown field gives -1.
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
    // The whole trimmed text must be a number: " 12 " gives 12, while "12.5" and an empty text
    // give no value, not 0.
    const qint64 n = QStringView(v).trimmed().toLongLong(&ok);
    if (!ok) return std::nullopt;
    return n;
}

std::optional<bool> V3Packet::boolean(int row, int field) const
{
    const QString& v = raw(row, field);
    // Compared untrimmed, so a value with spaces around it is neither true nor false and reads as
    // no value.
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
    // The third character tells the forms apart: a colon means a time alone, as in "12:30:00", and
    // anything else must be a date such as "19991231", with an optional 'T' and time. The length
    // test comes first so that s[2] exists.
    if (s.size() >= 8 && s[2] != u':') {
        ok = readDigits(s, 0, 4, &m.year) && readDigits(s, 4, 2, &m.month) && readDigits(s, 6, 2, &m.day);
        if (ok && s.size() > 8) ok = s[8] == u'T' && readTime(s, 9, &m);
    } else {
        // Day 0 of the date-time numbers, so a time alone becomes just a fraction of a day:
        // "12:00:00" gives 0.5.
        m.year = 1899;
        m.month = 12;
        m.day = 30;
        ok = readTime(s, 0, &m);
    }
    // The digit readers check form and not range, so a month 13 or an hour 25 gets as far as this
    // test.
    if (!ok || !IsValidCalendarMoment(m)) return std::nullopt;
    try {
        return EncodeDateTime(m);
    } catch (const DateRangeError&) {
        // An unusable date counts as no value, so one bad cell doesn't stop the reading of the
        // packet.
        return std::nullopt;
    }
}

}  // namespace caelivo
