// app/main.cpp - program entry. Until the main window exists, a start window
// shows what the program finds in its data directory (the working directory).
#include "app/StartReport.h"
#include "core/CoreInit.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QPlainTextEdit>

int main(int argc, char* argv[])
{
    caelivo::InitCore();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Caelivo"));

    QPlainTextEdit window;
    window.setObjectName(QStringLiteral("StartReport"));
    window.setWindowTitle(QStringLiteral("Caelivo"));
    window.setReadOnly(true);
    window.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    window.setPlainText(caelivo::DataDirectoryReport(QDir::currentPath()));
    window.resize(760, 720);
    window.show();
    return app.exec();
}
