// tools/asteroids/asteroid_elements.cpp - writes data/program/Asteroid.tsv
// from the minor-planet list of kstars-data (see README.md beside this file).
#include "tools/asteroids/AsteroidTsv.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString source = QStringLiteral("/usr/share/kstars/asteroids.dat");
    // CAELIVO_SOURCE_DIR has to be defined by the build as a string literal, since it is joined to
    // the path at compile time.
    QString out = QStringLiteral(CAELIVO_SOURCE_DIR "/data/program/Asteroid.tsv");
    const QStringList args = app.arguments();
    for (int a = 1; a + 1 < args.size(); a += 2) {
        if (args[a] == u"--source") source = args[a + 1];
        else if (args[a] == u"--out") out = args[a + 1];
        else {
            std::fprintf(stderr, "usage: asteroid_elements [--source asteroids.dat] [--out Asteroid.tsv]\n");
            return 2;
        }
    }
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "asteroid_elements: cannot read %s: %s\n", qPrintable(source), qPrintable(in.errorString()));
        return 1;
    }
    QString error;
    const QString rows = caelivo::tools::AsteroidRows(in.readAll(), caelivo::tools::ShippedAsteroids(), &error);
    // A successful result holds at least the header line, so an empty text can only mean failure,
    // and error then says why.
    if (rows.isEmpty()) {
        std::fprintf(stderr, "asteroid_elements: %s: %s\n", qPrintable(source), qPrintable(error));
        return 1;
    }
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // write leaves an earlier table as it was. The chain stops at the first step that fails.
    QSaveFile file(out);
    if (!file.open(QIODevice::WriteOnly) || file.write(rows.toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "asteroid_elements: cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
