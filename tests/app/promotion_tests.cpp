#include "promotion_tests.h"

#include "app/main_window.h"
#include "app/person_panel.h"
#include "app/promotion_list.h"
#include "app/promotion_panel.h"
#include "app/result_view.h"
#include "app/settings.h"
#include "app/web_browser.h"
#include "local_http_server.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

Q_DECLARE_METATYPE(PromoLineUse)

namespace {

const QString listPath = QStringLiteral("/Chinese/CPC/loginfo.html");
const QString flagPath = QStringLiteral("/Chinese/SysInfo/logFlagqtkb.htm");

void serveList(LocalHttpServer& server, const QString& list, const QByteArray& flags)
{
    server.serve(listPath, list.toUtf8());
    server.serve(flagPath, flags);
}

// The promotion controls placed as the main window places them, with the panel that drives
// them.
class PromotionHost
{
public:
    PromotionHost()
    {
        window.resize(792, 566);
        auto* banner = new QWidget(&window);
        banner->setGeometry(0, 0, 792, 84);
        auto* work = new QWidget(&window);
        work->setGeometry(176, 84, 616, 410);
        centre = new WebBrowser(work);
        centre->setGeometry(2, 2, 595, 359);
        centre->hide();
        bannerBrowser = new WebBrowser(banner);
        bannerBrowser->setGeometry(-12, -16, 803, 107);
        bannerBrowser->hide();
        list = new QPlainTextEdit(work);
        list->hide();
        panel = new PromotionPanel(centre, bannerBrowser, list, &window);
    }

    void setUp(const QUrl& server, std::chrono::milliseconds bound = 3s)
    {
        panel->SetUp({.server = server, .fetchBound = bound});
    }

    // Set up with the timers stopped, so that the test alone decides when a browser ticks.
    void setUpStill(const QUrl& server)
    {
        setUp(server);
        panel->Timer1.stop();
        panel->Timer2.stop();
    }

    bool bothHidden() const
    {
        return centre->isHidden() && centre->y() == PromotionPanel::HiddenCentreTop &&
               bannerBrowser->isHidden() && bannerBrowser->y() == PromotionPanel::HiddenBannerTop;
    }

    QWidget window;
    WebBrowser* centre = nullptr;
    WebBrowser* bannerBrowser = nullptr;
    QPlainTextEdit* list = nullptr;
    PromotionPanel* panel = nullptr;
};

// Counts what the panel asks of the network.
class CountingNetwork : public QNetworkAccessManager
{
public:
    int requests = 0;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* data) override
    {
        ++requests;
        return QNetworkAccessManager::createRequest(operation, request, data);
    }
};

// A port on 127.0.0.1 where nothing listens: taken from a server that has just closed.
QUrl refusingServer()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port));
}

} // namespace

// clang-format off
void PromotionListTests::lineFields_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("address");
    QTest::newRow("a plain line") << "1>5>http://a.example/x" << "1" << "5" << "http://a.example/x";
    QTest::newRow("the line is trimmed, inner fields are not") << "  1 > 5 >  http://a/ b  " << "1 " << " 5 " << "http://a/ b";
    QTest::newRow("the address is the whole rest, angle brackets and all") << "0>3>http://h/p?a=1>2&b=>" << "0" << "3" << "http://h/p?a=1>2&b=>";
    QTest::newRow("a line without > has empty fields") << "0 5 http://a/" << "" << "" << "";
    QTest::newRow("an empty line") << "" << "" << "" << "";
    QTest::newRow("one > only") << "1>5" << "1" << "5" << "";
    QTest::newRow("empty fields") << ">>" << "" << "" << "";
}
// clang-format on

void PromotionListTests::lineFields()
{
    QFETCH(QString, line);
    QFETCH(QString, kind);
    QFETCH(QString, seconds);
    QFETCH(QString, address);
    QCOMPARE(PromoLineField(line, 0), kind);
    QCOMPARE(PromoLineField(line, 1), seconds);
    QCOMPARE(PromoLineField(line, 2), address);
    QCOMPARE(PromoLineField(line, -1), std::nullopt);
    QCOMPARE(PromoLineField(line, 3), std::nullopt);
}

