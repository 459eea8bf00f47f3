#include "settings_tests.h"

#include "app/settings.h"

#include "app/desktop_links.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

void SettingsTests::defaultsStandUntilAFileSetsAValue()
{
    TemporarySettings settings;
    for (Setting key : {Setting::HomePage, Setting::SupportEmail, Setting::SupportPhone,
                        Setting::QQNumber, Setting::PromotionServer, Setting::OtherProducts}) {
        QVERIFY2(!IsConfigured(key), qPrintable(SettingName(key)));
    }
    QCOMPARE(SettingValue(Setting::ChartServiceHost), QStringLiteral("moravel://chart"));
    QCOMPARE(SettingValue(Setting::StartPageAddress), QStringLiteral("https://www.2345.com/"));
    QCOMPARE(SettingValue(Setting::QQChatHost), QStringLiteral("http://wpa.qq.com"));

    settings.set(Setting::QQNumber, QStringLiteral("  12345 "));
    QCOMPARE(SettingValue(Setting::QQNumber), QStringLiteral("12345"));
    // A file may also switch a built-in value off.
    settings.set(Setting::StartPageAddress, QString());
    QVERIFY(!IsConfigured(Setting::StartPageAddress));

    {
        TemporarySettings inner;
        QVERIFY(!IsConfigured(Setting::QQNumber));
    }
    QCOMPARE(SettingValue(Setting::QQNumber), QStringLiteral("12345"));
}

void SettingsTests::otherProductsAreAList()
{
    TemporarySettings settings;
    QFile file(settings.settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "[Addresses]\nOtherProducts=择日通|http://a.example/, 农历助手 | http://b.example/x\n");
    file.close();
    QCOMPARE(SettingList(Setting::OtherProducts),
             QStringList({"择日通|http://a.example/", "农历助手|http://b.example/x"}));

    settings.set(Setting::OtherProducts,
                 QStringLiteral("甲|http://c.example/, 乙|http://d.example/"));
    QCOMPARE(SettingList(Setting::OtherProducts).size(), 2);
}

void SettingsTests::missingHintNamesWhatToConfigure()
{
    QCOMPARE(MissingSettingHint(Setting::QQNumber),
             QStringLiteral(
                 "尚未配置客服QQ号码：请在设置文件 moravel.ini 的 [Addresses] 中填写 QQNumber"));
    QCOMPARE(
        MissingSettingHint(Setting::ChartServiceHost),
        QStringLiteral(
            "尚未配置在线排盘服务：请在设置文件 moravel.ini 的 [Addresses] 中填写 ChartServiceHost"));
}

// clang-format off
void SettingsTests::chartServiceAddress_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("address");
    QTest::newRow("not configured") << "" << "";
    QTest::newRow("a bare host is reached over http") << "paipan.example" << "http://paipan.example/sm/paipan/pp_bazi.asp";
    QTest::newRow("a scheme and port are kept") << "https://127.0.0.1:8080/" << "https://127.0.0.1:8080/sm/paipan/pp_bazi.asp";
}
// clang-format on

void SettingsTests::chartServiceAddress()
{
    QFETCH(QString, host);
    QFETCH(QString, address);
    TemporarySettings settings;
    settings.set(Setting::ChartServiceHost, host);
    QCOMPARE(ChartServiceAddress(QStringLiteral("/sm/paipan/pp_bazi.asp")).toString(), address);
}

void SettingsTests::startPageIsKeptUnderTheRegistryPath()
{
    TemporarySettings settings;
    QCOMPARE(ReadStartPage(), QString());
    WriteStartPage(QStringLiteral("https://www.2345.com/"));
    QCOMPARE(ReadStartPage(), QStringLiteral("https://www.2345.com/"));
    QSettings file(settings.startPageFile(), QSettings::IniFormat);
    QCOMPARE(file.value(QStringLiteral("Software/Microsoft/Internet Explorer/Main/Start Page")),
             QVariant(QStringLiteral("https://www.2345.com/")));
}

