#include "core/dialog_controls.h"

#include <QPushButton>

QPushButton* CreateDialogButton(const QString& objectName, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    return button;
}
