// platform/richtext/RtfWriter.cpp - a QTextDocument written as 7-bit RTF.
#include "platform/richtext/RtfWriter.h"

#include "platform/richtext/CharProps.h"
#include "platform/richtext/Pictures.h"

#include <QHash>
#include <QImage>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextList>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <cmath>
#include <memory>

namespace caelivo::richtext {

namespace {

class Writer {
public:
    Writer(const QTextDocument& document, const RtfWriteOptions& options)
        : document_(document), options_(options), defaultFont_(document.defaultFont())
    {
    }

    QByteArray write()
    {
        collectTables();
        out_.reserve(document_.characterCount() * 2 + 512);
        writeHeader();
        for (QTextBlock block = document_.begin(); block.isValid(); block = block.next())
            writeBlock(block);
        out_.append("}\n");
        return out_;
    }

private:
    // The kept properties of a format, worked out once per format of the
    // document (a long note has thousands of runs but few formats).
    const CharProps& propsOf(int formatIndex, const QTextCharFormat& format)
    {
        if (formatIndex >= 0 && formatIndex < propsCache_.size() && propsCache_[formatIndex])
            return *propsCache_[formatIndex];
        if (formatIndex >= propsCache_.size()) propsCache_.resize(formatIndex + 1);
        auto props = std::make_shared<CharProps>(CharPropsOf(format, defaultFont_));
        if (formatIndex < 0) {
            scratch_ = *props;
            return scratch_;
        }
        propsCache_[formatIndex] = props;
        return *props;
    }
    const CharProps& propsOf(const QTextFragment& fragment)
    {
        return propsOf(fragment.charFormatIndex(), fragment.charFormat());
    }
    const CharProps& blockPropsOf(const QTextBlock& block)
    {
        return propsOf(block.charFormatIndex(), block.charFormat());
    }

    // --- tables -----------------------------------------------------------
    void noteProps(const CharProps& props)
    {
        if (!fontIndex_.contains(props.family)) {
            fontIndex_.insert(props.family, fonts_.size());
            fonts_.append(props.family);
        }
        if (props.color.isValid()) {
            const QRgb rgb = props.color.rgb() & 0xFFFFFF;
            if (!colorIndex_.contains(rgb)) {
                colors_.append(rgb);
                colorIndex_.insert(rgb, colors_.size());  // entry 0 is the automatic colour
            }
        }
    }

    // The tables list every character format of the document, used or not:
    // walking the formats is far cheaper than walking the text, and an entry
    // too many costs a few bytes.
    void collectTables()
    {
        noteProps(CharPropsOf(QTextCharFormat(), defaultFont_));  // \f0: the default family
        const QList<QTextFormat> formats = document_.allFormats();
        for (int i = 0; i < formats.size(); ++i) {
            if (formats[i].isCharFormat()) noteProps(propsOf(i, formats[i].toCharFormat()));
        }
        // The rule below a paragraph is black.
        if (!colorIndex_.contains(0)) {
            colors_.append(0);
            colorIndex_.insert(0, colors_.size());
        }
    }

    void writeHeader()
    {
        out_.append("{\\rtf1\\ansi\\ansicpg1252\\uc1\\deff0\n{\\fonttbl");
        for (int i = 0; i < fonts_.size(); ++i) {
            out_.append("{\\f").append(QByteArray::number(i)).append("\\fnil\\fcharset0 ");
            QString name = fonts_[i];
            name.remove(QLatin1Char(';'));
            writeText(name);
            out_.append(";}");
        }
        out_.append("}\n{\\colortbl;");
        for (QRgb rgb : colors_) {
            out_.append("\\red").append(QByteArray::number(qRed(rgb)));
            out_.append("\\green").append(QByteArray::number(qGreen(rgb)));
            out_.append("\\blue").append(QByteArray::number(qBlue(rgb)));
            out_.append(';');
        }
        out_.append("}\n\\viewkind4\\pard\\plain");
        controlWordEnded_ = true;
        state_.family = fonts_.first();
    }

    // --- paragraphs and runs --------------------------------------------
    void word(const char* text)
    {
        out_.append(text);
        controlWordEnded_ = true;
    }
    void word(const char* text, int value)
    {
        out_.append(text);
        appendNumber(value);
        controlWordEnded_ = true;
    }

