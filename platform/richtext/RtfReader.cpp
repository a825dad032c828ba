// platform/richtext/RtfReader.cpp - a tolerant, non-recursive RTF reader.
#include "platform/richtext/RtfReader.h"

#include "platform/richtext/CharProps.h"
#include "platform/richtext/CodePages.h"
#include "platform/richtext/Pictures.h"

#include <QColor>
#include <QFile>
#include <QHash>
#include <QList>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace caelivo::richtext {

namespace {

// Numbers are clamped to this magnitude before any use.
constexpr qint64 kNumberLimit = 1'000'000'000;
// Sizes from 1 to 1638 points in half points.
constexpr int kMinHalfPoints = 2;
// The upper bound also keeps the size within the 13 bits that plainFormatOf gives it in its cache
// key (bits 3 to 15, so up to 8191). A larger limit would need a wider field there.
constexpr int kMaxHalfPoints = 3276;
// A field instruction longer than this is no link anybody wrote by hand.
constexpr qsizetype kMaxFieldInstruction = 8192;
// Link text that names no colour of its own.
const QColor kLinkColor(0x05, 0x63, 0xC1);

// Decides where bytes and words go: controlWord and textByte both switch on it. A nested group
// starts with its parent's value, because openGroup copies the state, so content inside a skipped
// group is normally skipped as well.
enum class Dest {
    Text,        // visible text
    Skip,        // a destination whose content is not shown
    Object,      // an embedded object: only its \result is shown
    FontTable,
    ColorTable,
    Numbering,   // {\*\pn ...}: only whether the paragraph has a bullet
    Picture,
    FieldInstruction,  // {\*\fldinst ...}: collected, a link's address taken from it
};

// The properties that a '{' saves and a '}' restores, so formatting set inside a group ends with
// it. A new character property must be added to sameRun and to plainFormatOf, key included, or
// runs that differ in it would be merged.
struct GroupState {
    Dest dest = Dest::Text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int font = -1;  // -1: \deff
    int halfPoints = 24;
    int color = 0;
    int uc = 1;
    bool pictureRoot = false;  // the group that opened \pict
    int link = -1;             // index of the link's address; -1: no link
};

struct FontEntry {
    QString name;
    int charset = 1;  // 1: the document's code page
};

struct PictureData {
    PictureKind kind = PictureKind::None;
    QByteArray bytes;
    // The first digit of a hex pair, waiting for its second; -1 when none is waiting. Keeping it
    // here lets a pair be split by a line break.
    int highNibble = -1;
    qint64 goalWidth = 0, goalHeight = 0;  // twips
    qint64 width = 0, height = 0;          // pixels
    int scaleX = 100, scaleY = 100;
};

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Clamps while the value is still 64 bits wide and narrows afterwards, so an out-of-range number
// ends at a bound instead of wrapping round.
int Clamp(qint64 v, int lo, int hi) { return static_cast<int>(std::clamp<qint64>(v, lo, hi)); }

// The words of a field instruction: quoted arguments (a doubled backslash
// inside stands for one) and bare words.
QStringList InstructionWords(const QString& instruction)
{
    // For HYPERLINK "a\\b.htm" \o "tip" the result is the four words HYPERLINK, a\b.htm, \o and
    // tip. The quotes are dropped, so a caller cannot tell a quoted word from a bare one.
    QStringList words;
    qsizetype i = 0;
    const qsizetype n = instruction.size();
    while (i < n) {
        while (i < n && instruction[i].isSpace()) ++i;
        if (i >= n) break;
        QString word;
        if (instruction[i] == QLatin1Char('"')) {
            for (++i; i < n && instruction[i] != QLatin1Char('"'); ++i) {
                if (instruction[i] == QLatin1Char('\\') && i + 1 < n && instruction[i + 1] == QLatin1Char('\\')) ++i;
                word.append(instruction[i]);
            }
            // Without a closing quote the word takes the rest of the text and i ends one past n;
            // the loop's i < n test then stops it.
            ++i;  // the closing quote
        } else {
            while (i < n && !instruction[i].isSpace()) word.append(instruction[i++]);
        }
        words.append(word);
    }
    return words;
}

}  // namespace

QString HyperlinkAddress(const QString& instruction)
{
    // Returns the first word after HYPERLINK that is neither a switch nor a switch's argument, or
    // an empty string when there is no such word. For HYPERLINK \o "Tip" "page.htm" the \o also
    // steps over Tip, and page.htm is returned.
    const QStringList words = InstructionWords(instruction);
    if (words.isEmpty() || words.first().compare(QLatin1String("HYPERLINK"), Qt::CaseInsensitive) != 0) return {};
    // Switches that take an argument: \l place, \o tip, \t frame, \m map.
    for (qsizetype i = 1; i < words.size(); ++i) {
        const QString& w = words[i];
        if (w.startsWith(QLatin1Char('\\'))) {
            const QString sw = w.mid(1).toLower();
            // This ends the search only when \l comes before an address. With "page.htm" \l "part"
            // the address has already been returned, and the place is left out.
            if (sw == u"l") return {};
            if (sw == u"o" || sw == u"t" || sw == u"m") ++i;
            continue;
        }
        return w.trimmed();
    }
    return {};
}

