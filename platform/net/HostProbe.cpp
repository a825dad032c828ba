// platform/net/HostProbe.cpp - a TCP connect with one deadline for lookup and
// connect.
//
// QTcpSocket::waitForConnected looks a name up without any time limit, so the
// lookup runs on a detached thread of its own through getaddrinfo; when it
// outlasts the deadline the probe answers false and the thread ends on its
// own later, touching nothing but its shared result.
#include "platform/net/HostProbe.h"

#include "platform/net/ServiceConfig.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>

#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <netdb.h>
#include <sys/socket.h>

namespace caelivo::net {
namespace {

std::vector<QHostAddress> lookUp(const std::string& host)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    std::vector<QHostAddress> addresses;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) return addresses;
    for (addrinfo* a = found; a; a = a->ai_next) addresses.emplace_back(a->ai_addr);
    freeaddrinfo(found);
    return addresses;
}

// The host's addresses, or none when the lookup fails or misses the deadline.
std::vector<QHostAddress> resolve(const QString& host, const QDeadlineTimer& deadline)
{
    const QHostAddress literal(host);
    if (!literal.isNull()) return {literal};
    auto result = std::make_shared<std::promise<std::vector<QHostAddress>>>();
    std::future<std::vector<QHostAddress>> future = result->get_future();
    std::thread([result, name = host.toStdString()] { result->set_value(lookUp(name)); }).detach();
    if (future.wait_for(std::chrono::milliseconds(deadline.remainingTime())) != std::future_status::ready) return {};
    return future.get();
}

}  // namespace

bool HostReachable(const QString& host)
{
    const ServiceConfig& config = Services();
    const QDeadlineTimer deadline(config.probeTimeoutMs);
    if (host.trimmed().isEmpty()) return false;
    for (const QHostAddress& address : resolve(host.trimmed(), deadline)) {
        if (deadline.hasExpired()) break;
        QTcpSocket socket;
        socket.connectToHost(address, quint16(config.probePort));
        if (socket.waitForConnected(int(std::max<qint64>(1, deadline.remainingTime())))) {
            socket.abort();
            return true;
        }
    }
    return false;
}

}  // namespace caelivo::net
