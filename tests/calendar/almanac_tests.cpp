#include "almanac_tests.h"

#include "calendar/almanac.h"
#include "calendar/almanac_dialog.h"
#include "calendar/date_cn.h"
#include "core/clock.h"
#include "data/connection_strings.h"
#include "data/query.h"
#include "test_support.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <cstdlib>

namespace {

void type(QComboBox* box, const QString& text)
{
    box->lineEdit()->clear();
    QTest::keyClicks(box->lineEdit(), text);
}

void typeDate(TFormHuangdao& dialog, const QString& year, const QString& month, const QString& day)
{
    type(dialog.SYear, year);
    type(dialog.SMonth, month);
    type(dialog.Sday, day);
}

} // namespace

// clang-format off
void AlmanacTests::checkDate_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("all empty asks for the year first") << "" << "" << "" << "" << "请选择年!";
    QTest::newRow("year of blanks is empty") << "   " << "05" << "12" << "" << "请选择年!";
    QTest::newRow("month empty") << "2008" << " " << "" << "" << "请选择月!";
    QTest::newRow("day empty") << "2008" << "05" << "" << "" << "请选择日!";
    QTest::newRow("30 February") << "2008" << "02" << "30" << "2008-02-30" << "请选择有效的日期!";
    QTest::newRow("29 February of a common year") << "2009" << "02" << "29" << "2009-02-29" << "请选择有效的日期!";
    QTest::newRow("month 13") << "2008" << "13" << "01" << "2008-13-01" << "请选择有效的日期!";
    QTest::newRow("a letter in the year") << "2oo8" << "05" << "12" << "2oo8-05-12" << "请选择有效的日期!";
    QTest::newRow("two-digit year") << "08" << "05" << "12" << "08-05-12" << "请选择有效的日期!";
    QTest::newRow("three-digit day") << "2008" << "05" << "012" << "2008-05-012" << "请选择有效的日期!";
    QTest::newRow("a sign") << "2008" << "-5" << "12" << "2008--5-12" << "请选择有效的日期!";
    QTest::newRow("SQL in the day") << "2008" << "05" << "1#;" << "2008-05-1#;" << "请选择有效的日期!";
    QTest::newRow("29 February of a leap year") << "2008" << "02" << "29" << "2008-02-29" << "";
    QTest::newRow("blanks trimmed") << " 2008 " << "05 " << " 12" << "2008-05-12" << "";
    QTest::newRow("single digits") << "2008" << "5" << "1" << "2008-5-1" << "";
}
// clang-format on

void AlmanacTests::checkDate()
{
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QString, text);
    QFETCH(QString, message);
    const AlmanacDate date = CheckAlmanacDate(year, month, day);
    QCOMPARE(date.message, message);
    QCOMPARE(date.text, text);
}