// clang-format off
void PromotionListTests::listLines_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF") << QByteArray("a\r\nb") << QStringList{"a", "b"};
    QTest::newRow("CR alone and LF alone") << QByteArray("a\rb\nc") << QStringList{"a", "b", "c"};
    QTest::newRow("LF CR is two line ends") << QByteArray("a\n\rb") << QStringList{"a", "", "b"};
    QTest::newRow("a last line end starts no line") << QByteArray("a\r\n") << QStringList{"a"};
    QTest::newRow("empty lines count") << QByteArray("\r\n\r\na") << QStringList{"", "", "a"};
    QTest::newRow("an empty body has no line") << QByteArray() << QStringList{};
    QTest::newRow("GBK text") << QByteArray("0>5>http://a/\xc4\xab\r\n") << QStringList{"0>5>http://a/墨"};
    QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xef\xbb\xbf" "1>5>http://a/\xe5\xa2\xa8") << QStringList{"1>5>http://a/墨"};
}
// clang-format on

void PromotionListTests::listLines()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, lines);
    QCOMPARE(PromoListLines(body), lines);
}

void PromotionListTests::flags_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("flag"); // -1: none
    QTest::newRow("first of 10") << QByteArray("10") << 0 << 1;
    QTest::newRow("second of 10") << QByteArray("10") << 1 << 0;
    QTest::newRow("any digit but 0 is on") << QByteArray("97") << 1 << 7;
    QTest::newRow("second of a one-character body") << QByteArray("1") << 1 << -1;
    QTest::newRow("empty body") << QByteArray() << 0 << -1;
    QTest::newRow("not a digit") << QByteArray("x1") << 0 << -1;
    QTest::newRow("a blank is not a digit") << QByteArray(" 1") << 0 << -1;
}

void PromotionListTests::flags()
{
    QFETCH(QByteArray, body);
    QFETCH(int, position);
    QFETCH(int, flag);
    QCOMPARE(PromoFlag(body, position).value_or(-1), flag);
}

// clang-format off
void PromotionListTests::linesForABrowser_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<PromoLineUse>("use");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("address");
    const auto other = PromoLineUse::OtherKind;
    const auto skip = PromoLineUse::Skip;
    const auto show = PromoLineUse::Show;
    QTest::newRow("shown") << "1>5>http://a.example/x" << show << 5 << "http://a.example/x";
    QTest::newRow("https, any case") << "1>7>HTTPS://A.example/" << show << 7 << "HTTPS://A.example/";
    QTest::newRow("blanks around the line") << "  1>5>http://a/  " << show << 5 << "http://a/";
    QTest::newRow("display time 0") << "1>0>http://a/" << show << 0 << "http://a/";
    QTest::newRow("longest display time") << "1>2147483>http://a/" << show << 2147483 << "http://a/";
    QTest::newRow("leading zeros") << "1>007>http://a/" << show << 7 << "http://a/";
    QTest::newRow("the other kind") << "0>5>http://a/" << other << 0 << "";
    QTest::newRow("kinds compare exactly") << "01>5>http://a/" << other << 0 << "";
    QTest::newRow("kind with a blank") << "1 >5>http://a/" << other << 0 << "";
    QTest::newRow("no >") << "1" << other << 0 << "";
    QTest::newRow("javascript") << "1>5>javascript:alert(1)" << other << 0 << "";
    QTest::newRow("JavaScript") << "1>5>JavaScript:alert(1)" << other << 0 << "";
    QTest::newRow("file") << "1>5>file:///etc/passwd" << other << 0 << "";
    QTest::newRow("data") << "1>5>data:text/html,<b>x</b>" << other << 0 << "";
    QTest::newRow("ftp") << "1>5>ftp://a/" << other << 0 << "";
    QTest::newRow("not a number") << "1>five>http://a/" << skip << 0 << "";
    QTest::newRow("negative") << "1>-5>http://a/" << skip << 0 << "";
    QTest::newRow("fraction") << "1>2.5>http://a/" << skip << 0 << "";
    QTest::newRow("blank inside the time") << "1> 5>http://a/" << skip << 0 << "";
    QTest::newRow("no display time") << "1>>http://a/" << skip << 0 << "";
    QTest::newRow("display time too long for a timer") << "1>2147484>http://a/" << skip << 0 << "";
    QTest::newRow("no scheme is http") << "1>5>www.x.com/ad.htm" << show << 5 << "http://www.x.com/ad.htm";
    QTest::newRow("a host and port without scheme") << "1>5>localhost:8080/ad" << show << 5 << "http://localhost:8080/ad";
    QTest::newRow("mailto") << "1>5>mailto:a@b.example" << other << 0 << "";
    QTest::newRow("scheme-relative") << "1>5>//a/p" << skip << 0 << "";
    QTest::newRow("http without host") << "1>5>http:/p" << skip << 0 << "";
    QTest::newRow("no address") << "1>5>" << skip << 0 << "";
    QTest::newRow("bad host") << "1>5>http://a b/" << skip << 0 << "";
}
// clang-format on

