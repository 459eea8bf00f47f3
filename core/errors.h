#pragma once

#include <QString>

#include <stdexcept>

// Ends the running command at once and shows nothing: the application's event dispatch
// swallows it (see GuardedApplication).
class SilentAbort : public std::exception
{
public:
    const char* what() const noexcept override { return "silent abort"; }
};

// Inside a catch block: ends the command through SilentAbort carrying the error being handled
// as its nested exception, so that moravel-cli can still say what failed. Silent aborts caused
// by a failure are raised this way.
[[noreturn]] void ThrowSilentAbort();

// An error whose message the general error report shows. The message is UTF-8 in what(), and
// kept whole in message(): what() ends at a NUL the message may hold.
class AppError : public std::runtime_error
{
public:
    explicit AppError(const QString& message)
        : std::runtime_error(message.toStdString()), text(message)
    {}
    QString message() const { return text; }

private:
    QString text;
};

// User text that is not an integer, said in the words of ConversionMessage.
class ConversionError : public AppError
{
public:
    explicit ConversionError(const QString& text);
};

// What a user reads when a text is not an integer: the text named, in Chinese, never a raw
// conversion message.
QString ConversionMessage(const QString& text);

// The message of any exception as the error report shows it.
QString ExceptionMessage(const std::exception& error);

// Strict decimal conversion: an optional sign and at least one digit, nothing else (no blanks);
// leading zeros are fine. Throws ConversionError when the text is not an integer in range.
qint64 StrToInt64(const QString& text);
int StrToInt(const QString& text);
