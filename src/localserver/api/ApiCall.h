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

/// Throws a `Refusal` when an answer of about `bytes` would be larger than `MaxAnswerBytes`.
void RequireAnswerFits(qint64 bytes);

} // namespace Dravik::VelantoConnect
