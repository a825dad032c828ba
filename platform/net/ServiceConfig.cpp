// platform/net/ServiceConfig.cpp - the one process-wide service configuration.
#include "platform/net/ServiceConfig.h"

#include <QByteArray>
#include <QtGlobal>

namespace caelivo::net {
namespace {

// CAELIVO_SERVICES_HOST, when set, sends every web service to that host
// (e.g. 127.0.0.1): tests of the whole program and offline machines keep
// it from reaching the internet.
ServiceConfig initialConfig()
{
    ServiceConfig config;
    const QByteArray host = qgetenv("CAELIVO_SERVICES_HOST").trimmed();
    if (!host.isEmpty()) {
        config.newsHost = QString::fromUtf8(host);
        config.pictureHost = config.newsHost;
    }
    return config;
}

ServiceConfig& current()
{
    static ServiceConfig config = initialConfig();
    return config;
}

}  // namespace

const ServiceConfig& Services()
{
    return current();
}

void SetServices(const ServiceConfig& config)
{
    current() = config;
}

}  // namespace caelivo::net