void PromotionListTests::linesForABrowser()
{
    QFETCH(QString, line);
    QFETCH(PromoLineUse, use);
    QFETCH(int, seconds);
    QFETCH(QString, address);
    const PromoPage page = ReadPromoLine(line, u"1");
    QCOMPARE(page.use, use);
    if (use == PromoLineUse::Show) {
        QCOMPARE(page.seconds, seconds);
        QVERIFY(page.address.scheme() == u"http" || page.address.scheme() == u"https");
        QCOMPARE(page.address, QUrl(address));
    }
}

void PromotionPanelTests::flagsDecideWhichBrowserShows_data()
{
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<int>("centreOn");
    QTest::addColumn<int>("bannerOn");
    QTest::newRow("11: both") << QByteArray("11") << 1 << 1;
    QTest::newRow("10: the centre alone") << QByteArray("10") << 1 << 0;
    QTest::newRow("01: the banner alone") << QByteArray("01") << 0 << 1;
    QTest::newRow("92: any digit but 0") << QByteArray("92\r\n") << 9 << 2;
    QTest::newRow("one character: neither") << QByteArray("1") << 0 << 0;
    QTest::newRow("a letter: neither") << QByteArray("1x") << 0 << 0;
}

void PromotionPanelTests::flagsDecideWhichBrowserShows()
{
    QFETCH(QByteArray, flags);
    QFETCH(int, centreOn);
    QFETCH(int, bannerOn);
    LocalHttpServer server;
    serveList(server, QStringLiteral("1>5>http://a/\r\n0>5>http://b/\r\n"), flags);
    PromotionHost host;
    host.setUp(server.base());

    QCOMPARE(server.requests, QStringList({listPath, flagPath, flagPath}));
    QCOMPARE(host.panel->CenterPromoOn, centreOn);
    QCOMPARE(host.panel->BannerPromoOn, bannerOn);
    QCOMPARE(host.list->toPlainText(), QStringLiteral("1>5>http://a/\n0>5>http://b/"));
    QCOMPARE(host.panel->PromoLastLine, 1);
    QCOMPARE(host.panel->PromoField(2, 1), QStringLiteral("http://b/"));
    QCOMPARE(host.panel->PromoField(3, 1), QString());
    QCOMPARE(host.centre->isHidden(), centreOn == 0);
    QCOMPARE(host.centre->y(), centreOn == 0 ? PromotionPanel::HiddenCentreTop : 2);
    QCOMPARE(host.bannerBrowser->isHidden(), bannerOn == 0);
    QCOMPARE(host.bannerBrowser->y(), bannerOn == 0 ? PromotionPanel::HiddenBannerTop : -16);
    for (QTimer* timer : {&host.panel->Timer1, &host.panel->Timer2}) {
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 1000);
    }
}

void PromotionPanelTests::failedFetchHidesBoth_data()
{
    QTest::addColumn<bool>("listServed");
    QTest::addColumn<bool>("flagsServed");
    QTest::addColumn<bool>("refused");
    QTest::newRow("list missing (404)") << false << true << false;
    QTest::newRow("flag file missing (404)") << true << false << false;
    QTest::newRow("connection refused") << false << false << true;
}

void PromotionPanelTests::failedFetchHidesBoth()
{
    QFETCH(bool, listServed);
    QFETCH(bool, flagsServed);
    QFETCH(bool, refused);
    LocalHttpServer server;
    if (listServed)
        server.serve(listPath, "1>5>http://a/\r\n0>5>http://b/");
    if (flagsServed)
        server.serve(flagPath, "11");
    PromotionHost host;
    host.setUp(refused ? refusingServer() : server.base());

    QVERIFY(host.bothHidden());
    QCOMPARE(host.panel->CenterPromoOn, 0);
    QCOMPARE(host.panel->BannerPromoOn, 0);
    // The list box keeps what arrived before the failure.
    QCOMPARE(host.panel->PromoLastLine, listServed ? 1 : -1);
    QCOMPARE(host.list->toPlainText().isEmpty(), !listServed);
    host.panel->Timer1Timer();
    host.panel->Timer2Timer();
    QCOMPARE(host.centre->url(), QUrl());
    QCOMPARE(host.bannerBrowser->url(), QUrl());
}

