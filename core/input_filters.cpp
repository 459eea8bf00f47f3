#include "core/input_filters.h"

#include <QKeyEvent>
#include <QLineEdit>

bool DigitKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const bool shortcut = key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
        if (!shortcut && !text.isEmpty() && text.front().isPrint()) {
            for (const QChar c : text) {
                if (c < u'0' || c > u'9')
                    return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

QValidator::State UpperCaseValidator::validate(QString& input, int&) const
{
    input = input.toUpper();
    return Acceptable;
}

void SetUpNumberField(QLineEdit* field, int maxLength)
{
    field->setMaxLength(maxLength);
    field->setValidator(new UpperCaseValidator(field));
    field->installEventFilter(new DigitKeyFilter(field));
}
