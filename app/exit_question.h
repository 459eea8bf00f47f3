#pragma once

#include <QDialog>

#include <optional>

class QCheckBox;
class QFontMetrics;
class QFrame;
class QLabel;
class QPushButton;

// The exit question, with a check box that makes the configured web directory the browser's
// start page when the user confirms.
class TFrmMsG : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmMsG(QWidget* parent = nullptr);

    QFrame* RzPanel1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QPushButton* Button1 = nullptr; // 是(&Y)
    QPushButton* Button2 = nullptr; // 否(&N)

    bool answer = false; // stays false unless 是(&Y) closes the dialog

    void Button1Click();
    void Button2Click();

    // Test seam: the next ExitConfirm returns this answer at once, without a dialog.
    static void setNextAnswer(std::optional<bool> answer);
};

// The check box's caption for the configured start page: the web directory's own name for the
// built-in one, else its host, shortened in the middle to fit width.
QString StartPageCaption(const QString& address, const QFontMetrics& metrics, int width);

// Asks "您是否确定要退出系统？" modally; true: leave the program.
bool ExitConfirm(QWidget* parent = nullptr);
