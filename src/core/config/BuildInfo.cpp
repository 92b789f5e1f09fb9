/*
 * Answers QML's questions about the build and passes a language change on, so that bound labels
 * are read anew.
 */
#include "core/config/BuildInfo.h"

#include "core/config/InitConfig.h"
#include "core/text/STR.h"

#include <QCoreApplication>

namespace Dravik::VelantoConnect {

BuildInfo::BuildInfo(QObject* parent)
    : QObject(parent)
{
    InitConfig::OnLanguageChanged.Attach(this, &BuildInfo::languageChanged);
}

bool BuildInfo::IsDebugBuild()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

QString BuildInfo::VersionLabel()
{
    const QString version = QCoreApplication::applicationVersion();
    // The test server's label comes from STR, which is why versionLabel is notified when the
    // language changes.
    return InitConfig::Get().UseTestServer ? STR::Format(STR::TestDataServer(), version)
                                           : "Velanto Connect v" + version;
}

QString BuildInfo::EditorVersionHelp()
{
    return "Velanto Editor v" + QCoreApplication::applicationVersion();
}

} // namespace Dravik::VelantoConnect
