#include "bazi_cli_tests.h"
#include "cli_tests.h"
#include "divination_cli_tests.h"
#include "name_command_tests.h"
#include "person_command_tests.h"

#include <QCoreApplication>
#include <QTest>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    CliTests cli;
    NameCommandTests nameCommands;
    BaziCliTests bazi;
    PersonCommandTests person;
    DivinationCliTests divination;
    int failures = 0;
    for (QObject* test :
         std::initializer_list<QObject*>{&cli, &nameCommands, &bazi, &person, &divination})
        failures += QTest::qExec(test, argc, argv);
    return failures;
}
