#include "app/promotion_panel.h"

#include "app/promotion_list.h"
#include "app/web_browser.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPlainTextEdit>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>

namespace {

constexpr QStringView listPath = u"/Chinese/CPC/loginfo.html";
constexpr QStringView flagPath = u"/Chinese/SysInfo/logFlagqtkb.htm";

bool isHttpAddress(const QUrl& url)
{
    return url.isValid() && (url.scheme() == u"http" || url.scheme() == u"https") &&
           !url.host().isEmpty();
}

// A file on the server: its path follows whatever path the configured base address has.
QUrl serverFile(const QUrl& server, QStringView path)
{
    QUrl url = server;
    QString base = url.path();
    while (base.endsWith(u'/'))
        base.chop(1);
    url.setPath(base + path.toString());
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
}

// The list is a few lines, the flag file two digits: a body past these bounds is no list or
// flag file, and is never read to its end.
constexpr qint64 maxListBytes = 64 * 1024;
constexpr qint64 maxFlagBytes = 16;

// A blocking GET that waits no longer than the deadline and reads no more than maxBytes; no
// value on any failure, a longer body included.
std::optional<QByteArray> fetch(QNetworkAccessManager& network, const QUrl& url,
                                const QDeadlineTimer& deadline, qint64 maxBytes)
{
    if (deadline.hasExpired())
        return std::nullopt;
    const std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
    // Qt stops reading from the connection while this much waits unread.
    reply->setReadBufferSize(maxBytes + 1);
    QEventLoop loop;
    QByteArray body;
    bool tooLong = false;
    const auto take = [&] {
        body += reply->read(maxBytes + 1 - body.size());
        if (body.size() > maxBytes ||
            reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > maxBytes)
            tooLong = true;
        if (tooLong)
            loop.quit();
    };
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, take);
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, take);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer timeOut;
    timeOut.setSingleShot(true);
    timeOut.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timeOut, &QTimer::timeout, &loop, &QEventLoop::quit);
    timeOut.start(std::chrono::milliseconds(deadline.remainingTime()));
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!tooLong && reply->isFinished())
        take();
    if (tooLong || !reply->isFinished()) {
        reply->abort();
        return std::nullopt;
    }
    if (reply->error() != QNetworkReply::NoError)
        return std::nullopt;
    return body;
}

void hideBrowser(WebBrowser* browser, int top)
{
    browser->hide();
    browser->move(browser->x(), top);
}

} // namespace

PromotionPanel::PromotionPanel(WebBrowser* centreBrowser, WebBrowser* bannerBrowser,
                               QPlainTextEdit* listBox, QObject* parent)
    : QObject(parent), EmbeddedWB1(centreBrowser), EmbeddedWB2(bannerBrowser), Memo1(listBox)
{
    setObjectName(QStringLiteral("PromotionPanel"));
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer2.setObjectName(QStringLiteral("Timer2"));
    connect(&Timer1, &QTimer::timeout, this, &PromotionPanel::Timer1Timer);
    connect(&Timer2, &QTimer::timeout, this, &PromotionPanel::Timer2Timer);
}

void PromotionPanel::SetUp(const PromotionSetUp& setUp)
{
    second = setUp.second;
    lines.clear();
    Memo1->clear();
    bool fetched = false;
    if (isHttpAddress(setUp.server)) {
        std::optional<QNetworkAccessManager> own;
        QNetworkAccessManager* network = setUp.network ? setUp.network : &own.emplace();
        fetched = fetchAll(setUp, *network);
    }
    if (!fetched) {
        CenterPromoOn = 0;
        BannerPromoOn = 0;
    }
    BannerPromoIndex = 0;
    CenterPromoIndex = 0;
    PromoLastLine = static_cast<int>(lines.size()) - 1;

    if (PromoLastLine < 0) {
        hideBrowser(EmbeddedWB1, HiddenCentreTop);
        hideBrowser(EmbeddedWB2, HiddenBannerTop);
    }
    if (CenterPromoOn == 0)
        hideBrowser(EmbeddedWB1, HiddenCentreTop);
    if (BannerPromoOn == 0)
        hideBrowser(EmbeddedWB2, HiddenBannerTop);
    // The main window creates both browsers hidden; what was not hidden above shows.
    if (PromoLastLine >= 0 && CenterPromoOn != 0)
        EmbeddedWB1->show();
    if (PromoLastLine >= 0 && BannerPromoOn != 0)
        EmbeddedWB2->show();

    Timer1.start(second);
    Timer2.start(second);
}

bool PromotionPanel::fetchAll(const PromotionSetUp& setUp, QNetworkAccessManager& network)
{
    // The described fetch waits for ever on a server that never answers, and the window would
    // never appear: all three requests share one deadline instead.
    const QDeadlineTimer deadline(setUp.fetchBound, Qt::PreciseTimer);
    const std::optional<QByteArray> list =
        fetch(network, serverFile(setUp.server, listPath), deadline, maxListBytes);
    if (!list)
        return false;
    lines = PromoListLines(*list);
    Memo1->setPlainText(lines.join(u'\n'));

    // The flag file is read twice, once for each browser.
    const QUrl flagFile = serverFile(setUp.server, flagPath);
    const std::optional<QByteArray> centreBody = fetch(network, flagFile, deadline, maxFlagBytes);
    const std::optional<int> centre = centreBody ? PromoFlag(*centreBody, 0) : std::nullopt;
    if (!centre)
        return false;
    CenterPromoOn = *centre;
    const std::optional<QByteArray> bannerBody = fetch(network, flagFile, deadline, maxFlagBytes);
    const std::optional<int> banner = bannerBody ? PromoFlag(*bannerBody, 1) : std::nullopt;
    if (!banner)
        return false;
    BannerPromoOn = *banner;
    return true;
}

QString PromotionPanel::PromoField(int field, int line) const
{
    return PromoLineField(lines.value(line), field).value_or(QString());
}

void PromotionPanel::Timer1Timer()
{
    tick(Timer1, EmbeddedWB2, u"1", BannerPromoOn, BannerPromoIndex);
}

void PromotionPanel::Timer2Timer()
{
    tick(Timer2, EmbeddedWB1, u"0", CenterPromoOn, CenterPromoIndex);
}

void PromotionPanel::tick(QTimer& timer, WebBrowser* browser, QStringView kind, int on, int& index)
{
    if (Memo1->toPlainText().trimmed().isEmpty() || on == 0)
        return;
    // Past the last line the scan goes on from the first: a scan that stopped at the end would
    // leave a kind whose lines do not reach the end of the list on one page for ever.
    const int lineCount = PromoLastLine + 1;
    for (int step = 0; step < lineCount; ++step) {
        const int k = (index + step) % lineCount;
        const PromoPage page = ReadPromoLine(lines[k], kind);
        if (page.use == PromoLineUse::OtherKind)
            continue;
        // An unusable line of the browser's own is passed over, keeping the interval, so that
        // the next tick goes on with the line after it.
        if (page.use == PromoLineUse::Show) {
            browser->load(page.address);
            if (page.seconds == 0)
                timer.stop();
            else
                timer.setInterval(std::min<qint64>(qint64(page.seconds) * second.count(),
                                                   std::numeric_limits<int>::max()));
        }
        index = k + 1 > PromoLastLine ? 0 : k + 1;
        return;
    }
}
