#include "app/settings.h"

#include "app/web_address.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

// What a value must be before it is used: anything a setting names is opened by the desktop
// or a browser, so only web addresses and plain mail addresses pass.
enum class ValueKind
{
    Text,        // shown as it stands
    WebAddress,  // http or https; one without a scheme is taken as http
    ServiceHost, // a WebAddress naming the host (and port) of a service
    ChartHost,   // a ServiceHost, or the built-in chart host
    MailAddress, // name@domain and nothing more: no query such as "?attach="
    ProductList, // "名称|网页" entries, each page a WebAddress
};

struct SettingRow
{
    Setting key;
    const char* name;
    const char16_t* defaultValue;
    const char16_t* what; // names the missing value in hints
    ValueKind kind;
};

// Moravel has no web site of its own: contact addresses are empty until someone configures
// them. The start page is the web directory the exit question names; the QQ chat host is
// Tencent's public web chat service; the chart service is the one built into the program.
constexpr std::array settingRows = {
    SettingRow{Setting::HomePage, "HomePage", u"", u"主页地址", ValueKind::WebAddress},
    SettingRow{Setting::SupportEmail, "SupportEmail", u"", u"客服电子邮箱", ValueKind::MailAddress},
    SettingRow{Setting::SupportPhone, "SupportPhone", u"", u"客服电话", ValueKind::Text},
    SettingRow{Setting::QQNumber, "QQNumber", u"", u"客服QQ号码", ValueKind::Text},
    SettingRow{Setting::QQChatHost, "QQChatHost", u"wpa.qq.com", u"QQ在线对话服务",
               ValueKind::ServiceHost},
    SettingRow{Setting::ChartServiceHost, "ChartServiceHost", BuiltInChartHostAddress,
               u"在线排盘服务", ValueKind::ChartHost},
    SettingRow{Setting::StartPageAddress, "StartPageAddress", u"https://www.2345.com/", u"首页网址",
               ValueKind::WebAddress},
    SettingRow{Setting::PromotionServer, "PromotionServer", u"", u"推广信息服务器",
               ValueKind::ServiceHost},
    SettingRow{Setting::OtherProducts, "OtherProducts", u"", u"其他产品的网页",
               ValueKind::ProductList},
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
const QString stateFileName = QStringLiteral("state.ini");
const QString addressGroup = QStringLiteral("Addresses");
const QString startPageGroup = QStringLiteral("Software/Microsoft/Internet Explorer/Main");
const QString startPageValue = QStringLiteral("Start Page");
const QString lastFolderKey = QStringLiteral("Files/LastFolder");
const QString entertainmentNoticeKey = QStringLiteral("Notices/EntertainmentNoticeShown");

// A settings file is a few KiB of text; anything larger is no settings file.
constexpr qint64 maxSettingsFileBytes = 64 * 1024;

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

// The files passed over, each with its note, in the order they were met.
QStringList& ignoredFileNotes()
{
    static QStringList notes;
    return notes;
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
    found.stateFile = user.filePath(stateFileName);
    return found;
}

enum class FileState
{
    Absent,
    Usable,
    Ignored, // there, but no file to read: a FIFO would block, a device or a huge file never end
};

FileState stateOf(const QString& file)
{
    const QFileInfo info(file);
    if (!info.exists())
        return FileState::Absent;
    QString note;
    if (!info.isFile())
        note = QStringLiteral("设置文件 %1 不是普通文件，已忽略");
    else if (info.size() > maxSettingsFileBytes)
        note = QStringLiteral("设置文件 %1 大于 64 KiB，已忽略");
    if (note.isEmpty())
        return FileState::Usable;
    note = note.arg(QDir::toNativeSeparators(file));
    if (!ignoredFileNotes().contains(note))
        ignoredFileNotes() << note;
    return FileState::Ignored;
}

QVariant storedValue(Setting key)
{
    QVariant value;
    for (const QString& file : locations().settingsFiles) {
        if (stateOf(file) != FileState::Usable)
            continue;
        QSettings settings(file, QSettings::IniFormat);
        settings.beginGroup(addressGroup);
        const QVariant here = settings.value(QLatin1String(rowOf(key).name));
        if (here.isValid())
            value = here;
    }
    return value;
}

// The text a file gives for key (its default when none does), entries trimmed and joined by
// commas.
QStringList storedList(Setting key)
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

// A service's address without the slashes that end it, so that paths can follow.
QString serviceBase(const QUrl& address)
{
    QString base = address.toString();
    while (base.endsWith(u'/'))
        base.chop(1);
    return base;
}

bool isPlainMailAddress(const QString& text)
{
    static const QRegularExpression plain(QStringLiteral("^[\\w.+-]+@[\\w-]+(\\.[\\w-]+)+$"),
                                          QRegularExpression::UseUnicodePropertiesOption);
    return plain.match(text).hasMatch();
}

// An entry as it may be used, with its page made a whole address; empty when it cannot be.
QString productEntry(const QString& entry)
{
    const qsizetype bar = entry.indexOf(u'|');
    const QString name = entry.left(bar).trimmed();
    const QUrl page = WebAddress(entry.mid(bar + 1));
    if (bar <= 0 || name.isEmpty() || page.isEmpty())
        return {};
    return name + u'|' + page.toString();
}

// The value as it may be used, or nothing when it fails its kind's check.
std::optional<QString> checkedValue(ValueKind kind, const QString& text)
{
    switch (kind) {
    case ValueKind::Text:
    case ValueKind::ProductList:
        return text;
    case ValueKind::WebAddress:
        if (const QUrl address = WebAddress(text); !address.isEmpty())
            return address.toString();
        return std::nullopt;
    case ValueKind::ChartHost:
        if (text == QStringView(BuiltInChartHostAddress))
            return text;
        [[fallthrough]];
    case ValueKind::ServiceHost:
        if (const QUrl address = WebAddress(text); !address.isEmpty())
            return serviceBase(address);
        return std::nullopt;
    case ValueKind::MailAddress:
        if (isPlainMailAddress(text))
            return text;
        return std::nullopt;
    }
    return std::nullopt;
}

QString kindRule(ValueKind kind)
{
    switch (kind) {
    case ValueKind::WebAddress:
    case ValueKind::ServiceHost:
        return QStringLiteral("只接受 http 或 https 网址");
    case ValueKind::ChartHost:
        return QStringLiteral("只接受 http 或 https 网址，或内置排盘 %1")
            .arg(QString::fromUtf16(BuiltInChartHostAddress));
    case ValueKind::MailAddress:
        return QStringLiteral("只接受形如 name@example.com 的电子邮箱地址，不能带“?”等附加内容");
    case ValueKind::ProductList:
        return QStringLiteral("每项须写作“名称|网址”，网址只接受 http 或 https");
    case ValueKind::Text:
        break;
    }
    return {};
}

// Null when the file that stands for the registry is there but cannot be one.
std::unique_ptr<QSettings> startPageSettings()
{
    const QString file = locations().startPageFile;
    if (file.isEmpty()) {
        return std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER"),
                                           QSettings::NativeFormat);
    }
    if (stateOf(file) == FileState::Ignored)
        return nullptr;
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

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
    const QStringList stored = storedList(key);
    if (rowOf(key).kind == ValueKind::ProductList) {
        QStringList usable;
        for (const QString& entry : stored) {
            if (const QString checked = productEntry(entry); !checked.isEmpty())
                usable << checked;
        }
        return usable;
    }
    const std::optional<QString> checked = checkedValue(rowOf(key).kind, stored.join(u','));
    return checked && !checked->isEmpty() ? QStringList{*checked} : QStringList();
}

