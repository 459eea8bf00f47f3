/*
 * Runs the whole application test suite in one process. A temporary settings scope is opened
 * first, then one object is built for each test class. All of them go to RunTestObjects with the
 * command-line arguments, and its result becomes the exit code.
 */
#include "catalogue_tests.h"
#include "chart_host_tests.h"
#include "command_walk_tests.h"
#include "exit_question_tests.h"
#include "information_window_tests.h"
#include "library_tests.h"
#include "main_window_tests.h"
#include "page_command_tests.h"
#include "person_panel_tests.h"
#include "promotion_tests.h"
#include "result_files_tests.h"
#include "settings_tests.h"
#include "test_support.h"

#include "app/settings.h"

int main(int argc, char** argv)
{
    // No test reads or writes the settings and start page of the person running them.
    TemporarySettings settings;
    // Each test object is declared after the settings, so it is destroyed before the temporary
    // settings are.
    MainWindowTests mainWindow;
    PromotionListTests promotionList;
    PromotionPanelTests promotionPanel;
    CatalogueTests catalogue;
    PageCommandTests pageCommands;
    SettingsTests settingsTests;
    ExitQuestionTests exitQuestion;
    ResultFilesTests resultFiles;
    InformationWindowTests informationWindows;
    PersonPanelTests personPanel;
    ChartHostTests chartHost;
    LibraryTests library;
    CommandWalkTests commandWalk;
    // The main window tests lead this list, because their start-up test checks that nothing has
    // loaded the web engine yet.
    return RunTestObjects(argc, argv,
                          {&mainWindow, &catalogue, &pageCommands, &settingsTests, &exitQuestion,
                           &resultFiles, &informationWindows, &personPanel, &chartHost,
                           &promotionList, &promotionPanel, &library, &commandWalk});
}