namespace {

// Reads the bytes once from front to back. The scanner passes words to controlWord and characters
// to textByte or textChar; visible text gathers in buffer_, and flush inserts it into the document
// as a run of one format. Nesting lives in stack_, not in recursion, so deep input cannot exhaust
// the call stack. A reader serves one read, since its state is not reset.
class Reader {
public:
    // Keeps a bare pointer into the byte array, so the array must outlive the reader and stay
    // unchanged while it works.
    Reader(const QByteArray& bytes, QTextDocument& document, const RtfReadOptions& options)
        : data_(bytes.constData()), size_(bytes.size()), document_(document), options_(options),
          cursor_(&document)
    {
    }

    RtfReadResult read()
    {
        skipLeadingSpace();
        // The length is tested first so that memcmp cannot read past the end of short or empty
        // input.
        if (size_ - pos_ < 5 || std::memcmp(data_ + pos_, "{\\rtf", 5) != 0) return readPlainText();
        // One edit block: the document tells its layout of the change once.
        cursor_.beginEditBlock();
        parse();
        // The last paragraph often has no \par after it; its pending text and paragraph format are
        // applied here. This also holds when parse stopped early, so what was read before the
        // damage is kept.
        finishParagraph(false);
        cursor_.endEditBlock();
        return result_;
    }

private:
    // --- damage -------------------------------------------------------
    void damage(RtfDamage kind, const QString& description)
    {
        if (result_.damage != RtfDamage::None) return;  // the first fault is the one told
        result_.damage = kind;
        result_.description = description;
    }

    void skipLeadingSpace()
    {
        if (size_ >= 3 && std::memcmp(data_, "\xef\xbb\xbf", 3) == 0) pos_ = 3;
        while (pos_ < size_ && (data_[pos_] == ' ' || data_[pos_] == '\r' || data_[pos_] == '\n' || data_[pos_] == '\t'))
            ++pos_;
    }

    RtfReadResult readPlainText()
    {
        // Not RTF: the bytes are shown as text, UTF-8 when they are valid
        // UTF-8, else in code page 1252.
        const QByteArray bytes(data_, size_);
        // In stateless mode a sequence cut off at the end counts as an error instead of being held
        // back for a later call, so such input falls to code page 1252 too.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(bytes);
        if (utf8.hasError()) {
            text.clear();
            text.reserve(bytes.size());
            for (char c : bytes) text.append(DecodeCodePageByte(1252, static_cast<unsigned char>(c)));
        }
        text.remove(QChar(0));
        document_.setPlainText(text);
        damage(RtfDamage::NotRtf, QStringLiteral("The file is not RTF; it was read as plain text."));
        return result_;
    }

    // --- the scanner ----------------------------------------------------
    void parse()
    {
        stack_.reserve(64);
        while (pos_ < size_) {
            const char c = data_[pos_];
            // Once the outermost group has closed, only white space and null bytes may follow.
            // Anything else is reported and ends the scan, so it does not reach the document.
            if (rootClosed_) {
                if (c != '\0' && c != ' ' && c != '\r' && c != '\n' && c != '\t') {
                    damage(RtfDamage::UnbalancedBraces,
                           QStringLiteral("Data follow the end of the document at byte %1.").arg(pos_));
                    return;
                }
                ++pos_;
                continue;
            }
            switch (c) {
            case '{': ++pos_; openGroup(); break;
            case '}': ++pos_; closeGroup(); break;
            case '\\': ++pos_; controlSequence(); break;
            // Raw line breaks merely fold the RTF source and are not text; a paragraph ends at
            // \par or at a backslash before the line break.
            case '\r': case '\n': case '\0': ++pos_; break;
            default:
                // The fast path is for visible text with no fallback pending. While ucSkip_ is
                // above zero the characters must go one at a time, because each one dropped has to
                // be counted.
                if (state_.dest == Dest::Text && ucSkip_ == 0) {
                    plainRun();
                } else {
                    ++pos_;
                    textByte(static_cast<unsigned char>(c));
                }
                break;
            }
        }
        if (!rootClosed_) {
            damage(RtfDamage::Truncated,
                   QStringLiteral("The file ends before %1 group(s) are closed.").arg(depth_));
        }
    }

