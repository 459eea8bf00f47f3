#include "readings/net_name_dialog.h"

#include "core/dialog_controls.h"
#include "core/error_report.h"
#include "core/gradient_panel.h"
#include "core/input_filters.h"
#include "core/show_info.h"
#include "core/window_manners.h"
#include "readings/net_name.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <exception>

QPointer<TFrmWangming> FrmWangming;

namespace {

constexpr int clientWidth = 395;
constexpr int clientHeight = 213;

QLabel* createValueLabel(const QString& objectName, const QString& colour, QWidget* parent)
{
    auto* label = CreateDialogLabel(objectName, {}, parent);
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

TFrmWangming::TFrmWangming(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FrmWangming"));
    SetUpReadingDialog(this, QStringLiteral("网名与性格"), clientWidth, clientHeight);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* background = new GradientPanel(QColor(0xe8, 0xf4, 0xfc), QColor(0xd2, 0xec, 0xe4), this);
    background->setObjectName(QStringLiteral("RzPanel1"));
    background->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    background->setGeometry(0, 0, clientWidth, clientHeight);
    createInputGroup(background);
    createResultGroup(background);

    connect(RzBitBtn1, &QPushButton::clicked, this, Guarded([this] { RzBitBtn1Click(); }));
    connect(edtmun, &QLineEdit::returnPressed, this, Guarded([this] { RzBitBtn1Click(); }));
    connect(RzBitBtn2, &QPushButton::clicked, this, &QDialog::close);
    SetUpWindowManners(this, {.firstField = edtmun});
}

void TFrmWangming::createInputGroup(QWidget* parent)
{
    auto* group = new QGroupBox(parent);
    group->setObjectName(QStringLiteral("RzGroupBox1"));
    group->setGeometry(8, 8, clientWidth - 16, 50);

    auto* prompt =
        CreateDialogLabel(QStringLiteral("RzLabel1"), QStringLiteral("输入网名："), group);
    prompt->setGeometry(10, 16, 70, 20);
    prompt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    edtmun = new QLineEdit(group);
    edtmun->setObjectName(QStringLiteral("edtmun"));
    edtmun->setGeometry(84, 15, 144, 22);
    // Any text may be typed, Chinese through the input method; letters show in upper case.
    edtmun->setMaxLength(18);
    edtmun->setValidator(new UpperCaseValidator(edtmun));
    edtmun->setAttribute(Qt::WA_InputMethodEnabled);
    edtmun->setInputMethodHints(Qt::ImhNone);

    RzBitBtn1 = CreateDialogButton(QStringLiteral("RzBitBtn1"), QStringLiteral("测算"), group);
    RzBitBtn1->setGeometry(240, 14, 60, 24);
    RzBitBtn2 = CreateDialogButton(QStringLiteral("RzBitBtn2"), QStringLiteral("关闭"), group);
    RzBitBtn2->setGeometry(308, 14, 60, 24);
}

void TFrmWangming::createResultGroup(QWidget* parent)
{
    auto* group = new QGroupBox(QStringLiteral("测算结果"), parent);
    group->setObjectName(QStringLiteral("RzGroupBox2"));
    group->setGeometry(8, 66, clientWidth - 16, clientHeight - 74);

    RzLabel11 = createValueLabel(QStringLiteral("RzLabel11"), QStringLiteral("green"), group);
    RzLabel11->setGeometry(24, 24, 329, 18);
    RzLabel8 = createValueLabel(QStringLiteral("RzLabel8"), QStringLiteral("navy"), group);
    RzLabel8->setGeometry(24, 48, 329, 75);
    RzLabel8->setWordWrap(true);
    RzLabel8->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TFrmWangming::RzBitBtn1Click()
{
    const QString name = TrimNetName(edtmun->text());
    if (name.isEmpty()) {
        ShowInfo(QStringLiteral("请输入你的网名！"));
        return;
    }
    RzLabel11->setText(QStringLiteral("你的网名：") + name);
    try {
        RzLabel8->setText(QStringLiteral("你的性格：") + NetNameTrait(name).trimmed());
    } catch (const std::exception&) {
        RzLabel8->setText(QStringLiteral("请重新输入网名，请不要输入特殊字符！"));
    }
}
