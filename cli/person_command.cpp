#include "cli/cli_commands.h"

#include "calendar/person_entry.h"
#include "core/result_pane.h"
#include "readings/personal_readings.h"

#include <optional>

// moravel-cli person: a reading of one person, its lines exactly as the result pane shows them.
// The person is entered as on the person panel, and the subject made from it the same way.

namespace {

using PaneReading = void (*)(const CurrentSubject& subject, ResultPane& pane);

struct PersonReadingRow
{
    const char* name;
    PersonReading reading;
    PaneReading write = nullptr; // or, for the name readings, their own command
    CliCommand nameCommand = nullptr;
};

template <StarSignArticleKind kind> void article(const CurrentSubject& subject, ResultPane& pane)
{
    StarSignArticleReading(subject, pane, kind);
}

using R = PersonReading;
constexpr PersonReadingRow readings[] = {
    {"name", R::NameAnalysis, nullptr, NameCommand},
    {"sancai", R::ThreeTalents, nullptr, SanCaiCommand},
    {"blood", R::BloodType, BloodTypeReading},
    {"zodiac", R::Zodiac, ZodiacReading},
    {"sign", R::StarSign, StarSignReading},
    {"birthday", R::Birthday, BirthdayReading},
    {"year", R::Year, YearReading},
    {"eq", R::EmotionalQuotient, article<StarSignArticleKind::EmotionalQuotient>},
    {"strength", R::Strength, article<StarSignArticleKind::Strength>},
    {"famous", R::Celebrities, article<StarSignArticleKind::Celebrities>},
    {"health", R::Health, article<StarSignArticleKind::Health>},
    {"advice", R::Advice, article<StarSignArticleKind::Advice>},
    {"flaws", R::Flaws, article<StarSignArticleKind::Flaws>},
};

constexpr char usage[] =
    "用法：moravel-cli person 解读 --surname 姓 --given 名 [--born YYYY-MM-DD] [--hour 小时]\n"
    "      [--blood 血型]\n"
    "解读可选：name（姓名分析）、sancai（三才吉凶）、blood（血型论命）、zodiac（属相论命）、\n"
    "sign（星座运程）、birthday（生日论命）、year（本年运程）、eq（情商解析）、\n"
    "strength（星座实力）、famous（星座名人）、health（身体保健）、advice（五大建议）、\n"
    "flaws（星座缺陷）。\n"
    "name 和 sancai 只需姓名；blood 还需血型（A型、B型、O型 或 AB型，字母也可小写）；\n"
    "birthday 还需出生日期和小时（0 至 23）；其余还需出生日期。\n"
    "选项也可写作 --选项=值。\n";

const PersonReadingRow* findReading(const QString& name)
{
    for (const PersonReadingRow& row : readings) {
        if (name == QLatin1String(row.name))
            return &row;
    }
    return nullptr;
}

struct PersonOptions
{
    QString surname;
    QString given;
    std::optional<QString> born;
    std::optional<QString> hour;
    QString blood;
};

// The options after the reading, each as "--name VALUE" or "--name=VALUE"; false on anything
// else.
bool parseOptions(const QStringList& args, PersonOptions& options)
{
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString name = args[i];
        std::optional<QString> value;
        if (const qsizetype equals = name.indexOf(u'='); name.startsWith(u"--") && equals > 0) {
            value = name.mid(equals + 1);
            name.truncate(equals);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        }
        if (!value)
            return false;
        if (name == u"--surname")
            options.surname = value->trimmed();
        else if (name == u"--given")
            options.given = value->trimmed();
        else if (name == u"--born")
            options.born = *value;
        else if (name == u"--hour")
            options.hour = *value;
        else if (name == u"--blood")
            options.blood = value->trimmed();
        else
            return false;
    }
    return true;
}

// An hour of one or two ASCII digits in [0, 23]; -1 otherwise.
int parseHour(const QString& text)
{
    if (text.isEmpty() || text.size() > 2)
        return -1;
    int hour = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        hour = hour * 10 + (c.unicode() - u'0');
    }
    return hour <= 23 ? hour : -1;
}

// For a fault in a field whose option was not given at all, the option to give.
QString missingOption(const PersonOptions& options, PersonField field, const char* reading)
{
    QString option;
    if (field == PersonField::Surname && options.surname.isEmpty())
        option = QStringLiteral("--surname 姓");
    else if (field == PersonField::GivenName && options.given.isEmpty())
        option = QStringLiteral("--given 名");
    else if (field == PersonField::BirthDate && !options.born)
        option = QStringLiteral("--born YYYY-MM-DD");
    else if (field == PersonField::BirthHour && !options.hour)
        option = QStringLiteral("--hour 小时（0 至 23）");
    else if (field == PersonField::BloodType && options.blood.isEmpty())
        option = QStringLiteral("--blood 血型（A型、B型、O型 或 AB型）");
    if (option.isEmpty())
        return {};
    return QStringLiteral("\nmoravel-cli person %1 需要 %2").arg(QLatin1String(reading), option);
}

} // namespace

int PersonCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args == QStringList{QStringLiteral("--help")} ||
        args == QStringList{QStringLiteral("-h")}) {
        out << usage;
        return CliSuccess;
    }
    const PersonReadingRow* row = args.isEmpty() ? nullptr : findReading(args.front());
    PersonOptions options;
    if (!row || !parseOptions(args.mid(1), options)) {
        err << usage;
        return CliBadInput;
    }
    const auto fail = [&err](const QString& message) {
        err << message << '\n';
        return CliBadInput;
    };

    PersonEntry entry;
    entry.surname = options.surname;
    entry.givenName = options.given;
    entry.bloodType = options.blood;
    if (options.born) {
        QString message;
        entry.birthDate = ParseCalendarDate(*options.born, message);
        if (!message.isEmpty())
            return fail(message);
    }
    if (options.hour) {
        entry.birthHour = parseHour(*options.hour);
        if (entry.birthHour < 0)
            return fail(QStringLiteral("小时应为 0 至 23 的整数：“%1”").arg(*options.hour));
    }
    // The panel's check: only what the reading reads must be there, and sound.
    if (const PersonEntryFault fault = CheckPersonEntry(entry, row->reading);
        !fault.message.isEmpty()) {
        return fail(fault.message + missingOption(options, fault.field, row->name));
    }

    const CurrentSubject subject = SubjectOfPerson(entry);
    if (row->nameCommand)
        return row->nameCommand({subject.Surname, subject.GivenName}, out, err);
    ResultLines pane;
    row->write(subject, pane); // a failed lookup reaches ReportFailure, naming its file
    for (const QString& line : pane.lines)
        out << line << '\n';
    return CliSuccess;
}