// clang-format off
// The expected columns are the calendar library's own answers for these days (lunar-javascript
// 1.7.7, its getYearInGanZhi … getDayJi), written as the almanac writes them.
void AlmanacTests::daysMatchTheCalendarLibrary_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QStringList>("columns"); // suici tszf wuhang cong pzbj jsyq yi xsyq ji
    QTest::newRow("first day, before the lunar new year") << "1901-01-01" << QStringList{
        "庚子年 戊子月 己卯日", "占大门外正西", "城头土 平执位", "冲鸡(癸酉)煞西",
        "己不破券二比并亡 卯不穿井水泉不香", "天恩 民日 不将 五合 玉堂",
        "祭祀 平治道涂 修坟 除服 成服 余事勿取", "天罡 死神 月刑 天吏 致死 天贼",
        "移徙 入宅 嫁娶 掘井 安葬"};
    QTest::newRow("engine's 大雪, a day before the library's") << "1917-12-07" << QStringList{
        "丁巳年 辛亥月 癸未日", "房床厕外西北", "杨柳木 成执位", "冲牛(丁丑)煞西",
        "癸不词讼理弱敌强 未不服药毒气入肠", "天恩 三合 临日 天喜 天医 六仪 福生 明堂",
        "祭祀 祈福 求嗣 开光 解除 理发 会亲友 栽种 纳畜 牧养 安葬 修坟 立碑 启钻",
        "厌对 招摇 四击 往亡 触水龙", "入宅 作灶 词讼 移徙 出行 赴任"};
    QTest::newRow("leap day") << "2008-02-29" << QStringList{
        "戊子年 甲寅月 己亥日", "占门床房内中", "平地木 收执位", "冲蛇(癸巳)煞西",
        "己不破券二比并亡 亥不嫁娶不利新郎", "母仓 六合 五富 不将 圣心",
        "祭祀 求嗣 沐浴 酬神 订盟 纳采 裁衣 合帐 冠笄 安机械 安床 造仓 开池 经络 纳财 开市 "
        "立券 交易 结网 取渔 纳畜 捕捉",
        "河魁 劫煞 重日 勾陈", "安葬 作灶 伐木 作梁"};
    QTest::newRow("leap month") << "2020-06-20" << QStringList{
        "庚子年 壬午月 甲午日", "占门碓房内北", "沙中金 建执位", "冲鼠(戊子)煞北",
        "甲不开仓财物耗散 午不苫盖屋主更张", "天赦 阳德 官日 金堂 司命 鸣吠",
        "祭祀 入殓 移柩 启钻 安葬", "月建 小时 土府 月刑 月厌 地火 土符", "上梁 动土 破土"};
    QTest::newRow("lunar new year 2026") << "2026-02-17" << QStringList{
        "丙午年 庚寅月 壬戌日", "仓库栖外东南", "大海水 成执位", "冲龙(丙辰)煞北",
        "壬不泱水更难提防 戌不吃犬作怪上床", "天德合 月空 阳德 三合 天喜 天医 司命",
        "祭祀 塞穴 结网 破土 谢土 安葬 移柩 除服 成服 余事勿取", "月厌 地火 四击 大煞",
        "嫁娶 入宅"};
    QTest::newRow("last day") << "2050-12-31" << QStringList{
        "庚午年 戊子月 乙酉日", "碓磨门外西北", "泉中水 收执位", "冲兔(己卯)煞东",
        "乙不栽植千株不长 酉不会客醉坐颠狂", "母仓 四相 金堂 除神 明堂 鸣吠",
        "祭祀 沐浴 作灶 纳财 捕捉 畋猎 安床 扫舍", "河魁 大时 大败 咸池 五离",
        "开市 斋醮 破土 安葬"};
}
// clang-format on

void AlmanacTests::daysMatchTheCalendarLibrary()
{
    QFETCH(QString, date);
    QFETCH(QStringList, columns);
    Query query(BirthConnectionString());
    const std::optional<AlmanacEntry> entry = LookUpAlmanacDay(query, date);
    QVERIFY(entry);
    const QStringList found{entry->suici, entry->tszf, entry->wuhang, entry->cong, entry->pzbj,
                            entry->jsyq,  entry->yi,   entry->xsyq,   entry->ji};
    QCOMPARE(found, columns);
}

void AlmanacTests::tableHoldsEveryDayOnceAndIsIndexed()
{
    Query query(BirthConnectionString());
    query.setSql(QStringLiteral("select count(*), count(distinct gn), min(gn), max(gn) from "
                                "huangdao"));
    query.open();
    QCOMPARE(query.field(0), QStringLiteral("54787"));
    QCOMPARE(query.field(1), QStringLiteral("54787"));
    QCOMPARE(query.field(2), QStringLiteral("1901-01-01"));
    QCOMPARE(query.field(3), QStringLiteral("2050-12-31"));

    query.setSql(QStringLiteral("select sql from sqlite_master where type = 'index' and "
                                "tbl_name = 'huangdao'"));
    query.open();
    QCOMPARE(query.recordCount(), 1);
    QVERIFY(query.field(0).endsWith(QStringLiteral("(gn)")));
}