QString SettingValue(Setting key)
{
    return SettingList(key).join(u',');
}

bool IsConfigured(Setting key)
{
    return !SettingValue(key).isEmpty();
}

QString SettingProblem(Setting key)
{
    const QStringList stored = storedList(key);
    const ValueKind kind = rowOf(key).kind;
    const bool fails =
        kind == ValueKind::ProductList
            ? std::any_of(stored.begin(), stored.end(),
                          [](const QString& entry) { return productEntry(entry).isEmpty(); })
            : !stored.isEmpty() && !checkedValue(kind, stored.join(u','));
    if (!fails)
        return {};
    return QStringLiteral("设置文件 %1 中 [%2] 的 %3 不可用：%4")
        .arg(settingsFileName, addressGroup, SettingName(key), kindRule(kind));
}

QStringList IgnoredSettingsFiles()
{
    const Locations where = locations();
    for (const QString& file :
         where.settingsFiles + QStringList{where.startPageFile, where.stateFile}) {
        if (!file.isEmpty())
            stateOf(file);
    }
    return ignoredFileNotes();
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
    const QString host = SettingValue(Setting::ChartServiceHost);
    return host.isEmpty() ? QUrl() : QUrl(host + path);
}

QString MissingSettingHint(Setting key)
{
    if (const QString problem = SettingProblem(key); !problem.isEmpty())
        return problem;
    return QStringLiteral("尚未配置%1：请在设置文件 %2 的 [%3] 中填写 %4")
        .arg(QString::fromUtf16(rowOf(key).what), settingsFileName, addressGroup, SettingName(key));
}