    // Visible ASCII text up to the next special byte, appended at once.
    void plainRun()
    {
        const qsizetype start = pos_;
        while (pos_ < size_) {
            const unsigned char b = static_cast<unsigned char>(data_[pos_]);
            if (b < 0x20 || b >= 0x80 || b == '\\' || b == '{' || b == '}') break;
            ++pos_;
        }
        // The run is empty when the first byte is a tab, another control byte or one from 0x80 up.
        // textByte takes it then, as it knows the code page; pos_ moves on either way, so parse
        // cannot loop on the spot.
        if (pos_ == start) {
            ++pos_;
            textByte(static_cast<unsigned char>(data_[start]));
            return;
        }
        // The first character goes through appendChar, which opens the paragraph and flushes if
        // the format changed. No control word can come between the rest, so they share that format
        // and are added to the buffer in one piece.
        appendChar(QChar(char16_t(data_[start])));
        buffer_.append(QLatin1StringView(data_ + start + 1, pos_ - start - 1));
    }

    void openGroup()
    {
        ucSkip_ = 0;
        if (depth_ >= kMaxRtfDepth) {
            // Deeper groups share the state of the deepest followed one.
            ++overflow_;
            // Levels past the limit are counted in both depth_ and overflow_ but not pushed, so
            // stack_ holds depth_ minus overflow_ entries. closeGroup undoes the counts in the
            // same way; if the two got out of step, it would pop a state that belongs to another
            // group.
            ++depth_;
            damage(RtfDamage::TooDeep,
                   QStringLiteral("Groups are nested deeper than %1 levels.").arg(kMaxRtfDepth));
            return;
        }
        stack_.append(state_);
        // Cleared after the copy is saved, so a group nested inside a picture does not finish the
        // picture when it closes.
        state_.pictureRoot = false;
        ++depth_;
        groupStart_ = true;
    }

    void closeGroup()
    {
        ucSkip_ = 0;
        groupStart_ = false;
        if (depth_ == 0) {
            damage(RtfDamage::UnbalancedBraces,
                   QStringLiteral("A '}' at byte %1 closes a group that was never opened.").arg(pos_ - 1));
            return;
        }
        --depth_;
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        // These three steps compare state_, the group that is ending, with stack_.last(), the
        // group around it, so they must run before takeLast replaces state_.
        if (state_.dest == Dest::Picture && state_.pictureRoot) finishPicture();
        // A font's name ends with its table entry, not with a group inside it.
        if (state_.dest == Dest::FontTable && stack_.last().dest != Dest::FontTable) finishFontName();
        // The instruction's group ends: a hyperlink gives the field's group
        // (and so its result) the link.
        if (state_.dest == Dest::FieldInstruction && stack_.last().dest != Dest::FieldInstruction) finishInstruction();
        state_ = stack_.takeLast();
        if (depth_ == 0) rootClosed_ = true;
    }

    // Reads a control word or symbol after its backslash.
    void controlSequence()
    {
        if (pos_ >= size_) {
            damage(RtfDamage::Truncated, QStringLiteral("The file ends inside a control word."));
            return;
        }
        const char c = data_[pos_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            controlSymbol(c);
            return;
        }
        // The name is cut at 32 letters, but the loop after it still passes over the remaining
        // letters; otherwise they would show up as text.
        const qsizetype start = pos_;
        while (pos_ < size_ && std::isalpha(static_cast<unsigned char>(data_[pos_])) && pos_ - start < 32) ++pos_;
        const QByteArrayView name(data_ + start, pos_ - start);
        while (pos_ < size_ && std::isalpha(static_cast<unsigned char>(data_[pos_]))) ++pos_;  // overlong word
        bool hasParam = false;
        bool negative = false;
        qint64 param = 0;
        if (pos_ < size_ && data_[pos_] == '-') {
            negative = true;
            ++pos_;
        }
        while (pos_ < size_ && std::isdigit(static_cast<unsigned char>(data_[pos_]))) {
            hasParam = true;
            // Digits are still consumed after the limit is reached, but no longer added. The
            // largest value possible here is 999,999,999 * 10 + 9, which fits in 64 bits, and the
            // min below brings it down to the limit.
            if (param < kNumberLimit) param = param * 10 + (data_[pos_] - '0');
            ++pos_;
        }
        param = std::min(param, kNumberLimit);
        if (negative) param = -param;
        // One space after a control word belongs to the word and is not shown; a second one is
        // text.
        if (pos_ < size_ && data_[pos_] == ' ') ++pos_;
        // Both flags are taken and cleared before the word is handled, so they hold for this word
        // and not for the next.
        const bool first = groupStart_;
        groupStart_ = false;
        const bool starred = starNext_;
        starNext_ = false;
        controlWord(name, hasParam, param, first, starred);
    }

