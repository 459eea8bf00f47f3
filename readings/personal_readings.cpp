#include "readings/personal_readings.h"

#include "core/clock.h"
#include "core/current_subject.h"
#include "core/errors.h"
#include "core/gbk_text.h"
#include "core/result_pane.h"
#include "readings/personal_texts.h"

namespace {

const QString indent = QStringLiteral("    ");

bool hasName(const CurrentSubject& subject)
{
    return !subject.Surname.isEmpty() && !subject.GivenName.isEmpty();
}

// Bytes `from` to `from + count - 1` (counting from 1) of the text's GBK form, as the birth
// fields are laid out by bytes.
QString gbkBytes(const QString& text, int from, int count)
{
    return FromGbk(ToGbk(text).mid(from - 1, count));
}

// The three readings over the fixed tables share their four lines.
void writeFixedTableReport(const CurrentSubject& subject, ResultPane& pane, const QString& label,
                           const QString& key, const QString& text)
{
    pane.clear();
    pane.addLine(subject.Surname + subject.GivenName + label + key +
                 QStringLiteral("，经系统分析如下："));
    pane.addLine(QString());
    pane.addLine(QString());
    pane.addLine(indent + text);
}

} // namespace

void BloodTypeReading(const CurrentSubject& subject, ResultPane& pane)
{
    if (!hasName(subject) || subject.BloodType.isEmpty())
        return;
    writeFixedTableReport(subject, pane, QStringLiteral("，您的血型为"), subject.BloodType,
                          BloodTypeText(subject.BloodType));
}

void ZodiacReading(const CurrentSubject& subject, ResultPane& pane)
{
    if (hasName(subject) && !subject.Zodiac.isEmpty()) {
        writeFixedTableReport(subject, pane, QStringLiteral("，您的生肖为"), subject.Zodiac,
                              ZodiacText(subject.Zodiac));
    }
    pane.scrollToTop();
}

void StarSignReading(const CurrentSubject& subject, ResultPane& pane)
{
    if (!hasName(subject) || subject.StarSign.isEmpty())
        return;
    writeFixedTableReport(subject, pane, QStringLiteral("，您的星座为"), subject.StarSign,
                          StarSignIqText(subject.StarSign));
}

void BirthdayReading(const CurrentSubject& subject, ResultPane& pane)
{
    if (!hasName(subject) || subject.BirthdayKey.isEmpty()) {
        pane.scrollToTop();
        return;
    }
    const QString year = gbkBytes(subject.BirthDateText, 1, 4);
    const int age = Today().year() - StrToInt(year) + 1; // nominal age: 1 in the year of birth

    pane.clear();
    pane.addLine(subject.Surname + subject.GivenName + QStringLiteral("，你今年：") +
                 QString::number(age) + QStringLiteral("岁，") + QStringLiteral("您出生于公历 ") +
                 year + u'年' + gbkBytes(subject.BirthDateText, 6, 2) + u'月' +
                 gbkBytes(subject.BirthDateText, 9, 2) + u'日' +
                 TrimBlanks(gbkBytes(subject.BirthTimeText, 4, 2)) + QStringLiteral("点  ") +
                 QStringLiteral("农历 ") + subject.LunarDateText + QStringLiteral(" 生肖：") +
                 subject.Zodiac + QStringLiteral(" 星座：") + subject.StarSign);
    pane.addLine(QString());
    pane.addLine(QString());
    pane.addLine(indent + BirthText(subject.BirthdayKey));
    pane.scrollToTop();
}

void YearReading(const CurrentSubject& subject, ResultPane& pane)
{
    if (!hasName(subject) || subject.StarSign.isEmpty()) {
        pane.scrollToTop();
        return;
    }
    pane.clear();
    pane.addLine(subject.Surname + subject.GivenName +
                 QStringLiteral("，您本年运程总体分析如下："));
    pane.addLine(QString());
    pane.addLine(indent + YearText(subject.StarSign));
    pane.scrollToTop();
}

QString StarSignArticleName(StarSignArticleKind kind)
{
    switch (kind) {
    case StarSignArticleKind::EmotionalQuotient:
        return QStringLiteral("情商解析");
    case StarSignArticleKind::Strength:
        return QStringLiteral("星座实力");
    case StarSignArticleKind::Celebrities:
        return QStringLiteral("星座名人");
    case StarSignArticleKind::Health:
        return QStringLiteral("身体保健");
    case StarSignArticleKind::Advice:
        return QStringLiteral("五大建议");
    case StarSignArticleKind::Flaws:
        return QStringLiteral("星座缺陷");
    }
    return {};
}

void StarSignArticleReading(const CurrentSubject& subject, ResultPane& pane,
                            StarSignArticleKind kind)
{
    if (hasName(subject) && !subject.StarSign.isEmpty()) {
        pane.clear();
        // The first line says which of the six readings this is.
        pane.addLine(subject.Surname + subject.GivenName + QStringLiteral("，您的星座为") +
                     subject.StarSign + u'，' + StarSignArticleName(kind) +
                     QStringLiteral("如下："));
        pane.addLine(QString());
        pane.addLine(QString());
        pane.addLine(StarSignArticle(subject.StarSign, kind));
    }
    if (kind == StarSignArticleKind::EmotionalQuotient || kind == StarSignArticleKind::Health)
        pane.scrollToTop();
}
