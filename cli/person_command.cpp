#include "cli/cli_commands.h"

#include "calendar/person_entry.h"
#include "core/result_pane.h"
#include "readings/personal_readings.h"

#include <optional>

// moravel-cli person: a reading of one person, its lines exactly as the result pane shows them.
// The person is entered as on the person panel, and the subject made from it the same way.

namespace {

using PaneReading = void (*)(const CurrentSubject& subject, ResultPane& pane);

enum class Need
{
    Nothing,
    Hour,      // the birthday reading prints the hour
    BloodType, // the blood-type reading writes nothing without one
};

struct PersonReadingRow
{
    const char* name;
    PaneReading reading = nullptr; // or, for the name readings, their own command
    CliCommand nameCommand = nullptr;
    Need need = Need::Nothing;
};

template <StarSignArticleKind kind> void article(const CurrentSubject& subject, ResultPane& pane)
{
    StarSignArticleReading(subject, pane, kind);
}

constexpr PersonReadingRow readings[] = {
    {"name", nullptr, NameCommand},
    {"sancai", nullptr, SanCaiCommand},
    {"blood", BloodTypeReading, nullptr, Need::BloodType},
    {"zodiac", ZodiacReading},
    {"sign", StarSignReading},
    {"birthday", BirthdayReading, nullptr, Need::Hour},
    {"year", YearReading, nullptr, Need::Nothing},
    {"eq", article<StarSignArticleKind::EmotionalQuotient>, nullptr, Need::Nothing},
    {"strength", article<StarSignArticleKind::Strength>, nullptr, Need::Nothing},
    {"famous", article<StarSignArticleKind::Celebrities>, nullptr, Need::Nothing},
    {"health", article<StarSignArticleKind::Health>, nullptr, Need::Nothing},
    {"advice", article<StarSignArticleKind::Advice>, nullptr, Need::Nothing},
    {"flaws", article<StarSignArticleKind::Flaws>, nullptr, Need::Nothing},
};

constexpr char usage[] =
    "usage: moravel-cli person READING --surname SURNAME --given GIVEN_NAME --born YYYY-MM-DD "
    "[--hour HOUR] [--blood BLOOD_TYPE]\n"
    "READING: name, sancai, blood, zodiac, sign, birthday, year, eq, strength, famous, health, "
    "advice or flaws; --hour (0 to 23) is needed for birthday, --blood (A型, B型, O型 or AB型) "
    "for blood\n";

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
    if (!options.born)
        return fail(QStringLiteral("moravel-cli person needs --born YYYY-MM-DD"));
    QString message;
    entry.birthDate = ParseCalendarDate(*options.born, message);
    if (!message.isEmpty())
        return fail(message);
    if (options.hour) {
        entry.birthHour = parseHour(*options.hour);
        if (entry.birthHour < 0)
            return fail(QStringLiteral("'%1' is not an hour from 0 to 23").arg(*options.hour));
    } else if (row->need == Need::Hour) {
        return fail(QStringLiteral("moravel-cli person %1 needs --hour HOUR (0 to 23)")
                        .arg(QLatin1String(row->name)));
    } else {
        entry.birthHour = 0; // only the birthday reading prints the hour
    }
    if (const QString fault = PersonEntryError(entry); !fault.isEmpty())
        return fail(fault);
    if (row->need == Need::BloodType && entry.bloodType.isEmpty())
        return fail(QStringLiteral("moravel-cli person %1 needs --blood (A型, B型, O型 or AB型)")
                        .arg(QLatin1String(row->name)));

    CurrentSubject subject = SubjectOfPerson(entry);
    if (!options.hour)
        subject.BirthTimeText.clear();
    if (row->nameCommand)
        return row->nameCommand({subject.Surname, subject.GivenName}, out, err);
    ResultLines pane;
    row->reading(subject, pane); // a failed lookup reaches ReportFailure, naming its file
    for (const QString& line : pane.lines)
        out << line << '\n';
    return CliSuccess;
}
