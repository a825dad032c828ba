// platform/db/DbError.h - the two exceptions of the data layer.
//
// DbError carries a message a user can act on (file or table, and the cause
// in SQLite's words) and a kind, so a caller can tell a damaged file from one
// that another program holds locked without reading SQLite's result codes.
// SilentAbort stops an operation without a message: a before-event handler
// throws it to refuse a post, edit, insert or delete, and the event-handler
// boundary of a window catches it and shows nothing.
#pragma once

#include <QString>
#include <stdexcept>

namespace caelivo {

class DbError : public std::runtime_error {
public:
    enum class Kind {
        NotADatabase,  // the file holds something else
        Damaged,       // a database whose pages are cut short or broken
        Busy,          // another connection holds the lock
        ReadOnly,      // the file or the connection takes no writes
        Full,          // the disk, or the file's page limit, is full
        Constraint,    // a row the table's rules refuse
        Other,
    };

    explicit DbError(const QString& message, Kind kind = Kind::Other, const QString& cause = {})
        : std::runtime_error(message.toStdString()), message_(message), cause_(cause), kind_(kind) {}
    const QString& message() const noexcept { return message_; }
    Kind kind() const noexcept { return kind_; }
    // The cause alone, in SQLite's or the system's words, without the file
    // and the operation; the whole message when there is no separate cause.
    const QString& cause() const noexcept { return cause_.isEmpty() ? message_ : cause_; }

private:
    QString message_;
    QString cause_;
    Kind kind_;
};

class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "operation stopped"; }
};

}  // namespace caelivo
