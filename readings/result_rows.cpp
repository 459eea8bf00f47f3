#include "readings/result_rows.h"

#include "core/dialog_controls.h"

#include <QGroupBox>
#include <QLabel>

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