// Over every day the overview line agrees with the calendar window: weekday, lunar date, then
// the engine's solar term and lunar festival and nothing else.
void AlmanacTests::overviewNamesTheEngineTermAndFestival()
{
    static const QString weekdays = QStringLiteral("一二三四五六日");
    Query query(BirthConnectionString());
    query.setSql(QStringLiteral("select gn, nn from huangdao order by gn"));
    query.open();
    QDate date(FirstCalendarYear, 1, 1);
    for (int row = 0; row < query.recordCount(); ++row, date = date.addDays(1)) {
        QCOMPARE(query.fieldOfRow(row, 0), date.toString(Qt::ISODate));
        const QStringList parts = query.fieldOfRow(row, 1).split(u' ');
        QStringList expected{QStringLiteral("星期") + weekdays[date.dayOfWeek() - 1]};
        const QString lunar = parts.value(1);
        const int month = std::abs(LunarDateCode(date)) / 100;
        const QString monthName = (LunarDateCode(date) < 0 ? QStringLiteral("闰") : QString()) +
                                  QStringLiteral("正二三四五六七八九十冬腊")[month - 1] +
                                  QStringLiteral("月");
        QVERIFY2(lunar.startsWith(u"农历") &&
                     lunar.endsWith(QStringLiteral("(") + ZodiacOfDate(date).right(1) +
                                    QStringLiteral(")年") + monthName + LunarDayName(date)),
                 qPrintable(query.fieldOfRow(row, 1)));
        expected << lunar;
        if (!SolarTermName(date).isEmpty())
            expected << SolarTermName(date);
        if (!LunarFestival(date).isEmpty())
            expected << LunarFestival(date);
        if (parts != expected)
            QFAIL(qPrintable(date.toString(Qt::ISODate) + u' ' + query.fieldOfRow(row, 1)));
    }
    QCOMPARE(date, QDate(LastCalendarYear + 1, 1, 1));
}

void AlmanacTests::glossaryIsExact()
{
    const QStringList lines = TFormHuangdao::GlossaryLines();
    QCOMPARE(lines.size(), 34);
    QCOMPARE(lines.front(), QStringLiteral("嫁娶 ：男娶女嫁，举行结婚大典的吉日 "));
    QCOMPARE(lines[22], QStringLiteral("立卷 ：订立各种契约互相买卖之事 "));
    QCOMPARE(lines.back(), QStringLiteral("挂匾 ：指悬挂招牌或各种匾额"));
    for (int i = 0; i < lines.size(); ++i) {
        const bool continued = i == 11 || i == 17; // lines 12 and 18 go on in 13 and 19
        QCOMPARE(lines[i].endsWith(u' '), !continued && i != 33);
    }
    // Every character of the 34 lines, their blanks and full-width signs included.
    QCOMPARE(
        QCryptographicHash::hash(lines.join(u'\n').toUtf8(), QCryptographicHash::Sha256).toHex(),
        QByteArray("19d2d30af77806373d86f9cf1bf9d70575aa658c084687d24a33d7a5ba975a10"));

    TFormHuangdao dialog;
    QCOMPARE(dialog.Memo2->toPlainText(), lines.join(u'\n'));
}

