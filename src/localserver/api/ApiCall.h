#pragma once

#include "localserver/store/Accounts.h"
#include "localserver/store/Database.h"

namespace Dravik::VelantoConnect {

/// A data-server request whose sender has been authenticated, inside its transaction. Each request type has
/// an overload of `Answer` that takes one; it throws a `Refusal` for what it will not do.
struct ApiCall
{
    Database& Store;
    Accounts& Users;
    int UserId = 0;
};

/// Marks a request that only reads. It runs in a read transaction, beside the others and beside a write.
template <typename Message>
inline constexpr bool OnlyReads = false;

/// An answer read in its transaction whose remaining work, such as taking the stored texts apart, is done
/// after it, so that nobody waits for the database meanwhile.
template <typename T>
concept UnfinishedAnswer = requires(T answer) { std::move(answer).Finish(); };

template <typename T>
auto Finished(T&& answer)
{
    if constexpr (UnfinishedAnswer<T>)
        return std::forward<T>(answer).Finish();
    else
        return std::forward<T>(answer);
}

/// The largest answer that the server builds: room for the largest presentation that can be saved, with its
/// scenes. A small request can name a large scene many times, so an answer is measured before it is built.
inline constexpr qint64 MaxAnswerBytes = 256 << 20;

/// Throws a `Refusal` when an answer of about `bytes` would be larger than `MaxAnswerBytes`, or than the
/// whole budget of answers, and an `AnswerBudget::NoRoom` when the budget has no room for it beside the
/// answers being built or sent meanwhile. The request's share of the budget holds `bytes` from then on.
void RequireAnswerFits(qint64 bytes);
/// The same for an answer that costs `heldBytes` of memory, less than its size, as one whose pieces are
/// shared does, or more, as one that is taken apart and written again does; more than the whole budget holds
/// all of it.
void RequireAnswerFits(qint64 bytes, qint64 heldBytes);

/// About what parsing a stored text of another shape and writing it again takes beyond the text at its
/// peak: `copies` times its size, and what the parser records of each of its values, which for a text of
/// many small values is several times their text.
qint64 RewriteCost(QByteArrayView text, qint64 copies);

/// Holds `bytes` of the answers' budget for an answer that has no bound of its own, such as a stored file,
/// which is as large as the server took it. Throws an `AnswerBudget::NoRoom` when the budget has no room for
/// it at the moment, and a `Refusal` when it is larger than the whole budget.
void HoldAnswerMemory(qint64 bytes);

} // namespace Dravik::VelantoConnect
