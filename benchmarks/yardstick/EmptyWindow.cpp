// The yardstick of the start-up benchmark: a Qt Quick Controls window with nothing in it.

#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    // The same render loop as the product's, whose log tells when a frame is done.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick.Controls\nApplicationWindow { width: 1600; height: 900; visible: true }");
    return QGuiApplication::exec();
}