void PromotionPanelTests::oversizedBodiesAreFailedFetches_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QByteArray>("flags");
    QTest::addColumn<bool>("shown");
    const QByteArray line = "1>5>http://a/\r\n0>5>http://b/\r\n";
    const QByteArray fullList = QByteArray(64 * 1024 - line.size(), ' ') + line;
    QTest::newRow("a list of 64 KiB") << fullList << QByteArray("11") << true;
    QTest::newRow("a list one byte longer") << ' ' + fullList << QByteArray("11") << false;
    QTest::newRow("a list of 8 MiB")
        << line + QByteArray(8 << 20, 'x') << QByteArray("11") << false;
    QTest::newRow("a flag file of 16 bytes")
        << line << QByteArray("11").leftJustified(16, ' ') << true;
    QTest::newRow("a flag file of 17 bytes")
        << line << QByteArray("11").leftJustified(17, ' ') << false;
}

void PromotionPanelTests::oversizedBodiesAreFailedFetches()
{
    QFETCH(QByteArray, list);
    QFETCH(QByteArray, flags);
    QFETCH(bool, shown);
    LocalHttpServer server;
    server.serve(listPath, list);
    server.serve(flagPath, flags);
    PromotionHost host;
    host.setUp(server.base());
    QCOMPARE(host.bothHidden(), !shown);
    QCOMPARE(host.panel->CenterPromoOn, shown ? 1 : 0);
    // An oversized list is not kept either.
    QCOMPARE(host.panel->PromoLastLine, list.size() > 64 * 1024 ? -1 : 1);
}

void PromotionPanelTests::nothingConfiguredMakesNoRequest()
{
    for (const QUrl& server : {QUrl(), QUrl(QStringLiteral("ftp://127.0.0.1/"))}) {
        CountingNetwork network;
        PromotionHost host;
        host.panel->SetUp({.server = server, .network = &network});
        QCOMPARE(network.requests, 0);
        QVERIFY(host.bothHidden());
        QVERIFY(host.list->toPlainText().isEmpty());
        QCOMPARE(host.panel->PromoLastLine, -1);
    }
}

void PromotionPanelTests::neverAnsweringServerEndsWithinTheBound()
{
    // The real bound, once: the set-up gives up after 3 s and the window can appear.
    LocalHttpServer server;
    server.setSilent(true);
    PromotionHost host;
    QElapsedTimer clock;
    clock.start();
    host.panel->SetUp({.server = server.base()});
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(elapsed >= 2900 && elapsed < 4000, qPrintable(QString::number(elapsed)));
    QCOMPARE(server.requests, QStringList{});
    QVERIFY(host.bothHidden());
}

void PromotionPanelTests::boundCoversAllThreeRequests()
{
    // Each answer comes well within the bound, but the three together do not.
    LocalHttpServer server;
    serveList(server, QStringLiteral("1>5>http://a/\r\n0>5>http://b/"), "11");
    server.setDelay(150ms);
    PromotionHost host;
    host.setUp(server.base(), 400ms);
    QVERIFY(host.bothHidden());
    QCOMPARE(host.panel->CenterPromoOn, 0);
    QCOMPARE(host.panel->BannerPromoOn, 0);
}

void PromotionPanelTests::emptyListWithBothFlagsOnNeverNavigates()
{
    LocalHttpServer server;
    serveList(server, QString(), "11");
    PromotionHost host;
    host.setUp(server.base());
    QCOMPARE(host.panel->PromoLastLine, -1);
    QVERIFY(host.bothHidden());
    host.panel->Timer1Timer();
    host.panel->Timer2Timer();
    QCOMPARE(host.centre->url(), QUrl());
    QCOMPARE(host.bannerBrowser->url(), QUrl());
}

