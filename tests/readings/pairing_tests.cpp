#include "pairing_tests.h"

#include "data/query.h"
#include "data_fixture.h"
#include "readings/branch_relations.h"
#include "readings/pairings.h"

#include <QMap>
#include <QSet>
#include <QTest>

namespace {

// Branch index of a branch character, as the tables number them.
int branch(QChar c)
{
    return int(QStringLiteral("子丑寅卯辰巳午未申酉戌亥").indexOf(c));
}

} // namespace

void PairingTests::initTestCase()
{
    InstallFixtureDataFiles();
}

// clang-format off
void PairingTests::branchRelationsFollowTheTables_data()
{
    QTest::addColumn<QString>("branches");
    QTest::addColumn<QString>("relations");
    QTest::newRow("子丑 六合") << "子丑" << "六合";
    QTest::newRow("午未 六合") << "午未" << "六合";
    QTest::newRow("寅亥 六合 and 相破, in that order") << "亥寅" << "六合、相破";
    QTest::newRow("巳申 六合, 相刑 and 相破") << "申巳" << "六合、相刑、相破";
    QTest::newRow("申辰 三合, the ends of 申子辰") << "申辰" << "三合";
    QTest::newRow("亥未 三合") << "未亥" << "三合";
    QTest::newRow("子午 六冲") << "子午" << "六冲";
    QTest::newRow("丑未 六冲 and 相刑") << "未丑" << "六冲、相刑";
    QTest::newRow("寅申 六冲 and 相刑") << "寅申" << "六冲、相刑";
    QTest::newRow("子未 六害") << "子未" << "六害";
    QTest::newRow("申亥 六害") << "亥申" << "六害";
    QTest::newRow("寅巳 六害 and 相刑") << "寅巳" << "六害、相刑";
    QTest::newRow("子卯 相刑") << "卯子" << "相刑";
    QTest::newRow("丑戌 相刑") << "丑戌" << "相刑";
    QTest::newRow("未戌 相刑 and 相破") << "未戌" << "相刑、相破";
    QTest::newRow("辰辰 punishes itself") << "辰辰" << "相刑";
    QTest::newRow("亥亥 punishes itself") << "亥亥" << "相刑";
    QTest::newRow("子子 is ordinary") << "子子" << "平常";
    QTest::newRow("丑辰 相破") << "辰丑" << "相破";
    QTest::newRow("卯午 相破") << "午卯" << "相破";
    QTest::newRow("子亥, neighbours without relation") << "子亥" << "平常";
    QTest::newRow("寅卯 is ordinary") << "寅卯" << "平常";
}
// clang-format on

void PairingTests::branchRelationsFollowTheTables()
{
    QFETCH(QString, branches);
    QFETCH(QString, relations);
    QCOMPARE(RelationsCaption(BranchRelations(branch(branches[0]), branch(branches[1]))),
             relations);
}

// Over all 144 ordered pairs: either order alike, and each relation holds the number of
// unordered pairs its list gives (相刑: 子卯, three of 寅巳申, three of 丑戌未, four of itself).
void PairingTests::everyBranchPairIsSymmetricAndCounted()
{
    QMap<QString, int> counts;
    for (int a = 0; a < 12; ++a) {
        for (int b = 0; b < 12; ++b) {
            QCOMPARE(BranchRelations(a, b), BranchRelations(b, a));
            if (a > b)
                continue;
            const QList<BranchRelation> relations = BranchRelations(a, b);
            if (relations.isEmpty())
                ++counts[QStringLiteral("平常")];
            for (BranchRelation relation : relations)
                ++counts[RelationName(relation)];
        }
    }
    const QMap<QString, int> expected{{"六合", 6},  {"三合", 12}, {"六冲", 6}, {"六害", 6},
                                      {"相刑", 11}, {"相破", 6},  {"平常", 38}};
    QCOMPARE(counts, expected);
}

// clang-format off
void PairingTests::basisNamesEveryRelation_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("basis");
    QTest::newRow("六合") << 0 << 1 << "鼠属子、牛属丑：子丑六合。";
    QTest::newRow("合中带破") << 2 << 11 << "虎属寅、猪属亥：寅亥六合，寅亥相破。";
    QTest::newRow("three relations") << 5 << 8 << "蛇属巳、猴属申：巳申六合，巳申相刑（寅巳申无恩之刑），巳申相破。";
    QTest::newRow("三合 names its 局") << 0 << 4 << "鼠属子、龙属辰：子辰同入申子辰三合水局。";
    QTest::newRow("子卯") << 0 << 3 << "鼠属子、兔属卯：子卯相刑（无礼之刑）。";
    QTest::newRow("self-punishment") << 4 << 4 << "两人同属龙（辰）：辰辰自刑。";
    QTest::newRow("the same animal, ordinary") << 0 << 0 << "两人同属鼠（子）：两支相同，不合不冲，属平常之配。";
    QTest::newRow("ordinary") << 0 << 2 << "鼠属子、虎属寅：两支之间无合、冲、刑、害、破，属平常之配。";
}
// clang-format on

