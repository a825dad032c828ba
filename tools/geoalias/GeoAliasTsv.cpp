// tools/geoalias/GeoAliasTsv.cpp - iso-codes' subdivisions of the rule
// countries, respelt and overridden, as TSV rows.
#include "tools/geoalias/GeoAliasTsv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

namespace caelivo::tools {

// The closing nullptr marks the end, since the header declares the array without a size. A country
// left out gets no generated State row, so a State override for it is refused too.
const char* const kRuleCountries[] = {"PF", "RU", "US", "AU", "CA", "NZ", "BR", "MX", "ID", "KI",
                                      "CL", "CD", "EC", "FM", "KZ", "MN", "PG", "PT", "ES", nullptr};

namespace {

bool ruleCountry(const QString& code)
{
    for (const char* const* c = kRuleCountries; *c; ++c)
        if (code == QLatin1String(*c)) return true;
    return false;
}

// iso-codes adds the other official form in brackets and marks some names
// with '*'; data texts hold no ASCII quote.
QString cleanName(QString name)
{
    // Takes the spaces before the bracket along, so "Name [Other]" becomes "Name".
    static const QRegularExpression bracket(QStringLiteral("\\s*\\[[^\\]]*\\]"));
    name.remove(bracket);
    name.remove(u'*');
    name.replace(u'\'', u'\u2019');
    return name.trimmed();
}

}  // namespace

// Works letter by letter: "Habarovskij kraj" becomes "Khabarovskiy kray". Neighbours are read from
// the input, not from the output, so an earlier replacement can't affect a later test.
QString RussianSpelling(const QString& isoName)
{
    QString out;
    for (qsizetype i = 0; i < isoName.size(); ++i) {
        const QChar c = isoName[i];
        // Lower-cased so that the h of a capital "Sh" or "Ch" stays too. At either end the
        // neighbour is a null QChar, which matches no letter.
        const QChar before = i > 0 ? isoName[i - 1].toLower() : QChar();
        const QChar after = i + 1 < isoName.size() ? isoName[i + 1].toLower() : QChar();
        if (c == u'\'') continue;
        if (c == u'j') out += u'y';
        else if (c == u'J') out += u'Y';
        else if (c == u'È') out += u'E';
        else if (c == u'h' && before != u'c' && before != u's' && before != u'z' && before != u'k') out += QStringLiteral("kh");
        else if (c == u'H') out += QStringLiteral("Kh");
        else if (c == u'c' && after != u'h') out += QStringLiteral("ts");
        else out += c;
    }
    return out;
}

QString GeoAliasTsv(const QByteArray& iso3166_2Json, const QString& overridesTsv, QString* error)
{
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(iso3166_2Json, &parse);
    // A failed parse gives an empty object and so an empty array, which lets the check below cover
    // both faults.
    const QJsonArray subdivisions = doc.object().value(u"3166-2").toArray();
    if (parse.error != QJsonParseError::NoError || subdivisions.isEmpty()) {
        *error = QStringLiteral("iso_3166-2.json: no list \"3166-2\" (%1)").arg(parse.errorString());
        return {};
    }
    // "country\tfield\tkey" -> text, ordered.
    QMap<QString, QString> rows;
    for (const QJsonValue& v : subdivisions) {
        const QString code = v.toObject().value(u"code").toString();
        const QString country = code.section(u'-', 0, 0);
        if (!ruleCountry(country)) continue;
        QString name = v.toObject().value(u"name").toString();
        if (country == u"RU") name = RussianSpelling(name);
        rows.insert(country + QStringLiteral("\tState\t") + code, cleanName(name));
    }
    int line = 0;
    for (const QString& text : overridesTsv.split(u'\n')) {
        // Blank lines and remarks count as well, so messages give the line number in the file.
        ++line;
        if (text.trimmed().isEmpty() || text.startsWith(u'#')) continue;
        const QStringList f = text.split(u'\t');
        if (f.size() != 4 || f[3].trimmed().isEmpty() || (f[1] != u"State" && f[1] != u"Region")) {
            *error = QStringLiteral("overrides.tsv:%1: want country, State or Region, key, text").arg(line);
            return {};
        }
        const QString key = f[0] + u'\t' + f[1] + u'\t' + f[2];
        // State rows only replace generated ones, which catches a mistyped code. Region rows have
        // no list to be checked against and are added as they stand.
        if (f[1] == u"State" && !rows.contains(key)) {
            *error = QStringLiteral("overrides.tsv:%1: %2 is no subdivision of iso-codes").arg(line).arg(f[2]);
            return {};
        }
        // When a key is repeated, the last line wins.
        rows.insert(key, f[3].trimmed());
    }
    // The header line keeps a successful result from being empty, and callers take empty as
    // failure.
    QString tsv = QStringLiteral("Kod\tPole\tKlic\tText\n");
    // QMap runs in key order, so the output doesn't depend on the order of the inputs' distinct
    // entries.
    for (auto it = rows.cbegin(); it != rows.cend(); ++it) tsv += it.key() + u'\t' + it.value() + u'\n';
    return tsv;
}

}  // namespace caelivo::tools
