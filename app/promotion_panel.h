#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <chrono>

class QNetworkAccessManager;
class QPlainTextEdit;
class WebBrowser;

// How the promotion panel is set up: where the server is, and what tests may shorten.
struct PromotionSetUp
{
    QUrl server; // base address of the promotion server; empty: none configured, no request
    std::chrono::milliseconds fetchBound{3000}; // the three requests together wait no longer
    std::chrono::milliseconds second{1000};     // one second of display time; the first tick
    QNetworkAccessManager* network = nullptr;   // null: a manager of the set-up's own
};

// The two promotion browsers of the main window: a list and a flag file fetched once from the
// promotion server decide which browser shows, and each browser then cycles through the pages
// of its kind, every page staying for the time the list gives.
class PromotionPanel : public QObject
{
    Q_OBJECT
public:
    // The browsers and the list box belong to the main window; the panel only drives them.
    PromotionPanel(WebBrowser* centreBrowser, WebBrowser* bannerBrowser, QPlainTextEdit* listBox,
                   QObject* parent);

    // Fetches the list and the flag file (blocking, within the fetch bound), hides what has
    // nothing to show, shows the rest and starts both timers.
    void SetUp(const PromotionSetUp& setUp);

    // Field 0 (kind), 1 (display time) or 2 (address) of a line of the list; empty for other
    // field numbers or lines.
    QString PromoField(int field, int line) const;

    void Timer1Timer(); // the banner browser's tick
    void Timer2Timer(); // the centre browser's tick

    int CenterPromoOn = 0;
    int BannerPromoOn = 0;
    int PromoLastLine = -1; // [-1, lines - 1]
    int CenterPromoIndex = 0;
    int BannerPromoIndex = 0;

    QTimer Timer1; // banner browser
    QTimer Timer2; // centre browser

    // Where a hidden browser's top edge goes.
    static constexpr int HiddenCentreTop = -1000;
    static constexpr int HiddenBannerTop = -200;

private:
    bool fetchAll(const PromotionSetUp& setUp, QNetworkAccessManager& network);
    void tick(QTimer& timer, WebBrowser* browser, QStringView kind, int on, int& index);

    WebBrowser* EmbeddedWB1; // centre browser
    WebBrowser* EmbeddedWB2; // banner browser
    QPlainTextEdit* Memo1;   // the list as fetched, never shown
    QStringList lines;       // the lines of Memo1
    std::chrono::milliseconds second{1000};
};
