#pragma once

#include <QDate>
#include <QStringList>
#include <QTextStream>

#include <exception>

// A command of moravel-cli: its arguments after the command name; writes UTF-8 text to out
// and returns the exit status (0 success, 2 bad input and 1 an unreadable data file, each with
// a message on err). Errors a command does not catch itself are reported by ReportFailure:
// a command simply lets a DatabaseError, a lookup's SilentAbort or a ConversionError through.
using CliCommand = int (*)(const QStringList& args, QTextStream& out, QTextStream& err);

inline constexpr int CliSuccess = 0;
inline constexpr int CliBadInput = 2;
inline constexpr int CliDataError = 1; // a data file could not be read
inline constexpr int CliFailure = 1;   // the output could not be written, or another failure

// The one report of a failure that ended a command, with its exit status: a data file that
// cannot be read (also nested in a SilentAbort) names the file, status 1; a conversion error
// gives its message, status 2.
int ReportFailure(const std::exception& failure, QTextStream& err);

// Flushes out; a write that failed (a full disk, a closed output) turns the status into 1
// with a message.
int FinishOutput(int status, QTextStream& out, QTextStream& err);

// A date written YYYY-MM-DD inside the calendar's range 1901–2050; an invalid date and a
// message on failure.
QDate ParseCalendarDate(const QString& text, QString& message);

// The columns a text takes in a terminal: Chinese characters and full-width signs take two.
int DisplayWidth(QStringView text);

// A year written with four ASCII digits; -1 and a message otherwise.
int ParseYear(const QString& text, QString& message);

int LunarCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int MonthCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int HolidaysCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int IcsCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int NumberCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int MobileCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int QQPairCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int PairCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int NetNameCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int AlmanacCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int ZejiCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int NameCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int SanCaiCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int StrokesCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int ArticleCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int DreamCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int OmenCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int BaziCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int PersonCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int MeihuaCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int LiuyaoCommand(const QStringList& args, QTextStream& out, QTextStream& err);
int ZiweiCommand(const QStringList& args, QTextStream& out, QTextStream& err);
