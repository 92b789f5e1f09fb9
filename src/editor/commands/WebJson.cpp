/*
 * Builds the web form of the active presentation behind a busy notice and puts it on the clipboard
 * as JSON text, indented or compact as the file settings say.
 */
#include "editor/commands/WebJson.h"

#include "core/files/FileManager.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "platform/json/Json.h"
#include "storage/forms/ServerForms.h"
#include "ui/Araclar.h"
#include "ui/toasts/Popup.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Dravik::VelantoConnect {

namespace {

void PutOnClipboard(const PresentDataWeb& present)
{
    const JsonStyle style = FileManager::json_beautify ? JsonStyle::Indented : JsonStyle::Compact;
    QGuiApplication::clipboard()->setText(QString::fromUtf8(Json::ToText(present, style)));
    // Nothing else on the screen changes, so the user is told that it worked.
    Popup::Done(STR::Copied());
}

} // namespace

void CopyAsWebJson()
{
    // The local pointer keeps the presentation that was active at the start, so the build finishes
    // with it even if another one becomes active meanwhile. Without a presentation nothing
    // happens.
    if (const PresentPtr present = Static::ActivePresent) {
        Araclar::yukluIslem(STR::Pick("Çevrimiçi versiyon üretiliyor", "Building the online version"),
                            [present] { GetForWeb(present, PutOnClipboard); });
    }
}

} // namespace Dravik::VelantoConnect