    void controlSymbol(char c)
    {
        const bool starred = starNext_;
        starNext_ = false;
        switch (c) {
        case '\\': case '{': case '}':
            groupStart_ = false;
            textChar(QChar(char16_t(c)));
            return;
        case '\'': {
            groupStart_ = false;
            if (size_ - pos_ < 2) {
                pos_ = size_;
                damage(RtfDamage::Truncated, QStringLiteral("The file ends inside a \\' character."));
                return;
            }
            const int hi = HexValue(data_[pos_]);
            const int lo = HexValue(data_[pos_ + 1]);
            // pos_ has not moved past the two bytes yet, so they are scanned again as ordinary
            // input.
            if (hi < 0 || lo < 0) return;  // not a hex pair: the \' is dropped
            pos_ += 2;
            if (state_.dest == Dest::Picture) return;
            // For \'e9 this gives 14 * 16 + 9 = 233, which is é in code page 1252. The true marks
            // the byte as escaped, so textByte does not drop a value below 0x20.
            textByte(static_cast<unsigned char>(hi * 16 + lo), true);
            return;
        }
        case '*':
            // groupStart_ stays set, so the word after \* still counts as the first of its group
            // and can name a destination.
            starNext_ = groupStart_;
            (void)starred;
            return;
        case '~': groupStart_ = false; textChar(QChar(0x00A0)); return;
        case '_': groupStart_ = false; textChar(QChar(0x2011)); return;
        case '\r': case '\n': groupStart_ = false; paragraphMark(); return;
        default:
            // \- (optional hyphen), \| and \: (index marks) and unknown symbols.
            groupStart_ = false;
            if (ucSkip_ > 0) --ucSkip_;
            return;
        }
    }

    // Opens a destination named by the first word of a group.
    bool destination(QByteArrayView name, bool starred)
    {
        // Built once and kept; the views point at string literals, which live as long as the
        // program.
        static const QList<QByteArrayView> skipped = {
            "stylesheet", "info", "header", "headerl", "headerr", "headerf", "footer", "footerl",
            "footerr", "footerf", "footnote", "annotation", "listtable", "listoverridetable",
            "pntext", "listtext", "fldinst", "objdata", "objclass", "nonshppict", "template",
            "revtbl", "filetbl", "rsidtbl", "xmlnstbl", "generator", "themedata",
            "colorschememapping", "latentstyles", "datastore", "pnseclvl", "pntxta", "pntxtb",
            "bkmkstart", "bkmkend", "userprops", "docvar", "shpinst", "pgdsctbl", "mmathPr",
            "txfieldtext", "atnid", "atnauthor", "comment", "title", "subject", "author",
            "operator", "keywords", "doccomm", "company"};
        if (name == "fonttbl") { state_.dest = Dest::FontTable; return true; }
        // Must stand before the lookup in skipped, which lists fldinst too: when links are not
        // wanted, or the field is not in visible text, the instruction falls through to there and
        // is hidden.
        if (name == "fldinst" && options_.links && state_.dest == Dest::Text) {
            state_.dest = Dest::FieldInstruction;
            fieldInstruction_.clear();
            return true;
        }
        if (name == "colortbl") { state_.dest = Dest::ColorTable; colorStarted_ = false; return true; }
        if (name == "pn") { state_.dest = Dest::Numbering; return true; }
        if (name == "pict") {
            // A picture inside a destination that is not visible text is passed over even when
            // pictures are wanted, so its hex digits are neither decoded nor shown.
            if (!options_.pictures || state_.dest != Dest::Text) {
                state_.dest = Dest::Skip;
            } else {
                state_.dest = Dest::Picture;
                state_.pictureRoot = true;
                picture_ = PictureData{};
            }
            return true;
        }
        if (name == "object") { if (state_.dest == Dest::Text) state_.dest = Dest::Object; return true; }
        if (name == "result" || name == "fldrslt") {
            // A result inside a skipped group leaves the destination alone, so hidden content does
            // not become visible through it.
            if (state_.dest == Dest::Object || state_.dest == Dest::Text) state_.dest = Dest::Text;
            return true;
        }
        if (name == "field" || name == "shppict") return true;  // their content is read
        if (skipped.contains(name)) { state_.dest = Dest::Skip; return true; }
        // \* marks a destination that a reader may ignore if it does not know it. The known ones
        // have been handled above, so \*\shppict, \*\pn and a wanted \*\fldinst are still read.
        if (starred) { state_.dest = Dest::Skip; return true; }
        // The word names no destination, as \b in {\b text}; controlWord goes on and treats it as
        // an ordinary word.
        return false;
    }

