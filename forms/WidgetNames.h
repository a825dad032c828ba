// forms/WidgetNames.h - a new widget given its object name: the name the
// caption tables, the style sheets and the tests find it by.
#pragma once

#include <QString>

namespace caelivo {

template <class W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

}  // namespace caelivo
