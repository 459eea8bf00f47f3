#include "readings/qq_pair_dialog.h"

#include "core/dialog_controls.h"
#include "core/error_report.h"
#include "core/input_filters.h"
#include "core/show_info.h"
#include "core/window_manners.h"
#include "readings/qq_pair.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QPointer<TFormQQpeidui> FormQQpeidui;

namespace {
// The classic window is 350 by 156 pixels with its frame; this is its client area.
constexpr int clientWidth = 342;
constexpr int clientHeight = 126;
} // namespace

TFormQQpeidui::TFormQQpeidui(QWidget* parent) : QDialog(parent)
{
    SetUpReadingDialog(this, QStringLiteral("QQ号码缘分配对"), clientWidth, clientHeight);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* input = new QGroupBox(this);
    input->setObjectName(QStringLiteral("RzGroupBox1"));
    input->setGeometry(6, 4, clientWidth - 12, 68);
    const QString prompts[] = {QStringLiteral("我的QQ："), QStringLiteral("对方QQ：")};
    QLineEdit** fields[] = {&QQ1, &QQ2};
    QPushButton** buttons[] = {&RzBitBtn1, &RzBitBtn2};
    const QString buttonCaptions[] = {QStringLiteral("测算"), QStringLiteral("关闭")};
    for (int row = 0; row < 2; ++row) {
        const int top = 12 + row * 28;
        auto* prompt =
            CreateDialogLabel(QStringLiteral("RzLabel%1").arg(row + 1), prompts[row], input);
        prompt->setGeometry(8, top + 2, 62, 18);
        prompt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* field = new QLineEdit(input);
        field->setObjectName(row == 0 ? QStringLiteral("QQ1") : QStringLiteral("QQ2"));
        field->setGeometry(74, top, 160, 22);
        SetUpNumberField(field, 18);
        *fields[row] = field;
        *buttons[row] = CreateDialogButton(QStringLiteral("RzBitBtn%1").arg(row + 1),
                                           buttonCaptions[row], input);
        (*buttons[row])->setGeometry(248, top - 1, 66, 24);
    }
    setTabOrder(QQ1, QQ2);
    setTabOrder(QQ2, RzBitBtn1);
    setTabOrder(RzBitBtn1, RzBitBtn2);

    auto* result = new QGroupBox(QStringLiteral("测算结果"), this);
    result->setObjectName(QStringLiteral("RzGroupBox2"));
    result->setGeometry(6, 76, clientWidth - 12, 44);
    RzLabel11 = CreateDialogLabel(QStringLiteral("RzLabel11"), {}, result);
    // One line, 281 pixels: a longer text is cut off at the right edge.
    RzLabel11->setGeometry(24, 20, 281, 18);
    RzLabel11->setStyleSheet(QStringLiteral("color: green;"));

    connect(RzBitBtn1, &QPushButton::clicked, this, Guarded([this] { RzBitBtn1Click(); }));
    connect(RzBitBtn2, &QPushButton::clicked, this, &QDialog::close);
    SetUpWindowManners(this, {.firstField = QQ1});
}

void TFormQQpeidui::RzBitBtn1Click()
{
    const QString own = QQ1->text().trimmed();
    const QString other = QQ2->text().trimmed();
    if (const QQPairInputError error = CheckQQPairInput(own, other); !error.message.isEmpty()) {
        ShowInfo(error.message);
        (error.inOwnNumber ? QQ1 : QQ2)->setFocus();
        return;
    }
    RzLabel11->setText(QQPairReading(own, other));
}
