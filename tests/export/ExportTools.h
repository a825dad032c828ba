// tests/export/ExportTools.h - the independent readers the export tests ask
// (Debian's own python3, which has python3-xlrd):
// poppler's pdfinfo, pdftotext and pdftoppm, python3-xlrd, LibreOffice.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace caelivo::testing {

struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

inline ToolRun runTool(const QString& program, const QStringList& arguments, int timeoutMs = 120000)
{
    QProcess p;
    p.start(program, arguments);
    ToolRun run;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        run.err = "did not finish";
        return run;
    }
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = p.readAllStandardOutput();
    run.err = p.readAllStandardError();
    return run;
}

// pdfinfo's "Pages:" (0 when the file does not read as a PDF).
inline int pdfPages(const QString& path)
{
    const ToolRun run = runTool(QStringLiteral("pdfinfo"), {path});
    for (const QByteArray& line : run.out.split('\n'))
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    return 0;
}

inline QString pdfInfo(const QString& path)
{
    return QString::fromUtf8(runTool(QStringLiteral("pdfinfo"), {path}).out);
}

// The text of one page (from 1), in reading layout.
inline QString pdfPageText(const QString& path, int page)
{
    const ToolRun run = runTool(QStringLiteral("pdftotext"),
                                {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                                 QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
    return QString::fromUtf8(run.out);
}

// Page 1 rendered at 72 dpi, so that one pixel is one point.
inline QImage pdfFirstPageImage(const QString& path, const QString& outPrefix)
{
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"),
                                         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), path, outPrefix});
    return QImage(outPrefix + QStringLiteral(".png"));
}

inline QJsonObject readXls(const QString& path, int rows = 50)
{
    const ToolRun run = runTool(QStringLiteral("/usr/bin/python3"),
                                {QStringLiteral(CAELIVO_READ_XLS), path, QString::number(rows)});
    return QJsonDocument::fromJson(run.out).object();
}

inline QJsonObject readCompoundStream(const QString& path)
{
    const ToolRun run =
        runTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral(CAELIVO_READ_XLS), QStringLiteral("--stream"), path});
    return QJsonDocument::fromJson(run.out).object();
}

}  // namespace caelivo::testing