void AlmanacTests::dialogStartsEmpty()
{
    TFormHuangdao dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("黄道吉日"));
    QCOMPARE(dialog.width(), 600);
    QVERIFY(dialog.height() >= 464);
    // The years the calendar covers.
    QCOMPARE(dialog.SYear->count(), 150);
    QCOMPARE(dialog.SYear->itemText(0), QStringLiteral("1901"));
    QCOMPARE(dialog.SYear->itemText(149), QStringLiteral("2050"));
    QCOMPARE(dialog.SMonth->count(), 12);
    QCOMPARE(dialog.SMonth->itemText(0), QStringLiteral("01"));
    QCOMPARE(dialog.Sday->count(), 31);
    QCOMPARE(dialog.Sday->itemText(30), QStringLiteral("31"));
    for (QComboBox* box : {dialog.SYear, dialog.SMonth, dialog.Sday}) {
        QVERIFY(box->isEditable());
        QVERIFY(box->currentText().isEmpty());
    }
    QCOMPARE(dialog.RzBitBtn1->text(), QStringLiteral("测算"));
    QCOMPARE(dialog.RzBitBtn2->text(), QStringLiteral("关闭"));
    QVERIFY(dialog.Label1->text().isEmpty());
    QVERIFY(dialog.Memo1->toPlainText().isEmpty());
    QCOMPARE(DataSourceOf(dialog.ADOQuery1.connectionString()),
             DataSourceOf(BirthConnectionString()));
}

// clang-format off
void AlmanacTests::dialogShowsMessagesInOrder_data()
{
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("message");
    QTest::newRow("fresh dialog") << "" << "" << "" << "请选择年!";
    QTest::newRow("only a month and day") << "" << "02" << "30" << "请选择年!";
    QTest::newRow("year only") << "2008" << "" << "" << "请选择月!";
    QTest::newRow("no day") << "2008" << "02" << "" << "请选择日!";
    QTest::newRow("30 February") << "2008" << "02" << "30" << "请选择有效的日期!";
}
// clang-format on

void AlmanacTests::dialogShowsMessagesInOrder()
{
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QString, message);
    MessageRecorder messages;
    TFormHuangdao dialog;
    typeDate(dialog, year, month, day);
    QTest::mouseClick(dialog.RzBitBtn1, Qt::LeftButton);
    QCOMPARE(messages.infos, QStringList{message});
    QVERIFY(messages.errors.isEmpty());
    QVERIFY(dialog.Label1->text().isEmpty());
    QVERIFY(dialog.Memo1->toPlainText().isEmpty());
}

void AlmanacTests::dialogShowsTheDay()
{
    MessageRecorder messages;
    TFormHuangdao dialog;
    typeDate(dialog, QStringLiteral(" 2008 "), QStringLiteral("02"), QStringLiteral("29"));
    QTest::mouseClick(dialog.RzBitBtn1, Qt::LeftButton);
    QVERIFY(messages.infos.isEmpty());
    QCOMPARE(dialog.Label1->text(), QStringLiteral("2008-02-29  星期五 农历戊子(鼠)年正月廿三"));
    const QStringList lines = dialog.Memo1->toPlainText().split(u'\n');
    QCOMPARE(lines.size(), 17);
    QCOMPARE(lines[0], QStringLiteral("岁次:戊子年 甲寅月 己亥日"));
    QCOMPARE(lines[2], QStringLiteral("每日胎神占方:占门床房内中"));
    QCOMPARE(lines[6], QStringLiteral("冲:冲蛇(癸巳)煞西"));
    QCOMPARE(lines[16], QStringLiteral("忌:安葬 作灶 伐木 作梁"));
    for (int i = 1; i < lines.size(); i += 2)
        QVERIFY(lines[i].isEmpty());

    // Chosen from the lists as well as typed.
    dialog.SYear->setCurrentIndex(dialog.SYear->findText(QStringLiteral("2008")));
    dialog.SMonth->setCurrentIndex(4);
    dialog.Sday->setCurrentIndex(11);
    QTest::mouseClick(dialog.RzBitBtn1, Qt::LeftButton);
    QCOMPARE(dialog.Label1->text(), QStringLiteral("2008-05-12  星期一 农历戊子(鼠)年四月初八"));
}

