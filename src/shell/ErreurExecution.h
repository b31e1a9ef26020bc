#pragma once

#include <QString>
#include <stdexcept>

// An error of the runtime, carrying the French message that the error box shows.
class ErreurExecution : public std::runtime_error
{
public:
    explicit ErreurExecution(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};
