/*
 * Declares two QtTest classes whose private slots QTest runs as test functions, one for the
 * promotion list alone and one for the panel on real browsers. Each slot ending in _data fills a
 * table of rows, and QTest then runs the slot of the same name once per row.
 */
#pragma once

#include <QObject>

// The promotion list read on its own, without widgets or network.
class PromotionListTests : public QObject
{
    Q_OBJECT
private slots:
    // The lines read here are split into their fields, and a later pair checks which lines each
    // browser gets.
    void lineFields_data();
    void lineFields();
    void listLines_data();
    void listLines();
    void flags_data();
    void flags();
    void linesForABrowser_data();
    void linesForABrowser();
};

// The panel on real browsers, fed by a server the test starts on 127.0.0.1.
class PromotionPanelTests : public QObject
{
    Q_OBJECT
private slots:
    void flagsDecideWhichBrowserShows_data();
    void flagsDecideWhichBrowserShows();
    void failedFetchHidesBoth_data();
    void failedFetchHidesBoth();
    void oversizedBodiesAreFailedFetches_data();
    void oversizedBodiesAreFailedFetches();
    // Slots without a _data partner run once, with no rows.
    void nothingConfiguredMakesNoRequest();
    void neverAnsweringServerEndsWithinTheBound();
    void boundCoversAllThreeRequests();
    void emptyListWithBothFlagsOnNeverNavigates();
    void eachBrowserRotatesThroughItsOwnPages();
    void onlyLineOfAKindIsShownAtEveryTick();
    void displayTimeZeroStopsTheTimer();
    void addressMayHoldAngleBrackets();
    void unsafeSchemesArePassedBy_data();
    void unsafeSchemesArePassedBy();
    void unusableLinesAreSkipped_data();
    void unusableLinesAreSkipped();
    void timersRotateOnTheirOwn();
    void mainWindowAsksTheConfiguredServer_data();
    void mainWindowAsksTheConfiguredServer();
    void personPanelAndResultViewCoverTheCentreBrowser();
};
