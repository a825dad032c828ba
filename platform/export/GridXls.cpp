// platform/export/GridXls.cpp - BIFF8 records of a grid in a compound document.
#include "platform/export/GridXls.h"

#include "platform/ui/Grid.h"

namespace caelivo::exporting {

QString SheetName(const QString& wanted)
{
    return wanted;
}

QByteArray GridXlsBytes(const ui::Grid&, const QString&)
{
    return {};
}

ExportResult WriteGridXls(const ui::Grid&, const QString&, const QString&)
{
    return ExportResult::failure(QStringLiteral("XLS export is not available yet"));
}

}  // namespace caelivo::exporting
