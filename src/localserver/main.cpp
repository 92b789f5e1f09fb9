#include "localserver/cli/Commands.h"

#include <QCoreApplication>

#include <sys/stat.h>

int main(int argc, char** argv)
{
    // The settings and the database hold secrets.
    umask(S_IRWXG | S_IRWXO);

    const QCoreApplication application(argc, argv);
    return Dravik::VelantoConnect::RunLocalServerCommand(QCoreApplication::arguments());
}