void PromotionPanelTests::eachBrowserRotatesThroughItsOwnPages()
{
    LocalHttpServer server;
    const QString base = server.base().toString();
    serveList(server,
              QStringLiteral("1>2>%1/banner-a\r\n0>3>%1/centre-a\r\n1>4>%1/banner-b\r\n"
                             "0>5>%1/centre-b\r\n")
                  .arg(base),
              "11");
    PromotionHost host;
    host.setUpStill(server.base());
    const QStringList banners{base + "/banner-a", base + "/banner-b"};
    const QStringList centres{base + "/centre-a", base + "/centre-b"};
    for (int tick = 0; tick < 6; ++tick) {
        host.panel->Timer1Timer();
        QCOMPARE(host.bannerBrowser->url(), QUrl(banners[tick % 2]));
        QCOMPARE(host.panel->Timer1.interval(), tick % 2 == 0 ? 2000 : 4000);
        QCOMPARE(host.panel->BannerPromoIndex, tick % 2 == 0 ? 1 : 3);
        host.panel->Timer2Timer();
        QCOMPARE(host.centre->url(), QUrl(centres[tick % 2]));
        QCOMPARE(host.panel->Timer2.interval(), tick % 2 == 0 ? 3000 : 5000);
        QCOMPARE(host.panel->CenterPromoIndex, tick % 2 == 0 ? 2 : 0);
    }
}

void PromotionPanelTests::onlyLineOfAKindIsShownAtEveryTick()
{
    LocalHttpServer server;
    const QString page = server.base().toString() + "/only";
    serveList(server, QStringLiteral("0>5>http://a/\r\n0>5>http://b/\r\n1>6>%1").arg(page), "11");
    PromotionHost host;
    host.setUpStill(server.base());
    for (int tick = 0; tick < 3; ++tick) {
        host.panel->Timer1Timer();
        QCOMPARE(host.bannerBrowser->url(), QUrl(page));
        QCOMPARE(host.panel->BannerPromoIndex, 0);
        QCOMPARE(host.panel->Timer1.interval(), 6000);
    }
}

void PromotionPanelTests::displayTimeZeroStopsTheTimer()
{
    LocalHttpServer server;
    const QString base = server.base().toString();
    serveList(server, QStringLiteral("0>0>%1/stay\r\n0>5>%1/never").arg(base), "11");
    PromotionHost host;
    host.setUp(server.base());
    host.panel->Timer2Timer();
    QCOMPARE(host.centre->url(), QUrl(base + "/stay"));
    QVERIFY(!host.panel->Timer2.isActive());
    QVERIFY(host.panel->Timer1.isActive());
    QTest::qWait(50);
    QCOMPARE(host.centre->url(), QUrl(base + "/stay"));
}

void PromotionPanelTests::addressMayHoldAngleBrackets()
{
    LocalHttpServer server;
    const QString address = server.base().toString() + "/show?a=1>2&b=>";
    serveList(server, "1>5>" + address, "11");
    PromotionHost host;
    host.setUpStill(server.base());
    host.panel->Timer1Timer();
    QCOMPARE(host.bannerBrowser->url(), QUrl(address));
    QTRY_VERIFY(server.requests.size() == 4);
    QCOMPARE(QUrl(server.requests.last()).query(QUrl::FullyDecoded), QStringLiteral("a=1>2&b=>"));
}

void PromotionPanelTests::unsafeSchemesArePassedBy_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("javascript") << "javascript:alert(document.cookie)";
    QTest::newRow("file") << "file:///etc/passwd";
    QTest::newRow("data") << "data:text/html,<script>alert(1)</script>";
    QTest::newRow("view-source") << "view-source:http://127.0.0.1/";
}

void PromotionPanelTests::unsafeSchemesArePassedBy()
{
    QFETCH(QString, address);
    LocalHttpServer server;
    const QString safe = server.base().toString() + "/safe";
    serveList(server, QStringLiteral("0>9>%1\r\n0>4>%2").arg(address, safe), "11");
    PromotionHost host;
    host.setUpStill(server.base());
    // Passed by like a line of the other kind: the same tick goes on to the next line.
    for (int tick = 0; tick < 2; ++tick) {
        host.panel->Timer2Timer();
        QCOMPARE(host.centre->url(), QUrl(safe));
        QCOMPARE(host.panel->Timer2.interval(), 4000);
        QCOMPARE(host.panel->CenterPromoIndex, 0);
    }
}

void PromotionPanelTests::unusableLinesAreSkipped_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("display time not a number") << "1>3.5>%1/unusable";
    QTest::newRow("http without a host") << "1>4>http:/x";
}

