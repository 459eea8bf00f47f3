#include "readings/reading_rows.h"

#include "core/dialog_controls.h"
#include "core/input_filters.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

InputRow CreateInputRow(QGroupBox* group, const QString& prompt, int maxLength,
                        const InputRowLayout& layout)
{
    auto* label = CreateDialogLabel(QStringLiteral("RzLabel1"), prompt, group);
    label->setGeometry(4, layout.top + 2, layout.fieldLeft - 8, 18);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    InputRow row;
    row.field = new QLineEdit(group);
    row.field->setObjectName(QStringLiteral("edtmun"));
    row.field->setGeometry(layout.fieldLeft, layout.top, layout.fieldWidth, 22);
    SetUpNumberField(row.field, maxLength);
    row.compute = CreateDialogButton(QStringLiteral("RzBitBtn1"), QStringLiteral("测算"), group);
    row.compute->setGeometry(layout.buttonLeft, layout.top - 1, layout.buttonWidth, 24);
    row.close = CreateDialogButton(QStringLiteral("RzBitBtn2"), QStringLiteral("关闭"), group);
    row.close->setGeometry(layout.buttonLeft + layout.buttonWidth + 6, layout.top - 1,
                           layout.buttonWidth, 24);
    return row;
}

ResultRows CreateResultRows(QGroupBox* group, const QString& numberCaption,
                            const ResultRowsLayout& layout)
{
    const QString captions[] = {numberCaption, QStringLiteral("状态："), QStringLiteral("吉凶："),
                                QStringLiteral("具体表现：")};
    for (int row = 0; row < 4; ++row) {
        auto* caption =
            CreateDialogLabel(QStringLiteral("RzLabel%1").arg(row + 2), captions[row], group);
        caption->setGeometry(layout.captionLeft, layout.top + row * layout.step,
                             layout.captionWidth, 18);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    const int valueLeft = layout.captionLeft + layout.captionWidth + 4;
    ResultRows rows;
    QLabel** values[] = {&rows.number, &rows.state, &rows.fortuneWord};
    for (int row = 0; row < 3; ++row) {
        *values[row] = CreateDialogLabel(QStringLiteral("RzLabel%1").arg(11 - row), {}, group);
        (*values[row])
            ->setGeometry(valueLeft, layout.top + row * layout.step, layout.valueWidth, 18);
    }
    rows.fortuneWord->setStyleSheet(QStringLiteral("color: red;"));
    rows.details = CreateDialogLabel(QStringLiteral("RzLabel8"), {}, group);
    rows.details->setGeometry(
        QRect(QPoint(valueLeft, layout.top + 3 * layout.step + 1), layout.details));
    rows.details->setWordWrap(true);
    rows.details->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel* value : {rows.number, rows.state, rows.fortuneWord, rows.details})
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return rows;
}
