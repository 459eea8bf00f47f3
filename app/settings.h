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
// configured": the commands that need it are shown disabled with a hint.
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

QString SettingValue(Setting key); // trimmed; the default when no file sets it
QStringList SettingList(Setting key);
bool IsConfigured(Setting key);

QString SettingName(Setting key); // its key in the settings file
QString SettingDefault(Setting key);

// For the program's entry, so that settings can be read before the application object exists:
// where the program lies, from its first argument (on Linux from the running executable itself).
// Qt's application name must be set first, since the user's folder is named after it.
void FindProgramBeforeApplication(const char* argv0);

// The address of a page of the online chart service; empty while no service is configured.
QUrl ChartServiceAddress(const QString& path);

// The status-bar hint of a command that cannot run because key is not configured.
QString MissingSettingHint(Setting key);

// The browser start page of the current user, the registry value "Start Page" under
// HKEY_CURRENT_USER\Software\Microsoft\Internet Explorer\Main. Elsewhere than on Windows the
// same key path lives in Moravel's own file "registry.ini" in the user's configuration folder.
// A missing value reads as an empty text.
QString ReadStartPage();
void WriteStartPage(const QString& address);

// Whether the entertainment notice has been shown to this user at a first start, remembered in
// "state.ini" in the user's configuration folder (apart from moravel.ini, which people edit).
bool EntertainmentNoticeShown();
void RememberEntertainmentNoticeShown();

// Test seam: while it lives, the settings are read from a moravel.ini of its own and the start
// page and remembered state are kept in files of their own, all in a temporary folder. They
// nest: the end of one brings back what was in force before it.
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
};
