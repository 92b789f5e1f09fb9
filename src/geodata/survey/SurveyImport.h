#pragma once

#include "model/Forward.h"
#include "platform/loop/Task.h"

#include <QString>

namespace Dravik::VelantoConnect::DImporter {

/// Asks for a survey export and rebuilds the open presentation from it.
void LoadListYigmTespitFormu();

/// Replaces the presentation's groups by one for each damage status, district and neighbourhood, with a scene
/// for each form. When no scene can be built, the presentation stays as it is.
Task<> ImportSurvey(QString surveyPath, PresentPtr present);

} // namespace Dravik::VelantoConnect::DImporter
