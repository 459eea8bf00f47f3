#pragma once

#include <QString>
#include <QUrl>

// Addresses that come from outside (the settings file, the promotion list) are opened only as
// web pages: every other scheme (file, javascript, data, a program's own) is refused.

// The scheme an address names before its first ':', lower-cased; empty when it names none. A
// host followed by a port ("localhost:8080/x") names no scheme.
QString LeadingScheme(const QString& address);

// The address as an absolute http or https address with a host, blanks trimmed at both ends;
// an address without a scheme ("www.example.com/a.htm") is taken as http, as a browser's
// address bar takes it. An empty address for any other scheme or anything that is no address.
QUrl WebAddress(const QString& address);
