// The settings file moravel.ini: any bytes, read through every accessor. Whatever the file
// holds, only web addresses (the chart host also the built-in one) and plain mail addresses
// are ever used.

#include "app/desktop_links.h"
#include "app/settings.h"
#include "fuzz_support.h"

#include <QFile>
#include <QUrl>

namespace {

bool isWebAddress(const QUrl& url)
{
    return (url.scheme() == u"http" || url.scheme() == u"https") && !url.host().isEmpty();
}

// Empty, or an address of a kind that may be used.
bool usable(const QString& value, bool builtInChartHost = false)
{
    return value.isEmpty() || isWebAddress(QUrl(value)) ||
           (builtInChartHost && value == SettingDefault(Setting::ChartServiceHost));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A folder of its own for every input: the settings reader keeps what it read of a file
    // whose size and time have not changed.
    TemporarySettings settings;
    {
        QFile file(settings.settingsFile());
        if (!file.open(QIODevice::WriteOnly))
            return 0;
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    for (int i = 0; i < int(Setting::Count); ++i) {
        const Setting key = Setting(i);
        FUZZ_CHECK(IsConfigured(key) == !SettingValue(key).isEmpty());
        FUZZ_CHECK(!MissingSettingHint(key).isEmpty());
        FUZZ_CHECK(SettingProblem(key).isEmpty() || !SettingProblem(key).contains(u'\n'));
    }
    for (Setting key : {Setting::HomePage, Setting::QQChatHost, Setting::StartPageAddress,
                        Setting::PromotionServer})
        FUZZ_CHECK(usable(SettingValue(key)));
    FUZZ_CHECK(usable(SettingValue(Setting::ChartServiceHost), true));

    const QString mail = SettingValue(Setting::SupportEmail);
    FUZZ_CHECK(mail.isEmpty() ||
               (mail.count(u'@') == 1 && !mail.contains(u'?') && !mail.contains(u'&') &&
                !mail.contains(u':') && !mail.contains(u'/')));
    for (const QString& entry : SettingList(Setting::OtherProducts)) {
        const qsizetype bar = entry.indexOf(u'|');
        FUZZ_CHECK(bar > 0 && isWebAddress(QUrl(entry.mid(bar + 1))));
    }
    FUZZ_CHECK(QQChatAddress().isEmpty() || isWebAddress(QQChatAddress()));
    const QUrl chart = ChartServiceAddress(QStringLiteral("/sm/paipan/pp_bazi.asp"));
    FUZZ_CHECK(chart.isEmpty() || isWebAddress(chart) ||
               chart.toString().startsWith(SettingDefault(Setting::ChartServiceHost)));
    return 0;
}
