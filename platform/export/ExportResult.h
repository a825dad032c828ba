// platform/export/ExportResult.h - what a table export reports back.
#pragma once

#include <QString>

namespace caelivo::exporting {

// ok, or the reason the file was not written (in the platform's words). A
// failed export leaves an existing file at the path as it was.
struct ExportResult {
    bool ok = false;
    QString error;
    static ExportResult success() { return {true, {}}; }
    static ExportResult failure(const QString& why) { return {false, why}; }
};

}  // namespace caelivo::exporting
