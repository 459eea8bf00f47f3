#pragma once

#include "data/lookups.h"

class ResultPane;
struct CurrentSubject;

// The personal readings of the main window. Each writes its report about the subject into the
// pane (header line, empty lines, the text), or writes nothing when the surname, the given
// name or the field it reads is empty. Which of them bring the first line back into view is
// noted at each.

// 血型论命: BloodTypeText of BloodType. Never scrolls.
void BloodTypeReading(const CurrentSubject& subject, ResultPane& pane);

// 属相论命: ZodiacText of Zodiac. Scrolls to the top, also when it writes nothing.
void ZodiacReading(const CurrentSubject& subject, ResultPane& pane);

// 星座运程: StarSignIqText of StarSign. Never scrolls.
void StarSignReading(const CurrentSubject& subject, ResultPane& pane);

// 生日论命: the nominal age (Today()'s year − the birth year + 1), the birth date and hour,
// the lunar date, zodiac and sign, then the birth text of BirthdayKey. Needs BirthdayKey;
// scrolls to the top, also when it writes nothing. Throws ConversionError before touching the
// pane when the first four GBK bytes of BirthDateText are not an integer, and SilentAbort
// after the header and the empty lines when KelBirth.dll cannot be read.
void BirthdayReading(const CurrentSubject& subject, ResultPane& pane);

// 本年运程: the outlook of StarSign from xingzuo2007. Scrolls to the top, also when it writes
// nothing; SilentAbort after the header and the empty line when KelFile.dll cannot be read.
void YearReading(const CurrentSubject& subject, ResultPane& pane);

// The name of a star-sign article reading as its menu item gives it: "情商解析" and so on.
QString StarSignArticleName(StarSignArticleKind kind);

// 情商解析, 星座实力, 星座名人, 身体保健, 五大建议, 星座缺陷: the article of StarSign from the
// kind's table, without indent. Kinds 0 and 3 scroll to the top, also when they write nothing;
// the others never. SilentAbort after the header and the empty lines when KelFile.dll cannot
// be read.
void StarSignArticleReading(const CurrentSubject& subject, ResultPane& pane,
                            StarSignArticleKind kind);
