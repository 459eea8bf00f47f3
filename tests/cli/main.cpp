#include "cli_tests.h"

#include <QCoreApplication>
#include <QTest>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    CliTests cli;
    return QTest::qExec(&cli, argc, argv);
}
