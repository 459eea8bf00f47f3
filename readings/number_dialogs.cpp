#include "readings/number_dialogs.h"

#include "core/dialog_controls.h"
#include "core/error_report.h"
#include "core/input_filters.h"
#include "core/show_info.h"
#include "readings/number_fortune.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QPointer<TFrmQQhm> FrmQQhm;
QPointer<TFrm_onther> Frm_onther;

namespace {
constexpr int clientWidth = 388;
} // namespace

NumberDialog::NumberDialog(const Texts& texts, int clientHeight, QWidget* parent)
    : QDialog(parent), texts(texts)
{
    SetUpReadingDialog(this, texts.caption, clientWidth, clientHeight);
    setAttribute(Qt::WA_DeleteOnClose);

    createInputGroup()->setGeometry(8, 6, clientWidth - 16, 50);
    createResultGroup()->setGeometry(8, 62, clientWidth - 16, clientHeight - 70);

    connect(RzBitBtn1, &QPushButton::clicked, this, Guarded([this] { RzBitBtn1Click(); }));
    connect(edtmun, &QLineEdit::returnPressed, this, Guarded([this] { RzBitBtn1Click(); }));
    connect(RzBitBtn2, &QPushButton::clicked, this, &QDialog::close);
}

QGroupBox* NumberDialog::createInputGroup()
{
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("RzGroupBox1"));

    auto* prompt = CreateDialogLabel(QStringLiteral("RzLabel1"), texts.prompt, group);
    prompt->setGeometry(12, 17, 66, 18);
    prompt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    edtmun = new QLineEdit(group);
    edtmun->setObjectName(QStringLiteral("edtmun"));
    edtmun->setGeometry(82, 15, 150, 22);
    SetUpNumberField(edtmun, 18);

    RzBitBtn1 = CreateDialogButton(QStringLiteral("RzBitBtn1"), QStringLiteral("测算"), group);
    RzBitBtn1->setGeometry(242, 14, 56, 24);
    RzBitBtn2 = CreateDialogButton(QStringLiteral("RzBitBtn2"), QStringLiteral("关闭"), group);
    RzBitBtn2->setGeometry(304, 14, 56, 24);
    return group;
}

QGroupBox* NumberDialog::createResultGroup()
{
    auto* group = new QGroupBox(QStringLiteral("测算结果"), this);
    group->setObjectName(QStringLiteral("RzGroupBox2"));

    const QString captions[] = {texts.numberCaption, QStringLiteral("状态："),
                                QStringLiteral("吉凶："), QStringLiteral("具体表现：")};
    for (int row = 0; row < 4; ++row) {
        auto* caption =
            CreateDialogLabel(QStringLiteral("RzLabel%1").arg(row + 2), captions[row], group);
        caption->setGeometry(8, 24 + row * 24, 70, 18);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    RzLabel11 = CreateDialogLabel(QStringLiteral("RzLabel11"), {}, group);
    RzLabel11->setGeometry(82, 24, 280, 18);
    RzLabel10 = CreateDialogLabel(QStringLiteral("RzLabel10"), {}, group);
    RzLabel10->setGeometry(82, 48, 280, 18);
    RzLabel9 = CreateDialogLabel(QStringLiteral("RzLabel9"), {}, group);
    RzLabel9->setGeometry(82, 72, 280, 18);
    RzLabel9->setStyleSheet(QStringLiteral("color: red;"));
    RzLabel8 = CreateDialogLabel(QStringLiteral("RzLabel8"), {}, group);
    RzLabel8->setGeometry(82, 97, 290 - 16, 97);
    RzLabel8->setWordWrap(true);
    RzLabel8->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel* value : {RzLabel11, RzLabel10, RzLabel9, RzLabel8})
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return group;
}

void NumberDialog::RzBitBtn1Click()
{
    const QString number = edtmun->text().trimmed();
    if (number.isEmpty()) {
        ShowInfo(texts.emptyInputMessage);
        return;
    }
    // Converts before anything changes, so a bad pasted number leaves the labels as they were.
    const NumberReading reading = SplitNumberFortune(NumberFortune(number));
    RzLabel11->setText(number);
    RzLabel10->setText(reading.verdict);
    RzLabel9->setText(reading.fortuneWord);
    RzLabel8->setText(reading.personality);
}

TFrmQQhm::TFrmQQhm(QWidget* parent)
    : NumberDialog({QStringLiteral("QQ号码测试"), QStringLiteral("QQ号码："),
                    QStringLiteral("qq号码是："), QStringLiteral("请输入你的QQ号码！")},
                   270, parent)
{}

TFrm_onther::TFrm_onther(QWidget* parent)
    : NumberDialog({QStringLiteral("任意号码分析"), QStringLiteral("任意号码："),
                    QStringLiteral("输入号码是："), QStringLiteral("请输入你的号码！")},
                   271, parent)
{}