    void controlWord(QByteArrayView name, bool hasParam, qint64 param, bool first, bool starred)
    {
        if (first && destination(name, starred)) return;
        // Comes before the switch because raw bytes must be stepped over in every destination.
        // They may contain braces and backslashes, which would upset the nesting if they were
        // scanned.
        if (name == "bin") {
            binary(hasParam ? param : 0);
            return;
        }
        switch (state_.dest) {
        case Dest::Skip:
        case Dest::Object:
            return;
        // \f first stores a name still pending under the old number and then moves tableFont_; in
        // the other order the name would go to the wrong font.
        case Dest::FontTable:
            if (name == "u") {
                fontName_.append(QChar(static_cast<char16_t>(static_cast<quint64>(param) & 0xFFFF)));
                ucSkip_ = state_.uc;
            } else if (name == "f") { finishFontName(); tableFont_ = Clamp(param, 0, 1 << 20); }
            else if (name == "fcharset") fonts_[tableFont_].charset = Clamp(param, 0, 255);
            return;
        case Dest::ColorTable:
            if (name == "red") { color_.setRed(Clamp(param, 0, 255)); colorStarted_ = true; }
            else if (name == "green") { color_.setGreen(Clamp(param, 0, 255)); colorStarted_ = true; }
            else if (name == "blue") { color_.setBlue(Clamp(param, 0, 255)); colorStarted_ = true; }
            return;
        case Dest::Numbering:
            if (name == "pnlvlblt") paragraph_.bullet = true;
            return;
        case Dest::Picture:
            pictureWord(name, param);
            return;
        case Dest::FieldInstruction:
            if (name == "u") {
                instructionChar(QChar(static_cast<char16_t>(static_cast<quint64>(param) & 0xFFFF)));
                ucSkip_ = state_.uc;
            } else if (ucSkip_ > 0) {
                --ucSkip_;
            }
            return;
        case Dest::Text:
            textWord(name, hasParam, param);
            return;
        }
    }

    void textWord(QByteArrayView name, bool hasParam, qint64 param)
    {
        // A style word with no number or a non-zero one turns the style on: \b and \b1 set bold,
        // \b0 clears it.
        const bool on = !hasParam || param != 0;
        if (name == "u") {
            const char16_t unit = static_cast<char16_t>(static_cast<quint64>(param) & 0xFFFF);
            appendChar(QChar(unit));
            ucSkip_ = state_.uc;
            return;
        }
        if (ucSkip_ > 0) {
            // A control word stands for one fallback character.
            --ucSkip_;
            return;
        }
        // Tables turn into text in this chain: \cell gives a tab and \row ends the paragraph, so a
        // row becomes one line with tabs.
        if (name == "par" || name == "sect" || name == "page" || name == "row") paragraphMark();
        else if (name == "line") appendChar(QChar::LineSeparator);
        else if (name == "tab" || name == "cell") appendChar(QChar('\t'));
        else if (name == "b") state_.bold = on;
        else if (name == "i") state_.italic = on;
        else if (name == "ul" || name == "uld" || name == "uldb" || name == "ulw" || name == "ulth"
                 || name == "uldash" || name == "ulwave")
            state_.underline = on;
        else if (name == "ulnone") state_.underline = false;
        else if (name == "f") state_.font = Clamp(param, 0, 1 << 20);
        else if (name == "fs") state_.halfPoints = Clamp(hasParam ? param : 24, kMinHalfPoints, kMaxHalfPoints);
        else if (name == "cf") state_.color = Clamp(param, 0, 1 << 20);
        else if (name == "plain") {
            state_.bold = state_.italic = state_.underline = false;
            state_.font = -1;
            state_.halfPoints = 24;
            state_.color = 0;
        } else if (name == "pard") paragraph_ = Paragraph{};
        else if (name == "ql") paragraph_.alignment = Qt::AlignLeft;
        else if (name == "qc") paragraph_.alignment = Qt::AlignHCenter;
        else if (name == "qr") paragraph_.alignment = Qt::AlignRight;
        else if (name == "qj") paragraph_.alignment = Qt::AlignJustify;
        else if (name == "ls") { if (param > 0) paragraph_.bullet = true; }
        else if (name == "brdrb") paragraph_.rule = true;
        else if (name == "uc") state_.uc = Clamp(param, 0, 10);
        else if (name == "ansicpg") codePage_ = param == 1250 ? 1250 : 1252;
        else if (name == "deff") defaultFont_ = Clamp(param, 0, 1 << 20);
        else if (name == "emdash") appendChar(QChar(0x2014));
        else if (name == "endash") appendChar(QChar(0x2013));
        else if (name == "bullet") appendChar(QChar(0x2022));
        else if (name == "lquote") appendChar(QChar(0x2018));
        else if (name == "rquote") appendChar(QChar(0x2019));
        else if (name == "ldblquote") appendChar(QChar(0x201C));
        else if (name == "rdblquote") appendChar(QChar(0x201D));
        else if (name == "emspace") appendChar(QChar(0x2003));
        else if (name == "enspace") appendChar(QChar(0x2002));
        else if (name == "qmspace") appendChar(QChar(0x2005));
        // Any other word is not kept by these documents and is skipped.
    }

