#pragma once

#include <QObject>

class NetNameDialogTests : public QObject
{
    Q_OBJECT
private slots:
    void showsItsLayout();
    void readsTheNameOnEnterAndOnClick_data();
    void readsTheNameOnEnterAndOnClick();
    void blankInputShowsMessageAndKeepsLabels();
    void acceptsAnyTextInUpperCaseUpTo18Characters();
    void closingFreesTheDialog();
    void labelsShowTextAsItStands();
};
