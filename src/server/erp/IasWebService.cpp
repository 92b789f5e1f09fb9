/*
 * Offers each operation of a SOAP service twice: a blocking form that returns the result, and an
 * `Async` form that hands its outcome to a completion event. Both forms build their `SoapCall`
 * with the same helper, so the argument names cannot drift apart between them. A session id is an
 * argument of every operation except `login`.
 */
#include "server/erp/IasWebService.h"

#include "core/config/InitConfig.h"

#include <typeinfo>

namespace Dravik::VelantoConnect {

namespace {

// All seven parameters are strings, so the compiler will not notice two of them swapped. Keep
// their order the same here, in `login` and in `loginAsync`.
SoapCall LoginCall(const QString& client, const QString& language, const QString& dbName,
                   const QString& dbServer, const QString& appServer, const QString& userName,
                   const QString& password)
{
    return {"login",
            {{"p_strClient", client},
             {"p_strLanguage", language},
             {"p_strDBName", dbName},
             {"p_strDBServer", dbServer},
             {"p_strAppServer", appServer},
             {"p_strUserName", userName},
             {"p_strPassword", password}}};
}

// Serves the operations whose only argument is the session, `logout` and `listIASServices`.
SoapCall SessionCall(const QString& operation, const QString& sessionId)
{
    return {operation, {{"p_strSessionId", sessionId}}};
}

// The argument names differ in style from those of the other calls: the session is "sessionid"
// here and "p_strSessionId" there. They are part of the message, so they must not be made uniform.
SoapCall ServiceCall(const QString& sessionId, const QString& serviceId, const QString& args,
                     const QString& returnType, bool permanent)
{
    return {"callIASService",
            {{"sessionid", sessionId},
             {"serviceid", serviceId},
             {"args", args},
             {"returntype", returnType},
             {"permanent", permanent}}};
}

} // namespace

// Keeps a missing result apart from an empty list: the first gives `nullopt`, the second a list
// without entries.
std::optional<QStringList> listIASServicesCompletedEventArgs::Result() const
{
    const QVariant result = FirstResult();
    if (!result.isValid())
        return std::nullopt;
    // The type is tested first because `toStringList` is lenient: it would turn a single string
    // into a list of one entry, and a number into an empty list.
    if (result.typeId() != QMetaType::QVariantList)
        throw std::bad_cast();
    return result.toStringList();
}

// The address and both namespaces are taken from the configuration when the object is made, so
// they must have been loaded by then.
iasWebServiceImplService::iasWebServiceImplService()
{
    const InitConfig& config = InitConfig::Get();
    Url = config.ErpServiceUrl;
    RequestNamespace = config.ErpRequestNamespace;
    ResponseNamespace = config.ErpResponseNamespace;
}

QString iasWebServiceImplService::login(const QString& client, const QString& language, const QString& dbName,
                                        const QString& dbServer, const QString& appServer,
                                        const QString& userName, const QString& password)
{
    const SoapCall call = LoginCall(client, language, dbName, dbServer, appServer, userName, password);
    // The result is read through the event's own argument class, so that the blocking call
    // converts it just as a handler of `loginCompleted` would.
    return loginCompletedEventArgs{Invoke(call)}.Result();
}

void iasWebServiceImplService::loginAsync(const QString& client, const QString& language,
                                          const QString& dbName, const QString& dbServer,
                                          const QString& appServer, const QString& userName,
                                          const QString& password, const QVariant& userState)
{
    const SoapCall call = LoginCall(client, language, dbName, dbServer, appServer, userName, password);
    // Nothing is returned here; the outcome is left to `loginCompleted`. `userState` goes along
    // with the call.
    InvokeAsync(call, Raising(loginCompleted), userState);
}

void iasWebServiceImplService::logout(const QString& sessionId)
{
    Invoke(SessionCall("logout", sessionId)).FirstResult();
}

void iasWebServiceImplService::logoutAsync(const QString& sessionId, const QVariant& userState)
{
    InvokeAsync(SessionCall("logout", sessionId), Raising(logoutCompleted), userState);
}

std::optional<QStringList> iasWebServiceImplService::listIASServices(const QString& sessionId)
{
    return listIASServicesCompletedEventArgs{Invoke(SessionCall("listIASServices", sessionId))}.Result();
}

void iasWebServiceImplService::listIASServicesAsync(const QString& sessionId, const QVariant& userState)
{
    InvokeAsync(SessionCall("listIASServices", sessionId), Raising(listIASServicesCompleted), userState);
}

// The result is handed over as it came, without the type check that `listIASServices` makes.
// `returnType` is merely sent to the service and converts nothing here, so the caller must test
// the variant before using it.
QVariant iasWebServiceImplService::callIASService(const QString& sessionId, const QString& serviceId,
                                                  const QString& args, const QString& returnType,
                                                  bool permanent)
{
    return Invoke(ServiceCall(sessionId, serviceId, args, returnType, permanent)).FirstResult();
}

void iasWebServiceImplService::callIASServiceAsync(const QString& sessionId, const QString& serviceId,
                                                   const QString& args, const QString& returnType,
                                                   bool permanent, const QVariant& userState)
{
    InvokeAsync(ServiceCall(sessionId, serviceId, args, returnType, permanent),
                Raising(callIASServiceCompleted), userState);
}

} // namespace Dravik::VelantoConnect