// A value that fails its check is treated as unconfigured, with a hint that says why.
// clang-format off
void SettingsTests::valuesMustPassTheirCheck_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("used"); // empty: not used
    const int home = int(Setting::HomePage);
    const int mail = int(Setting::SupportEmail);
    const int chat = int(Setting::QQChatHost);
    const int chart = int(Setting::ChartServiceHost);
    const int start = int(Setting::StartPageAddress);
    const int promotion = int(Setting::PromotionServer);
    const int products = int(Setting::OtherProducts);
    QTest::newRow("home page over https") << home << "https://www.example.com/" << "https://www.example.com/";
    QTest::newRow("home page without a scheme is http") << home << "www.example.com" << "http://www.example.com";
    QTest::newRow("home page as a local file") << home << "file:///etc/passwd" << "";
    QTest::newRow("home page as a script") << home << "javascript:alert(1)" << "";
    QTest::newRow("home page as a program's own address") << home << "moravel://chart" << "";
    QTest::newRow("a plain mail address") << mail << "service@example.com" << "service@example.com";
    QTest::newRow("a mail address with an attachment") << mail << "a@example.com?attach=/etc/passwd" << "";
    QTest::newRow("a mail address with a second recipient") << mail << "a@example.com&cc=b@example.com" << "";
    QTest::newRow("a whole mailto address") << mail << "mailto:a@example.com" << "";
    QTest::newRow("chat host over https") << chat << "https://wpa.qq.com/" << "https://wpa.qq.com";
    QTest::newRow("chat host as a local file") << chat << "file:///tmp/x" << "";
    QTest::newRow("the built-in chart host") << chart << "moravel://chart" << "moravel://chart";
    QTest::newRow("a chart host on the web") << chart << "paipan.example:8080" << "http://paipan.example:8080";
    QTest::newRow("a chart host over ftp") << chart << "ftp://paipan.example" << "";
    QTest::newRow("a start page as a local file") << start << "file:///etc/passwd" << "";
    QTest::newRow("a start page over http") << start << "http://nav.example.org/" << "http://nav.example.org/";
    QTest::newRow("a promotion server over ftp") << promotion << "ftp://ads.example" << "";
    QTest::newRow("products on the web") << products << "甲|www.a.example/x" << "甲|http://www.a.example/x";
    QTest::newRow("a product as a local program") << products << "甲|file:///bin/sh" << "";
    QTest::newRow("one product of two usable") << products << "甲|file:///bin/sh, 乙|https://b.example/" << "乙|https://b.example/";
    QTest::newRow("a product without a name") << products << "|https://b.example/" << "";
}
// clang-format on

void SettingsTests::valuesMustPassTheirCheck()
{
    QFETCH(int, key);
    QFETCH(QString, value);
    QFETCH(QString, used);
    TemporarySettings settings;
    settings.set(Setting(key), value);
    QCOMPARE(SettingValue(Setting(key)), used);
    QCOMPARE(IsConfigured(Setting(key)), !used.isEmpty());
    const bool allUsed = used.count(u',') == value.count(u',') && !used.isEmpty();
    QCOMPARE(SettingProblem(Setting(key)).isEmpty(), allUsed);
    if (!allUsed) {
        QVERIFY(SettingProblem(Setting(key))
                    .contains(SettingName(Setting(key)) + QStringLiteral(" 不可用")));
        if (used.isEmpty())
            QCOMPARE(MissingSettingHint(Setting(key)), SettingProblem(Setting(key)));
    }
    // The chat goes only where its host may.
    if (Setting(key) == Setting::QQChatHost) {
        settings.set(Setting::QQNumber, QStringLiteral("10001"));
        QCOMPARE(QQChatAddress().isEmpty(), used.isEmpty());
        if (!used.isEmpty())
            QVERIFY(QQChatAddress().toString().startsWith(used + "/msgrd?"));
    }
}

// Nothing but a regular file of a few KiB is read as a settings file: anything else is passed
// over with a note, and never waited for.
void SettingsTests::filesThatAreNoSettingsFilesAreIgnored_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a file of 100 KiB") << "large";
#ifdef Q_OS_UNIX
    QTest::newRow("a FIFO") << "fifo";
#endif
}

void SettingsTests::filesThatAreNoSettingsFilesAreIgnored()
{
    QFETCH(QString, kind);
    TemporarySettings settings;
    const QDir folder = QFileInfo(settings.settingsFile()).dir();
    const QStringList files = {settings.settingsFile(), settings.startPageFile(),
                               folder.filePath(QStringLiteral("state.ini"))};
    for (const QString& file : files) {
        if (kind == u"folder") {
            QVERIFY(QDir().mkdir(file));
        } else if (kind == u"large") {
            QFile large(file);
            QVERIFY(large.open(QIODevice::WriteOnly));
            large.write("[Addresses]\nQQNumber=10001\n" + QByteArray(100 * 1024, ';'));
        }
#ifdef Q_OS_UNIX
        else {
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        }
#endif
    }

    QVERIFY(!IsConfigured(Setting::QQNumber));
    QCOMPARE(SettingValue(Setting::QQChatHost), QStringLiteral("http://wpa.qq.com"));
    QCOMPARE(ReadStartPage(), QString());
    QVERIFY(!WriteStartPage(QStringLiteral("https://www.2345.com/")));
    QCOMPARE(LastFileFolder(), QString());
    RememberFileFolder(QDir::tempPath());
    const QStringList notes = IgnoredSettingsFiles();
    QCOMPARE(notes.size(), 3);
    for (qsizetype i = 0; i < notes.size(); ++i)
        QVERIFY2(notes[i].contains(QDir::toNativeSeparators(files[i])), qPrintable(notes[i]));
}

void SettingsTests::lastFolderIsRememberedBetweenRuns()
{
    TemporarySettings settings;
    QCOMPARE(LastFileFolder(), QString());
    RememberFileFolder(QStringLiteral("/home/someone/记录"));
    QCOMPARE(LastFileFolder(), QStringLiteral("/home/someone/记录"));
    // The address settings file is not touched by it.
    QVERIFY(!QFile::exists(settings.settingsFile()));
    QVERIFY(IgnoredSettingsFiles().isEmpty());
}
