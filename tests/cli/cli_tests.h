#pragma once

#include <QObject>

class CliTests : public QObject
{
    Q_OBJECT
private slots:
    void usageAndUnknownCommands();
    void numberPrintsTheReading();
    void numberRejectsBadInput_data();
    void numberRejectsBadInput();
    void netnamePrintsInitialsAndTrait_data();
    void netnamePrintsInitialsAndTrait();
};