void PairingTests::basisNamesEveryRelation()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, basis);
    QCOMPARE(RelationsBasis(first, second), basis);
}

// clang-format off
void PairingTests::choicesAreReadAsPeopleWriteThem_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index"); // -1: not a choice
    const int sign = int(PairingKind::StarSign);
    const int animal = int(PairingKind::Zodiac);
    const int blood = int(PairingKind::BloodType);
    QTest::newRow("sign") << sign << "白羊座" << 0;
    QTest::newRow("sign without 座, blanks around") << sign << " 双鱼 " << 11;
    QTest::newRow("天平座 is 天秤座") << sign << "天平座" << 6;
    QTest::newRow("魔羯 is 摩羯座") << sign << "魔羯" << 9;
    QTest::newRow("座 twice") << sign << "狮子座座" << -1;
    QTest::newRow("not a sign") << sign << "白羊宫" << -1;
    QTest::newRow("empty sign") << sign << " " << -1;
    QTest::newRow("animal") << animal << "猪" << 11;
    QTest::newRow("属 and the animal") << animal << "属蛇" << 5;
    QTest::newRow("branch and animal") << animal << "巳蛇" << 5;
    QTest::newRow("another branch") << animal << "子蛇" << -1;
    QTest::newRow("not an animal") << animal << "猫" << -1;
    QTest::newRow("blood in lower case") << blood << "ab" << 3;
    QTest::newRow("blood with 型") << blood << "O型" << 2;
    QTest::newRow("no such blood type") << blood << "C" << -1;
}
// clang-format on

void PairingTests::choicesAreReadAsPeopleWriteThem()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(int, index);
    QCOMPARE(PairingChoiceIndex(PairingKind(kind), text).value_or(-1), index);
}

void PairingTests::eitherOrderGivesTheSamePair()
{
    for (PairingKind kind : {PairingKind::StarSign, PairingKind::Zodiac, PairingKind::BloodType}) {
        const int count = int(PairingChoices(kind).size());
        QSet<QString> titles;
        for (int a = 0; a < count; ++a) {
            for (int b = 0; b < count; ++b) {
                QCOMPARE(PairTitle(kind, a, b), PairTitle(kind, b, a));
                titles.insert(PairTitle(kind, a, b));
            }
        }
        QCOMPARE(titles.size(), count * (count + 1) / 2);
    }
    QCOMPARE(PairTitle(PairingKind::BloodType, 3, 0), QStringLiteral("A型与AB型"));

    const PairingReading forward = ChoicePairReading(PairingKind::Zodiac, 2, 11);
    const PairingReading backward = ChoicePairReading(PairingKind::Zodiac, 11, 2);
    QCOMPARE(backward.title, forward.title);
    QCOMPARE(backward.rating, forward.rating);
    QCOMPARE(backward.basis, forward.basis);
    QCOMPARE(backward.text, forward.text);
}

void PairingTests::readingsComeFromTheirTables()
{
    const PairingReading signs = ChoicePairReading(PairingKind::StarSign, 1, 0);
    QCOMPARE(signs.title, QStringLiteral("白羊座与金牛座"));
    QCOMPARE(signs.rating, QStringLiteral("♥♥♥♡♡（三颗心）"));
    QVERIFY(signs.basis.isEmpty());
    QCOMPARE(signs.text, QStringLiteral("白羊金牛"));
    QCOMPARE(ChoicePairReading(PairingKind::StarSign, 0, 0).rating,
             QStringLiteral("♥♥♥♥♥（五颗心）"));

    const PairingReading animals = ChoicePairReading(PairingKind::Zodiac, 11, 2);
    QCOMPARE(animals.title, QStringLiteral("虎与猪"));
    QCOMPARE(animals.rating, QStringLiteral("六合、相破"));
    QCOMPARE(animals.basis, RelationsBasis(2, 11));
    QCOMPARE(animals.text, QStringLiteral("虎猪合中带破"));

    const PairingReading blood = ChoicePairReading(PairingKind::BloodType, 3, 0);
    QCOMPARE(blood.title, QStringLiteral("A型与AB型"));
    QVERIFY(blood.rating.isEmpty() && blood.basis.isEmpty());
    QCOMPARE(blood.text, QStringLiteral("A与AB"));
}

void PairingTests::missingRowOrFileIsSaidNamingTheFile()
{
    const QString file = DataFileBesideProgram(QStringLiteral("KelBirth.dll"));
    try {
        ChoicePairReading(PairingKind::StarSign, 11, 11);
        QFAIL("no error for a pair without its row");
    } catch (const DatabaseError& error) {
        QCOMPARE(error.dataFile(), file);
        QCOMPARE(error.message(),
                 QStringLiteral("数据文件KelBirth.dll的表XZpd中没有“双鱼座与双鱼座”"));
    }
    DataFileRemoved removed(QStringLiteral("KelBirth.dll"));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, ChoicePairReading(PairingKind::BloodType, 0, 3));
}

