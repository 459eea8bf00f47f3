#include "readings/pairings.h"

#include "core/errors.h"
#include "data/connection_strings.h"
#include "data/lookups.h"
#include "data/query.h"
#include "readings/branch_relations.h"

#include <QFileInfo>

#include <exception>
#include <utility>

namespace {

const QStringList& starSigns()
{
    static const QStringList signs =
        QStringLiteral("白羊座 金牛座 双子座 巨蟹座 狮子座 处女座 天秤座 天蝎座 射手座 摩羯座 "
                       "水瓶座 双鱼座")
            .split(u' ');
    return signs;
}

const QStringList& animals()
{
    static const QStringList list =
        QStringLiteral("鼠 牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪").split(u' ');
    return list;
}

const QStringList& bloodTypes()
{
    static const QStringList types = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("O"),
                                      QStringLiteral("AB")};
    return types;
}

// Other names people give the signs.
// clang-format off
constexpr std::pair<const char16_t*, const char16_t*> signAliases[] = {
    {u"天平", u"天秤座"},
    {u"魔羯", u"摩羯座"},
    {u"山羊", u"摩羯座"},
    {u"人马", u"射手座"},
    {u"宝瓶", u"水瓶座"},
};
// clang-format on

std::optional<int> indexIn(const QStringList& names, const QString& name)
{
    const qsizetype index = names.indexOf(name);
    return index < 0 ? std::nullopt : std::optional<int>(int(index));
}

std::optional<int> starSignIndex(QString text)
{
    if (!text.endsWith(u'座'))
        text += u'座';
    for (const auto& [alias, sign] : signAliases) {
        if (text == QString::fromUtf16(alias) + u'座')
            text = QString::fromUtf16(sign);
    }
    return indexIn(starSigns(), text);
}

std::optional<int> zodiacIndex(QString text)
{
    if (text.size() == 2 && text.front() == u'属')
        text.remove(0, 1);
    // The branch may stand before the animal, as in 子鼠.
    if (text.size() == 2) {
        const std::optional<int> animal = indexIn(animals(), text.right(1));
        if (animal && BranchChar(*animal) == text.front())
            return animal;
        return std::nullopt;
    }
    return indexIn(animals(), text);
}

std::optional<int> bloodTypeIndex(QString text)
{
    if (text.endsWith(u'型'))
        text.chop(1);
    return indexIn(bloodTypes(), text.toUpper());
}

QString choiceName(PairingKind kind, int index)
{
    const QString name = PairingChoices(kind).at(index);
    return kind == PairingKind::BloodType ? name + u'型' : name;
}

QString dataFileName()
{
    return QFileInfo(DataSourceOf(BirthConnectionString())).fileName();
}

// The row of one pair or band in KelBirth.dll. Every key has its row in a complete data file,
// so a missing one is a fault of the file and is said as such (without a full stop: the error
// report adds one).
Query pairingRow(const char* table, const char* columns, const char* keyColumn, const QString& key)
{
    Query query(BirthConnectionString());
    query.setSql(QStringLiteral("select %1 from %2 where %3 = ")
                     .arg(QLatin1String(columns), QLatin1String(table), QLatin1String(keyColumn)) +
                 QuotedSql(key));
    query.open();
    if (query.isEmpty()) {
        throw DatabaseError(QStringLiteral("数据文件%1的表%2中没有“%3”")
                                .arg(dataFileName(), QLatin1String(table), key),
                            DataSourceOf(BirthConnectionString()));
    }
    return query;
}

int heartsOf(const Query& row, const QString& title)
{
    bool ok = false;
    const int hearts = TrimBlanks(row.fieldByName(QStringLiteral("hearts"))).toInt(&ok);
    if (!ok || hearts < 1 || hearts > 5) {
        throw DatabaseError(
            QStringLiteral("数据文件%1中“%2”的心数不在一到五之间").arg(dataFileName(), title),
            DataSourceOf(BirthConnectionString()));
    }
    return hearts;
}

// CharStrokes ends a command silently when the file cannot be read; here that is said.
int strokesOf(const QString& character)
{
    try {
        return CharStrokes(character);
    } catch (const SilentAbort& abort) {
        std::rethrow_if_nested(abort);
        throw;
    }
}

QString characterStrokes(const NameStrokes& name)
{
    QStringList parts;
    const QList<uint> characters = name.name.toUcs4();
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i];
        parts << QString::fromUcs4(&character, 1) + QString::number(name.counts.value(i));
    }
    return parts.join(u'、');
}

} // namespace

QString RatingCaption(PairingKind kind)
{
    switch (kind) {
    case PairingKind::StarSign:
        return QStringLiteral("配对指数：");
    case PairingKind::Zodiac:
        return QStringLiteral("属相关系：");
    case PairingKind::BloodType:
        break;
    case PairingKind::Name:
        return QStringLiteral("缘分指数：");
    }
    return {};
}

QString BasisCaption(PairingKind kind)
{
    switch (kind) {
    case PairingKind::Zodiac:
        return QStringLiteral("依据：");
    case PairingKind::Name:
        return QStringLiteral("算法：");
    case PairingKind::StarSign:
    case PairingKind::BloodType:
        break;
    }
    return {};
}

QStringList PairingChoices(PairingKind kind)
{
    switch (kind) {
    case PairingKind::StarSign:
        return starSigns();
    case PairingKind::Zodiac:
        return animals();
    case PairingKind::BloodType:
        return bloodTypes();
    case PairingKind::Name:
        break;
    }
    return {};
}

