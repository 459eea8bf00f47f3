#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// The promotion list and flag file as the promotion server sends them, read without widgets or
// network so that outside text can be checked (and fuzzed) on its own.
//
// A list line is "kind>seconds>address": the kind runs up to the first '>', the display time up
// to the second, and the address is the whole rest, so it may itself hold '>'.

// The lines of a list body: GBK text (UTF-8 when it starts with a byte-order mark), split at
// CR LF, CR or LF; a line end at the very end starts no further line. An empty body has none.
QStringList PromoListLines(const QByteArray& body);

// Field 0 (kind), 1 (display time) or 2 (address) of a line, after trimming blanks at both ends
// of the line. Fields 0 and 1 are not trimmed further, field 2 is. A line without '>' has empty
// fields, so it is never shown. Other field numbers have no value.
std::optional<QString> PromoLineField(const QString& line, int field);

// The flag at byte position (from 0) of a flag-file body: the value of its decimal digit, 0
// meaning off; no value when the body is too short or that byte is not a digit.
std::optional<int> PromoFlag(const QByteArray& body, qsizetype position);

// What a browser of the given kind does with a line.
enum class PromoLineUse
{
    OtherKind, // scanned past: another kind, or an address of a scheme other than http(s)
    Skip,      // the browser's own line, but unusable: not shown, the rotation moves past it
    Show,      // navigate to address and show it for seconds
};

struct PromoPage
{
    PromoLineUse use = PromoLineUse::OtherKind;
    QUrl address;    // absolute http or https address with a host, when shown
    int seconds = 0; // [0, MaxPromoSeconds], when shown; 0 stops the rotation
};

// The longest display time a timer can hold in milliseconds; longer ones are unusable.
inline constexpr int MaxPromoSeconds = 2147483;

// Whether a line is shown by the browser of the given kind ("1" banner, "0" centre; compared
// exactly), and how. Only http and https addresses are ever shown; one without a scheme is
// taken as http, as the browser's address bar takes it.
PromoPage ReadPromoLine(const QString& line, QStringView kind);