// clang-format off
void PairingTests::affinityIndexOfTheStrokes_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("band");
    QTest::newRow("3 apart, 25 together: 75, index 25") << 14 << 11 << 25 << 3;
    QTest::newRow("equal totals give 100") << 20 << 20 << 100 << 10;
    QTest::newRow("product of 200 ends in 00: 100") << 15 << 5 << 100 << 10;
    QTest::newRow("23 times 37 is 851: 49") << 7 << 30 << 49 << 5;
    QTest::newRow("one apart, 41 together: 59") << 21 << 20 << 59 << 6;
    QTest::newRow("product ending in 99: index 1") << 50 << 49 << 1 << 1;
    QTest::newRow("index 11 opens band 2") << 45 << 44 << 11 << 2;
    QTest::newRow("index 20 closes band 2") << 9 << 1 << 20 << 2;
}
// clang-format on

void PairingTests::affinityIndexOfTheStrokes()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, index);
    QFETCH(int, band);
    QCOMPARE(AffinityIndex(first, second), index);
    QCOMPARE(AffinityIndex(second, first), index);
    QCOMPARE(AffinityBand(index), band);
}

// clang-format off
void PairingTests::fullNamesAreCheckedBeforeCounting_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("problem");
    QTest::newRow("empty") << "  " << "请输入你的姓名！";
    QTest::newRow("one character") << "王" << "请输入你的全名，姓和名都要写上！";
    QTest::newRow("a digit") << "王2" << "你的姓名请用汉字输入！";
    QTest::newRow("Latin letters") << "Wang Ming" << "你的姓名请用汉字输入！";
    QTest::newRow("nine characters") << "王王王王王王王王王" << "你的姓名太长了，最多八个汉字！";
    QTest::newRow("blanks inside are dropped") << " 王 明 " << "";
    QTest::newRow("the middle dot of a name is dropped") << "阿依古丽·买买提" << "";
}
// clang-format on

void PairingTests::fullNamesAreCheckedBeforeCounting()
{
    QFETCH(QString, typed);
    QFETCH(QString, problem);
    QCOMPARE(FullNameProblem(CleanFullName(typed), QStringLiteral("你的")), problem);
}

void PairingTests::affinityReadingShowsItsMethod()
{
    // Fixture strokes: 王 4, 明 8, 欧 8, 阳 6, 华 6.
    const NameStrokes wang = CountNameStrokes(QStringLiteral("王明"));
    const NameStrokes ouyang = CountNameStrokes(QStringLiteral("欧阳华"));
    QCOMPARE(wang.counts, (QList<int>{4, 8}));
    QCOMPARE(ouyang.total, 20);
    QVERIFY(UnknownStrokesProblem(wang).isEmpty());

    const PairingReading reading = NameAffinityReading(wang, ouyang);
    QCOMPARE(reading.title, QStringLiteral("欧阳华与王明"));
    QCOMPARE(reading.rating, QStringLiteral("44（第5档）"));
    QCOMPARE(reading.basis,
             QStringLiteral("按康熙笔画，欧阳华共20画（欧8、阳6、华6），王明共12画（王4、明8）。"
                            "两数相差8、相加32，差乘以和得256，取其末两位56，以一百减之，"
                            "得缘分指数44。"));
    QCOMPARE(reading.text, QStringLiteral("档5的话"));

    const PairingReading swapped = NameAffinityReading(ouyang, wang);
    QCOMPARE(swapped.title, reading.title);
    QCOMPARE(swapped.rating, reading.rating);
    QCOMPARE(swapped.basis, reading.basis);
    QCOMPARE(swapped.text, reading.text);

    // Last two digits under ten keep their zero: 40 and 36 strokes, 4 times 76 is 304.
    const PairingReading padded =
        NameAffinityReading(CountNameStrokes(QStringLiteral("欧明欧明王")),
                            CountNameStrokes(QStringLiteral("欧明欧明欧")));
    QVERIFY(padded.basis.contains(QStringLiteral("差乘以和得304，取其末两位04")));
    QCOMPARE(padded.rating, QStringLiteral("96（第10档）"));

    const NameStrokes unknown = CountNameStrokes(QStringLiteral("王子"));
    QCOMPARE(unknown.unknown, QStringLiteral("子"));
    QCOMPARE(UnknownStrokesProblem(unknown),
             QStringLiteral("查不到“子”字的笔画，请换一种写法再试！"));

    DataFileRemoved removed(QStringLiteral("KelFile.dll"));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, CountNameStrokes(QStringLiteral("王明")));
}
