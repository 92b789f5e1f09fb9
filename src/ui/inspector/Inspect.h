#pragma once

// The whole inspector kit, for code that builds a panel or a window.

#include "ui/inspector/basic/InspectButtons.h"
#include "ui/inspector/basic/InspectTextBox.h"
#include "ui/inspector/basic/InspectTexts.h"
#include "ui/inspector/colors/InspectColorPicker.h"
#include "ui/inspector/dates/InspectDatePicker.h"
#include "ui/inspector/dates/InspectDropdownDatePicker.h"
#include "ui/inspector/inputs/InspectDropdown.h"
#include "ui/inspector/inputs/InspectInputSelect.h"
#include "ui/inspector/inputs/InspectNumberInput.h"
#include "ui/inspector/inputs/InspectSlider.h"
#include "ui/inspector/layouts/InspectLayouts.h"
#include "ui/inspector/pictures/InspectIconPicker.h"
#include "ui/inspector/pictures/InspectImage.h"
#include "ui/inspector/sections/InspectCollapse.h"
#include "ui/inspector/sections/InspectInfoGroup.h"
#include "ui/inspector/sections/InspectNavigation.h"
#include "ui/inspector/sections/InspectTabLayout.h"
#include "ui/inspector/sections/InspectVerticalDragContainer.h"
#include "ui/inspector/windows/InspectWindowUtils.h"
#include "ui/inspector/windows/RuntimeInspectEditor.h"
