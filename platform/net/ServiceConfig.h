// platform/net/ServiceConfig.h - where the program's web services and style
// files are, in one place.
//
// The program reads the configuration through Services(); tests point it at
// a server of their own on 127.0.0.1 with SetServices() (and give back the
// defaults with SetServices(ServiceConfig{})). The environment variable
// CAELIVO_SERVICES_HOST, read once, replaces the hosts of the defaults.
#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>

namespace caelivo::net {

struct ServiceConfig {
    // The news files: scheme://newsHost:newsPort/<file>. Until the news
    // server's address is settled the host is a reserved name that never
    // resolves, so the start-up probe fails at once and nobody else's
    // server is asked.
    QString newsScheme = QStringLiteral("https");
    QString newsHost = QStringLiteral("news.caelivo.invalid");
    int newsPort = 443;
    // The reachability probe connects to this port of a host.
    int probePort = 80;
    // The astronomy picture of the day.
    QString pictureHost = QStringLiteral("apod.nasa.gov");

    // The probe's whole budget, name lookup included.
    int probeTimeoutMs = 2000;
    // One download's whole budget, from the request to the last byte.
    int downloadTimeoutMs = 5000;
    // Largest bodies accepted: the news version file and the news itself.
    qint64 versionSizeCap = 64 * 1024;
    qint64 newsSizeCap = 8 * 1024 * 1024;

    // Certificates trusted in addition to the system's (tests only; the
    // program trusts the system's alone).
    QList<QSslCertificate> extraCaCertificates;

    // Style sheets: styleDirectory/stylePattern with %1 the style's digit,
    // relative to the working directory.
    QString styleDirectory = QStringLiteral("style");
    QString stylePattern = QStringLiteral("s%1.s");
};

const ServiceConfig& Services();
void SetServices(const ServiceConfig& config);

}  // namespace caelivo::net
