// platform/db/DbError.h - the two exceptions of the data layer.
//
// DbError carries a message a user can act on (file or table, and the cause
// in SQLite's words). SilentAbort stops an operation without a message: a
// before-event handler throws it to refuse a post, edit, insert or delete, and
// the event-handler boundary of a window catches it and shows nothing.
#pragma once

#include <QString>
#include <stdexcept>

namespace caelivo {

class DbError : public std::runtime_error {
public:
    explicit DbError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const noexcept { return message_; }

private:
    QString message_;
};

class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "operation stopped"; }
};

}  // namespace caelivo
