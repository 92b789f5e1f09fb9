/*
 * Throws a JsonError built from the caller's words: "an object" gives "Expected an object."
 */
#include "platform/json/Json.h"

#include <string>

namespace Dravik::VelantoConnect {

void Json::Kinds::ThrowMismatch(const char* expected)
{
    throw JsonError(std::string("Expected ") + expected + ".");
}

} // namespace Dravik::VelantoConnect