    void writeBlock(const QTextBlock& block)
    {
        const QTextBlockFormat format = block.blockFormat();
        word("\\pard");
        switch (AlignmentOf(format)) {
        case ParagraphAlignment::Left: break;
        case ParagraphAlignment::Center: word("\\qc"); break;
        case ParagraphAlignment::Right: word("\\qr"); break;
        case ParagraphAlignment::Justify: word("\\qj"); break;
        }
        if (HasRule(format))
            word("\\brdrb\\brdrs\\brdrw15\\brdrcf", colorIndex_.value(0));
        if (block.textList()) {
            // The bullet for readers of old lists, then the list itself; both in
            // groups so the run state is left as it was.
            out_.append("{\\pntext\\u8226?\\tab}{\\*\\pn\\pnlvlblt\\pnindent360{\\pntxtb\\u8226?}}");
            word("\\fi-360\\li720");
        }
        if (block.length() == 1) setProps(blockPropsOf(block));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (options_.links) switchLink(fragment.charFormat());
            setProps(propsOf(fragment));
            const QString text = fragment.text();
            if (text.contains(QChar::ObjectReplacementCharacter)) {
                const QTextCharFormat charFormat = fragment.charFormat();
                if (charFormat.isImageFormat()) {
                    for (int i = 0; i < fragment.length(); ++i) writePicture(charFormat.toImageFormat());
                    continue;
                }
            }
            writeText(text);
        }
        closeLink();
        out_.append("\\par\n");
        controlWordEnded_ = false;
    }

    // A link is a HYPERLINK field around the runs of its text. The field's
    // group ends with the link, so the run state after it is the one before.
    void switchLink(const QTextCharFormat& format)
    {
        const QString href = format.isAnchor() ? format.anchorHref() : QString();
        if (href == link_) return;
        closeLink();
        if (href.isEmpty()) return;
        link_ = href;
        linkOuterState_ = state_;
        linkOuterSource_ = stateSource_;
        out_.append("{\\field{\\*\\fldinst HYPERLINK \"");
        controlWordEnded_ = false;
        // Inside the quotes a backslash is doubled; a quote cannot stand.
        QString quoted = href;
        quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("%22"));
        writeText(quoted);
        out_.append("\"}{\\fldrslt");
        controlWordEnded_ = true;
    }

    void closeLink()
    {
        if (link_.isEmpty()) return;
        out_.append("}}");
        controlWordEnded_ = false;
        link_.clear();
        state_ = linkOuterState_;
        stateSource_ = linkOuterSource_;
    }

    void setProps(const CharProps& props)
    {
        if (&props == stateSource_) return;
        if (props.bold != state_.bold) word(props.bold ? "\\b" : "\\b0");
        if (props.italic != state_.italic) word(props.italic ? "\\i" : "\\i0");
        if (props.underline != state_.underline) word(props.underline ? "\\ul" : "\\ulnone");
        if (props.family != state_.family) word("\\f", fontIndex_.value(props.family));
        if (props.halfPoints != state_.halfPoints) word("\\fs", props.halfPoints);
        if (props.color != state_.color)
            word("\\cf", props.color.isValid() ? colorIndex_.value(props.color.rgb() & 0xFFFFFF) : 0);
        state_ = props;
        stateSource_ = &props == &scratch_ ? nullptr : &props;
    }

    void appendNumber(int value)
    {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        out_.append(digits, end - digits);
    }

