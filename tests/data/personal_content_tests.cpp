#include "personal_content_tests.h"

#include "calendar/date_cn.h"
#include "data/connection_strings.h"
#include "data/lookups.h"
#include "data/query.h"
#include "data/stored_text.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

const QStringList signs = QStringLiteral("白羊座 金牛座 双子座 巨蟹座 狮子座 处女座 天秤座 天蝎座 "
                                         "射手座 摩羯座 水瓶座 双鱼座")
                              .split(u' ');

QString programDataFile(const char* name)
{
    return ConnectionStringFor(QDir(QStringLiteral(MORAVEL_PROGRAM_DIR)).filePath(name));
}

// The rows the readings' SQL finds for one key.
QStringList contents(Query& query, const QString& sql)
{
    query.close();
    query.setSql(sql);
    query.open();
    QStringList found;
    if (!query.isEmpty())
        found << query.field(0);
    if (query.recordCount() > 1)
        found << QStringLiteral("(more rows)");
    return found;
}

// Characters as a reader counts them: no blanks, no line breaks.
qsizetype readableLength(const QString& text)
{
    qsizetype length = 0;
    for (const QChar c : text)
        length += c.isSpace() ? 0 : 1;
    return length;
}

QString birthdayKey(const QDate& day)
{
    return QStringLiteral("%1月%2日").arg(day.month()).arg(day.day());
}

// The birthday text of every day of a leap year, by day; empty where the table has none.
QList<std::pair<QDate, QString>> birthdayTexts()
{
    Query birth(programDataFile("KelBirth.dll"));
    QList<std::pair<QDate, QString>> texts;
    for (QDate day(2008, 1, 1); day.year() == 2008; day = day.addDays(1)) {
        const QStringList found =
            contents(birth, QStringLiteral("Select top 1 content from birth where day =") +
                                QuotedSql(birthdayKey(day)));
        texts.append({day, found.size() == 1 ? found.front() : QString()});
    }
    return texts;
}

} // namespace

// Each day has one text of the length the reading is written for; the first sign it names is
// the day's own sign as the calendar counts it, and a birth or event it dates fell on that day.
void PersonalContentTests::everyBirthdayHasItsText()
{
    static const QRegularExpression anySign(signs.join(u'|'));
    static const QRegularExpression dated(QStringLiteral("\\d{4}年(\\d{1,2})月(\\d{1,2})日"));
    for (const auto& [day, text] : birthdayTexts()) {
        const QString key = birthdayKey(day);
        QVERIFY2(!text.isEmpty(), qPrintable(key));
        const qsizetype length = readableLength(text);
        QVERIFY2(length >= 180 && length <= 250, qPrintable(key + u' ' + QString::number(length)));
        QVERIFY2(anySign.match(text).captured() == StarSignOfDate(day), qPrintable(key));
        for (const QRegularExpressionMatch& date : dated.globalMatch(text))
            QVERIFY2(date.captured(1).toInt() == day.month() &&
                         date.captured(2).toInt() == day.day(),
                     qPrintable(key + u' ' + date.captured()));
    }
}

// A term that lands on a slightly different day each year: a text may put its birthday
// "前后" a term only within three days of it, call the term past only when it always came
// before, and coming only when it always comes after, in every year the calendar covers.
void PersonalContentTests::birthdayTermsHoldInEveryYear()
{
    QHash<QString, QList<QDate>> termDays;
    for (QDate day(1901, 1, 1); day.year() <= 2050; day = day.addDays(1))
        if (const QString term = SolarTermName(day); !term.isEmpty())
            termDays[term].append(day);
    QCOMPARE(termDays.size(), 24);
    const QRegularExpression termPhrase(
        QStringLiteral("(%1)(前后|刚过|已过|过后|之后|将至|将到|将近|在即)")
            .arg(termDays.keys().join(u'|')));

    int phrases = 0;
    for (const auto& [day, text] : birthdayTexts()) {
        for (const QRegularExpressionMatch& phrase : termPhrase.globalMatch(text)) {
            ++phrases;
            const QString& relation = phrase.captured(2);
            const QList<QDate>& days = termDays[phrase.captured(1)];
            // The first and last years lack the neighbouring year a winter term may fall in.
            for (int year = 1902; year <= 2049; ++year) {
                const QDate birthday(year, day.month(), day.day());
                if (!birthday.isValid())
                    continue;
                qint64 offset = 400;
                for (const QDate& termDay : days)
                    if (qAbs(termDay.daysTo(birthday)) < qAbs(offset))
                        offset = termDay.daysTo(birthday);
                const bool holds = relation == u"前后" ? qAbs(offset) <= 3
                                   : QStringLiteral("刚过已过过后之后").contains(relation)
                                       ? offset >= 1 && offset <= 16
                                       : offset <= -1 && offset >= -16;
                QVERIFY2(holds, qPrintable(QStringLiteral("%1 %2 in %3: %4 days")
                                               .arg(birthdayKey(day), phrase.captured())
                                               .arg(year)
                                               .arg(offset)));
            }
        }
    }
    QVERIFY(phrases > 150);
}

