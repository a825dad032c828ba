// platform/net/HostProbe.h - is a host on the network at all?
#pragma once

#include <QString>

namespace caelivo::net {

// True when a TCP connection to Services().probePort of the host opens within
// Services().probeTimeoutMs, the name lookup included. The connection is
// closed at once. Blocks the calling thread; runs no event loop.
bool HostReachable(const QString& host);

}  // namespace caelivo::net
