#include "platform/system/QmlSetup.h"
#include "support/ResidentMemory.h"
#include "support/TestEnvironment.h"
#include "support/TestWindow.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>

#include <gtest/gtest.h>

namespace Dravik::VelantoConnect::Testing {
namespace {

#ifdef __GLIBC__
TEST(Memory, WhatTheHeapHoldsFreeGoesBackOnceTheWindowsRestAndNeverInMotion)
{
    const TestWindow window("import QtQuick\nRectangle { color: \"white\" }");
    int drawn = 0;
    QObject::connect(window.Window(), &QQuickWindow::afterRendering, window.Window(), [&drawn] { ++drawn; });
    const auto drawFrames = [&window](int count, bool isAmbient = false) {
        for (int frame = 0; frame < count; ++frame) {
            // A frame of the loop, then the window's drawing of what it changed.
            StepFrames();
            if (isAmbient)
                NoteAmbientFrame();
            window.Root()->setRotation(frame % 360);
            window.Grab();
            // At about the pace of real frames, so that a second of them passes on the clock as well.
            QThread::msleep(12);
        }
    };
    drawFrames(10);
    StepSeconds(0.5);

    // Two seconds of frames in motion after much was freed: none of it goes back in between.
    const auto kept = FreeInHoles(96);
    const double whileDrawing = ResidentMegabytes();
    drawn = 0;
    drawFrames(120);
    EXPECT_GE(drawn, 120);
    EXPECT_GT(ResidentMegabytes(), whileDrawing - 16) << "memory went back while the window drew";

    // A tenth of a second after the last frame drawn, it does.
    StepSeconds(0.2);
    EXPECT_LT(ResidentMegabytes(), whileDrawing - 64);

    // Frames in motion, then only those of a slow pulse, which leave the windows at rest.
    const auto keptToo = FreeInHoles(96);
    const double whilePulsing = ResidentMegabytes();
    drawFrames(10);
    drawFrames(30, true);
    EXPECT_LT(ResidentMegabytes(), whilePulsing - 64);
}
#endif

} // namespace
} // namespace Dravik::VelantoConnect::Testing