std::optional<int> PairingChoiceIndex(PairingKind kind, const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    switch (kind) {
    case PairingKind::StarSign:
        return starSignIndex(trimmed);
    case PairingKind::Zodiac:
        return zodiacIndex(trimmed);
    case PairingKind::BloodType:
        return bloodTypeIndex(trimmed);
    case PairingKind::Name:
        break;
    }
    return std::nullopt;
}

QString PairTitle(PairingKind kind, int first, int second)
{
    if (first > second)
        std::swap(first, second);
    return choiceName(kind, first) + u'与' + choiceName(kind, second);
}

QString HeartsCaption(int hearts)
{
    static const QString numerals = QStringLiteral("一二三四五");
    return QString(hearts, QChar(0x2665)) + QString(5 - hearts, QChar(0x2661)) +
           QStringLiteral("（%1颗心）").arg(numerals.at(hearts - 1));
}

PairingReading ChoicePairReading(PairingKind kind, int first, int second)
{
    if (first > second)
        std::swap(first, second);
    PairingReading reading;
    reading.title = PairTitle(kind, first, second);
    switch (kind) {
    case PairingKind::StarSign: {
        const Query row = pairingRow("XZpd", "hearts, content", "title", reading.title);
        reading.rating = HeartsCaption(heartsOf(row, reading.title));
        reading.text = TrimBlanks(row.fieldByName(QStringLiteral("content")));
        break;
    }
    case PairingKind::Zodiac:
        reading.rating = RelationsCaption(BranchRelations(first, second));
        reading.basis = RelationsBasis(first, second);
        reading.text = TrimBlanks(pairingRow("SXpd", "content", "title", reading.title).field(0));
        break;
    case PairingKind::BloodType:
        reading.text = TrimBlanks(pairingRow("XXpd", "content", "title", reading.title).field(0));
        break;
    case PairingKind::Name:
        break;
    }
    return reading;
}

QString CleanFullName(const QString& name)
{
    QString cleaned;
    for (const QChar c : name) {
        if (!c.isSpace() && c != QChar(0x00b7) && c != QChar(0x2022) && c != QChar(0x30fb))
            cleaned += c;
    }
    return cleaned;
}

QString FullNameProblem(const QString& name, const QString& whose)
{
    if (name.isEmpty())
        return QStringLiteral("请输入%1姓名！").arg(whose);
    const QList<uint> characters = name.toUcs4();
    for (const uint c : characters) {
        if (QChar::script(c) != QChar::Script_Han)
            return QStringLiteral("%1姓名请用汉字输入！").arg(whose);
    }
    if (characters.size() < 2)
        return QStringLiteral("请输入%1全名，姓和名都要写上！").arg(whose);
    if (characters.size() > 8)
        return QStringLiteral("%1姓名太长了，最多八个汉字！").arg(whose);
    return {};
}

int AffinityIndex(int firstStrokes, int secondStrokes)
{
    const int difference = qAbs(firstStrokes - secondStrokes);
    const int sum = firstStrokes + secondStrokes;
    return 100 - difference * sum % 100;
}

int AffinityBand(int index)
{
    return (index - 1) / 10 + 1;
}

NameStrokes CountNameStrokes(const QString& name)
{
    NameStrokes strokes;
    strokes.name = name;
    for (const char32_t c : name.toUcs4()) {
        const QString character = QString::fromUcs4(&c, 1);
        const int count = strokesOf(character);
        if (count <= 0 && strokes.unknown.isEmpty())
            strokes.unknown = character;
        strokes.counts << count;
        strokes.total += count;
    }
    return strokes;
}

QString UnknownStrokesProblem(const NameStrokes& strokes)
{
    if (strokes.unknown.isEmpty())
        return {};
    return QStringLiteral("查不到“%1”字的笔画，请换一种写法再试！").arg(strokes.unknown);
}

PairingReading NameAffinityReading(const NameStrokes& first, const NameStrokes& second)
{
    // Either order reads alike, title and method included.
    const bool swapped = second.name < first.name;
    const NameStrokes& a = swapped ? second : first;
    const NameStrokes& b = swapped ? first : second;

    const int index = AffinityIndex(a.total, b.total);
    const int difference = qAbs(a.total - b.total);
    const int sum = a.total + b.total;
    const Query row =
        pairingRow("YFpd", "title, content", "num", QString::number(AffinityBand(index)));

    PairingReading reading;
    reading.title = a.name + u'与' + b.name;
    reading.rating = QStringLiteral("%1（%2）")
                         .arg(index)
                         .arg(TrimBlanks(row.fieldByName(QStringLiteral("title"))));
    reading.basis =
        QStringLiteral("按康熙笔画，%1共%2画（%3），%4共%5画（%6）。两数相差%7、相加%8，"
                       "差乘以和得%9，取其末两位%10，以一百减之，得缘分指数%11。")
            .arg(a.name)
            .arg(a.total)
            .arg(characterStrokes(a), b.name)
            .arg(b.total)
            .arg(characterStrokes(b))
            .arg(difference)
            .arg(sum)
            .arg(difference * sum)
            .arg(difference * sum % 100, 2, 10, QChar(u'0'))
            .arg(index);
    reading.text = TrimBlanks(row.fieldByName(QStringLiteral("content")));
    return reading;
}
