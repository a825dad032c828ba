// platform/net/ServiceConfig.cpp - the one process-wide service configuration.
#include "platform/net/ServiceConfig.h"

namespace caelivo::net {
namespace {

ServiceConfig& current()
{
    static ServiceConfig config;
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
