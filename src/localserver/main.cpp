#include "localserver/cli/Commands.h"

#include <QCoreApplication>

#include <sys/stat.h>

int main(int argc, char** argv)
{
    // The settings and the database hold secrets.
    umask(S_IRWXG | S_IRWXO);

    const QCoreApplication application(argc, argv);
    // For --version, whatever name the program was started by.
    QCoreApplication::setApplicationName("velanto-localserver");
    QCoreApplication::setApplicationVersion(VELANTO_VERSION);
    return Dravik::VelantoConnect::RunLocalServerCommand(QCoreApplication::arguments());
}
