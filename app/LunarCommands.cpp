// app/LunarCommands.cpp - the extra menu's lunar calendar item.
#include "app/MainWindow.h"

#include "analyses/windows/LunarWindow.h"

namespace caelivo {

void TForm1::MenuItem10Click()
{
    OpenLunarCalendar(this);
}

}  // namespace caelivo