    void pictureWord(QByteArrayView name, qint64 param)
    {
        if (name == "pngblip") picture_.kind = PictureKind::Png;
        else if (name == "jpegblip") picture_.kind = PictureKind::Jpeg;
        else if (name == "picwgoal") picture_.goalWidth = std::max<qint64>(0, param);
        else if (name == "pichgoal") picture_.goalHeight = std::max<qint64>(0, param);
        else if (name == "picw") picture_.width = std::max<qint64>(0, param);
        else if (name == "pich") picture_.height = std::max<qint64>(0, param);
        else if (name == "picscalex") picture_.scaleX = Clamp(param, 1, 1000);
        else if (name == "picscaley") picture_.scaleY = Clamp(param, 1, 1000);
    }

    void binary(qint64 count)
    {
        count = std::max<qint64>(0, count);
        // Limits the count to what is left, so pos_ cannot pass size_ and append cannot read
        // beyond the data. A picture cut off here keeps the bytes that exist.
        if (count > size_ - pos_) {
            damage(RtfDamage::Truncated, QStringLiteral("The file ends inside binary data."));
            count = size_ - pos_;
        }
        if (state_.dest == Dest::Picture) picture_.bytes.append(data_ + pos_, count);
        pos_ += count;
        ucSkip_ = 0;
    }

    // --- text -------------------------------------------------------------
    void textByte(unsigned char b, bool escaped = false)
    {
        switch (state_.dest) {
        case Dest::Text: {
            if (b == '\t') {
                textChar(QChar('\t'));
                return;
            }
            // Raw control bytes are no text, but the same values written as \'hh are let through.
            if (b < 0x20 && !escaped) return;
            textChar(DecodeCodePageByte(codePageOf(state_.font), b));
            return;
        }
        case Dest::FontTable:
            if (ucSkip_ > 0) { --ucSkip_; return; }
            if (b == ';') finishFontName();
            else fontName_.append(DecodeCodePageByte(codePage_, b));
            return;
        case Dest::ColorTable:
            if (b == ';') {
                // An entry without components is stored as an invalid colour, meaning none given.
                // {\colortbl;\red255\green0\blue0;} makes entry 0 invalid and entry 1 red, so \cf1
                // is red and \cf0 sets no colour.
                colors_.append(colorStarted_ ? color_ : QColor());
                color_ = QColor(0, 0, 0);
                colorStarted_ = false;
            }
            return;
        case Dest::Picture:
            pictureNibble(b);
            return;
        case Dest::FieldInstruction:
            if (ucSkip_ > 0) { --ucSkip_; return; }
            if (b >= 0x20 || b == '\t') instructionChar(DecodeCodePageByte(codePageOf(state_.font), b));
            return;
        default:
            return;
        }
    }

    void instructionChar(QChar ch)
    {
        // Characters beyond the limit are dropped, which bounds the memory used; scanning goes on
        // as usual.
        if (fieldInstruction_.size() < kMaxFieldInstruction) fieldInstruction_.append(ch);
    }

    // HYPERLINK "address" with optional switches; \l "place" alone is a
    // place inside the document, no link. Any other field keeps its result
    // as plain text.
    void finishInstruction()
    {
        const QString address = HyperlinkAddress(fieldInstruction_);
        fieldInstruction_.clear();
        if (address.isEmpty()) return;
        links_.append(address);
        // Written into the saved state of the enclosing group, because closeGroup is about to
        // replace state_ with it. The result group that follows copies the link from there, and
        // the link ends when the field's group closes.
        stack_.last().link = int(links_.size() - 1);
    }

    void textChar(QChar ch)
    {
        if (state_.dest == Dest::FieldInstruction) {
            if (ucSkip_ > 0) { --ucSkip_; return; }
            instructionChar(ch);
            return;
        }
        if (state_.dest == Dest::FontTable) {
            if (ch == QLatin1Char(';')) finishFontName();
            else fontName_.append(ch);
            return;
        }
        if (state_.dest != Dest::Text) return;
        if (ucSkip_ > 0) {
            --ucSkip_;
            return;
        }
        appendChar(ch);
    }

    int codePageOf(int font) const
    {
        // Charset 238 means code page 1250 and charset 0 means 1252; another charset, or a font
        // missing from the table, uses the document's code page. constFind is used so that a
        // lookup does not add an entry.
        const auto it = fonts_.constFind(font < 0 ? defaultFont_ : font);
        if (it != fonts_.constEnd()) {
            if (it->charset == 238) return 1250;
            if (it->charset == 0) return 1252;
        }
        return codePage_;
    }

    void finishFontName()
    {
        QString name = fontName_.trimmed();
        fontName_.clear();
        // Called at a semicolon, at the next \f and at the end of the table, so the buffer is
        // often empty already. An empty name changes nothing, and the first name found for a
        // number stays.
        if (!name.isEmpty() && fonts_[tableFont_].name.isEmpty()) fonts_[tableFont_].name = name;
    }