void PersonalContentTests::everySignHasItsYearAndArticles()
{
    Query file(programDataFile("KelFile.dll"));
    static const QRegularExpression paragraph(QStringLiteral("<p>[^<]+</p>"));
    for (const QString& sign : signs) {
        const QStringList year = contents(
            file, QStringLiteral("Select content from xingzuo2007 where idxz =") + QuotedSql(sign));
        QVERIFY2(year.size() == 1, qPrintable(sign));
        const qsizetype yearLength = readableLength(
            DecodeStoredText(TrimBlanks(year.front()), StoredTextKey, StoredTextRounds));
        QVERIFY2(yearLength >= 300 && yearLength <= 600, qPrintable(sign));

        for (const char* table : {"ndeq", "aiqing", "mingren", "baojian", "qingxv", "shiye"}) {
            const QString where = sign + u' ' + QLatin1String(table);
            const QStringList article =
                contents(file, QStringLiteral("select content from %1 where title = ").arg(table) +
                                   QuotedSql(sign));
            QVERIFY2(article.size() == 1, qPrintable(where));
            const qsizetype paragraphs = article.front().count(paragraph);
            QVERIFY2(paragraphs >= 2 && paragraphs <= 5, qPrintable(where));
            QCOMPARE(article.front().count(QStringLiteral("<p>")), paragraphs);
            const qsizetype length = readableLength(StripParagraphTags(article.front()));
            QVERIFY2(length >= 300 && length <= 800, qPrintable(where));
        }
    }
}

// Every "（1853年3月30日）" in a sign's famous people is a day of that sign.
void PersonalContentTests::famousPeopleAreBornUnderTheirSign()
{
    Query file(programDataFile("KelFile.dll"));
    static const QRegularExpression birthday(
        QStringLiteral("（(\\d{4})年(\\d{1,2})月(\\d{1,2})日）"));
    for (const QString& sign : signs) {
        const QStringList article = contents(
            file, QStringLiteral("select content from mingren where title = ") + QuotedSql(sign));
        QVERIFY2(article.size() == 1, qPrintable(sign));
        int people = 0;
        for (const QRegularExpressionMatch& match : birthday.globalMatch(article.front())) {
            const QDate born(match.captured(1).toInt(), match.captured(2).toInt(),
                             match.captured(3).toInt());
            QVERIFY2(born.isValid(), qPrintable(match.captured(0)));
            QCOMPARE(StarSignOfDate(born), sign);
            ++people;
        }
        QVERIFY2(people >= 4, qPrintable(sign));
    }
}

// Every unordered pair of the three choice pairings, keyed in table order, and every band of
// 缘分测试. Sign pairs carry the hearts of their angle: 0 or 30 degrees 3, 60 and 180 degrees 4,
// 90 degrees 1, 120 degrees 5, 150 degrees 2.
void PersonalContentTests::everyPairingHasItsText()
{
    struct Pairing
    {
        const char* table;
        QStringList names;
        qsizetype shortest;
        qsizetype longest;
    };
    const Pairing pairings[] = {
        {"XZpd", signs, 200, 350},
        {"SXpd", QStringLiteral("鼠 牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪").split(u' '), 200, 350},
        {"XXpd", QStringLiteral("A型 B型 O型 AB型").split(u' '), 300, 450},
    };
    constexpr int heartsOfAngle[] = {3, 3, 4, 1, 5, 2, 4}; // by distance 0 to 6 signs
    Query file(programDataFile("KelBirth.dll"));
    QSet<QString> texts;
    for (const Pairing& pairing : pairings) {
        const QString table = QLatin1String(pairing.table);
        for (qsizetype a = 0; a < pairing.names.size(); ++a) {
            for (qsizetype b = a; b < pairing.names.size(); ++b) {
                const QString key = pairing.names[a] + u'与' + pairing.names[b];
                const QStringList found = contents(
                    file, QStringLiteral("select content from %1 where title = ").arg(table) +
                              QuotedSql(key));
                QVERIFY2(found.size() == 1, qPrintable(table + u' ' + key));
                const qsizetype length = readableLength(found.front());
                QVERIFY2(length >= pairing.shortest && length <= pairing.longest,
                         qPrintable(key + u' ' + QString::number(length)));
                texts.insert(found.front());
                if (table != QLatin1String("XZpd"))
                    continue;
                const qsizetype distance = qMin(b - a, 12 - (b - a));
                const QStringList hearts =
                    contents(file, QStringLiteral("select hearts from XZpd where title = ") +
                                       QuotedSql(key));
                QCOMPARE(hearts.value(0).toInt(), heartsOfAngle[distance]);
            }
        }
    }
    QCOMPARE(texts.size(), 78 + 78 + 10);

    for (int band = 1; band <= 10; ++band) {
        const QStringList found =
            contents(file, QStringLiteral("select content from YFpd where num = ") +
                               QuotedSql(QString::number(band)));
        QVERIFY2(found.size() == 1 && readableLength(found.front()) >= 100,
                 qPrintable(QString::number(band)));
    }
}
