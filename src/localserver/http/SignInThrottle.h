#pragma once

#include <QString>

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace Dravik::VelantoConnect {

/// Counts failed sign-ins for each account and each client address. Past a few, each failure closes the
/// door for twice as long as the last, up to a few minutes; while it is closed, every sign-in there fails
/// without its password being looked at. So guessing slows only the guesser.
class SignInThrottle
{
public:
    using Clock = std::chrono::steady_clock;

    /// Failures that cost nothing, within `Memory` of each other.
    static constexpr int FreeAccountFailures = 5;
    static constexpr int FreeAddressFailures = 20;
    static constexpr auto FirstLockout = std::chrono::seconds(1);
    static constexpr auto LongestLockout = std::chrono::minutes(5);
    /// How long a failure is remembered.
    static constexpr auto Memory = std::chrono::minutes(15);

    bool IsLocked(const QString& mail, const std::string& address, Clock::time_point now = Clock::now());
    void Failed(const QString& mail, const std::string& address, Clock::time_point now = Clock::now());
    /// The account's count starts again; the address keeps its own.
    void Succeeded(const QString& mail);

private:
    struct Record
    {
        int Failures = 0;
        Clock::time_point Last;
        Clock::time_point LockedUntil;
    };

    template <typename Key>
    static void Count(std::map<Key, Record>& records, const Key& key, int free, Clock::time_point now);
    template <typename Key>
    static bool IsLockedIn(std::map<Key, Record>& records, const Key& key, Clock::time_point now);
    void ForgetOld(Clock::time_point now);

    std::mutex m_mutex;
    std::map<QString, Record> m_accounts;
    std::map<std::string, Record> m_addresses;
};

} // namespace Dravik::VelantoConnect
