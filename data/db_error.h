#pragma once
#include <QString>
#include <stdexcept>

// A failure reported by the driver or the server: SQLSTATE plus the driver's text, shown to the user
// as it is by the command dispatch.
class DbError : public std::runtime_error {
public:
    DbError(QString sqlState, QString message)
        : std::runtime_error(message.toStdString()), state(std::move(sqlState)), text(std::move(message)) {}
    QString state;
    QString text;
};
