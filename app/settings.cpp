#include "app/settings.h"

#include "app/chart_host.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <array>
#include <utility>

namespace {

struct SettingRow
{
    Setting key;
    const char* name;
    const char16_t* defaultValue;
    const char16_t* what; // names the missing value in hints
};

// Moravel has no web site of its own: contact addresses are empty until someone configures
// them. The start page is the web directory the exit question names; the QQ chat host is
// Tencent's public web chat service; the chart service is the one built into the program.
constexpr std::array settingRows = {
    SettingRow{Setting::HomePage, "HomePage", u"", u"主页地址"},
    SettingRow{Setting::SupportEmail, "SupportEmail", u"", u"客服电子邮箱"},
    SettingRow{Setting::SupportPhone, "SupportPhone", u"", u"客服电话"},
    SettingRow{Setting::QQNumber, "QQNumber", u"", u"客服QQ号码"},
    SettingRow{Setting::QQChatHost, "QQChatHost", u"wpa.qq.com", u"QQ在线对话服务"},
    SettingRow{Setting::ChartServiceHost, "ChartServiceHost", BuiltInChartHostAddress,
               u"在线排盘服务"},
    SettingRow{Setting::StartPageAddress, "StartPageAddress", u"https://www.2345.com/",
               u"首页网址"},
    SettingRow{Setting::PromotionServer, "PromotionServer", u"", u"推广信息服务器"},
    SettingRow{Setting::OtherProducts, "OtherProducts", u"", u"其他产品的网页"},
};

constexpr bool rowsFollowTheKeys()
{
    for (std::size_t i = 0; i < settingRows.size(); ++i) {
        if (settingRows[i].key != Setting(i))
            return false;
    }
    return true;
}
static_assert(settingRows.size() == std::size_t(Setting::Count), "every setting needs its row");
static_assert(rowsFollowTheKeys(), "setting rows are in the order of the keys");

const SettingRow& rowOf(Setting key)
{
    return settingRows[std::size_t(key)];
}

const QString settingsFileName = QStringLiteral("moravel.ini");
const QString addressGroup = QStringLiteral("Addresses");
const QString startPageKey = QStringLiteral("Software/Microsoft/Internet Explorer/Main/Start Page");

struct Locations
{
    QStringList settingsFiles; // later files override earlier ones
    QString startPageFile;     // empty: the real registry
    QString stateFile;         // what the program remembers for this user
};

Locations& testLocations()
{
    static Locations locations;
    return locations;
}
bool& testing()
{
    static bool on = false;
    return on;
}

QString& folderBeforeApplication()
{
    static QString folder;
    return folder;
}

QString programFolder()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                        : folderBeforeApplication();
}

QString userConfigFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

// The machine's own configuration folders for Moravel, weakest first: /etc/xdg/Moravel on Linux,
// ProgramData\Moravel on Windows. The user's folder and those inside the program's own folder
// (which Windows lists too) are read in their own places.
QStringList machineConfigFolders()
{
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::AppConfigLocation);
    if (!folders.isEmpty())
        folders.removeFirst();
    const QString program = QDir(programFolder()).absolutePath();
    QStringList machine;
    for (const QString& folder : folders) {
        const QString path = QDir(folder).absolutePath();
        if (path == program || path.startsWith(program + u'/'))
            continue;
        machine.prepend(path);
    }
    return machine;
}

Locations locations()
{
    if (testing())
        return testLocations();
    Locations found;
    const QDir user(userConfigFolder());
    found.settingsFiles << QDir(programFolder()).filePath(settingsFileName);
    for (const QString& folder : machineConfigFolders())
        found.settingsFiles << QDir(folder).filePath(settingsFileName);
    found.settingsFiles << user.filePath(settingsFileName);
#ifndef Q_OS_WIN
    found.startPageFile = user.filePath(QStringLiteral("registry.ini"));
#endif
    found.stateFile = user.filePath(QStringLiteral("state.ini"));
    return found;
}

