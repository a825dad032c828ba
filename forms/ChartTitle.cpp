// forms/ChartTitle.cpp - the title line of the chart on display.
#include "forms/ChartTitle.h"

#include "forms/Clock.h"
#include "core/ChartModel.h"
#include "core/DateCodec.h"
#include "core/Formatting.h"
#include "core/Phrases.h"
#include "core/Settings.h"

#include <QRegularExpression>

namespace caelivo {
namespace {

// The short date and hours:minutes of the slot's bare local date and time
// (no machine zone takes part, so a moment inside a local clock change is
// shown as stored).
QString localMoment(const Clovek& slot)
{
    return FormatShortDateTime(CombineDateTime(slot.Datum, slot.Cas));
}

}  // namespace

QString ChartTitle()
{
    const Clovek& s = Persons[ChartMode];
    QString title;
    if (ChartMode == 1) {
        title = Persons[1].Jmeno;
    } else if (ChartMode == 3) {
        title = Persons[2].Jmeno + QStringLiteral(" – ") + Persons[3].Jmeno;
    } else {
        title = s.Jmeno + QStringLiteral(", ") + localMoment(s) + QStringLiteral(" (UT") + FormatZoneOffset(s.Zona) + u')';
        if (!s.MistoNazev.isEmpty()) title += QStringLiteral(", ") + s.MistoNazev;
    }
    if (ReadSettingFlag(QStringLiteral("Sider"), false)) title += QStringLiteral(", ") + PhraseText(533);
    // One line, whatever breaks a stored name holds.
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n]+"));
    return title.replace(lineBreaks, QStringLiteral(" "));
}

}  // namespace caelivo
