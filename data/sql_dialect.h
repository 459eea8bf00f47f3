#pragma once

#include <QString>

// The data files' SQL texts are written in the old engine's dialect. Two of its constructs have
// no SQLite form and are rewritten here, everything else passes unchanged:
// - "select top N ..." becomes "select ... limit N";
// - a date literal #y-m-d# (or #y/m/d#, or the engine's US form #m/d/y#) becomes the text
//   literal 'YYYY-MM-DD', zero-padded, which is how the data files store dates.
// Text inside single-quoted literals is never touched, except that a literal holding U+0000
// becomes NULL: no stored text holds that character, and the engine would end the statement
// at it. Throws DatabaseError on a date literal that is not a valid date and on a U+0000
// anywhere else.
QString ToSqliteDialect(const QString& sql);