QVariant storedValue(Setting key)
{
    QVariant value;
    for (const QString& file : locations().settingsFiles) {
        if (!QFileInfo::exists(file))
            continue;
        QSettings settings(file, QSettings::IniFormat);
        settings.beginGroup(addressGroup);
        const QVariant here = settings.value(QLatin1String(rowOf(key).name));
        if (here.isValid())
            value = here;
    }
    return value;
}

std::unique_ptr<QSettings> startPageSettings()
{
    const QString file = locations().startPageFile;
    if (file.isEmpty()) {
        return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER"),
                                           QSettings::NativeFormat);
    }
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

const QString entertainmentNoticeKey = QStringLiteral("Notices/EntertainmentNoticeShown");

} // namespace

void FindProgramBeforeApplication(const char* argv0)
{
    QString program;
#ifdef Q_OS_LINUX
    program = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
#endif
    if (program.isEmpty())
        program = QFileInfo(QString::fromLocal8Bit(argv0)).absoluteFilePath();
    folderBeforeApplication() = QFileInfo(program).absolutePath();
}

QStringList SettingList(Setting key)
{
    const QVariant value = storedValue(key);
    // The ini reader turns an unquoted value holding commas into a list, a quoted one not.
    const QString text = value.isValid() ? value.toStringList().join(u',')
                                         : QString::fromUtf16(rowOf(key).defaultValue);
    QStringList list = text.split(u',');
    for (QString& entry : list)
        entry = entry.trimmed();
    list.removeAll(QString());
    return list;
}

QString SettingValue(Setting key)
{
    return SettingList(key).join(u',');
}

bool IsConfigured(Setting key)
{
    return !SettingValue(key).isEmpty();
}

QString SettingName(Setting key)
{
    return QLatin1String(rowOf(key).name);
}

QString SettingDefault(Setting key)
{
    return QString::fromUtf16(rowOf(key).defaultValue);
}

QUrl ChartServiceAddress(const QString& path)
{
    QString host = SettingValue(Setting::ChartServiceHost);
    if (host.isEmpty())
        return {};
    if (!host.contains(QStringLiteral("://")))
        host.prepend(QStringLiteral("http://"));
    while (host.endsWith(u'/'))
        host.chop(1);
    return QUrl(host + path);
}

QString MissingSettingHint(Setting key)
{
    return QStringLiteral("尚未配置%1：请在设置文件 %2 的 [%3] 中填写 %4")
        .arg(QString::fromUtf16(rowOf(key).what), settingsFileName, addressGroup, SettingName(key));
}

QString ReadStartPage()
{
    return startPageSettings()->value(startPageKey).toString();
}

void WriteStartPage(const QString& address)
{
    auto settings = startPageSettings();
    settings->setValue(startPageKey, address);
    settings->sync();
}

bool EntertainmentNoticeShown()
{
    const QString file = locations().stateFile;
    return QFileInfo::exists(file) &&
           QSettings(file, QSettings::IniFormat).value(entertainmentNoticeKey).toBool();
}

void RememberEntertainmentNoticeShown()
{
    QSettings state(locations().stateFile, QSettings::IniFormat);
    state.setValue(entertainmentNoticeKey, true);
    state.sync();
}

TemporarySettings::TemporarySettings()
    : folder(std::make_unique<QTemporaryDir>()), outerTesting(testing()),
      outerFiles(testLocations().settingsFiles), outerStartPageFile(testLocations().startPageFile),
      outerStateFile(testLocations().stateFile)
{
    testLocations() = {{settingsFile()}, startPageFile(), stateFile()};
    testing() = true;
}

TemporarySettings::~TemporarySettings()
{
    testing() = outerTesting;
    testLocations() = {outerFiles, outerStartPageFile, outerStateFile};
}

void TemporarySettings::set(Setting key, const QString& value)
{
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.beginGroup(addressGroup);
    settings.setValue(SettingName(key), value);
}

QString TemporarySettings::settingsFile() const
{
    return folder->filePath(settingsFileName);
}

QString TemporarySettings::startPageFile() const
{
    return folder->filePath(QStringLiteral("registry.ini"));
}

QString TemporarySettings::stateFile() const
{
    return folder->filePath(QStringLiteral("state.ini"));
}
