// app/SingleInstance.cpp - the lock file and the hand-over socket of a data
// directory.
#include "app/SingleInstance.h"

#include "forms/StartupMessages.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include <cstdio>
#include <unistd.h>

namespace caelivo {
namespace {

constexpr QByteArrayView kShowRequest = "show\n";
constexpr QByteArrayView kShownAnswer = "shown\n";
// The running program answers from its event loop; while it still checks
// its data files at start it may take a while.
constexpr int kAnswerMs = 5000;

// Asks the owner of `name` to bring its window to the front; true once it
// said it did.
bool askOwnerToShow(const QString& name)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kAnswerMs)) return false;
    socket.write(kShowRequest.data(), kShowRequest.size());
    if (!socket.waitForBytesWritten(kAnswerMs)) return false;
    QByteArray answer;
    while (!answer.contains('\n') && socket.waitForReadyRead(kAnswerMs)) answer += socket.readAll();
    return answer == kShownAnswer;
}

// Who holds the lock, for the message: process and machine.
QString holderOf(const QLockFile& lock)
{
    qint64 pid = 0;
    QString host, app;
    if (!lock.getLockInfo(&pid, &host, &app)) return {};
    return QStringLiteral("(%1, %2 %3)").arg(host, app).arg(pid);
}

}  // namespace

DataDirectoryLock::DataDirectoryLock() = default;
DataDirectoryLock::~DataDirectoryLock() = default;

QString DataDirectoryLock::serverName(const QString& dir)
{
    const QString canonical = QFileInfo(dir).canonicalFilePath();
    const QByteArray hash = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1).toHex().left(20);
    return QStringLiteral("caelivo-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash));
}

DataDirectoryLock::Outcome DataDirectoryLock::claim(const QString& dir, std::function<void()> bringToFront)
{
    lock_ = std::make_unique<QLockFile>(QDir(dir).filePath(lockFileName()));
    // Only a lock whose process is gone is stale, however old it is: the
    // program may run for weeks.
    lock_->setStaleLockTime(0);
    const QString name = serverName(dir);
    if (!lock_->tryLock(0)) {
        if (lock_->error() != QLockFile::LockFailedError) {
            std::fprintf(stderr, "No lock file can be made in %s; a second start there is not prevented.\n",
                         qPrintable(QDir::toNativeSeparators(dir)));
            lock_.reset();
            return Outcome::Owner;
        }
        if (askOwnerToShow(name)) {
            std::fprintf(stderr, "Caelivo already runs on %s; its window was brought to the front.\n",
                         qPrintable(QDir::toNativeSeparators(dir)));
            return Outcome::HandedOver;
        }
        ReportStartup(2374, holderOf(*lock_), false, {QDir::toNativeSeparators(dir)}, dir);
        return Outcome::Refused;
    }
    // A socket file left by a killed owner would refuse the listen; the lock
    // makes this program the only one that may remove it.
    QLocalServer::removeServer(name);
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name)) {
        std::fprintf(stderr, "A later start cannot hand over to this one: %s\n", qPrintable(server_->errorString()));
        return Outcome::Owner;
    }
    QObject::connect(server_.get(), &QLocalServer::newConnection, server_.get(), [this, show = std::move(bringToFront)] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, show] {
                if (!socket->canReadLine()) return;
                if (socket->readLine() == kShowRequest) {
                    if (show) show();
                    socket->write(kShownAnswer.data(), kShownAnswer.size());
                }
                socket->disconnectFromServer();
            });
        }
    });
    return Outcome::Owner;
}

}  // namespace caelivo