    // Characters outside printable ASCII are written as \uN? inside a group
    // of their own per run, so readers that take "?abc" as one fallback word
    // still see the text after it; the group changes no state. The bytes go
    // straight into the output, which has room for the worst case.
    void writeText(const QString& text)
    {
        // At most "{\u-32768?" plus "}" per character, and a delimiter.
        const qsizetype oldSize = out_.size();
        const qsizetype worst = oldSize + text.size() * 11 + 2;
        if (out_.capacity() < worst) out_.reserve(std::max(worst, out_.capacity() * 2));
        out_.resize(worst);
        char* const begin = out_.data() + oldSize;
        char* p = begin;
        bool inUnicodeRun = false;
        auto endUnicodeRun = [&] {
            if (!inUnicodeRun) return;
            *p++ = '}';
            inUnicodeRun = false;
            controlWordEnded_ = false;
        };
        auto controlWord = [&](const char* w, size_t n) {
            endUnicodeRun();
            std::memcpy(p, w, n);
            p += n;
            controlWordEnded_ = true;
        };
        for (const QChar ch : text) {
            const char16_t c = ch.unicode();
            if (c >= 0x20 && c < 0x7F) {
                endUnicodeRun();
                if (c == '\\' || c == '{' || c == '}') {
                    *p++ = '\\';
                } else if (controlWordEnded_) {
                    *p++ = ' ';
                }
                *p++ = char(c);
                controlWordEnded_ = false;
            } else if (c == '\t') {
                controlWord("\\tab", 4);
            } else if (c == QChar::LineSeparator || c == '\n') {
                controlWord("\\line", 5);
            } else if (c == QChar::ObjectReplacementCharacter || c == '\r') {
                // An object without a picture format, or a stray carriage return: nothing.
            } else {
                if (!inUnicodeRun) {
                    *p++ = '{';
                    inUnicodeRun = true;
                }
                // \uN takes a signed 16-bit number; "?" is the one fallback byte (\uc1).
                *p++ = '\\';
                *p++ = 'u';
                p = std::to_chars(p, p + 8, static_cast<int16_t>(c)).ptr;
                *p++ = '?';
                controlWordEnded_ = false;
            }
        }
        endUnicodeRun();
        out_.resize(oldSize + (p - begin));
    }

    void writePicture(const QTextImageFormat& format)
    {
        if (!options_.pictures) return;
        const QByteArray bytes = PictureBytes(document_, format.name());
        const PictureKind kind = PictureKindOf(bytes);
        if (kind == PictureKind::None) return;
        const QSize own = QImage::fromData(bytes).size();
        const double width = format.width() > 0 ? format.width() : own.width();
        const double height = format.height() > 0 ? format.height() : own.height();
        out_.append(kind == PictureKind::Png ? "{\\pict\\pngblip" : "{\\pict\\jpegblip");
        out_.append("\\picw").append(QByteArray::number(own.width()));
        out_.append("\\pich").append(QByteArray::number(own.height()));
        out_.append("\\picwgoal").append(QByteArray::number(qRound64(width * kTwipsPerPixel)));
        out_.append("\\pichgoal").append(QByteArray::number(qRound64(height * kTwipsPerPixel)));
        out_.append('\n');
        const QByteArray hex = bytes.toHex();
        for (qsizetype i = 0; i < hex.size(); i += 128) out_.append(hex.mid(i, 128)).append('\n');
        out_.append('}');
        controlWordEnded_ = false;
    }

    const QTextDocument& document_;
    const RtfWriteOptions options_;
    const QFont defaultFont_;
    QList<QString> fonts_;
    QHash<QString, int> fontIndex_;
    QList<QRgb> colors_;
    QHash<QRgb, int> colorIndex_;
    // The run state after "\plain": 12 points in font 0, automatic colour.
    CharProps state_{false, false, false, QString(), 24, QColor()};
    QByteArray out_;
    bool controlWordEnded_ = false;
    QList<std::shared_ptr<CharProps>> propsCache_;
    CharProps scratch_;
    const CharProps* stateSource_ = nullptr;
    QString link_;  // the open link's address; empty: none open
    CharProps linkOuterState_;
    const CharProps* linkOuterSource_ = nullptr;
};

}  // namespace

QByteArray WriteRtf(const QTextDocument& document, const RtfWriteOptions& options)
{
    Writer writer(document, options);
    return writer.write();
}

SaveResult SaveBytes(const QByteArray& bytes, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {false, file.errorString()};
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {false, reason};
    }
    if (!file.commit()) return {false, file.errorString()};
    return {true, {}};
}

SaveResult SaveRtf(const QTextDocument& document, const QString& path, const RtfWriteOptions& options)
{
    return SaveBytes(WriteRtf(document, options), path);
}

}  // namespace caelivo::richtext