    void pictureNibble(unsigned char b)
    {
        const int v = HexValue(static_cast<char>(b));
        // White space and other non-hex bytes are passed over without losing a waiting first
        // digit: 8, a line break and 9 still give 8 * 16 + 9 = 137.
        if (v < 0) return;
        if (picture_.highNibble < 0) {
            picture_.highNibble = v;
        } else {
            picture_.bytes.append(static_cast<char>(picture_.highNibble * 16 + v));
            picture_.highNibble = -1;
        }
    }

    void finishPicture()
    {
        // The picture is dropped without reporting damage if the file named neither PNG nor JPEG,
        // or if the bytes are not of the kind it named.
        if (picture_.kind == PictureKind::None || PictureKindOf(picture_.bytes) != picture_.kind) return;
        const QImage image = QImage::fromData(picture_.bytes);
        if (image.isNull()) return;
        QSizeF size(picture_.goalWidth / double(kTwipsPerPixel), picture_.goalHeight / double(kTwipsPerPixel));
        // isEmpty is true when either side is zero, so if one goal size is missing the image's own
        // pixel size is used for both. The scale comes afterwards: 400 by 300 at 50 percent
        // becomes 200 by 150.
        if (size.isEmpty()) size = image.size();
        size = QSizeF(size.width() * picture_.scaleX / 100.0, size.height() * picture_.scaleY / 100.0);
        // The picture is content of the enclosing group's paragraph.
        GroupState outer = stack_.last();
        openParagraph(outer);
        // Text already buffered comes before the picture, so it has to be inserted first.
        flush();
        InsertPicture(cursor_, picture_.bytes, size);
    }

    // --- the document -----------------------------------------------------
    struct Paragraph {
        Qt::Alignment alignment = Qt::AlignLeft;
        bool bullet = false;
        bool rule = false;
    };

    void appendChar(QChar ch)
    {
        openParagraph(state_);
        if (!bufferFormatValid_ || !sameRun(state_)) {
            // The old text must go out before bufferState_ changes, because flush formats it with
            // that state.
            flush();
            bufferState_ = state_;
            bufferFormatValid_ = true;
        }
        buffer_.append(ch);
    }

    bool sameRun(const GroupState& s) const
    {
        // Compares the fields that formatOf uses. dest, uc and pictureRoot do not alter the look,
        // so a change in them does not split a run.
        return s.bold == bufferState_.bold && s.italic == bufferState_.italic
               && s.underline == bufferState_.underline && s.font == bufferState_.font
               && s.halfPoints == bufferState_.halfPoints && s.color == bufferState_.color
               && s.link == bufferState_.link;
    }

    // A link's text is underlined and, unless the file gives it a colour,
    // drawn in the link colour, so it looks like what it is.
    QTextCharFormat formatOf(const GroupState& s)
    {
        if (s.link < 0 || s.link >= links_.size()) return plainFormatOf(s);
        GroupState plain = s;
        plain.underline = true;
        // This is a copy, so the anchor and colour set below do not reach the cached format, which
        // ordinary text with the same properties may use.
        QTextCharFormat format = plainFormatOf(plain);
        if (!(s.color < colors_.size() && colors_[s.color].isValid())) format.setForeground(kLinkColor);
        format.setAnchor(true);
        format.setAnchorHref(links_[s.link]);
        return format;
    }

