#include "readings/number_dialogs.h"

#include "core/dialog_controls.h"
#include "core/error_report.h"
#include "core/show_info.h"
#include "core/window_manners.h"
#include "readings/number_fortune.h"
#include "readings/reading_rows.h"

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
    SetUpWindowManners(this, {.firstField = edtmun});
}

QGroupBox* NumberDialog::createInputGroup()
{
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("RzGroupBox1"));

    const InputRow row = CreateInputRow(group, texts.prompt, 18, {15, 82, 150, 242, 56});
    edtmun = row.field;
    RzBitBtn1 = row.compute;
    RzBitBtn2 = row.close;
    return group;
}

QGroupBox* NumberDialog::createResultGroup()
{
    auto* group = new QGroupBox(QStringLiteral("测算结果"), this);
    group->setObjectName(QStringLiteral("RzGroupBox2"));

    const ResultRows rows =
        CreateResultRows(group, texts.numberCaption, {24, 24, 8, 70, 280, QSize(274, 97)});
    RzLabel11 = rows.number;
    RzLabel10 = rows.state;
    RzLabel9 = rows.fortuneWord;
    RzLabel8 = rows.details;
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