void PromotionPanelTests::unusableLinesAreSkipped()
{
    QFETCH(QString, line);
    LocalHttpServer server;
    const QString base = server.base().toString();
    serveList(server,
              QStringLiteral("1>2>%1/first\r\n%2\r\n1>3>%1/third")
                  .arg(base, QString(line).replace("%1", base)),
              "11");
    PromotionHost host;
    host.setUpStill(server.base());
    host.panel->Timer1Timer();
    QCOMPARE(host.bannerBrowser->url(), QUrl(base + "/first"));
    QCOMPARE(host.panel->Timer1.interval(), 2000);

    // The unusable line takes a tick of its own: nothing shown, the interval kept, and the
    // rotation moves past it.
    host.panel->Timer1Timer();
    QCOMPARE(host.bannerBrowser->url(), QUrl(base + "/first"));
    QCOMPARE(host.panel->Timer1.interval(), 2000);
    QCOMPARE(host.panel->BannerPromoIndex, 2);

    host.panel->Timer1Timer();
    QCOMPARE(host.bannerBrowser->url(), QUrl(base + "/third"));
    QCOMPARE(host.panel->Timer1.interval(), 3000);
    QCOMPARE(host.panel->BannerPromoIndex, 0);
}

void PromotionPanelTests::timersRotateOnTheirOwn()
{
    LocalHttpServer server;
    const QString base = server.base().toString();
    serveList(server,
              QStringLiteral("1>1>%1/banner-a\r\n1>1>%1/banner-b\r\n0>1>%1/centre-a\r\n"
                             "0>2>%1/centre-b")
                  .arg(base),
              "11");
    PromotionHost host;
    QSignalSpy banner(host.bannerBrowser, &WebBrowser::urlChanged);
    QSignalSpy centre(host.centre, &WebBrowser::urlChanged);
    host.panel->SetUp({.server = server.base(), .second = 20ms});
    QTRY_VERIFY(banner.size() >= 4 && centre.size() >= 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(banner[i][0].toUrl(), QUrl(base + (i % 2 ? "/banner-b" : "/banner-a")));
        QCOMPARE(centre[i][0].toUrl(), QUrl(base + (i % 2 ? "/centre-b" : "/centre-a")));
    }
    host.panel->Timer2.stop();
    const bool lastWasA = host.centre->url() == QUrl(base + "/centre-a");
    QCOMPARE(host.panel->Timer2.interval(), lastWasA ? 20 : 40);
}

void PromotionPanelTests::mainWindowAsksTheConfiguredServer_data()
{
    QTest::addColumn<QString>("setting"); // %1: the server's port
    QTest::newRow("address") << "http://127.0.0.1:%1";
    QTest::newRow("host and port alone") << "127.0.0.1:%1";
}

void PromotionPanelTests::mainWindowAsksTheConfiguredServer()
{
    QFETCH(QString, setting);
    LocalHttpServer server;
    const QString base = server.base().toString();
    serveList(server, QStringLiteral("1>5>%1/banner\r\n0>5>%1/centre").arg(base), "11");
    TemporarySettings settings;
    settings.set(Setting::PromotionServer, setting.arg(server.base().port()));
    TFrmmain window;
    QCOMPARE(server.requests, QStringList({listPath, flagPath, flagPath}));
    QCOMPARE(window.Memo1->toPlainText(), QStringLiteral("1>5>%1/banner\n0>5>%1/centre").arg(base));
    QVERIFY(!window.EmbeddedWB1->isHidden());
    QCOMPARE(window.EmbeddedWB1->geometry(), QRect(2, 2, 595, 359));
    QVERIFY(!window.EmbeddedWB2->isHidden());
    QCOMPARE(window.EmbeddedWB2->geometry(), QRect(-12, -16, 803, 107));
}

void PromotionPanelTests::personPanelAndResultViewCoverTheCentreBrowser()
{
    LocalHttpServer server;
    serveList(server, QStringLiteral("0>5>%1/centre").arg(server.base().toString()), "11");
    TemporarySettings settings;
    settings.set(Setting::PromotionServer, server.base().toString());
    TFrmmain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint middle = window.EmbeddedWB1->geometry().center();
    const auto shownAt = [&](QWidget* widget) {
        QWidget* top = window.RzPanel4->childAt(middle);
        return top == widget || widget->isAncestorOf(top);
    };
    QVERIFY(shownAt(window.EmbeddedWB1));

    window.showPersonPanel();
    QVERIFY(shownAt(window.personPanel()));
    window.ShowResultPane();
    QVERIFY(shownAt(window.RzMemo1));
    QTest::mouseClick(window.resultView->backButton, Qt::LeftButton);
    QVERIFY(shownAt(window.personPanel()));
    QTest::mouseClick(window.personPanel()->CloseButton, Qt::LeftButton);
    QVERIFY(shownAt(window.EmbeddedWB1));
}
