#include "localserver/api/ApiCall.h"

#include "localserver/Refusal.h"
#include "localserver/api/AnswerBudget.h"

#include <algorithm>

namespace Dravik::VelantoConnect {

qint64 RewriteCost(QByteArrayView text, qint64 copies)
{
    // Each value but the first of an array or an object comes after a comma, and the first after the
    // bracket or the brace that opens it; commas within strings only make the estimate larger. A form of
    // 40 MiB that held 20 million ones took 521 MiB.
    constexpr qint64 ValueBytes = 24;
    qint64 values = 1;
    for (const char c : text)
        values += (c == ',') + (c == '[') + (c == '{');
    return copies * text.size() + ValueBytes * values;
}

void RequireAnswerFits(qint64 bytes)
{
    RequireAnswerFits(bytes, bytes);
}

void RequireAnswerFits(qint64 bytes, qint64 heldBytes)
{
    const std::shared_ptr<AnswerBudget::Share> share = AnswerBudget::Current();
    const qint64 most = share ? std::min(MaxAnswerBytes, share->Budget().Bytes()) : MaxAnswerBytes;
    if (bytes > most)
        throw Refusal(
            Refusal::TooLarge,
            QString("The answer would be larger than %1 MiB: ask for less at once.").arg(most >> 20));
    // An answer that costs more than the whole budget while it is made holds all of it, and is made alone.
    const qint64 held = share ? std::min(heldBytes, share->Budget().Bytes()) : heldBytes;
    if (share && !share->GrowTo(held))
        throw AnswerBudget::NoRoom(held);
}

void HoldAnswerMemory(qint64 bytes)
{
    const std::shared_ptr<AnswerBudget::Share> share = AnswerBudget::Current();
    if (!share)
        return;
    if (bytes > share->Budget().Bytes())
        throw Refusal(Refusal::TooLarge,
                      QString("The answer would be larger than %1 MiB, all that the server "
                              "gives to answers at once.")
                          .arg(share->Budget().Bytes() >> 20));
    if (!share->GrowTo(bytes))
        throw AnswerBudget::NoRoom(bytes);
}

} // namespace Dravik::VelantoConnect
