#include "core/input_filters.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

bool DigitKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::InputMethod) {
        // Text an input method commits is typed text too: only its digits pass.
        const auto* input = static_cast<QInputMethodEvent*>(event);
        QString digits = input->commitString();
        digits.removeIf([](QChar c) { return c < u'0' || c > u'9'; });
        if (digits.size() != input->commitString().size()) {
            QInputMethodEvent filtered(input->preeditString(), input->attributes());
            filtered.setCommitString(digits, input->replacementStart(), input->replacementLength());
            QCoreApplication::sendEvent(watched, &filtered);
            return true;
        }
    }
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
