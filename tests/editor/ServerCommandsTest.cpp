/*
 * Two commands are run on a signed-in device with a server of its own: one copies the presentation
 * in the server's form, the other opens the data source window. Their results show up with a
 * delay, so the checks step the application until a text appears. The fixture is SignedInDevice
 * under another name.
 */
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "editor/commands/SceneDataSources.h"
#include "editor/commands/WebJson.h"
#include "model/DCache.h"
#include "model/web/WebRecords.h"
#include "platform/json/Json.h"
#include "support/TestEnvironment.h"
#include "support/storage/SampleMedia.h"
#include "support/storage/SignedInDevice.h"
#include "support/ui/DialogWindow.h"
#include "ui/toasts/PopupManager.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Dravik::VelantoConnect::Testing {

using ServerCommands = SignedInDevice;

TEST_F(ServerCommands, TheServerFormGoesToTheSystemClipboard)
{
    const DialogWindow window;
    const SystemClipboardTurn turn;
    Static::ActivePresent = MakeSamplePresent();
    CopyAsWebJson();
    const QClipboard* clipboard = QGuiApplication::clipboard();
    ASSERT_TRUE(StepUntil([&] { return clipboard->text().contains(Static::ActivePresent->Name); }));
    // Finding the name in the text is not enough: it must also parse as the server's type.
    EXPECT_TRUE(Json::TryFromText<PresentDataWeb>(clipboard->text().toUtf8()));
    EXPECT_TRUE(StepUntil([] { return PopupManager::ActiveText() == STR::Copied(); }))
        << "Nothing else shows that it worked.";
}

TEST_F(ServerCommands, TheDataSourceWindowSaysWhenNothingCouldBeLoaded)
{
    const DialogWindow window;
    // The server has to be down before the window opens, so that its loading fails.
    m_server.Stop();
    DCache::DataSourcePresentId = 99;
    SceneDataSources::ShowWindow(std::make_shared<SceneData>());
    // The wait throws if the message does not appear, so returning normally is the check.
    EXPECT_NO_THROW(window.WaitFor("The data sources could not be loaded."));
}

} // namespace Dravik::VelantoConnect::Testing
