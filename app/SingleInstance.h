// app/SingleInstance.h - one program per data directory.
//
// Two programs writing the same data files would each keep its own picture
// of the tables and overwrite the other's changes. The first program to
// start on a directory holds a lock file there (caelivo.lock) for its whole
// run and listens on a local socket named after the directory. A second
// start finds the lock held, asks the first over that socket to bring its
// window to the front and ends; when the first does not answer (it hangs, or
// the lock belongs to a program on another machine sharing the directory),
// the second says so (phrase 2374) and ends. A lock left by a program that
// was killed or crashed is stale (its process is gone) and is taken over.
#pragma once

#include <QString>

#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

namespace caelivo {

class DataDirectoryLock {
public:
    enum class Outcome {
        Owner,       // this program holds the directory: go on
        HandedOver,  // the program holding it brought its window to the front
        Refused,     // it holds it and did not answer; the user was told
    };

    DataDirectoryLock();
    ~DataDirectoryLock();
    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

    // Claims `dir` before any data file in it is touched. As owner,
    // `bringToFront` runs (in the event loop) whenever a later start asks.
    // A directory where no lock file can be made (read-only) is not guarded:
    // the data file checks that follow refuse it with their own message.
    Outcome claim(const QString& dir, std::function<void()> bringToFront);

    // The name of the local socket of a data directory.
    static QString serverName(const QString& dir);
    static QString lockFileName() { return QStringLiteral("caelivo.lock"); }

private:
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QLocalServer> server_;
};

}  // namespace caelivo
