#include "readings/pairing_dialogs.h"

#include "core/dialog_controls.h"
#include "core/error_report.h"
#include "core/show_info.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

QPointer<StarSignPairingDialog> StarSignPairing;
QPointer<ZodiacPairingDialog> ZodiacPairing;
QPointer<BloodTypePairingDialog> BloodTypePairing;
QPointer<NameAffinityDialog> NameAffinity;

namespace {

struct PairingTexts
{
    const char16_t* caption;
    const char16_t* firstPrompt;
    const char16_t* secondPrompt;
    const char16_t* placeholder;  // of a choice; nullptr for names
    const char16_t* firstMissing; // no choice made; names have their own messages
    const char16_t* secondMissing;
    int basisLines;       // of the basis row, where the kind has one
    const char16_t* note; // under the result: what kind of lore this is
};

// clang-format off
constexpr PairingTexts starSignTexts = {
    u"星座配对", u"你的星座：", u"对方星座：", u"请选择星座", u"请选择你的星座！", u"请选择对方的星座！",
    0, u"星座配对是流行的星座说法，仅供娱乐参考。"};
constexpr PairingTexts zodiacTexts = {
    u"生肖配对", u"你的生肖：", u"对方生肖：", u"请选择生肖", u"请选择你的生肖！", u"请选择对方的生肖！",
    2, u"生肖合婚出自民间习俗，讲的是地支的合冲刑害，仅供参考。"};
constexpr PairingTexts bloodTypeTexts = {
    u"血型配对", u"你的血型：", u"对方血型：", u"请选择血型", u"请选择你的血型！", u"请选择对方的血型！",
    0, u"血型与性格之说并无科学定论，配对结果仅供娱乐。"};
constexpr PairingTexts nameTexts = {
    u"缘分测试", u"你的姓名：", u"对方姓名：", nullptr, nullptr, nullptr,
    4, u"缘分指数是一种以笔画取数的民间趣味算法，仅供娱乐。"};
// clang-format on

const PairingTexts& textsOf(PairingKind kind)
{
    switch (kind) {
    case PairingKind::StarSign:
        return starSignTexts;
    case PairingKind::Zodiac:
        return zodiacTexts;
    case PairingKind::BloodType:
        return bloodTypeTexts;
    case PairingKind::Name:
        break;
    }
    return nameTexts;
}

QString text(const char16_t* literal)
{
    return literal ? QString::fromUtf16(literal) : QString();
}

constexpr int clientWidth = 440;
constexpr int lineHeight = 18;
constexpr int rowStep = 24;
constexpr int captionLeft = 8;
constexpr int captionWidth = 72;
constexpr int valueLeft = captionLeft + captionWidth + 4;
constexpr int resultTextHeight = 234; // some 14 lines: 450 characters without scrolling

QComboBox* createChoice(PairingKind kind, const QString& placeholder, QWidget* parent)
{
    auto* choice = new QComboBox(parent);
    choice->setPlaceholderText(placeholder);
    for (const QString& name : PairingChoices(kind))
        choice->addItem(kind == PairingKind::BloodType ? name + u'型' : name);
    choice->setMaxVisibleItems(12);
    choice->setCurrentIndex(-1);
    return choice;
}

QLineEdit* createNameField(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    // Chinese comes through the input method; a full name with a middle dot fits.
    field->setMaxLength(16);
    field->setAttribute(Qt::WA_InputMethodEnabled);
    return field;
}

QLabel* createValue(const QString& objectName, QWidget* parent)
{
    QLabel* label = CreateDialogLabel(objectName, {}, parent);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

PairingDialog::PairingDialog(PairingKind kind, QWidget* parent) : QDialog(parent), pairingKind(kind)
{
    setAttribute(Qt::WA_DeleteOnClose);
    createInputGroup(clientWidth);
    const int bottom = createResultGroup(86, clientWidth);
    SetUpReadingDialog(this, text(textsOf(kind).caption), clientWidth, bottom + 8);

    connect(RzBitBtn1, &QPushButton::clicked, this, Guarded([this] { RzBitBtn1Click(); }));
    connect(RzBitBtn2, &QPushButton::clicked, this, &QDialog::close);
}

void PairingDialog::createInputGroup(int width)
{
    const PairingTexts& texts = textsOf(pairingKind);
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("RzGroupBox1"));
    group->setGeometry(8, 6, width - 16, 72);

    const QString prompts[] = {text(texts.firstPrompt), text(texts.secondPrompt)};
    const QString buttonCaptions[] = {QStringLiteral("测算"), QStringLiteral("关闭")};
    QWidget* inputs[2] = {};
    QPushButton* buttons[2] = {};
    for (int row = 0; row < 2; ++row) {
        const int top = 12 + row * 30;
        QLabel* prompt =
            CreateDialogLabel(QStringLiteral("RzLabel%1").arg(row + 1), prompts[row], group);
        prompt->setGeometry(captionLeft, top + 2, captionWidth, lineHeight);
        prompt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (pairingKind == PairingKind::Name) {
            QLineEdit* field = createNameField(group);
            (row == 0 ? firstName : secondName) = field;
            inputs[row] = field;
        } else {
            QComboBox* choice = createChoice(pairingKind, text(texts.placeholder), group);
            (row == 0 ? firstChoice : secondChoice) = choice;
            inputs[row] = choice;
        }
        inputs[row]->setObjectName(row == 0 ? QStringLiteral("firstInput")
                                            : QStringLiteral("secondInput"));
        inputs[row]->setGeometry(valueLeft, top, 200, 24);
        prompt->setBuddy(inputs[row]);
        buttons[row] = CreateDialogButton(QStringLiteral("RzBitBtn%1").arg(row + 1),
                                          buttonCaptions[row], group);
        buttons[row]->setGeometry(width - 16 - 90, top, 72, 24);
    }
    RzBitBtn1 = buttons[0];
    RzBitBtn2 = buttons[1];
    // Enter in either input, or anywhere else in the window, runs 测算.
    RzBitBtn1->setDefault(true);
    setTabOrder(inputs[0], inputs[1]);
    setTabOrder(inputs[1], RzBitBtn1);
    setTabOrder(RzBitBtn1, RzBitBtn2);
    inputs[0]->setFocus();
}

int PairingDialog::createResultGroup(int top, int width)
{
    const PairingTexts& texts = textsOf(pairingKind);
    auto* group = new QGroupBox(QStringLiteral("测算结果"), this);
    group->setObjectName(QStringLiteral("RzGroupBox2"));

    int y = 22;
    auto addRow = [&](const QString& caption, const QString& objectName, int lines) {
        QLabel* label = CreateDialogLabel(objectName + QStringLiteral("Caption"), caption, group);
        label->setGeometry(captionLeft, y, captionWidth, lineHeight);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QLabel* value = createValue(objectName, group);
        value->setGeometry(valueLeft, y, width - 16 - valueLeft - 12, lines * lineHeight);
        value->setAlignment(Qt::AlignLeft | (lines > 1 ? Qt::AlignTop : Qt::AlignVCenter));
        value->setWordWrap(lines > 1);
        y += rowStep + (lines - 1) * lineHeight;
        return value;
    };
    pairLabel = addRow(QStringLiteral("配对："), QStringLiteral("pairLabel"), 1);
    pairLabel->setStyleSheet(QStringLiteral("color: green;"));
    if (const QString caption = RatingCaption(pairingKind); !caption.isEmpty()) {
        ratingLabel = addRow(caption, QStringLiteral("ratingLabel"), 1);
        ratingLabel->setStyleSheet(QStringLiteral("color: red;"));
    }
    if (const QString caption = BasisCaption(pairingKind); !caption.isEmpty())
        basisLabel = addRow(caption, QStringLiteral("basisLabel"), texts.basisLines);

    resultText = new QPlainTextEdit(group);
    resultText->setObjectName(QStringLiteral("resultText"));
    resultText->setReadOnly(true);
    resultText->setFocusPolicy(Qt::ClickFocus);
    resultText->setFrameShape(QFrame::NoFrame);
    resultText->setStyleSheet(
        QStringLiteral("QPlainTextEdit { background: transparent; color: navy; }"));
    resultText->viewport()->setAutoFillBackground(false);
    resultText->setGeometry(captionLeft + 4, y + 2, width - 16 - 2 * (captionLeft + 4),
                            resultTextHeight);
    y += resultTextHeight + 8;

    QLabel* note = CreateDialogLabel(QStringLiteral("noteLabel"), text(texts.note), group);
    note->setGeometry(captionLeft + 4, y, width - 16 - 2 * (captionLeft + 4), lineHeight);
    note->setStyleSheet(QStringLiteral("color: gray;"));
    y += lineHeight + 8;

    group->setGeometry(8, top, width - 16, y);
    return top + y;
}

void PairingDialog::RzBitBtn1Click()
{
    if (pairingKind == PairingKind::Name)
        readNames();
    else
        readChoices();
}

void PairingDialog::readChoices()
{
    const PairingTexts& texts = textsOf(pairingKind);
    if (firstChoice->currentIndex() < 0) {
        ShowInfo(text(texts.firstMissing));
        firstChoice->setFocus();
        return;
    }
    if (secondChoice->currentIndex() < 0) {
        ShowInfo(text(texts.secondMissing));
        secondChoice->setFocus();
        return;
    }
    showReading(
        ChoicePairReading(pairingKind, firstChoice->currentIndex(), secondChoice->currentIndex()));
}

void PairingDialog::readNames()
{
    const QString names[] = {CleanFullName(firstName->text()), CleanFullName(secondName->text())};
    QLineEdit* fields[] = {firstName, secondName};
    const QString whose[] = {QStringLiteral("你的"), QStringLiteral("对方的")};
    for (int i = 0; i < 2; ++i) {
        if (const QString problem = FullNameProblem(names[i], whose[i]); !problem.isEmpty()) {
            ShowInfo(problem);
            fields[i]->setFocus();
            return;
        }
    }
    NameStrokes strokes[2];
    for (int i = 0; i < 2; ++i) {
        strokes[i] = CountNameStrokes(names[i]);
        if (const QString problem = UnknownStrokesProblem(strokes[i]); !problem.isEmpty()) {
            ShowInfo(problem);
            fields[i]->setFocus();
            return;
        }
    }
    showReading(NameAffinityReading(strokes[0], strokes[1]));
}

void PairingDialog::showReading(const PairingReading& reading)
{
    pairLabel->setText(reading.title);
    if (ratingLabel)
        ratingLabel->setText(reading.rating);
    if (basisLabel)
        basisLabel->setText(reading.basis);
    resultText->setPlainText(reading.text);
    resultText->verticalScrollBar()->setValue(0);
}

StarSignPairingDialog::StarSignPairingDialog(QWidget* parent)
    : PairingDialog(PairingKind::StarSign, parent)
{}

ZodiacPairingDialog::ZodiacPairingDialog(QWidget* parent)
    : PairingDialog(PairingKind::Zodiac, parent)
{}

BloodTypePairingDialog::BloodTypePairingDialog(QWidget* parent)
    : PairingDialog(PairingKind::BloodType, parent)
{}

NameAffinityDialog::NameAffinityDialog(QWidget* parent) : PairingDialog(PairingKind::Name, parent)
{}