QString ReadStartPage()
{
    auto settings = startPageSettings();
    if (!settings)
        return {};
    settings->beginGroup(startPageGroup);
    if (settings->childKeys().isEmpty() && settings->childGroups().isEmpty()) {
        // Opened as the registry call opens it: a missing key is created, empty. In the
        // registry a value set and taken away again leaves just the key; in a settings file
        // the key is the file itself.
        if (settings->format() == QSettings::NativeFormat) {
            const QString marker = QStringLiteral("Moravel");
            settings->setValue(marker, true);
            settings->remove(marker);
            settings->sync();
        } else if (const QFileInfo file(settings->fileName()); !file.exists()) {
            QDir().mkpath(file.absolutePath());
            QFile(file.absoluteFilePath()).open(QIODevice::WriteOnly);
        }
    }
    return settings->value(startPageValue).toString();
}

bool WriteStartPage(const QString& address)
{
    auto settings = startPageSettings();
    if (!settings)
        return false;
    settings->beginGroup(startPageGroup);
    settings->setValue(startPageValue, address);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

QString LastFileFolder()
{
    const QString file = locations().stateFile;
    if (stateOf(file) != FileState::Usable)
        return {};
    return QSettings(file, QSettings::IniFormat).value(lastFolderKey).toString();
}

void RememberFileFolder(const QString& folder)
{
    const QString file = locations().stateFile;
    if (folder.isEmpty() || stateOf(file) == FileState::Ignored)
        return;
    QSettings(file, QSettings::IniFormat).setValue(lastFolderKey, folder);
}

bool EntertainmentNoticeShown()
{
    const QString file = locations().stateFile;
    return stateOf(file) == FileState::Usable &&
           QSettings(file, QSettings::IniFormat).value(entertainmentNoticeKey).toBool();
}

void RememberEntertainmentNoticeShown()
{
    const QString file = locations().stateFile;
    if (stateOf(file) == FileState::Ignored)
        return;
    QSettings state(file, QSettings::IniFormat);
    state.setValue(entertainmentNoticeKey, true);
    state.sync();
}

TemporarySettings::TemporarySettings()
    : folder(std::make_unique<QTemporaryDir>()), outerTesting(testing()),
      outerFiles(testLocations().settingsFiles), outerStartPageFile(testLocations().startPageFile),
      outerStateFile(testLocations().stateFile), outerNotes(ignoredFileNotes())
{
    testLocations() = {{settingsFile()}, startPageFile(), stateFile()};
    testing() = true;
    ignoredFileNotes().clear();
}

TemporarySettings::~TemporarySettings()
{
    testing() = outerTesting;
    testLocations() = {outerFiles, outerStartPageFile, outerStateFile};
    ignoredFileNotes() = outerNotes;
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
