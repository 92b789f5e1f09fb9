#pragma once

#include "localserver/api/ApiCall.h"

namespace Dravik::VelantoConnect {

enum class Resource { Present, Scene, File };

bool CanRead(const ApiCall& call, Resource kind, int id);
bool IsOwner(const ApiCall& call, Resource kind, int id);
/// The largest id handed out so far; none above it names anything. Ids are never handed out twice.
int LastIdOf(const ApiCall& call, Resource kind);

/// These throw a `Refusal`. What the user may not read is reported as missing.
void RequireReader(const ApiCall& call, Resource kind, int id);
void RequireOwner(const ApiCall& call, Resource kind, int id);

/// Notes which files a presentation, a scene or a card shows, so that its readers may fetch them. A file
/// that the user cannot read is left out: naming its id must not open it.
void SetFileUses(const ApiCall& call, Resource holderKind, int holderId, std::vector<int> fileIds);

/// The server ids of the media records anywhere in a JSON text; none for any other text.
std::vector<int> FileIdsIn(const QByteArray& json);

} // namespace Dravik::VelantoConnect
