// analyses/windows/TableCells.cpp - shared cell texts of the chart tables.
#include "analyses/windows/TableCells.h"

#include "core/ChartModel.h"
#include "core/Formatting.h"

#include <cmath>

namespace caelivo {

QString HouseCellText(int mode, int house, int natalHouse)
{
    if (IsTwoChartMode(mode)) return HousesKnown[kNatalSlot] ? QString::number(natalHouse) : QStringLiteral("?");
    return HousesKnown[mode] ? QString::number(house) : QStringLiteral("?");
}

QString RulerName(int ruler)
{
    return ruler >= 1 && ruler <= 10 ? ObjectNames[ruler] : QString();
}

QString HouseSystemName(int system)
{
    return system >= HouseSystemNames.low && system <= HouseSystemNames.high ? HouseSystemNames[system] : QString();
}

QString FormatSpeed(double speed)
{
    if (!std::isfinite(speed)) return {};
    // Five significant digits first, so a large value loses its last
    // decimals as a fixed precision of five would.
    double rounded = speed;
    if (speed != 0) {
        const int digits = int(std::floor(std::log10(std::fabs(speed)))) + 1;
        const double scale = std::pow(10.0, 5 - digits);
        rounded = std::nearbyint(speed * scale) / scale;
    }
    return FormatLocale().toString(rounded, 'f', 3);
}

QString CuspHeader(int cusp)
{
    return HouseCaption(cusp);
}

}  // namespace caelivo
