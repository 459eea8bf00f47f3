#include "readings/mobile_dialog.h"

#include "core/dialog_controls.h"
#include "core/error_report.h"
#include "core/show_info.h"
#include "core/window_manners.h"
#include "readings/mobile_number.h"
#include "readings/reading_rows.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QPointer<TFrm_SJcs> Frm_SJcs;

namespace {
constexpr int clientWidth = 437;
constexpr int clientHeight = 300;
} // namespace

TFrm_SJcs::TFrm_SJcs(QWidget* parent) : QDialog(parent)
{
    SetUpReadingDialog(this, QStringLiteral("手机号码测算"), clientWidth, clientHeight);
    createInputGroup();
    createResultGroup();

    auto* note = CreateDialogLabel(
        QStringLiteral("RzLabel7"),
        QStringLiteral(
            "注：有些人会问，手机号码为什么会影响一个人的运势？其实这就像风水、阳宅会影响"
            "运势命运的意义是一样的。虽然这只是一个号码，但是它与您的生活息息相关，也代表"
            "您与所有人的沟通桥梁！"),
        this);
    note->setGeometry(12, 244, clientWidth - 24, 50);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    note->setStyleSheet(QStringLiteral("color: #555555;"));

    connect(RzBitBtn1, &QPushButton::clicked, this, Guarded([this] { RzBitBtn1Click(); }));
    connect(edtmun, &QLineEdit::returnPressed, this, Guarded([this] { RzBitBtn1Click(); }));
    connect(RzBitBtn2, &QPushButton::clicked, this, &QDialog::close);
    SetUpWindowManners(this, {.firstField = edtmun});
}

void TFrm_SJcs::createInputGroup()
{
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("RzGroupBox1"));
    group->setGeometry(8, 6, clientWidth - 16, 72);

    const InputRow row = CreateInputRow(group, QStringLiteral("输入号码："), MobileNumberLength,
                                        {13, 82, 170, 268, 64});
    edtmun = row.field;
    RzBitBtn1 = row.compute;
    RzBitBtn2 = row.close;

    auto* hint = CreateDialogLabel(QStringLiteral("RzLabel6"),
                                   QStringLiteral("请注意：手机号码是11位，请正确输入。"), group);
    hint->setGeometry(82, 44, 320, 18);
    hint->setStyleSheet(QStringLiteral("color: #0000a0;"));
}

void TFrm_SJcs::createResultGroup()
{
    auto* group = new QGroupBox(QStringLiteral("测算结果"), this);
    group->setObjectName(QStringLiteral("RzGroupBox2"));
    group->setGeometry(8, 84, clientWidth - 16, 154);

    const ResultRows rows = CreateResultRows(group, QStringLiteral("手机号码是："),
                                             {22, 22, 4, 74, 330, QSize(330, 60)});
    RzLabel11 = rows.number;
    RzLabel10 = rows.state;
    RzLabel9 = rows.fortuneWord;
    RzLabel8 = rows.details;
}

QString TFrm_SJcs::shoujiinfostr(const QString& number) const
{
    return MobileNumberKey(number);
}

void TFrm_SJcs::RzBitBtn1Click()
{
    const QString number = edtmun->text().trimmed();
    if (const QString error = MobileNumberInputError(number); !error.isEmpty()) {
        ShowInfo(error);
        return;
    }
    const std::optional<MobileReading> reading = LookupMobileReading(shoujiinfostr(number));
    if (!reading)
        return;
    RzLabel11->setText(number);
    RzLabel10->setText(reading->title);
    RzLabel9->setText(reading->jx);
    RzLabel8->setText(reading->content);
}
