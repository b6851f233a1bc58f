#pragma once
#include <QString>
#include <stdexcept>

// A failure reported by the driver or the server: SQLSTATE plus the driver's text, shown to the user
// as it is by the command dispatch.
class DbError : public std::runtime_error {
public:
    DbError(QString sqlState, QString message, bool lost = false)
        : std::runtime_error(message.toStdString()), state(std::move(sqlState)), text(std::move(message)),
          connectionLost(lost) {}
    QString state;
    QString text;
    // The connection to the server is gone (not a refusal of one statement): nothing more can be
    // sent over it until it is opened again.
    bool connectionLost = false;
};
