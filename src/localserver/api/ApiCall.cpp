#include "localserver/api/ApiCall.h"

#include "localserver/Refusal.h"

namespace Dravik::VelantoConnect {

void RequireAnswerFits(qint64 bytes)
{
    if (bytes > MaxAnswerBytes)
        throw Refusal(Refusal::TooLarge,
                      QString("The answer would be larger than %1 MiB: ask for less at once.")
                          .arg(MaxAnswerBytes >> 20));
}

} // namespace Dravik::VelantoConnect
