#pragma once

#include <QObject>

class PersonPanelTests : public QObject
{
    Q_OBJECT
private slots:
    void typingFillsTheSubjectAndReadingsWriteThePane();
    void nameFieldsKeepOnlyChineseText();
    void inputFaultsAreShownAndWriteNothing_data();
    void inputFaultsAreShownAndWriteNothing();
    void everyReadingHasAnEnabledButton();
    void buttonAndMenuItemWriteTheirReading_data();
    void buttonAndMenuItemWriteTheirReading();
    void hiddenStarItemsStayHidden();
    void panelAndPaneLieOverTheCentreBrowser();
    void sideBarAndNamingMenuReachThePanel();
};
