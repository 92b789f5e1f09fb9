/*
 * Keeps one record of failures for each account and one for each address, all under one mutex.
 * Failed updates both and sets how long each stays locked, IsLocked only compares those times with
 * the present, and Succeeded drops the account's record, which ends its lock as well.
 */
#include "localserver/http/SignInThrottle.h"

#include <algorithm>

namespace Dravik::VelantoConnect {

namespace {

/// Addresses and e-mails that an attacker makes up must not fill the memory.
constexpr std::size_t RecordsBeforeCleanUp = 10'000;

QString AccountKey(const QString& mail)
{
    return mail.trimmed().toCaseFolded();
}

} // namespace

bool SignInThrottle::IsLocked(const QString& mail, const std::string& address, Clock::time_point now)
{
    const std::scoped_lock lock(m_mutex);
    // Both are asked, so that a locked address cannot tell which accounts are locked.
    const bool isAccountLocked = IsLockedIn(m_accounts, AccountKey(mail), now);
    return IsLockedIn(m_addresses, address, now) || isAccountLocked;
}

void SignInThrottle::Failed(const QString& mail, const std::string& address, Clock::time_point now)
{
    const std::scoped_lock lock(m_mutex);
    ForgetOld(now);
    Count(m_accounts, AccountKey(mail), FreeAccountFailures, now);
    Count(m_addresses, address, FreeAddressFailures, now);
}

void SignInThrottle::Succeeded(const QString& mail)
{
    const std::scoped_lock lock(m_mutex);
    m_accounts.erase(AccountKey(mail));
}

template <typename Key>
void SignInThrottle::Count(std::map<Key, Record>& records, const Key& key, int free, Clock::time_point now)
{
    Record& record = records[key];
    // The time runs from the last failure, not the first, so failures 14 minutes apart keep adding
    // up.
    if (now - record.Last > Memory)
        record.Failures = 0;
    record.Last = now;
    const int beyond = ++record.Failures - free;
    if (beyond <= 0)
        return;
    // For an account, with 5 free failures, the 6th locks for 1 second, the 7th for 2 and the 14th
    // for 256; the 15th would give 512 and is cut to 300. The shift stops at 20 so that the
    // product cannot overflow before it is cut.
    const auto lockout =
        std::min<Clock::duration>(FirstLockout * (1LL << std::min(beyond - 1, 20)), LongestLockout);
    record.LockedUntil = now + lockout;
}

template <typename Key>
bool SignInThrottle::IsLockedIn(std::map<Key, Record>& records, const Key& key, Clock::time_point now)
{
    const auto record = records.find(key);
    return record != records.end() && now < record->second.LockedUntil;
}

void SignInThrottle::ForgetOld(Clock::time_point now)
{
    if (m_accounts.size() + m_addresses.size() < RecordsBeforeCleanUp)
        return;
    const auto isOld = [&](const auto& entry) {
        return now - entry.second.Last > Memory && now >= entry.second.LockedUntil;
    };
    std::erase_if(m_accounts, isOld);
    std::erase_if(m_addresses, isOld);
}

} // namespace Dravik::VelantoConnect
