#include "readings/name_readings.h"

#include "core/current_subject.h"
#include "core/result_pane.h"
#include "data/lookups.h"
#include "data/stored_text.h"
#include "readings/name_grid.h"

#include <array>

namespace {

constexpr std::array<const char16_t*, 10> elementOfLastDigit = {
    u"水", u"木", u"木", u"火", u"火", u"土", u"土", u"金", u"金", u"水",
};

// A stored text decoded; the fallback stays as it is.
QString readable(const QString& gridText)
{
    return gridText == NoReadingText()
               ? gridText
               : DecodeStoredText(gridText, StoredTextKey, StoredTextRounds);
}

bool nameIsEntered(const CurrentSubject& subject)
{
    return !subject.Surname.isEmpty() && !subject.GivenName.isEmpty();
}

} // namespace

QString ElementOfNumber(int number)
{
    const int remainder = number % 10;
    return remainder < 0 ? QString() : QString::fromUtf16(elementOfLastDigit[remainder]);
}

QString ThreeTalentsTitle(int tianGe, int renGe, int diGe)
{
    return ElementOfNumber(tianGe) + ElementOfNumber(renGe) + ElementOfNumber(diGe);
}

void WriteNameAnalysis(const CurrentSubject& subject, Query& ADOQname, ResultPane& pane)
{
    if (nameIsEntered(subject)) {
        const QString& s = subject.Surname;
        const QString& g = subject.GivenName;
        const NameStrokes strokes = LookUpNameStrokes(s, g);
        const int tian = NameGrid(strokes, GridKind::TianGe);
        const int di = NameGrid(strokes, GridKind::DiGe);
        const int ren = NameGrid(strokes, GridKind::RenGe);
        const int zong = NameGrid(strokes, GridKind::ZongGe);
        const int wai = NameGrid(strokes, GridKind::WaiGe);
        const QString tianText = readable(GridText(ADOQname, tian));
        const QString diText = readable(GridText(ADOQname, di));
        const QString renText = readable(GridText(ADOQname, ren));
        const QString zongText = readable(GridText(ADOQname, zong));
        const QString waiText = readable(GridText(ADOQname, wai));

        const QString indent = QStringLiteral("    ");
        pane.clear();
        for (const QString& line : {
                 s + g + QStringLiteral("，您的姓名经过系统的分析，结果如下："),
                 QString(),
                 QString(),
                 QStringLiteral("天格：%1").arg(tian),
                 QStringLiteral("地格：%1").arg(di),
                 QStringLiteral("人格：%1").arg(ren),
                 QStringLiteral("总格：%1").arg(zong),
                 QStringLiteral("外格：%1").arg(wai),
                 QString(),
                 QString(),
                 zongText,
                 QString(),
                 QStringLiteral("补充："),
                 QStringLiteral("天格%1分析：").arg(tian),
                 indent + tianText,
                 QString(),
                 QStringLiteral("地格%1分析：").arg(di),
                 indent + diText,
                 QString(),
                 QStringLiteral("人格%1分析：").arg(ren),
                 indent + renText,
                 QString(),
                 QStringLiteral("外格%1分析：").arg(wai),
                 indent + waiText,
             }) {
            pane.addLine(line);
        }
    }
    pane.scrollToTop();
}

void WriteThreeTalents(const CurrentSubject& subject, Query& ADOQname, ResultPane& pane)
{
    if (!nameIsEntered(subject))
        return;
    const QString& s = subject.Surname;
    const QString& g = subject.GivenName;
    const NameStrokes strokes = LookUpNameStrokes(s, g);
    const int tian = NameGrid(strokes, GridKind::TianGe);
    const int ren = NameGrid(strokes, GridKind::RenGe);
    const int di = NameGrid(strokes, GridKind::DiGe);
    const QString title = ThreeTalentsTitle(tian, ren, di);
    const QString text = ThreeTalentsReading(ADOQname, title);

    pane.clear();
    pane.addLine(s + g + QStringLiteral("，您的三才为") + title +
                 QStringLiteral("，经系统分析如下："));
    pane.addLine(QString());
    pane.addLine(QString());
    pane.addLine(QStringLiteral("    ") + text);
}
