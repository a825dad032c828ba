// interpretations/AboutText.cpp - the about text in three languages.
#include "interpretations/AboutText.h"

#include "platform/net/ServiceConfig.h"
#include "platform/richtext/CharProps.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <array>
#include <vector>

namespace caelivo {
namespace {

constexpr double kTitlePoints = 18;
constexpr double kLabelPoints = 11;
const QColor kLinkColor(0x05, 0x63, 0xC1);

// A piece of a credit: text, linked when url is not empty.
struct Piece {
    const char16_t* text;
    // Stays null for a plain piece written with its text alone; BuildAboutText tests the pointer
    // itself, so even an empty string here would make a link.
    const char* url = nullptr;
};

struct Credit {
    const char16_t* label;
    // Inserted one after another with nothing between, so the spaces and punctuation around a link
    // belong to the plain pieces beside it: "the ", "GeoNames", " database, licensed under ".
    std::vector<Piece> pieces;
};

struct Wording {
    const char16_t* makerLine;
    const char16_t* webLabel;
    const char16_t* mailLabel;
    std::vector<Credit> credits;
};

const char* const kGeoNames = "https://www.geonames.org/";
const char* const kCcBy = "https://creativecommons.org/licenses/by/4.0/";
const char* const kTzdata = "https://www.iana.org/time-zones";
const char* const kJpl = "https://ssd.jpl.nasa.gov/";

// The position in the array is the language number BuildAboutText picks by, so the order of the
// entries must stay.
const std::array<Wording, 3>& wordings()
{
    static const std::array<Wording, 3> w = {{
        {u"Astrologický a astronomický kalendář, který pro vás připravuje tým Caelivo.", u"Web: ", u"E-mail: ",
         {{u"Místa: ", {{u"databáze "}, {u"GeoNames", kGeoNames}, {u", licence "}, {u"CC BY 4.0", kCcBy},
                        {u"; pro Caelivo vybrána a upravena"}}},
          {u"Časová pásma a změny času: ", {{u"databáze časových pásem IANA ("}, {u"tzdata", kTzdata}, {u"), volné dílo"}}},
          {u"Dráhy planetek: ", {{u"elementy drah z databáze malých těles "}, {u"NASA/JPL", kJpl}}}}},
        {u"Astrologický a astronomický kalendár, ktorý pre vás pripravuje tím Caelivo.", u"Web: ", u"E-mail: ",
         {{u"Miesta: ", {{u"databáza "}, {u"GeoNames", kGeoNames}, {u", licencia "}, {u"CC BY 4.0", kCcBy},
                         {u"; pre Caelivo vybraná a upravená"}}},
          {u"Časové pásma a zmeny času: ", {{u"databáza časových pásiem IANA ("}, {u"tzdata", kTzdata}, {u"), voľné dielo"}}},
          {u"Dráhy planétok: ", {{u"elementy dráh z databázy malých telies "}, {u"NASA/JPL", kJpl}}}}},
        {u"An astrology and astronomy calendar, made for you by the Caelivo team.", u"Website: ", u"E-mail: ",
         {{u"Places: ", {{u"the "}, {u"GeoNames", kGeoNames}, {u" database, licensed under "}, {u"CC BY 4.0", kCcBy},
                         {u"; selected and adapted for Caelivo"}}},
          {u"Time zones and clock changes: ", {{u"the IANA time zone database ("}, {u"tzdata", kTzdata}, {u"), public domain"}}},
          {u"Asteroid orbits: ", {{u"orbital elements from the "}, {u"NASA/JPL", kJpl}, {u" Small-Body Database"}}}}},
    }};
    return w;
}

QString text(const char16_t* t) { return QString::fromUtf16(t); }

// Writes through one cursor that moves on behind whatever it inserts, so the order of calls is the
// order of the text. The document must outlive the writer.
class AboutWriter {
public:
    explicit AboutWriter(QTextDocument& document) : cursor_(&document) {}

    void run(const QString& t, const QTextCharFormat& format) { cursor_.insertText(t, format); }
    // Insertion without a format would take over the one at the cursor, and text after a link
    // would come out blue and underlined; the empty format prevents that.
    void plain(const QString& t) { run(t, QTextCharFormat()); }
    void link(const QString& t, const QString& href)
    {
        QTextCharFormat f;
        f.setAnchor(true);
        f.setAnchorHref(href);
        f.setFontUnderline(true);
        f.setForeground(kLinkColor);
        run(t, f);
    }
    void bold(const QString& t, double points)
    {
        QTextCharFormat f;
        f.setFontWeight(QFont::Bold);
        f.setFontPointSize(points);
        run(t, f);
    }
    // Fresh formats keep the new paragraph from inheriting those of the one before.
    void lineBreak() { cursor_.insertBlock(QTextBlockFormat(), QTextCharFormat()); }
    // The rule is a paragraph of its own drawing a black line below it.
    void rule()
    {
        QTextBlockFormat format;
        richtext::SetRule(format);
        // This formats the paragraph the cursor already stands in, so the caller has to start an
        // empty one first; otherwise the mail line itself would carry the rule. The block inserted
        // next is free of it.
        cursor_.setBlockFormat(format);
        cursor_.insertBlock(QTextBlockFormat(), QTextCharFormat());
    }

private:
    QTextCursor cursor_;
};

}  // namespace

AboutFacts BuildAboutFacts()
{
    const auto& services = net::Services();
    return {QStringLiteral(CAELIVO_VERSION), services.makerWebUrl, services.makerMail};
}

void BuildAboutText(QTextDocument& document, int language, const AboutFacts& facts)
{
    // Any number but 0 and 1, negative ones included, falls to entry 2, so the index stays inside
    // the array.
    const Wording& w = wordings()[language >= 0 && language <= 1 ? language : 2];
    document.clear();
    AboutWriter out(document);
    out.bold(QStringLiteral("Caelivo ") + facts.version, kTitlePoints);
    out.lineBreak();
    out.lineBreak();
    out.plain(text(w.makerLine));
    out.lineBreak();
    out.plain(text(w.webLabel));
    out.link(facts.webUrl, facts.webUrl);
    out.lineBreak();
    out.plain(text(w.mailLabel));
    // Scheme and path are set separately so that toString can percent-encode what a link may not
    // hold, a space becoming %20, while the shown text keeps the address as given.
    QUrl mail;
    mail.setScheme(QStringLiteral("mailto"));
    mail.setPath(facts.mail);
    out.link(facts.mail, mail.toString(QUrl::FullyEncoded));
    out.lineBreak();
    out.rule();
    // rule() has already opened an empty paragraph, so a break comes before each credit but the
    // first: three credits take two breaks.
    bool first = true;
    for (const Credit& credit : w.credits) {
        if (!first) out.lineBreak();
        first = false;
        out.bold(text(credit.label), kLabelPoints);
        for (const Piece& piece : credit.pieces) {
            if (piece.url) out.link(text(piece.text), QString::fromLatin1(piece.url));
            else out.plain(text(piece.text));
        }
    }
    // The insertions above mark the document as modified; the reset keeps the freshly built text
    // from counting as an edit.
    document.setModified(false);
}

}  // namespace caelivo
