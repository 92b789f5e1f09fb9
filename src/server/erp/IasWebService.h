#pragma once

#include "platform/loop/Event.h"
#include "server/erp/SoapHttpClient.h"

#include <QStringList>

#include <optional>

namespace Dravik::VelantoConnect {

/// Each `Result` throws `SoapError` for a failed or cancelled call.
struct loginCompletedEventArgs : AsyncCompletedEventArgs
{
    QString Result() const { return FirstResult().toString(); }
};

struct listIASServicesCompletedEventArgs : AsyncCompletedEventArgs
{
    /// Nothing when the service sent no list. Throws `std::bad_cast` when it sent something else.
    std::optional<QStringList> Result() const;
};

struct callIASServiceCompletedEventArgs : AsyncCompletedEventArgs
{
    QVariant Result() const { return FirstResult(); }
};

/// The client of the ERP system's web service, whose binding is "iasWebServiceSoapBinding". A blocking call
/// throws `SoapError`; an asynchronous one reports through its event.
class iasWebServiceImplService : public SoapHttpClient
{
public:
    template <typename Args>
    using CompletedEvent = Event<iasWebServiceImplService&, const Args&>;

    /// Takes the address and the two namespaces from the deployment's settings.
    iasWebServiceImplService();

    QString login(const QString& client, const QString& language, const QString& dbName,
                  const QString& dbServer, const QString& appServer, const QString& userName,
                  const QString& password);
    void loginAsync(const QString& client, const QString& language, const QString& dbName,
                    const QString& dbServer, const QString& appServer, const QString& userName,
                    const QString& password, const QVariant& userState = {});

    void logout(const QString& sessionId);
    void logoutAsync(const QString& sessionId, const QVariant& userState = {});

    std::optional<QStringList> listIASServices(const QString& sessionId);
    void listIASServicesAsync(const QString& sessionId, const QVariant& userState = {});

    QVariant callIASService(const QString& sessionId, const QString& serviceId, const QString& args,
                            const QString& returnType, bool permanent);
    void callIASServiceAsync(const QString& sessionId, const QString& serviceId, const QString& args,
                             const QString& returnType, bool permanent, const QVariant& userState = {});

    CompletedEvent<loginCompletedEventArgs> loginCompleted;
    CompletedEvent<AsyncCompletedEventArgs> logoutCompleted;
    CompletedEvent<listIASServicesCompletedEventArgs> listIASServicesCompleted;
    CompletedEvent<callIASServiceCompletedEventArgs> callIASServiceCompleted;

private:
    template <typename Args>
    Completion Raising(CompletedEvent<Args>& event)
    {
        return [this, &event](const AsyncCompletedEventArgs& outcome) { event.Raise(*this, Args{outcome}); };
    }
};

} // namespace Dravik::VelantoConnect
