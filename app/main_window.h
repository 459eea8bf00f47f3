#pragma once

#include "app/command_host.h"
#include "core/current_subject.h"
#include "data/query.h"

#include <QMainWindow>

#include <memory>

class GradientPanel;
class MemoResultPane;
class PersonPanel;
class PictureBox;
class PromotionPanel;
class QCloseEvent;
class QDate;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QStatusBar;
class QVBoxLayout;
class ResultFiles;
class ResultView;
class TodayCard;
class WebBrowser;
enum class PersonReading : int;

// The one long-lived window: menu bar, banner strip, side bar, work area with the result pane
// and the two promotion browsers, button bar and status bar. It hosts the catalogue's commands.
class TFrmmain : public QMainWindow, public CommandHost
{
    Q_OBJECT
public:
    explicit TFrmmain(QWidget* parent = nullptr);
    ~TFrmmain() override;

    QFrame* RzPanel1 = nullptr;        // banner strip
    PictureBox* Image1 = nullptr;      // banner picture
    WebBrowser* EmbeddedWB2 = nullptr; // banner browser
    QScrollArea* ScrollBox1 = nullptr; // side bar
    GradientPanel* RzPanel2 = nullptr;
    PictureBox* Image21 = nullptr;
    PictureBox* Image2 = nullptr;
    QWidget* RzPanel3 = nullptr;
    GradientPanel* RzPanel4 = nullptr; // work area
    PictureBox* Image15 = nullptr;
    QPlainTextEdit* RzMemo1 = nullptr; // result pane, inside resultView
    ResultView* resultView = nullptr;  // the result pane with its row of buttons
    TodayCard* todayCard = nullptr;    // today's almanac, on the picture
    QPlainTextEdit* Memo1 = nullptr;   // promotion list, never shown
    WebBrowser* EmbeddedWB1 = nullptr; // centre browser
    GradientPanel* RzPanel5 = nullptr; // button bar
    PictureBox* Image17 = nullptr;
    QPushButton* RzButton2 = nullptr; // 帮助中心
    QPushButton* RzButton3 = nullptr; // 关于系统
    QPushButton* RzBitBtn3 = nullptr; // QQ服务
    QPushButton* RzBitBtn5 = nullptr; // 客户服务
    QPushButton* RzBitBtn4 = nullptr; // 退出
    QStatusBar* RzStatusBar1 = nullptr;

    PromotionPanel* promotion = nullptr; // drives EmbeddedWB1, EmbeddedWB2 and Memo1

    // Filled by whoever enters the person; the readings only read it.
    CurrentSubject subject;

    // The name query of the namefx and sancai lookups; it lives as long as the window and
    // stays open on its last result. Those lookups bind it to KelBirth.dll.
    Query ADOQname;

    // SaveResult and OpenRecord with their two file dialogs.
    ResultFiles* resultFiles = nullptr;

    // The status bar's date line: Gregorian date, weekday and, inside the calendar's range, the
    // lunar date and any solar term of the day; on a statutory day off or make-up workday the
    // holiday ("今天：春节放假", "今天：调休上班") before the date and weekday instead.
    static QString TodayLine(const QDate& today);

    // The creation handler: runs the promotion set-up, which may wait for the promotion
    // server (3 s at the most) before the window can be shown.
    void FormCreate();

    QWidget* mainWindow() override { return this; }
    const CurrentSubject& currentSubject() const override { return subject; }

    // Brings the first line of the result pane back to the top, text unchanged.
    void ScrollResultToTop() override;

    // Where the current subject is entered: the work area's person panel, made when it is
    // first asked for (it is hidden until then).
    PersonPanel* personPanel();

    // The work area's person panel and result view lie over its picture and centre browser;
    // closing the panel shows those again.
    void showPersonPanel() override;
    void closePersonPanel();

    // A reading of the person the panel holds, as its button runs it; without a complete entry
    // the panel comes into view first, where the fault is shown.
    void runPersonReading(PersonReading reading) override;

    // The result pane to a text file, and a saved file into the pane, which then shows.
    void SaveResult() override;
    void OpenRecord() override;

    // Readings of the current subject, written into the result pane: the name analysis and
    // the three talents.
    void RzBitBtn11Click();
    void RzBitBtn3Click();

    // The personal readings of the current subject: blood type, birthday, zodiac, star sign,
    // the year (RzBitBtnsave, not a save) and the six star-sign articles.
    void RzBitBtn7Click();
    void RzBitBtn5Click();
    void RzBitBtn9Click();
    void RzBitBtn10Click();
    void RzBitBtnsaveClick();
    void EmotionalQuotientClick();
    void StrengthClick();
    void CelebritiesClick();
    void HealthClick();
    void AdviceClick();
    void FlawsClick();

    // Key filters for name inputs: keep codes of 127 and above, backspace and Enter; any other
    // key becomes the null character.
    void NameAKeyPress(QChar& key);
    void NameBKeyPress(QChar& key);

    // Brings the result pane, in its view with the row of buttons, over the work area.
    void ShowResultPane();

    // The window is asked to close: the exit question decides, once. A yes lets it close and
    // tells that the application ends.
    void FormCloseQuery(QCloseEvent* event);

signals:
    void applicationEnding();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool exitConfirmed = false;
    std::unique_ptr<MemoResultPane> resultPane; // the readings' view of RzMemo1
    PersonPanel* person = nullptr;              // made by personPanel()

    void createBanner(QWidget* parent);
    void createSideBar(QWidget* parent);
    void createWorkArea(QWidget* parent);
    void createButtonBar(QWidget* parent);
    void createStatusBar();
    void createResultFileButtons();
};
