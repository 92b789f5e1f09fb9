#include "platform/loop/FrameLoop.h"
#include "platform/system/QmlSetup.h"
#include "support/ResidentMemory.h"
#include "support/TestEnvironment.h"
#include "support/TestWindow.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>

#include <gtest/gtest.h>

namespace Dravik::VelantoConnect::Testing {
namespace {

#ifdef __GLIBC__
/// How the test window draws in each frame of the frame loop.
enum class Drawing {
    InMotion,
    /// Only the slow pulse of areas changed, and the window draws it a moment later, on its own.
    Pulse,
    /// The same, but the frame loop's next frame comes before the window draws.
    PulseDrawnLate,
    /// After the pulse's frame, the window draws again for a video's next picture.
    PulseBesideAVideo,
};

TEST(Memory, WhatTheHeapHoldsFreeGoesBackOnceTheWindowsRestAndNeverInMotion)
{
    const TestWindow window("import QtQuick\nRectangle { color: \"white\" }");
    int drawn = 0;
    QObject::connect(window.Window(), &QQuickWindow::afterRendering, window.Window(), [&drawn] { ++drawn; });
    const auto drawFrames = [&window](int count, Drawing drawing = Drawing::InMotion) {
        for (int frame = 0; frame < count; ++frame) {
            // A frame of the loop, then the window's drawing of what it changed.
            StepFrames();
            if (drawing != Drawing::InMotion)
                NoteAmbientFrame(window.Window());
            window.Root()->setRotation(frame % 360);
            if (drawing == Drawing::InMotion)
                window.Grab();
            if (drawing == Drawing::PulseDrawnLate)
                FrameLoop::Step();
            // At about the pace of real frames, so that a second of them passes on the clock as well. The
            // window draws what it was asked for once this has passed, as it does on its own.
            QThread::msleep(12);
            if (drawing == Drawing::PulseBesideAVideo) {
                QCoreApplication::processEvents();
                window.Root()->setScale(frame % 2 == 0 ? 0.9 : 1);
                QThread::msleep(12);
            }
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

    // Frames in motion, then only those of a slow pulse, which leave the windows at rest however late they
    // are drawn; not so a window that draws other frames beside them.
    struct Case
    {
        const char* Name;
        Drawing How;
        bool Rests;
    };
    for (const auto& [name, drawing, rests] :
         {Case{"pulse", Drawing::Pulse, true}, Case{"pulse drawn late", Drawing::PulseDrawnLate, true},
          Case{"pulse beside a video", Drawing::PulseBesideAVideo, false}}) {
        SCOPED_TRACE(name);
        const auto keptToo = FreeInHoles(96);
        const double whilePulsing = ResidentMegabytes();
        drawFrames(10);
        drawn = 0;
        drawFrames(30, drawing);
        EXPECT_GE(drawn, rests ? 30 : 60);
        if (rests)
            EXPECT_LT(ResidentMegabytes(), whilePulsing - 64);
        else
            EXPECT_GT(ResidentMegabytes(), whilePulsing - 16) << "memory went back while a video played";
        StepSeconds(0.2);
    }
}
#endif

} // namespace
} // namespace Dravik::VelantoConnect::Testing
