#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QTemporaryDir;

// The addresses Moravel is configured with, in one place. Each key has a built-in default;
// the settings file "moravel.ini" overrides it key by key, in its group [Addresses]: first the
// file beside the program, then the machine's (/etc/xdg/Moravel on Linux, ProgramData\Moravel on
// Windows), then the one in the user's configuration folder. An empty value means "not
// configured": the commands that need it are shown disabled with a hint. So does a value that
// fails its check: the addresses take http and https alone (the chart host also the built-in
// one), the mail address a plain name@domain. A settings file that is no regular file, or
// larger than 64 KiB, is never read (see IgnoredSettingsFiles).
enum class Setting
{
    HomePage,         // the home page 公司主页 opens
    SupportEmail,     // the address 给我们发邮件 writes to
    SupportPhone,     // the service telephone number of the service window
    QQNumber,         // the QQ number 与QQ对话 chats with
    QQChatHost,       // host of the QQ web chat service
    ChartServiceHost, // the chart service, "host" or "scheme://host[:port]"; built in by default
    StartPageAddress, // the web directory the exit question offers as start page
    PromotionServer,  // "scheme://host[:port]" of the promotion list and flag files
    OtherProducts,    // the other products' pages, "名称|地址" entries separated by commas
    Count
};

// The address of the chart host built into the program, the default of ChartServiceHost: its
// chart pages are drawn by the program itself (chart_host.h).
inline constexpr char16_t BuiltInChartHostAddress[] = u"moravel://chart";

// The value as it may be used: trimmed, the default when no file sets it, empty when it fails
// its check. Addresses come whole ("www.example.com" as "http://www.example.com"); the hosts
// of services (QQChatHost, ChartServiceHost, PromotionServer) without the slash that ends them.
QString SettingValue(Setting key);
// The value's comma-separated entries; for OtherProducts only the entries that pass the check.
QStringList SettingList(Setting key);
bool IsConfigured(Setting key);

// Why a value the settings files give for key is not used; empty when it is, or when none is
// given. For OtherProducts, why some entry is left out.
QString SettingProblem(Setting key);

// One note for each settings file (moravel.ini, registry.ini, state.ini) that is there but is
// not read: not a regular file (a FIFO, a device, a folder), or too large.
QStringList IgnoredSettingsFiles();

QString SettingName(Setting key); // its key in the settings file
QString SettingDefault(Setting key);

// For the program's entry, so that settings can be read before the application object exists:
// where the program lies, from its first argument (on Linux from the running executable itself).
// Qt's application name must be set first, since the user's folder is named after it.
void FindProgramBeforeApplication(const char* argv0);

// The address of a page of the online chart service; empty while no service is configured.
QUrl ChartServiceAddress(const QString& path);

// The status-bar hint of a command that cannot run because key is not configured, or says why
// the value configured is not used.
QString MissingSettingHint(Setting key);

// The browser start page of the current user, the registry value "Start Page" under
// HKEY_CURRENT_USER\Software\Microsoft\Internet Explorer\Main. Elsewhere than on Windows the
// same key path lives in Moravel's own file "registry.ini" in the user's configuration folder.
// Reading creates the key when it is missing; a missing value reads as an empty text, and so
// does a registry.ini that is ignored, which is never written either. WriteStartPage tells
// whether the value was stored.
QString ReadStartPage();
bool WriteStartPage(const QString& address);

// The folder the file dialogs used last, kept between runs in "state.ini" in the user's
// configuration folder; empty before the first use.
QString LastFileFolder();
void RememberFileFolder(const QString& folder);

// Whether the entertainment notice has been shown to this user at a first start, remembered in
// "state.ini" in the user's configuration folder (apart from moravel.ini, which people edit).
bool EntertainmentNoticeShown();
void RememberEntertainmentNoticeShown();

// Test seam: while it lives, the settings are read from a moravel.ini of its own, and the start
// page and the remembered state are kept in files of their own, all in a temporary folder.
// They nest: the end of one brings back what was in force before it.
class TemporarySettings
{
public:
    TemporarySettings();
    ~TemporarySettings();
    TemporarySettings(const TemporarySettings&) = delete;
    TemporarySettings& operator=(const TemporarySettings&) = delete;

    void set(Setting key, const QString& value);
    QString settingsFile() const;
    QString startPageFile() const;
    QString stateFile() const;

private:
    std::unique_ptr<QTemporaryDir> folder;
    bool outerTesting;
    QStringList outerFiles;
    QString outerStartPageFile;
    QString outerStateFile;
    QStringList outerNotes;
};
