#include "cli/cli_commands.h"

#include "readings/pairings.h"

namespace {

struct PairKindName
{
    const char* name;
    PairingKind kind;
    const char16_t* what; // in messages
};

constexpr PairKindName kinds[] = {
    {"sign", PairingKind::StarSign, u"星座"},
    {"zodiac", PairingKind::Zodiac, u"生肖"},
    {"blood", PairingKind::BloodType, u"血型"},
    {"name", PairingKind::Name, u"姓名"},
};

int usage(QTextStream& err)
{
    err << QStringLiteral("用法：moravel-cli pair 类别 甲 乙\n"
                          "类别为 sign（星座）、zodiac（生肖）、blood（血型）或 name（姓名）")
        << '\n';
    return CliBadInput;
}

// The lines the window shows, under their captions.
void print(const PairingReading& reading, PairingKind kind, QTextStream& out)
{
    out << QStringLiteral("配对：") << reading.title << '\n';
    if (const QString caption = RatingCaption(kind); !caption.isEmpty())
        out << caption << reading.rating << '\n';
    if (const QString caption = BasisCaption(kind); !caption.isEmpty())
        out << caption << reading.basis << '\n';
    out << reading.text << '\n';
}

int pairNames(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const QString whose[] = {QStringLiteral("第一个"), QStringLiteral("第二个")};
    NameStrokes strokes[2];
    for (int i = 0; i < 2; ++i) {
        const QString name = CleanFullName(args[i]);
        if (const QString problem = FullNameProblem(name, whose[i]); !problem.isEmpty()) {
            err << problem << '\n';
            return CliBadInput;
        }
        strokes[i] = CountNameStrokes(name);
        if (const QString problem = UnknownStrokesProblem(strokes[i]); !problem.isEmpty()) {
            err << problem << '\n';
            return CliBadInput;
        }
    }
    print(NameAffinityReading(strokes[0], strokes[1]), PairingKind::Name, out);
    return CliSuccess;
}

} // namespace

int PairCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 3)
        return usage(err);
    const PairKindName* kind = nullptr;
    for (const PairKindName& candidate : kinds) {
        if (args[0] == QLatin1String(candidate.name))
            kind = &candidate;
    }
    if (!kind)
        return usage(err);
    const QStringList pair = args.mid(1);
    if (kind->kind == PairingKind::Name)
        return pairNames(pair, out, err);

    int indices[2] = {};
    for (int i = 0; i < 2; ++i) {
        const std::optional<int> index = PairingChoiceIndex(kind->kind, pair[i]);
        if (!index) {
            err << QStringLiteral("不认识的%1：“%2”。可选的有：%3")
                       .arg(QString::fromUtf16(kind->what), pair[i],
                            PairingChoices(kind->kind).join(u' '))
                << '\n';
            return CliBadInput;
        }
        indices[i] = *index;
    }
    print(ChoicePairReading(kind->kind, indices[0], indices[1]), kind->kind, out);
    return CliSuccess;
}