    QTextCharFormat plainFormatOf(const GroupState& s)
    {
        // Bits 0 to 2 hold the styles, 3 to 15 the half points, 16 to 35 the font plus one, and 40
        // to 59 the colour. The plus one turns the default font, -1, into 0. Bold at 12 points in
        // the default font and colour gives 1 + 24 * 8 = 193.
        const quint64 key = (quint64(s.bold) | quint64(s.italic) << 1 | quint64(s.underline) << 2)
                            | quint64(s.halfPoints) << 3 | quint64(quint32(s.font + 1) & 0xFFFFF) << 16
                            | quint64(quint32(s.color) & 0xFFFFF) << 40;
        const auto it = formats_.constFind(key);
        if (it != formats_.constEnd()) return *it;
        QTextCharFormat format;
        format.setFontWeight(s.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(s.italic);
        format.setFontUnderline(s.underline);
        const auto font = fonts_.constFind(s.font < 0 ? defaultFont_ : s.font);
        if (font != fonts_.constEnd() && !font->name.isEmpty())
            format.setFontFamilies(QStringList{font->name});
        format.setFontPointSize(s.halfPoints / 2.0);
        // Colour 0 is usually the empty entry, and a number may lie beyond the table; in both
        // cases no foreground is set and the text takes the default colour.
        if (s.color < colors_.size() && colors_[s.color].isValid()) format.setForeground(colors_[s.color]);
        formats_.insert(key, format);
        return format;
    }

    void flush()
    {
        if (buffer_.isEmpty()) return;
        cursor_.insertText(buffer_, formatOf(bufferState_));
        buffer_.clear();
    }

    // Starts the document block of the paragraph being read, once.
    void openParagraph(const GroupState& s)
    {
        if (blockOpen_) return;
        flush();
        // A cleared document already has one empty block, and the first paragraph takes it.
        // Inserting a block here as well would leave an empty line at the top.
        if (firstBlock_) {
            cursor_.setBlockCharFormat(formatOf(s));
            firstBlock_ = false;
        } else {
            // Passing a plain format keeps the new block from taking over the alignment, rule or
            // list of the one before it.
            cursor_.insertBlock(plainBlock_, formatOf(s));
        }
        blockOpen_ = true;
    }

    void paragraphMark()
    {
        if (ucSkip_ > 0) ucSkip_ = 0;
        // Opens the block even when no text came, so that \par\par gives an empty line.
        openParagraph(state_);
        finishParagraph(true);
    }

    // Gives the block its paragraph format; a paragraph's properties may come
    // anywhere inside it, so this happens at its end.
    void finishParagraph(bool marked)
    {
        // After a final \par no block is open, so the call at the end of read does nothing: a\par
        // b\par gives two blocks, not three.
        if (!blockOpen_) return;
        flush();
        // A plain paragraph keeps the default format its block was made with.
        if (paragraph_.alignment != Qt::AlignLeft || paragraph_.rule) {
            QTextBlockFormat format;
            format.setAlignment(paragraph_.alignment);
            if (paragraph_.rule) SetRule(format);
            // Replaces the block's whole format, including its place in a list, so it must come
            // before the bullet step below.
            cursor_.setBlockFormat(format);
        }
        if (paragraph_.bullet) {
            // Bulleted paragraphs that follow each other join one list. A paragraph without a
            // bullet clears list_, so the next bullet starts a new list.
            if (list_) {
                list_->add(cursor_.block());
            } else {
                list_ = cursor_.createList(QTextListFormat::ListDisc);
            }
        } else {
            list_ = nullptr;
        }
        blockOpen_ = false;
        (void)marked;
    }

    const char* data_;
    qsizetype size_;
    qsizetype pos_ = 0;
    QTextDocument& document_;
    const RtfReadOptions options_;
    QTextCursor cursor_;
    RtfReadResult result_;

    GroupState state_;
    QList<GroupState> stack_;
    int depth_ = 0;
    int overflow_ = 0;
    bool rootClosed_ = false;
    bool groupStart_ = false;
    bool starNext_ = false;
    int ucSkip_ = 0;

    // Set by \ansicpg to 1250 or 1252; another number there also gives 1252.
    int codePage_ = 1252;
    int defaultFont_ = 0;
    QHash<int, FontEntry> fonts_;
    int tableFont_ = 0;
    QString fontName_;
    QString fieldInstruction_;
    QStringList links_;
    QList<QColor> colors_;
    QColor color_{0, 0, 0};
    bool colorStarted_ = false;
    PictureData picture_;

    // Not part of GroupState, so a closing brace does not undo it; it carries over from one
    // paragraph to the next until \pard resets it.
    Paragraph paragraph_;
    // The list belongs to the document; this is just a pointer to the one that is still growing.
    QTextList* list_ = nullptr;
    bool blockOpen_ = false;
    bool firstBlock_ = true;
    QString buffer_;
    GroupState bufferState_;
    bool bufferFormatValid_ = false;
    QHash<quint64, QTextCharFormat> formats_;
    const QTextBlockFormat plainBlock_;
};

}  // namespace

RtfReadResult ReadRtf(const QByteArray& bytes, QTextDocument& document, const RtfReadOptions& options)
{
    const bool undo = document.isUndoRedoEnabled();
    // Turning undo off also discards the history, so the old content cannot be brought back by
    // undo, and the reading itself is not recorded. The caller's setting is restored below.
    document.setUndoRedoEnabled(false);
    document.clear();
    RtfReadResult result;
    {
        // The inner scope destroys the reader, and its cursor on the document, before the settings
        // are restored.
        Reader reader(bytes, document, options);
        result = reader.read();
    }
    document.setUndoRedoEnabled(undo);
    // Comes last because the insertions above mark the document as modified.
    document.setModified(false);
    return result;
}

RtfReadResult LoadRtf(const QString& path, QTextDocument& document, const RtfReadOptions& options)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {RtfDamage::Unreadable, file.errorString()};
    // Tested before readAll, so an oversized file is not loaded into memory. Up to the call of
    // ReadRtf the document is untouched, and each failure returned from here leaves its content as
    // it was.
    if (file.size() > kMaxRtfFileSize) {
        return {RtfDamage::TooLarge,
                QStringLiteral("The file is larger than %1 MB.").arg(kMaxRtfFileSize / (1024 * 1024))};
    }
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got and does not report a failure itself; without this test a
    // partly read file would replace the document.
    if (file.error() != QFileDevice::NoError) return {RtfDamage::Unreadable, file.errorString()};
    return ReadRtf(bytes, document, options);
}

}  // namespace caelivo::richtext