void AlmanacTests::dayWithoutRowKeepsTheOutput()
{
    MessageRecorder messages;
    TFormHuangdao dialog;
    typeDate(dialog, QStringLiteral("2026"), QStringLiteral("2"), QStringLiteral("17"));
    QTest::mouseClick(dialog.RzBitBtn1, Qt::LeftButton);
    const QString overview = dialog.Label1->text();
    const QString result = dialog.Memo1->toPlainText();
    QVERIFY(overview.startsWith(QStringLiteral("2026-2-17  星期二 农历丙午(马)年正月初一 春节")));

    typeDate(dialog, QStringLiteral("2051"), QStringLiteral("01"), QStringLiteral("01"));
    QTest::mouseClick(dialog.RzBitBtn1, Qt::LeftButton);
    QCOMPARE(dialog.Label1->text(), overview);
    QCOMPARE(dialog.Memo1->toPlainText(), result);
    QVERIFY(messages.infos.isEmpty());
    QVERIFY(messages.errors.isEmpty());
}

void AlmanacTests::failingDataFileIsReported()
{
    MessageRecorder messages;
    TFormHuangdao dialog;
    dialog.ADOQuery1.setConnectionString(
        ConnectionStringFor(QStringLiteral("/no/such/KelBirth.dll")));
    typeDate(dialog, QStringLiteral("2008"), QStringLiteral("05"), QStringLiteral("12"));
    QTest::mouseClick(dialog.RzBitBtn1, Qt::LeftButton);
    QCOMPARE(messages.errors.size(), 1);
    QVERIFY(dialog.Label1->text().isEmpty());
}

void AlmanacTests::memosEditability()
{
    TFormHuangdao dialog;
    dialog.show();
    QVERIFY(dialog.Memo2->isReadOnly());
    QVERIFY(!dialog.Memo1->isReadOnly());
    const QString glossary = dialog.Memo2->toPlainText();
    dialog.Memo2->setFocus();
    QTest::keyClicks(dialog.Memo2, QStringLiteral("abc"));
    QCOMPARE(dialog.Memo2->toPlainText(), glossary);
    QTest::keyClicks(dialog.Memo1, QStringLiteral("abc"));
    QCOMPARE(dialog.Memo1->toPlainText(), QStringLiteral("abc"));
}

void AlmanacTests::dialogsStandSideBySideAndFreeThemselves()
{
    const ScopedToday today(QDate(2008, 2, 29));
    QWidget owner;
    QPointer<TFormHuangdao> first = OpenAlmanacDialog(&owner);
    QPointer<TFormHuangdao> second = OpenAlmanacDialog(&owner);
    QVERIFY(first && second && first != second);
    QVERIFY(first->isVisible() && second->isVisible());
    QVERIFY(!first->isModal() && !second->isModal());
    QCOMPARE(FormHuangdao.data(), second.data());
    // Each opens on today's entry, the second down and right of the first.
    QCOMPARE(second->SYear->currentText(), QStringLiteral("2008"));
    QCOMPARE(second->SYear->currentIndex(), 2008 - 1901);
    QVERIFY(second->Label1->text().startsWith(QStringLiteral("2008-02-29  ")));
    QVERIFY(second->Memo1->toPlainText().contains(QStringLiteral("忌:安葬 作灶 伐木 作梁")));
    QCOMPARE(second->pos() - first->pos(), QPoint(24, 24));
    // 宜 and 忌 show without scrolling.
    QCOMPARE(second->Memo1->verticalScrollBar()->maximum(), 0);

    // Enter in a date box runs 测算.
    second->Sday->setEditText(QStringLiteral("28"));
    QTest::keyClick(second->Sday, Qt::Key_Return);
    QVERIFY(second->Label1->text().startsWith(QStringLiteral("2008-02-28  ")));

    first->showDay(QDate(2008, 5, 12));
    second->showDay(QDate(2026, 2, 17));
    QVERIFY(first->Label1->text().startsWith(QStringLiteral("2008-05-12  ")));
    QVERIFY(second->Label1->text().startsWith(QStringLiteral("2026-02-17  ")));

    QTest::mouseClick(first->RzBitBtn2, Qt::LeftButton);
    QTRY_VERIFY(!first);
    QVERIFY(second);
    second->close();
    QTRY_VERIFY(!second);
    QVERIFY(!FormHuangdao);
}
