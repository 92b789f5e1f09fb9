#pragma once

// The whole presentation tree, for code that walks it.
#include "model/media/DFile.h"
#include "model/media/MediaBoxData.h"
#include "model/tree/GroupData.h"
#include "model/tree/MapData.h"
#include "model/tree/MapMarkerData.h"
#include "model/tree/PresentData.h"
#include "model/tree/SceneData.h"
