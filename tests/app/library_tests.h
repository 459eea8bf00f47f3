/*
 * Declares the library test slots; cleanup runs after each test, and each _data slot feeds its
 * like-named test.
 */
#pragma once

#include <QObject>

class LibraryTests : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void sideBarOpensTheLibraryWithEveryArticleOnce();
    void libraryShowsWhatTheMenuItemShows_data();
    void libraryShowsWhatTheMenuItemShows();
    void typingFindsAClassicByItsName();
    void labelsShowUserAndDataTextAsText_data();
    void labelsShowUserAndDataTextAsText();
};
